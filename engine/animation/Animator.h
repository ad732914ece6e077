#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorStateInfo.h"
#include "engine/animation/StateMachineBehaviour.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {

class Image;
class SpriteRenderer;

// Which frame time an animator advances on.
enum class AnimatorUpdateMode : int32_t {
    Normal = 0,        // scaled frame time: stands still while the time scale is 0
    UnscaledTime = 1,  // real frame time: keeps playing while the game is frozen
};

// Drives a SpriteRenderer, or an interface Image, from an AnimatorController. The scene's
// AnimatorSystem evaluates every enabled animator once per frame, after
// LateUpdate (in the order they became enabled); Update(0) evaluates one at
// once so that a pose shows immediately.
//
// Playing: Play(state) switches at once (exit and enter behaviours run, the
// state's time restarts at 0) unless that state is already current, in which
// case it goes on; Play(state, normalizedTime) always jumps. The first
// evaluation after a switch shows time 0 without advancing, later ones advance
// by frame time x speed. An unknown state name logs a warning and changes
// nothing. The state is kept while the animator is disabled. Without any
// state, the controller's default state (if it names one) is entered on the
// first evaluation; otherwise the renderer keeps the sprite it was given.
class Animator : public Component {
public:
    using Callback = std::function<void()>;

    const AnimatorControllerPtr& Controller() const { return controller_; }
    // Replaces the controller and leaves the current state (none until the next Play/evaluation).
    void SetController(AnimatorControllerPtr controller);
    // The renderer the frames go to; defaults to the first SpriteRenderer on
    // this object or below it, looked up when first needed.
    void SetSpriteRenderer(SpriteRenderer* renderer);
    SpriteRenderer* GetSpriteRenderer() const;
    // An interface picture the frames go to instead (the heads-up display,
    // the menus); defaults to the Image on this object when there is no
    // SpriteRenderer.
    void SetImage(Image* image);
    Image* GetImage() const;

    void Play(const std::string& stateName);
    void Play(const std::string& stateName, float normalizedTime);
    // Advances by deltaSeconds x speed (0: evaluate now without advancing),
    // raises events, runs behaviours and transitions, and shows the frame.
    void Update(float deltaSeconds);

    float Speed() const { return speed_; }
    void SetSpeed(float speed) { speed_ = speed; }
    AnimatorUpdateMode UpdateMode() const { return updateMode_; }
    void SetUpdateMode(AnimatorUpdateMode mode) { updateMode_ = mode; }

    // Bool parameters: unknown ones read as false. Setting one is checked
    // against the transitions at the next evaluation.
    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;

    // Code-defined transitions, checked before the controller's own.
    void AddTransition(AnimatorTransition transition);

    // Behaviours of a state on this animator only (not shared with others using the controller).
    void AddStateBehaviour(const std::string& stateName,
                           std::shared_ptr<StateMachineBehaviour> behaviour);
    // Calls back when the state's normalised time passes normalizedTime (once
    // per cycle in a looping state). Returns an id for RemoveCallback.
    int AddStateCallback(const std::string& stateName, float normalizedTime, Callback callback);
    // Calls back once each time a non-looping state reaches its end
    // (normalised time 1); in a looping state, at the end of every pass.
    int AddStateEndCallback(const std::string& stateName, Callback callback);
    void RemoveCallback(int id);

    // Raised with (state name, event name) for the clip's authored events.
    Event<const std::string&, const std::string&> AnimationEventRaised;

    // Empty before any state was entered.
    const std::string& CurrentStateName() const { return currentName_; }
    bool IsInState(const std::string& name) const { return currentName_ == name; }
    bool HasState(const std::string& name) const;
    float NormalizedTime() const;
    AnimatorStateInfo CurrentStateInfo() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct StateCallback {
        int id = 0;
        std::string state;
        float normalizedTime = 0.0f;
        Callback callback;
    };

    // False when the state was not found or a behaviour switched state again.
    bool EnterState(const std::string& name, float normalizedTime);
    // False when a callback switched state or destroyed the animator.
    bool Evaluate(float deltaSeconds);
    void RaiseMarks(float from, float to);
    bool ApplyTransitions();
    const AnimatorTransition* FindTransition(const std::vector<AnimatorTransition>& list) const;
    void ShowFrame();
    void RunBehaviours(const std::string& state,
                       void (StateMachineBehaviour::*step)(Animator&, const AnimatorStateInfo&));

    AnimatorControllerPtr controller_;
    mutable Ref<SpriteRenderer> renderer_;
    mutable bool rendererSearched_ = false;
    mutable Ref<Image> image_;
    mutable bool imageSearched_ = false;
    const AnimationClip* clip_ = nullptr;
    std::string currentName_;
    float time_ = 0.0f;  // seconds into the state
    bool freshState_ = false;
    uint64_t stateSerial_ = 0;
    float speed_ = 1.0f;
    AnimatorUpdateMode updateMode_ = AnimatorUpdateMode::Normal;
    std::unordered_map<std::string, bool> bools_;
    std::vector<AnimatorTransition> transitions_;
    std::unordered_map<std::string, std::vector<std::shared_ptr<StateMachineBehaviour>>>
        behaviours_;
    std::vector<StateCallback> callbacks_;
    int nextCallbackId_ = 1;
};

}  // namespace engine
