#pragma once

#include <cstdint>

#include "engine/core/Vector2.h"

namespace engine {

enum class TouchPhase : int32_t {
    Began = 0,       // the finger went down this frame
    Moved = 1,       // it moved this frame
    Stationary = 2,  // it is down and did not move this frame
    Ended = 3,       // it was lifted this frame
    Canceled = 4,    // the system took it away this frame
};

// What made a touch. A mouse dragging with its button held is reported as a
// touch too (so swipes work with a mouse), but its events come at the mouse's
// own rate, which may be slower than the frames: readers that treat a frame
// without movement as a pause need to know the difference.
enum class TouchSource : int32_t {
    Finger = 0,
    Mouse = 1,
};

// One finger on the screen this frame. Positions are screen pixels with the
// origin at the BOTTOM-LEFT of the window and y growing upwards (so a swipe
// up has a positive y delta).
struct Touch {
    int32_t fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition;  // since the previous frame
    TouchPhase phase = TouchPhase::Began;
    TouchSource source = TouchSource::Finger;
};

}  // namespace engine
