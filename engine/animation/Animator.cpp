/*
 * Plays one controller state at a time: Update advances the clock, raises the marks it passed,
 * runs behaviours and transitions, and hands the resulting picture to a renderer or image. clip_
 * points into the clip list owned by controller_, so replacing the controller must also clear the
 * clip. Handlers run in the middle of all this and may switch state or destroy the animator. For
 * that reason stateSerial_ goes up on every state entry and controller change, and Evaluate and
 * RaiseMarks compare it with a saved value and ask IsAlive before going on.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/AnimatorSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"

namespace engine {
namespace {

// Frame times add up with rounding errors; a mark counts as reached when the
// time is this close to it, so fixed steps that land on it exactly do.
constexpr float kTimeTolerance = 1e-5f;

// Does the walk from `from` to `to` (normalised times) pass `mark`? In a
// looping state every pass has its own mark; a non-looping state has one.
bool PassesMark(float from, float to, float mark, bool loop) {
    // Both ends shift by the same amount, so consecutive steps still meet without overlapping: a
    // step ending at 0.999995 passes a mark at 1, and the next one, starting there, does not pass
    // it again.
    from += kTimeTolerance;
    to += kTimeTolerance;
    if (!loop) {
        return from < mark && mark <= to;
    }
    // The first pass whose mark lies after `from`. For mark 0.25, a walk from 0.9 to 1.3 gives
    // floor(0.65) + 1 = 1, and 1.25 is reached; a walk from 0.3 to 0.6 also gives 1, but 1.25 is
    // not reached.
    const float cycle = std::max(0.0f, std::floor(from - mark) + 1.0f);
    return cycle + mark <= to;
}

}  // namespace

// No exit behaviours run here. Bools, code-defined transitions, behaviours and callbacks stay, and
// apply by name to the states of the new controller.
void Animator::SetController(AnimatorControllerPtr controller) {
    controller_ = std::move(controller);
    clip_ = nullptr;
    currentName_.clear();
    time_ = 0.0f;
    freshState_ = false;
    ++stateSerial_;
}

SpriteRenderer* Animator::GetSpriteRenderer() const {
    if (SpriteRenderer* renderer = renderer_.Get()) {
        return renderer;
    }
    // A search that finds nothing is remembered too, so an object without a renderer is not
    // searched again every frame.
    if (!rendererSearched_) {
        rendererSearched_ = true;
        renderer_ = GetGameObject().GetComponentInChildren<SpriteRenderer>(true);
    }
    return renderer_.Get();
}

void Animator::SetSpriteRenderer(SpriteRenderer* renderer) {
    renderer_ = renderer;
    rendererSearched_ = renderer != nullptr;
}

Image* Animator::GetImage() const {
    if (Image* image = image_.Get()) {
        return image;
    }
    if (!imageSearched_) {
        imageSearched_ = true;
        image_ = GetGameObject().GetComponent<Image>();
    }
    return image_.Get();
}

void Animator::SetImage(Image* image) {
    image_ = image;
    imageSearched_ = image != nullptr;
}

void Animator::Play(const std::string& stateName) {
    if (clip_ != nullptr && stateName == currentName_) {
        return;
    }
    EnterState(stateName, 0.0f);
}

void Animator::Play(const std::string& stateName, float normalizedTime) {
    EnterState(stateName, normalizedTime);
}

bool Animator::EnterState(const std::string& name, float normalizedTime) {
    const AnimationClip* clip = controller_ ? controller_->FindState(name) : nullptr;
    if (clip == nullptr) {
        Log::Warning("Animator on '" + GetGameObject().Name() + "': no state '" + name + "'");
        return false;
    }
    if (clip_ != nullptr) {
        // A copy, because an exit behaviour that calls back into the animator can overwrite
        // currentName_. Exit runs before the fields below change, so it still reads the old
        // state's time.
        const std::string leaving = currentName_;
        RunBehaviours(leaving, &StateMachineBehaviour::OnStateExit);
    }
    clip_ = clip;
    currentName_ = clip->name;
    // Kept in seconds: entering at 0.5 in a clip with 8 frames of 0.1 s starts at 0.4 s.
    time_ = std::max(normalizedTime, 0.0f) * clip->Length();
    freshState_ = true;
    ++stateSerial_;
    // Taken after the increment, so a difference at the end means an enter behaviour entered
    // another state or replaced the controller.
    const uint64_t serial = stateSerial_;
    RunBehaviours(currentName_, &StateMachineBehaviour::OnStateEnter);
    return serial == stateSerial_;
}

void Animator::Update(float deltaSeconds) {
    if (!controller_) {
        return;
    }
    // EnterState also gives false when an enter behaviour switched again; whatever it chose is
    // evaluated at the next Update.
    if (clip_ == nullptr &&
        (controller_->DefaultState().empty() || !EnterState(controller_->DefaultState(), 0.0f))) {
        return;
    }
    // At most one transition per evaluation; the new state is shown at its start.
    if (Evaluate(deltaSeconds) && ApplyTransitions()) {
        Evaluate(0.0f);
    }
    if (IsAlive()) {
        ShowFrame();
    }
}

bool Animator::Evaluate(float deltaSeconds) {
    const uint64_t serial = stateSerial_;
    const float length = clip_->Length();
    if (freshState_) {
        freshState_ = false;
        const float start = time_ / length;
        RaiseMarks(std::nextafter(start, -1.0f), start);
    } else {
        const float before = time_ / length;
        // Neither wrapped nor capped at the clip's end, since looping marks and exitAtEnd rely on
        // passes adding up. A negative speed runs back as far as 0 and raises no marks.
        time_ = std::max(0.0f, time_ + deltaSeconds * speed_);
        const float after = time_ / length;
        if (after > before) {
            RaiseMarks(before, after);
        }
    }
    if (serial != stateSerial_ || !IsAlive()) {
        return false;
    }
    RunBehaviours(currentName_, &StateMachineBehaviour::OnStateUpdate);
    return serial == stateSerial_ && IsAlive();
}

void Animator::RaiseMarks(float from, float to) {
    // Most frames pass no mark: look before copying anything.
    const bool loop = clip_->loop;
    const auto passed = [&](float mark) { return PassesMark(from, to, mark, loop); };
    const bool anyEvent =
        std::any_of(clip_->events.begin(), clip_->events.end(),
                    [&](const AnimationEvent& e) { return passed(e.normalizedTime); });
    const bool anyCallback =
        std::any_of(callbacks_.begin(), callbacks_.end(), [&](const StateCallback& c) {
            return passed(c.normalizedTime) && c.state == currentName_;
        });
    if (!anyEvent && !anyCallback) {
        return;
    }
    // Handlers may switch state, replace the controller or remove callbacks:
    // keep what is walked alive, and stop once the state has changed.
    const AnimatorControllerPtr keep = controller_;
    const AnimationClip& clip = *clip_;
    const uint64_t serial = stateSerial_;
    const std::string state = currentName_;
    const auto stillHere = [&] { return serial == stateSerial_ && IsAlive(); };
    for (const AnimationEvent& event : clip.events) {
        if (passed(event.normalizedTime)) {
            AnimationEventRaised.Invoke(state, event.name);
            if (!stillHere()) {
                return;
            }
        }
    }
    // Ids instead of pointers, because a callback may add or remove entries of callbacks_. One
    // added by a callback below waits for a later walk; one added by an event handler above can
    // still be included.
    std::vector<int> due;
    for (const StateCallback& callback : callbacks_) {
        if (callback.state == state && passed(callback.normalizedTime)) {
            due.push_back(callback.id);
        }
    }
    for (const int id : due) {
        const auto found = std::find_if(callbacks_.begin(), callbacks_.end(),
                                        [id](const StateCallback& c) { return c.id == id; });
        if (found == callbacks_.end()) {
            continue;  // removed by an earlier callback
        }
        // A copy, so a callback that removes itself does not destroy the function being run.
        const Callback callback = found->callback;
        callback();
        if (!stillHere()) {
            return;
        }
    }
}

bool Animator::ApplyTransitions() {
    const AnimatorTransition* transition = FindTransition(transitions_);
    if (transition == nullptr) {
        transition = FindTransition(controller_->Transitions());
    }
    if (transition == nullptr) {
        return false;
    }
    // Copied because behaviours run by EnterState may add transitions or replace the controller,
    // which can leave the pointer dangling.
    const std::string target = transition->to;
    return EnterState(target, 0.0f);
}

const AnimatorTransition* Animator::FindTransition(
    const std::vector<AnimatorTransition>& list) const {
    for (const AnimatorTransition& transition : list) {
        // Skipping the current state as a target stops an any-state transition from entering it
        // again at every evaluation while its conditions hold.
        if ((!transition.from.empty() && transition.from != currentName_) ||
            transition.to == currentName_) {
            continue;
        }
        if (transition.exitAtEnd && NormalizedTime() < 1.0f - kTimeTolerance) {
            continue;
        }
        // An empty condition list counts as met, so such a transition is taken at once or, with
        // exitAtEnd, at the end. The first match in list order wins.
        const bool met = std::all_of(
            transition.conditions.begin(), transition.conditions.end(),
            [this](const AnimatorCondition& c) { return GetBool(c.parameter) == c.value; });
        if (met) {
            return &transition;
        }
    }
    return nullptr;
}

void Animator::ShowFrame() {
    if (clip_ == nullptr) {
        return;
    }
    const SpritePtr* frame = clip_->FrameAt(NormalizedTime());
    if (frame == nullptr) {
        return;
    }
    if (SpriteRenderer* renderer = GetSpriteRenderer()) {
        renderer->SetSprite(*frame);
    } else if (Image* image = GetImage()) {
        image->SetSprite(*frame);
    }
    if (const auto position = clip_->PositionAt(NormalizedTime())) {
        Transform& transform = GetTransform();
        transform.SetLocalPosition(Vector3(position->x, position->y, transform.LocalPosition().z));
    }
}

void Animator::RunBehaviours(const std::string& state,
                             void (StateMachineBehaviour::*step)(Animator&,
                                                                 const AnimatorStateInfo&)) {
    if (behaviours_.empty()) {
        return;
    }
    const auto found = behaviours_.find(state);
    if (found == behaviours_.end() || found->second.empty()) {
        return;
    }
    // Taken once, so behaviours later in the list get the same values even if an earlier one calls
    // Play; only destruction ends the loop early.
    const AnimatorStateInfo info = CurrentStateInfo();
    // A copy: a behaviour may add behaviours.
    const auto list = found->second;
    for (const auto& behaviour : list) {
        ((*behaviour).*step)(*this, info);
        if (!IsAlive()) {
            return;
        }
    }
}

void Animator::SetBool(const std::string& name, bool value) {
    bools_[name] = value;
}

bool Animator::GetBool(const std::string& name) const {
    const auto found = bools_.find(name);
    return found != bools_.end() && found->second;
}

void Animator::AddTransition(AnimatorTransition transition) {
    transitions_.push_back(std::move(transition));
}

void Animator::AddStateBehaviour(const std::string& stateName,
                                 std::shared_ptr<StateMachineBehaviour> behaviour) {
    if (behaviour) {
        behaviours_[stateName].push_back(std::move(behaviour));
    }
}

int Animator::AddStateCallback(const std::string& stateName, float normalizedTime,
                               Callback callback) {
    // Ids count up from 1, so an id kept after its removal does not name a later callback.
    const int id = nextCallbackId_++;
    callbacks_.push_back({id, stateName, normalizedTime, std::move(callback)});
    return id;
}

int Animator::AddStateEndCallback(const std::string& stateName, Callback callback) {
    // Looping marks lie at whole passes plus the mark, so 1.0 is reached at 1, 2, 3 and so on.
    return AddStateCallback(stateName, 1.0f, std::move(callback));
}

void Animator::RemoveCallback(int id) {
    std::erase_if(callbacks_, [id](const StateCallback& c) { return c.id == id; });
}

bool Animator::HasState(const std::string& name) const {
    return controller_ && controller_->HasState(name);
}

float Animator::NormalizedTime() const {
    return clip_ != nullptr ? time_ / clip_->Length() : 0.0f;
}

AnimatorStateInfo Animator::CurrentStateInfo() const {
    if (clip_ == nullptr) {
        return {};
    }
    return {currentName_, NormalizedTime(), clip_->Length(), clip_->loop};
}

void Animator::OnEnable() {
    // Joins at the end of the list, so switching an animator off and on moves it behind the others
    // in evaluation order.
    GetScene().System<AnimatorSystem>().Register(*this);
}

void Animator::OnDisable() {
    GetScene().System<AnimatorSystem>().Unregister(*this);
}

}  // namespace engine
