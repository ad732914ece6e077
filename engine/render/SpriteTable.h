#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/render/Sprite.h"

namespace engine {

// The sprites and animation states of one sprite set, as loaded from its
// table (content/sprites/<set>/<set>.sprites.json).
class SpriteTable {
public:
    float PixelsPerUnit() const { return pixelsPerUnit_; }
    // Sprites in table order.
    const std::vector<SpritePtr>& Sprites() const { return sprites_; }
    SpritePtr FindSprite(const std::string& name) const;
    // Every animation of the table as states of one controller (empty
    // controller when the table has none). Share it between animators.
    const AnimatorControllerPtr& Controller() const { return controller_; }

private:
    friend class SpriteTableLoader;

    float pixelsPerUnit_ = 100.0f;
    std::vector<SpritePtr> sprites_;
    std::unordered_map<std::string, SpritePtr> byName_;
    AnimatorControllerPtr controller_;
};

}  // namespace engine
