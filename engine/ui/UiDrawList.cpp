#include "engine/ui/UiDrawList.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

std::optional<Rect> Intersect(const std::optional<Rect>& clip, const Rect& rect) {
    if (!clip) {
        return rect;
    }
    const float x = std::max(clip->x, rect.x);
    const float y = std::max(clip->y, rect.y);
    const float xMax = std::min(clip->XMax(), rect.XMax());
    const float yMax = std::min(clip->YMax(), rect.YMax());
    return Rect{x, y, std::max(0.0f, xMax - x), std::max(0.0f, yMax - y)};
}

void Visit(const GameObject& object, Canvas& canvas, Vector2 screenSize, std::optional<Rect> clip,
           std::vector<UiDrawItem>& items) {
    if (!object.IsAlive() || !object.ActiveSelf()) {
        return;
    }
    const RectTransform* rect = object.GetComponent<RectTransform>();
    for (Graphic* graphic : object.GetComponents<Graphic>()) {
        if (rect != nullptr && graphic->IsActiveAndEnabled()) {
            items.push_back(
                {graphic, &canvas, rect->ScreenRect(screenSize), graphic->DrawColor(), clip});
        }
    }
    // A mask clips its children, not its own graphic.
    if (const RectMask* mask = object.GetComponent<RectMask>();
        mask != nullptr && mask->Enabled() && rect != nullptr) {
        clip = Intersect(clip, rect->ScreenRect(screenSize));
    }
    for (const GameObject* child : object.Children()) {
        Visit(*child, canvas, screenSize, clip, items);
    }
}

}  // namespace

std::vector<UiDrawItem> UiDrawList::Build(const Scene& scene, Vector2 screenSize) {
    std::vector<UiDrawItem> items;
    for (Canvas* canvas : Canvas::SceneCanvases(scene)) {
        Visit(canvas->GetGameObject(), *canvas, screenSize, std::nullopt, items);
    }
    return items;
}

}  // namespace engine
