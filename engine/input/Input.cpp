/*
 * Collects touch, key and mouse events in a queue and turns them into per-frame state when Step
 * runs. Step clears last frame's edges, adds one batch of scheduled events and applies what it
 * can. An event that would hide an edge set this frame waits for the next Step, so a tap shorter
 * than a frame is still seen as down, then up. The getters read the state the latest Step left.
 */
#include "engine/input/Input.h"

#include <algorithm>

namespace engine {

bool Input::GetKey(KeyCode key) const {
    return keys_[KeyIndex(key)].held;
}
bool Input::GetKeyDown(KeyCode key) const {
    return keys_[KeyIndex(key)].down;
}
bool Input::GetKeyUp(KeyCode key) const {
    return keys_[KeyIndex(key)].up;
}

bool Input::AnyKey() const {
    // Skips slot 0, where KeyIndex puts codes that are out of range.
    return std::any_of(keys_.begin() + 1, keys_.end(),
                       [](const KeyState& key) { return key.held; });
}

bool Input::GetMouseButton(int button) const {
    return button >= 0 && button < kMouseButtons && mouse_[static_cast<size_t>(button)].held;
}

bool Input::GetMouseButtonDown(int button) const {
    return button >= 0 && button < kMouseButtons && mouse_[static_cast<size_t>(button)].down;
}

bool Input::GetMouseButtonUp(int button) const {
    return button >= 0 && button < kMouseButtons && mouse_[static_cast<size_t>(button)].up;
}

bool Input::PointerReleasedThisFrame() const {
    if (GetMouseButtonUp(0)) {
        return true;
    }
    // Only the first touch counts; lifting a second finger while the first stays down does not.
    return !touches_.empty() && (touches_.front().phase == TouchPhase::Ended ||
                                 touches_.front().phase == TouchPhase::Canceled);
}

void Input::SetScreenSize(int width, int height) {
    screenWidth_ = std::max(width, 0);
    screenHeight_ = std::max(height, 0);
}

void Input::Step() {
    ++steps_;
    // Fingers lifted last frame are gone; the rest stand still until an event says otherwise.
    std::erase_if(touches_, [](const Touch& touch) {
        return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
    });
    for (Touch& touch : touches_) {
        touch.phase = TouchPhase::Stationary;
        touch.deltaPosition = {};
    }
    for (KeyState& key : keys_) {
        key.down = key.up = false;
    }
    for (KeyState& button : mouse_) {
        button.down = button.up = false;
    }
    if (!scheduled_.empty()) {
        // One batch per Step, placed behind events already queued, including those still waiting
        // from earlier frames.
        for (const InputEvent& event : scheduled_.front()) {
            queue_.push_back(event);
        }
        scheduled_.pop_front();
    }
    std::vector<InputEvent> waiting;
    std::vector<InputEvent> applied;
    for (const InputEvent& event : queue_) {
        // Once one event of a finger/key waits, its later ones wait too, keeping their order.
        const bool blocked = std::any_of(waiting.begin(), waiting.end(), [&](const InputEvent& w) {
            // Source is compared too, since a finger, a key and a mouse button may share an id.
            return w.id == event.id && Source(w.kind) == Source(event.kind);
        });
        // The order matters: Apply changes state, so a blocked event must not reach it.
        if (blocked || !Apply(event)) {
            waiting.push_back(event);
        } else {
            applied.push_back(event);
        }
    }
    // The queue is replaced before listeners run, so events they queue are kept for the next Step.
    queue_ = std::move(waiting);
    EventsApplied.Invoke(applied);
}

int Input::Source(EventKind kind) {
    switch (kind) {
        case EventKind::TouchBegin:
        case EventKind::TouchMove:
        case EventKind::TouchEnd:
        case EventKind::TouchCancel:
            return 0;
        case EventKind::KeyDown:
        case EventKind::KeyUp:
            return 1;
        // MouseMove is queued with id 0, so it keeps its order with button 0 and waits behind it,
        // but not behind button 1.
        case EventKind::MouseMove:
        case EventKind::MouseDown:
        case EventKind::MouseUp:
            return 2;
    }
    return 3;
}

// True means the event is used up, even if it changed nothing; false means try again next Step.
bool Input::Apply(const InputEvent& event) {
    switch (event.kind) {
        case EventKind::TouchBegin:
        case EventKind::TouchMove:
        case EventKind::TouchEnd:
        case EventKind::TouchCancel:
            return ApplyTouch(event);
        case EventKind::KeyDown:
        case EventKind::KeyUp:
            return ApplyButton(keys_[KeyIndex(static_cast<KeyCode>(event.id))],
                               event.kind == EventKind::KeyDown);
        case EventKind::MouseMove:
            mousePosition_ = event.position;
            return true;
        case EventKind::MouseDown:
        case EventKind::MouseUp:
            if (event.id < 0 || event.id >= kMouseButtons) {
                // Used up without effect; returning false would keep it in the queue for good.
                return true;
            }
            return ApplyButton(mouse_[static_cast<size_t>(event.id)],
                               event.kind == EventKind::MouseDown);
    }
    return true;
}

bool Input::ApplyTouch(const InputEvent& event) {
    Touch* touch = FindTouch(event.id);
    if (event.kind == EventKind::TouchBegin) {
        if (touch != nullptr) {
            // Already down: ignored; lifted this very frame: the new touch waits a frame.
            return touch->phase != TouchPhase::Ended && touch->phase != TouchPhase::Canceled;
        }
        touches_.push_back({event.id, event.position, {}, TouchPhase::Began, event.source});
        return true;
    }
    if (touch == nullptr) {
        return true;  // a finger we never saw go down: nothing to update
    }
    // An event for a lifted finger waits too; by the next Step the old touch is gone, so the event
    // is dropped or follows a new touch queued before it.
    if (touch->phase == TouchPhase::Began || touch->phase == TouchPhase::Ended ||
        touch->phase == TouchPhase::Canceled) {
        return false;  // Began and Ended each get a frame of their own
    }
    if (event.kind == EventKind::TouchCancel) {
        touch->phase = TouchPhase::Canceled;
        return true;
    }
    // Added up, since several moves may arrive in one frame: from 10 to 14 to 20 the delta ends as
    // 10.
    touch->deltaPosition += event.position - touch->position;
    touch->position = event.position;
    touch->phase = event.kind == EventKind::TouchEnd ? TouchPhase::Ended : TouchPhase::Moved;
    return true;
}

// A press and release queued together take two frames: the first sets held and down, the second
// clears held and sets up.
bool Input::ApplyButton(KeyState& state, bool press) {
    if (press) {
        if (state.up) {
            return false;  // released this frame: the new press waits a frame
        }
        // A repeated press of a held key is used up without a second down edge.
        if (!state.held) {
            state.held = true;
            state.down = true;
        }
        return true;
    }
    if (state.down) {
        return false;  // pressed this frame: the release waits a frame
    }
    if (state.held) {
        state.held = false;
        state.up = true;
    }
    return true;
}

Touch* Input::FindTouch(int32_t fingerId) {
    const auto found =
        std::find_if(touches_.begin(), touches_.end(),
                     [fingerId](const Touch& touch) { return touch.fingerId == fingerId; });
    return found == touches_.end() ? nullptr : &*found;
}

size_t Input::KeyIndex(KeyCode key) {
    const auto index = static_cast<size_t>(key);
    // Codes past the end share slot 0, so a bad id in an event stays inside the array.
    return index < static_cast<size_t>(KeyCode::Count) ? index : 0;
}

void Input::BeginTouch(int32_t fingerId, Vector2 position, TouchSource source) {
    QueueEvent({EventKind::TouchBegin, fingerId, position, source});
}

void Input::MoveTouch(int32_t fingerId, Vector2 position) {
    QueueEvent({EventKind::TouchMove, fingerId, position});
}

void Input::EndTouch(int32_t fingerId, Vector2 position) {
    QueueEvent({EventKind::TouchEnd, fingerId, position});
}

void Input::CancelTouch(int32_t fingerId) {
    QueueEvent({EventKind::TouchCancel, fingerId, {}});
}

void Input::PressKey(KeyCode key) {
    QueueEvent({EventKind::KeyDown, static_cast<int32_t>(key), {}});
}

void Input::ReleaseKey(KeyCode key) {
    QueueEvent({EventKind::KeyUp, static_cast<int32_t>(key), {}});
}

void Input::MoveMouse(Vector2 position) {
    QueueEvent({EventKind::MouseMove, 0, position});
}

void Input::PressMouseButton(int button) {
    QueueEvent({EventKind::MouseDown, button, {}});
}

void Input::ReleaseMouseButton(int button) {
    QueueEvent({EventKind::MouseUp, button, {}});
}

// Lays the swipe out over frames + 1 batches, the first taken by the next Step. With frames = 4
// the finger goes down in batch 0, moves to 1/4, 1/2 and 3/4 of the way, and lifts in batch 4;
// with 1 there is no move.
void Input::QueueSwipe(Vector2 from, Vector2 to, int frames, int32_t fingerId) {
    frames = std::max(frames, 1);
    // Only ever grown, so a swipe queued while another is pending is merged into its batches.
    if (scheduled_.size() < static_cast<size_t>(frames) + 1) {
        scheduled_.resize(static_cast<size_t>(frames) + 1);
    }
    scheduled_[0].push_back({EventKind::TouchBegin, fingerId, from});
    for (int frame = 1; frame < frames; ++frame) {
        const float t = static_cast<float>(frame) / static_cast<float>(frames);
        scheduled_[static_cast<size_t>(frame)].push_back(
            {EventKind::TouchMove, fingerId, from + (to - from) * t});
    }
    scheduled_[static_cast<size_t>(frames)].push_back({EventKind::TouchEnd, fingerId, to});
}

// Held keys and touches vanish without an up edge or an Ended phase; the mouse position and screen
// size stay.
void Input::Reset() {
    queue_.clear();
    scheduled_.clear();
    touches_.clear();
    keys_.fill({});
    mouse_.fill({});
}

}  // namespace engine
