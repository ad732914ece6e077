#pragma once

#include <cstdint>

#include "engine/input/KeyCode.h"

namespace engine::sdl {

// Puts made-up events into SDL's event queue, as a player's hands and the
// window manager would: for replaying desktop input and for testing what
// the event pump makes of them. Positions are normalised to the window
// (0..1 from the upper-left corner), as SDL reports fingers.
class EventInjector {
public:
    enum class Phase : int32_t { Down = 0, Move = 1, Up = 2 };
    enum class WindowChange : int32_t {
        FocusLost = 0,
        FocusGained = 1,
        Hidden = 2,
        Shown = 3,
        Minimized = 4,
        Restored = 5,
        SizeChanged = 6,
    };

    // A finger of a touch screen; fromMouse marks the fingers SDL makes of mouse drags.
    static void Finger(Phase phase, float x, float y, int64_t finger = 0, bool fromMouse = false);
    // The left mouse button at window pixels; fromTouch marks the mouse events
    // SDL makes up for touches (the pump must ignore those).
    static void MouseButton(bool down, int x, int y, bool fromTouch = false);
    static void Key(KeyCode key, bool down, bool alt = false);
    // Window id 0 stands for whichever window the pump looks after.
    static void Window(WindowChange change, uint32_t windowId = 0);
    static void Quit();

    // The SDL key code of one of the engine's keys (0 for None).
    static int32_t SdlKeyFor(KeyCode key);
};

}  // namespace engine::sdl
