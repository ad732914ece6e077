#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"

namespace engine {

// Marks an interface the player may open at any moment although it is hidden
// now (a menu one click away): the renderer keeps its pictures rasterised
// ahead, at the sizes it would draw them, so that the frame that opens it
// makes none. Covered are the images of the object's branch as it would be
// laid out if shown, and the pictures listed below.
class AheadInterface : public Component {
public:
    // Other pictures the object's own image takes turns showing (the frames
    // of an animation it plays), drawn at that image's rectangle.
    std::vector<SpritePtr> alsoShown;
};

}  // namespace engine
