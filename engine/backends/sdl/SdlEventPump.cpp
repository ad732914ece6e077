/*
 * Drains SDL's event queue and turns it into engine input and callbacks. Each event is handed by
 * type to the finger, mouse, key or window handler, and what none of them takes goes to the game
 * controllers if there are any. Positions reach the input in screen pixels with y up. The finger
 * table, which gives each held finger a small id, ties the touch and window handlers together:
 * when the window loses attention, the held touches are cancelled and the table is emptied.
 */
#include "engine/backends/sdl/SdlEventPump.h"

#include <SDL.h>

#include <algorithm>

#include "engine/backends/sdl/SdlGameControllers.h"
#include "engine/backends/sdl/SdlWindow.h"
#include "engine/input/Input.h"

namespace engine::sdl {

namespace {

// Calling an empty std::function throws, so callbacks left unset are skipped.
void Call(const std::function<void()>& callback) {
    if (callback) {
        callback();
    }
}

}  // namespace

SdlEventPump::SdlEventPump(Input& input, const SdlWindow* window, Callbacks callbacks)
    : input_(input), window_(window), callbacks_(std::move(callbacks)) {
    if (window_ != nullptr) {
        // A new window is made hidden and then shown: that is not the player
        // leaving. Start from what the window is now.
        SDL_PumpEvents();
        // Pumping first brings the pending window events into the queue, so that this can drop
        // them; the flags read next already hold their outcome.
        SDL_FlushEvent(SDL_WINDOWEVENT);
        const Uint32 flags = SDL_GetWindowFlags(window_->Window());
        shown_ = (flags & SDL_WINDOW_SHOWN) != 0;
        minimized_ = (flags & SDL_WINDOW_MINIMIZED) != 0;
    }
}

void SdlEventPump::Pump() {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        Handle(event);
    }
}

void SdlEventPump::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            Call(callbacks_.quit);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            HandleFinger(event);
            break;
        case SDL_MOUSEMOTION:
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            HandleMouse(event);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            HandleKey(event);
            break;
        case SDL_WINDOWEVENT:
            HandleWindow(event);
            break;
        default:
            if (controllers_ != nullptr) {
                controllers_->Handle(event);
            }
            break;
    }
}

// SDL's y runs from 0 at the top to 1 at the bottom, so it is flipped: y 0.25 on a screen 1080
// high becomes 810.
void SdlEventPump::HandleFinger(const SDL_Event& event) {
    const SDL_TouchFingerEvent& finger = event.tfinger;
    // Normalised to the window, so the same on any pixel density.
    const float width = static_cast<float>(input_.ScreenWidth());
    const float height = static_cast<float>(input_.ScreenHeight());
    const Vector2 position{finger.x * width, (1.0f - finger.y) * height};
    if (event.type == SDL_FINGERDOWN) {
        // SDL gives touches it makes up from the mouse this touch id, so the input can tell them
        // from real fingers.
        const TouchSource source =
            finger.touchId == SDL_MOUSE_TOUCHID ? TouchSource::Mouse : TouchSource::Finger;
        input_.BeginTouch(FingerId(finger.touchId, finger.fingerId, true), position, source);
        return;
    }
    // Looks up without allocating: a motion or lift must never start a touch.
    const int32_t id = FingerId(finger.touchId, finger.fingerId, false);
    if (id < 0) {
        return;  // a finger that went down before we looked (or while unfocused)
    }
    if (event.type == SDL_FINGERMOTION) {
        input_.MoveTouch(id, position);
    } else {
        // The entry goes once the touch has ended, which frees its id for the next finger.
        input_.EndTouch(id, position);
        fingers_.erase({finger.touchId, finger.fingerId});
    }
}

