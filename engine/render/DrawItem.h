#pragma once

#include "engine/core/Color.h"
#include "engine/core/Vector3.h"
#include "engine/render/DepthKey.h"
#include "engine/render/Sprite.h"

namespace engine {

class SpriteRenderer;
class TilemapRenderer;

// One picture to draw this frame, in world units: put the sprite's pivot on
// position, tint with color, mirror when flipped. Pointers stay valid for the
// frame in which the list was collected.
struct DrawItem {
    DepthKey key;
    const Sprite* sprite = nullptr;
    Vector3 position;
    Color color = Color::White();
    bool flipX = false;
    bool flipY = false;
    const SpriteRenderer* spriteRenderer = nullptr;    // set for sprites
    const TilemapRenderer* tilemapRenderer = nullptr;  // set for tiles
};

}  // namespace engine
