#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scenes/SceneBuilder.h"

namespace engine {

// The build's list of scenes: build index -> name and a factory of its
// builder. Scenes are loaded by index; an index without a builder is a scene
// that is not there yet.
class SceneCatalog {
public:
    using Factory = std::function<std::unique_ptr<SceneBuilder>()>;

    struct Entry {
        int index = 0;
        std::string name;
        Factory factory;  // empty: the scene is listed but cannot be built
    };

    // Adds or replaces the scene at an index.
    void Add(int index, std::string name, Factory factory = {});
    // Adds a one-step scene from a plain build function.
    void AddFunction(int index, std::string name, SceneBuilder::Step build);
    const Entry* Find(int index) const;
    const Entry* Find(const std::string& name) const;
    int IndexOf(const std::string& name) const;  // -1 when unknown
    bool CanBuild(int index) const;
    std::vector<int> Indices() const;
    size_t Count() const { return entries_.size(); }

private:
    std::map<int, Entry> entries_;
};

}  // namespace engine