// Button events are also read through event.motion here: both structs have `which` at the same
// place.
void SdlEventPump::HandleMouse(const SDL_Event& event) {
    // SDL also reports every touch as a mouse event; the touch already counted.
    if (event.motion.which == SDL_TOUCH_MOUSEID) {
        return;
    }
    // SDL reports the mouse in window units, which are fewer than pixels on a dense display. With
    // a drawable twice the window's size and a screen 1200 high, a mouse at (100, 50) lands at
    // (200, 1100).
    const auto [scaleX, scaleY] = DrawableScale();
    if (event.type == SDL_MOUSEMOTION) {
        input_.MoveMouse({event.motion.x * scaleX,
                          static_cast<float>(input_.ScreenHeight()) - event.motion.y * scaleY});
        return;
    }
    // Buttons other than these three give -1 and are dropped before they move the mouse.
    const int button = event.button.button == SDL_BUTTON_LEFT     ? 0
                       : event.button.button == SDL_BUTTON_RIGHT  ? 1
                       : event.button.button == SDL_BUTTON_MIDDLE ? 2
                                                                  : -1;
    if (button < 0) {
        return;
    }
    // The position goes in before the button, so that the press or release counts where it
    // happened even if no motion event came first.
    input_.MoveMouse({event.button.x * scaleX,
                      static_cast<float>(input_.ScreenHeight()) - event.button.y * scaleY});
    if (event.type == SDL_MOUSEBUTTONDOWN) {
        input_.PressMouseButton(button);
    } else {
        input_.ReleaseMouseButton(button);
    }
}

void SdlEventPump::HandleKey(const SDL_Event& event) {
    const SDL_KeyboardEvent& key = event.key;
    // A held key repeats its key down; only the first one counts as a press.
    if (key.repeat != 0) {
        return;
    }
    const bool down = event.type == SDL_KEYDOWN;
    if (down) {
        const SDL_Keycode code = key.keysym.sym;
        const bool alt = (key.keysym.mod & KMOD_ALT) != 0;
        if (code == SDLK_F11 || (alt && (code == SDLK_RETURN || code == SDLK_KP_ENTER))) {
            Call(callbacks_.toggleFullScreen);
            return;  // Alt+Enter is not also an Enter for the game
        }
        // Unlike the full screen keys, F12 and Escape go on to the input as ordinary keys after
        // their callback.
        if (code == SDLK_F12) {
            Call(callbacks_.screenshot);
        }
        if (code == SDLK_ESCAPE) {
            Call(callbacks_.escape);
        }
    }
    const KeyCode mapped = KeyFromSdl(key.keysym.sym);
    if (mapped == KeyCode::None) {
        return;
    }
    if (down) {
        input_.PressKey(mapped);
    } else {
        input_.ReleaseKey(mapped);
    }
}

// The event is let through when there is no window to compare with or it carries window id 0.
void SdlEventPump::HandleWindow(const SDL_Event& event) {
    // Windows that were closed before this one still leave events behind.
    if (window_ != nullptr && event.window.windowID != 0 &&
        event.window.windowID != window_->WindowId()) {
        return;
    }
    // Two passes over the same event: this one reports that the window's picture may need painting
    // again, the next one tracks size and attention. Shown, restored, maximized and resized events
    // matter to both.
    switch (event.window.event) {
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            if (callbacks_.uncovered) {
                callbacks_.uncovered();
            }
            break;
        default:
            break;
    }
    switch (event.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            if (callbacks_.resized && window_ != nullptr) {
                // Asked of the window because the event's own numbers are in window units, not
                // pixels.
                const PixelSize size = window_->DrawableSize();
                callbacks_.resized(size.width, size.height);
            }
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            // Each of these events changes one of the three flags and passes the other two on as
            // they stand.
            SetAttention(false, shown_, minimized_);
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            SetAttention(true, shown_, minimized_);
            break;
        case SDL_WINDOWEVENT_HIDDEN:
            SetAttention(focused_, false, minimized_);
            break;
        case SDL_WINDOWEVENT_SHOWN:
            SetAttention(focused_, true, minimized_);
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
            SetAttention(focused_, shown_, true);
            break;
        case SDL_WINDOWEVENT_RESTORED:
        // A minimized window can come back straight to maximized, so this clears the flag too.
        case SDL_WINDOWEVENT_MAXIMIZED:
            SetAttention(focused_, shown_, false);
            break;
        default:
            break;
    }
}

