#pragma once

#include <optional>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"

namespace engine {

class Canvas;
class GameObject;
class Graphic;
class Scene;

// Every graphic of a scene's canvases in drawing order (canvases by sort
// order, then each canvas depth-first in child order, later on top), with
// the screen rectangle, final colour and clip the renderer and the pointer
// hit test both use.
struct UiDrawItem {
    Graphic* graphic = nullptr;
    Canvas* canvas = nullptr;
    Rect screenRect;
    Color color;
    std::optional<Rect> clip;    // screen rectangle of the nearest masks, if any
    bool blocksRaycasts = true;  // no canvas group above lets pointers through
};

class UiDrawList {
public:
    static std::vector<UiDrawItem> Build(const Scene& scene, Vector2 screenSize);
    // The graphics of `root`'s branch as they would be drawn if it were shown
    // now (a closed menu): `root` and its parents count as active, whatever
    // they are; below `root` inactive objects stay out as usual. Empty when
    // no canvas holds `root`.
    static std::vector<UiDrawItem> BuildShown(const GameObject& root, Vector2 screenSize);
};

}  // namespace engine
