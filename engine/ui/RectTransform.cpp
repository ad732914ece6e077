/*
 * Turns anchors, pivot, position and size into rectangles. CanvasRectangle climbs the parents to
 * the root canvas and applies RectInParent on the way back down; ScreenRect scales that result to
 * pixels. Nothing is cached, so each call walks the hierarchy again and sees the latest values.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine {

// The pivot can stay as it is: with no offset and no extra size it cancels out of RectInParent.
void RectTransform::StretchToParent() {
    anchorMin_ = {0.0f, 0.0f};
    anchorMax_ = {1.0f, 1.0f};
    anchoredPosition_ = {};
    sizeDelta_ = {};
}

Rect RectTransform::RectInParent(const Rect& parent) const {
    const Vector2 low{parent.x + anchorMin_.x * parent.width,
                      parent.y + anchorMin_.y * parent.height};
    const Vector2 high{parent.x + anchorMax_.x * parent.width,
                       parent.y + anchorMax_.y * parent.height};
    // For a parent 200 wide at x 0, centred anchors, size delta 100 and position 10: the span is
    // 0, the pivot lands at 110, and the rectangle runs from 60 to 160.
    const Vector2 span = high - low;
    const Vector2 size = span + sizeDelta_;
    const Vector2 pivotPoint{low.x + span.x * pivot_.x + anchoredPosition_.x,
                             low.y + span.y * pivot_.y + anchoredPosition_.y};
    return {pivotPoint.x - size.x * pivot_.x, pivotPoint.y - size.y * pivot_.y, size.x, size.y};
}

Canvas* RectTransform::GetCanvas() const {
    return GetGameObject().GetComponentInParent<Canvas>();
}

RectTransform* RectTransform::ParentRect() const {
    const GameObject* parent = GetGameObject().Parent();
    return parent == nullptr ? nullptr : parent->GetComponent<RectTransform>();
}

Rect RectTransform::CanvasRectangle(Vector2 screenSize) const {
    // Ends the climb: a root canvas takes its rectangle from the screen and ignores its own
    // anchors.
    if (const Canvas* own = GetGameObject().GetComponent<Canvas>(); own && own->IsRootCanvas()) {
        return own->CanvasRect(screenSize);
    }
    if (const RectTransform* parent = ParentRect()) {
        return RectInParent(parent->CanvasRectangle(screenSize));
    }
    if (const Canvas* canvas = GetCanvas()) {
        return RectInParent(canvas->RootCanvas().CanvasRect(screenSize));
    }
    return RectInParent({0.0f, 0.0f, screenSize.x, screenSize.y});
}

Rect RectTransform::CanvasRectangle() const {
    const Canvas* canvas = GetCanvas();
    if (canvas == nullptr) {
        // Without a canvas there is no screen size to ask for, so the parent counts as an empty
        // rectangle at the origin.
        return RectInParent({});
    }
    return CanvasRectangle(canvas->ScreenSize());
}

Rect RectTransform::ScreenRect(Vector2 screenSize) const {
    const Canvas* canvas = GetCanvas();
    const float scale = canvas == nullptr ? 1.0f : canvas->ScaleFactor(screenSize);
    const Rect local = CanvasRectangle(screenSize);
    return {local.x * scale, local.y * scale, local.width * scale, local.height * scale};
}

Rect RectTransform::ScreenRect() const {
    const Canvas* canvas = GetCanvas();
    return canvas == nullptr ? CanvasRectangle() : ScreenRect(canvas->ScreenSize());
}

}  // namespace engine
