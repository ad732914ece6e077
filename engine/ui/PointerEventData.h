#pragma once

#include "engine/core/Vector2.h"

namespace engine {

class GameObject;

// One pointer (touch or mouse) as the event system hands it to handlers.
// Positions are screen pixels, origin lower left.
struct PointerEventData {
    int pointerId = 0;
    Vector2 position;
    Vector2 pressPosition;
    Vector2 delta;                  // movement since the last event of this pointer
    GameObject* pressed = nullptr;  // the object that took the press
    GameObject* hit = nullptr;      // the raycast target under the pointer now
    bool dragging = false;
};

}  // namespace engine
