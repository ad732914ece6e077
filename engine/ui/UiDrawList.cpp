#include "engine/ui/UiDrawList.h"

#include <algorithm>
#include <typeinfo>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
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

// What a branch of the hierarchy hands down to its children while the list is built.
struct Inherited {
    Rect rect;  // the parent's rectangle, canvas units
    std::optional<Rect> clip;
    float alpha = 1.0f;
    bool blocksRaycasts = true;
};

struct Walk {
    Canvas* canvas;
    Rect canvasRect;
    float scale;
    std::vector<UiDrawItem>& items;
    // When set, only the branch of the last of these is drawn, and every one
    // of them counts as active: the way down from the canvas to a hidden root.
    std::vector<const GameObject*> way;

    Rect ToScreen(const Rect& rect) const {
        return {rect.x * scale, rect.y * scale, rect.width * scale, rect.height * scale};
    }

    void Visit(const GameObject& object, Inherited inherited, bool isRoot, size_t depth = 0) {
        const bool onTheWay = depth < way.size();
        if (!object.IsAlive() || (!onTheWay && !object.ActiveSelf())) {
            return;
        }
        // Above the branch: laid out, not drawn; in a hidden branch a
        // graphic counts as drawn when it is enabled.
        const bool above = onTheWay && depth + 1 < way.size();
        const bool hidden = !way.empty();
        const RectTransform* rect = nullptr;
        const RectMask* mask = nullptr;
        bool hasGraphics = false;
        for (const auto& component : object.Components()) {
            Component* raw = component.get();
            if (!raw->IsAlive()) {
                continue;
            }
            // Exact type tests first: they are far cheaper than casts that fail.
            const std::type_info& type = typeid(*raw);
            if (type == typeid(RectTransform)) {
                rect = static_cast<const RectTransform*>(raw);
            } else if (type == typeid(CanvasGroup)) {
                if (raw->Enabled()) {
                    Apply(*static_cast<const CanvasGroup*>(raw), inherited);
                }
            } else if (type == typeid(RectMask)) {
                mask = raw->Enabled() ? static_cast<const RectMask*>(raw) : nullptr;
            } else {
                hasGraphics = hasGraphics || dynamic_cast<Graphic*>(raw) != nullptr;
            }
        }
        // The canvas itself fills the canvas; an object without a rectangle
        // lays its children out in the canvas, as RectTransform does.
        const Rect own =
            isRoot || rect == nullptr ? canvasRect : rect->RectInParent(inherited.rect);
        const Rect screen = ToScreen(own);
        for (const auto& component : object.Components()) {
            auto* graphic =
                hasGraphics && rect != nullptr ? dynamic_cast<Graphic*>(component.get()) : nullptr;
            const bool drawn = hidden ? !above && graphic != nullptr && graphic->Enabled()
                                      : graphic != nullptr && graphic->IsActiveAndEnabled();
            if (drawn && graphic->IsAlive()) {
                Color color = graphic->GetColor();
                const Color tint = graphic->TintColor();
                color = {color.r * tint.r, color.g * tint.g, color.b * tint.b,
                         color.a * tint.a * inherited.alpha};
                items.push_back(
                    {graphic, canvas, screen, color, inherited.clip, inherited.blocksRaycasts});
            }
        }
        // A mask clips its children, not its own graphic.
        if (mask != nullptr && rect != nullptr) {
            inherited.clip = Intersect(inherited.clip, screen);
        }
        inherited.rect = rect == nullptr ? canvasRect : own;
        for (const GameObject* child : object.Children()) {
            if (!above || child == way[depth + 1]) {
                Visit(*child, inherited, false, depth + 1);
            }
        }
    }

    // Groups on one object: one that ignores its parents starts afresh.
    static void Apply(const CanvasGroup& group, Inherited& inherited) {
        if (group.IgnoreParentGroups()) {
            inherited.alpha = 1.0f;
            inherited.blocksRaycasts = true;
        }
        inherited.alpha *= group.Alpha();
        inherited.blocksRaycasts = inherited.blocksRaycasts && group.BlocksRaycasts();
    }
};

}  // namespace

std::vector<UiDrawItem> UiDrawList::Build(const Scene& scene, Vector2 screenSize) {
    std::vector<UiDrawItem> items;
    for (Canvas* canvas : Canvas::SceneCanvases(scene)) {
        const Rect canvasRect = canvas->CanvasRect(screenSize);
        Walk walk{canvas, canvasRect, canvas->ScaleFactor(screenSize), items, {}};
        walk.Visit(canvas->GetGameObject(), Inherited{canvasRect, std::nullopt, 1.0f, true}, true);
    }
    return items;
}

std::vector<UiDrawItem> UiDrawList::BuildShown(const GameObject& root, Vector2 screenSize) {
    std::vector<UiDrawItem> items;
    std::vector<const GameObject*> way;
    Canvas* canvas = nullptr;
    for (const GameObject* object = &root; object != nullptr; object = object->Parent()) {
        way.insert(way.begin(), object);
        if (Canvas* found = object->GetComponent<Canvas>();
            found != nullptr && found->IsRootCanvas()) {
            canvas = found;
            break;
        }
    }
    if (canvas == nullptr) {
        return items;
    }
    const Rect canvasRect = canvas->CanvasRect(screenSize);
    Walk walk{canvas, canvasRect, canvas->ScaleFactor(screenSize), items, std::move(way)};
    walk.Visit(canvas->GetGameObject(), Inherited{canvasRect, std::nullopt, 1.0f, true}, true);
    return items;
}

}  // namespace engine
