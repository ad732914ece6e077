#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Prefab.h"
#include "engine/core/RoutineRunner.h"
#include "engine/core/SceneSystem.h"
#include "engine/core/Vector3.h"

namespace engine {

class Component;
class Context;
class GameObject;
class Time;
class Random;

// Owns the objects of one scene and runs its frames. A scene is built first
// (creation steps are held back), then activated: every creation step runs
// before any start step. Destruction is deferred to the end of the frame.
// A scene whose builder left required links unset; the text lists them all.
class MissingLinkError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Scene {
public:
    Scene(Context& context, std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return name_; }
    // Tells this scene from every other of the run, even one built later at
    // the same address (a renderer that remembers the scene it last showed).
    uint64_t Generation() const { return generation_; }
    Context& GetContext() const { return context_; }
    Time& GetTime() const;
    Random& GetRandom() const;

    GameObject& CreateGameObject(std::string name, GameObject* parent = nullptr);
    // Copies a template under parent. An active copy has had its creation and
    // enable steps when this returns; an inactive one gets them when activated.
    GameObject& Instantiate(const Prefab& prefab, GameObject* parent,
                            std::optional<Vector3> position = std::nullopt);
    void Destroy(GameObject& object);
    void Destroy(Component& component);

    // Runs the held-back creation and enable steps of everything built so far.
    // Throws MissingLinkError, before anything wakes, when a component that
    // would wake has a required link nobody set.
    void Activate();
    // Every unset required link of the components that would wake at activation.
    std::vector<std::string> MissingRequiredLinks() const;
    bool IsActivated() const { return activated_; }

    // One frame after input: starts, physics, Update, routines, LateUpdate,
    // animators, render, deferred destruction.
    void RunFrame(const std::function<void(Scene&)>& render = {});

    const std::vector<GameObject*>& RootObjects() const { return roots_; }
    size_t ObjectCount() const { return objects_.size(); }
    size_t RunningRoutineCount() const;
    GameObject* FindByName(const std::string& name) const;  // for tests and tools
    // The active object at a path of names ("Menus/Tab Bar/Play"): the first
    // name anywhere among the active objects, the rest each a child of the
    // one before; null when any step is missing (for tests and tools).
    GameObject* FindActiveByPath(const std::string& path) const;

    template <class T>
    std::vector<T*> FindComponents(bool includeInactive = false) const;

    // The scene's instance of a platform system, made on first use.
    template <class T>
    T& System() {
        auto found = systemIndex_.find(typeid(T));
        if (found != systemIndex_.end()) {
            return static_cast<T&>(*found->second);
        }
        auto system = std::make_unique<T>(*this);
        T& made = *system;
        systemIndex_.emplace(typeid(T), system.get());
        systems_.push_back(std::move(system));
        return made;
    }

private:
    friend class Component;
    friend class GameObject;

    void Refresh(GameObject& object);
    void RefreshTree(GameObject& object);
    void RefreshSelf(GameObject& object);
    void Register(Component& component);
    static bool WakeableOrReported(Component& component);
    void Reparent(GameObject& object, GameObject* parent);
    std::vector<GameObject*>& SiblingsOf(const GameObject& object);
    int SiblingIndexOf(const GameObject& object);
    void MoveSibling(GameObject& object, int index);
    RoutineHandle StartRoutine(Routine routine, Component& owner);
    void StopRoutinesOf(GameObject& object);

    void RunStarts();
    void RunUpdates(void (Component::*step)(), const char* stepName);
    void RunRoutines();
    void ProcessDestroyed();
    void Collect(GameObject& object, std::vector<GameObject*>& into) const;
    static void Call(Component& component, void (Component::*step)(), const char* stepName);

    Context& context_;
    std::string name_;
    uint64_t generation_;
    bool activated_ = false;
    int buildDepth_ = 0;
    std::unordered_map<const GameObject*, std::unique_ptr<GameObject>> objects_;
    std::vector<GameObject*> roots_;
    std::vector<Component*> components_;
    std::vector<std::shared_ptr<RoutineRunner>> runners_;
    std::vector<GameObject*> pendingObjects_;
    std::vector<Component*> pendingComponents_;
    std::vector<std::unique_ptr<SceneSystem>> systems_;
    std::unordered_map<std::type_index, SceneSystem*> systemIndex_;
};

}  // namespace engine

#include "engine/core/GameObject.h"

namespace engine {

template <class T>
std::vector<T*> Scene::FindComponents(bool includeInactive) const {
    std::vector<T*> found;
    for (GameObject* root : roots_) {
        for (T* component : root->GetComponentsInChildren<T>(includeInactive)) {
            found.push_back(component);
        }
    }
    return found;
}

}  // namespace engine
