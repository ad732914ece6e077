#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/RoutineRunner.h"

namespace engine {

class Collider2D;
class Context;
class GameObject;
class Random;
class RequiredLink;
class Scene;
class Time;
class Transform;

// Behaviour attached to a GameObject. The scene calls the steps in this order:
// Awake (when the object is first active) -> OnEnable -> Start (once, before
// its first frame) -> Update / routines / LateUpdate every frame -> OnDisable
// -> OnDestroy. Trigger entries arrive as OnTriggerEnter2D.
class Component : public Object {
public:
    ~Component() override;

    GameObject& GetGameObject() const { return *gameObject_; }
    Transform& GetTransform() const;
    Scene& GetScene() const;
    Context& GetContext() const;
    Time& GetTime() const;
    Random& GetRandom() const;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled, awake, on an object active in the hierarchy, and not destroyed.
    bool IsActiveAndEnabled() const { return live_; }

    // Starts a routine and runs it to its first wait. Refused (and logged) when
    // the object is inactive. The routine stops when the object is destroyed or
    // deactivated; disabling just the component leaves it running.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle& handle);
    void StopAllRoutines();

    // Trigger contacts are delivered through here by the physics step.
    void SendTriggerEnter2D(Collider2D& other);

    // The class name without its namespaces ("WinGameState"), for messages.
    std::string TypeName() const;
    // "WinGameState on 'Game State': required link 'audioManager' is not set",
    // one line per required link nobody set.
    std::vector<std::string> MissingRequiredLinks() const;

protected:
    Component() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}

private:
    friend class GameObject;
    friend class RequiredLink;
    friend class Scene;

    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool live_ = false;
    bool destroyed_ = false;
    std::vector<std::weak_ptr<RoutineRunner>> routines_;
    std::vector<const RequiredLink*> requiredLinks_;
};

}  // namespace engine
