#pragma once

#include <memory>
#include <string>

#include "engine/core/Vector2.h"

namespace engine {

// A picture and how it sits in the world. Sizes are source pixels at
// pixelsPerUnit, so a 64 x 96 sprite at 64 pixels per unit is 1 x 1.5 world
// units. The pivot (0..1 from the bottom-left of the picture) is the point
// placed on the renderer's world position.
struct Sprite {
    // Edges of a 9-slice picture in source pixels; all 0 = not sliced.
    struct Border {
        float left = 0.0f;
        float bottom = 0.0f;
        float right = 0.0f;
        float top = 0.0f;
        bool IsSliced() const { return left > 0 || bottom > 0 || right > 0 || top > 0; }
        bool operator==(const Border&) const = default;
    };

    std::string name;
    // Path of the image file, relative to the content folder ("sprites/x/a.svg").
    std::string image;
    float width = 0.0f;   // source pixels
    float height = 0.0f;  // source pixels
    Vector2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100.0f;
    Border border;
    // World units added to the renderer's position for the depth sort only
    // (a trolley drawn ahead of or behind the shopper standing on the same point).
    Vector2 sortOffset;

    // Size in world units.
    Vector2 WorldSize() const;
    // The picture's bottom-left corner relative to the pivot, in world units.
    Vector2 WorldOffsetOfBottomLeft() const;
};

using SpritePtr = std::shared_ptr<const Sprite>;

}  // namespace engine
