/*
 * Keeps scenes in a map ordered by build index; lookups by name walk that map, while lookups by
 * index go straight to the entry.
 */
#include "engine/scenes/SceneCatalog.h"

namespace engine {

void SceneCatalog::Add(int index, std::string name, Factory factory) {
    entries_[index] = Entry{index, std::move(name), std::move(factory)};
}

void SceneCatalog::AddFunction(int index, std::string name, SceneBuilder::Step build) {
    // The factory keeps its own copy of the function and hands a fresh copy to each builder, so
    // one scene can be built repeatedly.
    Add(index, std::move(name),
        [build = std::move(build)] { return SceneBuilder::FromFunction(build); });
}

const SceneCatalog::Entry* SceneCatalog::Find(int index) const {
    const auto found = entries_.find(index);
    return found == entries_.end() ? nullptr : &found->second;
}

const SceneCatalog::Entry* SceneCatalog::Find(const std::string& name) const {
    // Names need not be unique: the entry with the lowest index wins.
    for (const auto& [index, entry] : entries_) {
        if (entry.name == name) {
            return &entry;
        }
    }
    return nullptr;
}

int SceneCatalog::IndexOf(const std::string& name) const {
    const Entry* entry = Find(name);
    return entry == nullptr ? -1 : entry->index;
}

bool SceneCatalog::CanBuild(int index) const {
    const Entry* entry = Find(index);
    return entry != nullptr && static_cast<bool>(entry->factory);
}

std::vector<int> SceneCatalog::Indices() const {
    std::vector<int> indices;
    for (const auto& [index, entry] : entries_) {
        indices.push_back(index);
    }
    return indices;
}

}  // namespace engine
