#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Vector2.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"

namespace engine {

// This frame's input: touches, keys, the mouse pointer and the screen size.
// A run-long service (Context::input).
//
// Platform back ends and scripts queue events (the Queue*/Begin*/Press*
// calls); Step(), once at the start of every frame (the frame loop's input
// step), turns the queue into this frame's state. Every queued event is
// applied at the next Step, except that a finger, key or button that went
// down in a frame cannot also go up (or, for a finger, move) in the same
// frame: those events wait for the next Step, so Began / pressed-this-frame
// and Ended / released-this-frame are each seen for exactly one frame, and a
// touch that began is seen at its first position.
//
// Screen positions are pixels, origin bottom-left, y up (see Touch).
class Input {
public:
    static constexpr int kMouseButtons = 3;  // 0 left (primary), 1 right, 2 middle

    enum class EventKind : int32_t {
        TouchBegin,
        TouchMove,
        TouchEnd,
        TouchCancel,
        KeyDown,
        KeyUp,
        MouseMove,
        MouseDown,
        MouseUp
    };
    // One raw input event as the back ends queue it.
    struct InputEvent {
        EventKind kind = EventKind::TouchBegin;
        int32_t id = 0;  // finger, key or mouse button
        Vector2 position;
        TouchSource source = TouchSource::Finger;  // of a touch that begins

        bool operator==(const InputEvent&) const = default;
    };

    // --- This frame (read by game code) ---
    int TouchCount() const { return static_cast<int>(touches_.size()); }
    // Touches in the order their fingers went down. index must be < TouchCount().
    const Touch& GetTouch(int index) const { return touches_.at(static_cast<size_t>(index)); }
    const std::vector<Touch>& Touches() const { return touches_; }

    bool GetKey(KeyCode key) const;      // held
    bool GetKeyDown(KeyCode key) const;  // pressed this frame
    bool GetKeyUp(KeyCode key) const;    // released this frame
    bool AnyKey() const;

    Vector2 MousePosition() const { return mousePosition_; }
    bool GetMouseButton(int button) const;      // held
    bool GetMouseButtonDown(int button) const;  // pressed this frame
    bool GetMouseButtonUp(int button) const;    // released this frame
    // The primary pointer (left button or first finger) was released this frame.
    bool PointerReleasedThisFrame() const;

    int ScreenWidth() const { return screenWidth_; }
    int ScreenHeight() const { return screenHeight_; }
    void SetScreenSize(int width, int height);

    // Turns the queued events into this frame's state.
    void Step();
    // Raised at the end of every Step with the events it applied, in the
    // order it applied them. Queueing exactly these again before the same
    // step of a new run gives that step the same state (recordings rely on it).
    Event<const std::vector<InputEvent>&> EventsApplied;
    int64_t StepCount() const { return steps_; }

    // --- Feeding (back ends, tests, replays): applied at the next Step ---
    void BeginTouch(int32_t fingerId, Vector2 position, TouchSource source = TouchSource::Finger);
    void MoveTouch(int32_t fingerId, Vector2 position);
    void EndTouch(int32_t fingerId, Vector2 position);
    void CancelTouch(int32_t fingerId);
    void PressKey(KeyCode key);
    void ReleaseKey(KeyCode key);
    void MoveMouse(Vector2 position);
    void PressMouseButton(int button);
    void ReleaseMouseButton(int button);
    // Any of the above, as a recording holds it.
    void QueueEvent(const InputEvent& event) { queue_.push_back(event); }
    // A whole swipe by one finger spread over frames: Began at `from` at the
    // next Step, even moves on the steps after, Ended at `to` `frames` steps
    // after it began (frames < 1 counts as 1).
    void QueueSwipe(Vector2 from, Vector2 to, int frames, int32_t fingerId = 0);
    // Drops queued and scheduled events and clears the state (a new scene, a replay).
    void Reset();
    bool HasPendingEvents() const { return !queue_.empty() || !scheduled_.empty(); }

private:
    struct KeyState {
        bool held = false;
        bool down = false;
        bool up = false;
    };

    // Events of one source and id (a finger, a key, a mouse button) keep their order.
    static int Source(EventKind kind);
    // False when the event must wait for the next step.
    bool Apply(const InputEvent& event);
    bool ApplyTouch(const InputEvent& event);
    static bool ApplyButton(KeyState& state, bool press);
    Touch* FindTouch(int32_t fingerId);
    static size_t KeyIndex(KeyCode key);

    std::vector<Touch> touches_;
    std::array<KeyState, static_cast<size_t>(KeyCode::Count)> keys_{};
    std::array<KeyState, kMouseButtons> mouse_{};
    Vector2 mousePosition_;
    int screenWidth_ = 1280;
    int screenHeight_ = 720;
    std::vector<InputEvent> queue_;
    std::deque<std::vector<InputEvent>> scheduled_;  // [0] joins the queue at the next Step
    int64_t steps_ = 0;
};

}  // namespace engine