// Stores the three flags, but acts only when HasAttention() changes its answer, so several window
// events in a row that leave it the same cause one callback at most. Touches are cancelled before
// the callback runs.
void SdlEventPump::SetAttention(bool focused, bool shown, bool minimized) {
    const bool before = HasAttention();
    focused_ = focused;
    shown_ = shown;
    minimized_ = minimized;
    const bool now = HasAttention();
    if (now == before) {
        return;
    }
    if (!now) {
        // A finger held while the window goes away never comes up here.
        CancelAllFingers();
    }
    if (callbacks_.focusChanged) {
        callbacks_.focusChanged(now);
    }
}

// The key pairs the touch device with its finger, so equal finger ids on two devices stay apart. A
// finger already in the table keeps its id even when allocation is asked for; an unknown one gets
// -1 without it.
int32_t SdlEventPump::FingerId(int64_t touch, int64_t finger, bool allocate) {
    const auto key = std::make_pair(touch, finger);
    if (auto found = fingers_.find(key); found != fingers_.end()) {
        return found->second;
    }
    if (!allocate) {
        return -1;
    }
    // The lowest id not in use, so the first finger is always 0.
    int32_t id = 0;
    // With ids 0 and 2 held, the next finger gets 1. The search ends because the table is finite.
    while (std::any_of(fingers_.begin(), fingers_.end(),
                       [id](const auto& entry) { return entry.second == id; })) {
        ++id;
    }
    fingers_[key] = id;
    return id;
}

void SdlEventPump::CancelAllFingers() {
    for (const auto& [key, id] : fingers_) {
        input_.CancelTouch(id);
    }
    // Later motions and lifts of these fingers find no id, so HandleFinger ignores them until they
    // go down again.
    fingers_.clear();
}

// Pixels per window unit on each axis: a drawable 1600 wide in a window 800 wide gives 2. Without
// a window, or with an empty one that would divide by zero, the scale is 1.
std::pair<float, float> SdlEventPump::DrawableScale() const {
    if (window_ == nullptr) {
        return {1.0f, 1.0f};
    }
    const PixelSize drawable = window_->DrawableSize();
    const PixelSize window = window_->WindowSize();
    if (window.width <= 0 || window.height <= 0) {
        return {1.0f, 1.0f};
    }
    return {static_cast<float>(drawable.width) / window.width,
            static_cast<float>(drawable.height) / window.height};
}

// Letters, digits and function keys are mapped by their distance from the first of their range:
// SDLK_c is 2 past SDLK_a and so becomes KeyCode::A plus 2. This relies on KeyCode keeping each
// range unbroken and in the same order.
KeyCode SdlEventPump::KeyFromSdl(int32_t sdlKey) {
    if (sdlKey >= SDLK_a && sdlKey <= SDLK_z) {
        return static_cast<KeyCode>(static_cast<int32_t>(KeyCode::A) + (sdlKey - SDLK_a));
    }
    if (sdlKey >= SDLK_0 && sdlKey <= SDLK_9) {
        return static_cast<KeyCode>(static_cast<int32_t>(KeyCode::Alpha0) + (sdlKey - SDLK_0));
    }
    if (sdlKey >= SDLK_F1 && sdlKey <= SDLK_F12) {
        return static_cast<KeyCode>(static_cast<int32_t>(KeyCode::F1) + (sdlKey - SDLK_F1));
    }
    switch (sdlKey) {
        case SDLK_UP:
            return KeyCode::UpArrow;
        case SDLK_DOWN:
            return KeyCode::DownArrow;
        case SDLK_LEFT:
            return KeyCode::LeftArrow;
        case SDLK_RIGHT:
            return KeyCode::RightArrow;
        case SDLK_ESCAPE:
            return KeyCode::Escape;
        // Both Enter keys become Return, so the game cannot tell them apart.
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return KeyCode::Return;
        case SDLK_SPACE:
            return KeyCode::Space;
        case SDLK_TAB:
            return KeyCode::Tab;
        case SDLK_BACKSPACE:
            return KeyCode::Backspace;
        // HandleKey drops None, so keys not listed here never reach the input.
        default:
            return KeyCode::None;
    }
}

}  // namespace engine::sdl
