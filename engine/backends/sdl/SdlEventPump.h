#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <utility>

#include "engine/input/KeyCode.h"

union SDL_Event;

namespace engine {
class Input;
}

namespace engine::sdl {

class SdlGameControllers;
class SdlWindow;

// Turns SDL's events into the engine's input model. Fingers (and mouse drags,
// which SDL reports as fingers) become touches in screen pixels, origin lower
// left; the mouse events SDL makes up for touches are ignored so a press is
// never handled twice; keys feed the key state. Window events and the
// desktop's own keys are reported through the callbacks.
class SdlEventPump {
public:
    struct Callbacks {
        std::function<void()> quit;              // the window was closed
        std::function<void(bool)> focusChanged;  // false: hidden, minimised or unfocused
        std::function<void(int, int)> resized;   // new drawable size in pixels
        std::function<void()> toggleFullScreen;  // F11, Alt+Enter
        std::function<void()> screenshot;        // F12
        std::function<void()> escape;            // Escape went down
        std::function<void()> uncovered;         // the window's picture must be drawn again
    };

    SdlEventPump(Input& input, const SdlWindow* window, Callbacks callbacks);

    // The game controllers' events go to these (none: they are ignored).
    void AttachControllers(SdlGameControllers* controllers) { controllers_ = controllers; }

    // Handles every event waiting in SDL's queue.
    void Pump();
    void Handle(const SDL_Event& event);

    static KeyCode KeyFromSdl(int32_t sdlKey);

private:
    void HandleFinger(const SDL_Event& event);
    void HandleMouse(const SDL_Event& event);
    void HandleKey(const SDL_Event& event);
    void HandleWindow(const SDL_Event& event);
    int32_t FingerId(int64_t touch, int64_t finger, bool allocate);
    void CancelAllFingers();
    // The player can see and use the window: focused, shown and not minimised.
    bool HasAttention() const { return focused_ && shown_ && !minimized_; }
    void SetAttention(bool focused, bool shown, bool minimized);
    std::pair<float, float> DrawableScale() const;

    Input& input_;
    const SdlWindow* window_;
    SdlGameControllers* controllers_ = nullptr;
    Callbacks callbacks_;
    std::map<std::pair<int64_t, int64_t>, int32_t> fingers_;
    bool focused_ = true;
    bool shown_ = true;
    bool minimized_ = false;
};

}  // namespace engine::sdl
