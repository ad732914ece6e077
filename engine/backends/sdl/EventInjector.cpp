/*
 * Builds SDL events by hand and puts them on SDL's own queue, so that whatever polls the queue
 * meets them as it would real input. Each method fills a zeroed event and hands it to one shared
 * push; fields not set stay 0. Only events are made: the window and SDL's own keyboard and mouse
 * state are not changed here.
 */
#include "engine/backends/sdl/EventInjector.h"

#include <SDL.h>

namespace engine::sdl {

namespace {

// SDL copies the event into its queue, so the callers' local events may go out of scope.
void Push(SDL_Event& event) {
    event.common.timestamp = SDL_GetTicks();
    SDL_PushEvent(&event);
}

int32_t Offset(KeyCode key, KeyCode first) {
    return static_cast<int32_t>(key) - static_cast<int32_t>(first);
}

}  // namespace

// SDL gives finger positions as fractions of the window, 0 to 1, and x and y go in unscaled.
void EventInjector::Finger(Phase phase, float x, float y, int64_t finger, bool fromMouse) {
    SDL_Event event{};
    event.type = phase == Phase::Down   ? SDL_FINGERDOWN
                 : phase == Phase::Move ? SDL_FINGERMOTION
                                        : SDL_FINGERUP;
    // SDL marks touches it makes out of mouse input with this id, which lets a handler tell them
    // from real ones.
    event.tfinger.touchId = fromMouse ? SDL_MOUSE_TOUCHID : 1;
    event.tfinger.fingerId = finger;
    event.tfinger.x = x;
    event.tfinger.y = y;
    event.tfinger.pressure = phase == Phase::Up ? 0.0f : 1.0f;
    Push(event);
}

void EventInjector::MouseButton(bool down, int x, int y, bool fromTouch) {
    SDL_Event event{};
    event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    // The reverse mark: a mouse event that SDL derived from a touch.
    event.button.which = fromTouch ? SDL_TOUCH_MOUSEID : 0;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.button.clicks = 1;
    event.button.x = x;
    event.button.y = y;
    Push(event);
}

void EventInjector::Key(KeyCode key, bool down, bool alt) {
    SDL_Event event{};
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.sym = SdlKeyFor(key);
    // Looked up in the current keyboard layout, so the scancode may differ between machines while
    // the key symbol does not.
    event.key.keysym.scancode = SDL_GetScancodeFromKey(event.key.keysym.sym);
    event.key.keysym.mod = alt ? KMOD_LALT : KMOD_NONE;
    Push(event);
}

void EventInjector::Window(WindowChange change, uint32_t windowId) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.windowID = windowId;
    switch (change) {
        case WindowChange::FocusLost:
            event.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
            break;
        case WindowChange::FocusGained:
            event.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
            break;
        case WindowChange::Hidden:
            event.window.event = SDL_WINDOWEVENT_HIDDEN;
            break;
        case WindowChange::Shown:
            event.window.event = SDL_WINDOWEVENT_SHOWN;
            break;
        case WindowChange::Minimized:
            event.window.event = SDL_WINDOWEVENT_MINIMIZED;
            break;
        case WindowChange::Restored:
            event.window.event = SDL_WINDOWEVENT_RESTORED;
            break;
        // No size goes with it: data1 and data2 stay 0, so a handler has to ask the window.
        case WindowChange::SizeChanged:
            event.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
            break;
    }
    Push(event);
}

void EventInjector::Quit() {
    SDL_Event event{};
    event.type = SDL_QUIT;
    Push(event);
}

// The ranges rely on KeyCode listing letters, digits and function keys without gaps, in SDL's
// order: C lies 2 after A, and SDLK_a + 2 is SDLK_c.
int32_t EventInjector::SdlKeyFor(KeyCode key) {
    if (key >= KeyCode::A && key <= KeyCode::Z) {
        return SDLK_a + Offset(key, KeyCode::A);
    }
    if (key >= KeyCode::Alpha0 && key <= KeyCode::Alpha9) {
        return SDLK_0 + Offset(key, KeyCode::Alpha0);
    }
    if (key >= KeyCode::F1 && key <= KeyCode::F12) {
        return SDLK_F1 + Offset(key, KeyCode::F1);
    }
    switch (key) {
        case KeyCode::UpArrow:
            return SDLK_UP;
        case KeyCode::DownArrow:
            return SDLK_DOWN;
        case KeyCode::LeftArrow:
            return SDLK_LEFT;
        case KeyCode::RightArrow:
            return SDLK_RIGHT;
        case KeyCode::Escape:
            return SDLK_ESCAPE;
        case KeyCode::Return:
            return SDLK_RETURN;
        case KeyCode::Space:
            return SDLK_SPACE;
        case KeyCode::Tab:
            return SDLK_TAB;
        case KeyCode::Backspace:
            return SDLK_BACKSPACE;
        default:
            // The value of SDLK_UNKNOWN; Key still pushes an event for such a key.
            return 0;
    }
}

}  // namespace engine::sdl
