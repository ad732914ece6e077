/*
 * Scrolls by moving the content's anchored position while the viewport stays put. Drags add the
 * pointer's movement and then clamp; the normalised setters work out the position directly from
 * how much content is hidden. Both end by telling the listeners the new normalised position, which
 * is measured from the rectangles each time and not stored.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

float Axis(Vector2 v, int axis) {
    return axis == 0 ? v.x : v.y;
}

Vector2 WithAxis(Vector2 v, int axis, float value) {
    if (axis == 0) {
        v.x = value;
    } else {
        v.y = value;
    }
    return v;
}

}  // namespace

RectTransform* ScrollRect::ViewRect() const {
    if (RectTransform* view = viewport_.Get()) {
        return view;
    }
    return GetGameObject().GetComponent<RectTransform>();
}

float ScrollRect::Normalized(int axis) const {
    const RectTransform* content = content_.Get();
    const RectTransform* view = ViewRect();
    if (content == nullptr || view == nullptr) {
        return 0.0f;
    }
    const Rect contentRect = content->CanvasRectangle();
    const Rect viewRect = view->CanvasRectangle();
    const float hidden = Axis(contentRect.Size(), axis) - Axis(viewRect.Size(), axis);
    const float offset = Axis(viewRect.Min(), axis) - Axis(contentRect.Min(), axis);
    // Content that fits leaves nothing to divide by. The answer is then 1 only if it starts before
    // the view does, otherwise 0.
    if (hidden <= 0.0f) {
        return offset > 0.0f ? 1.0f : 0.0f;
    }
    // With content 300 long, a view of 100 and the content starting 50 before the view, 50 / 200
    // gives 0.25. The result isn't clamped, so content placed out of bounds reads below 0 or above
    // 1.
    return offset / hidden;
}

void ScrollRect::SetNormalized(int axis, float position) {
    RectTransform* content = content_.Get();
    const RectTransform* view = ViewRect();
    if (content == nullptr || view == nullptr) {
        return;
    }
    const Rect contentRect = content->CanvasRectangle();
    const Rect viewRect = view->CanvasRectangle();
    const float hidden = Axis(contentRect.Size(), axis) - Axis(viewRect.Size(), axis);
    if (hidden <= 0.0f) {
        return;
    }
    const float clamped = std::clamp(position, 0.0f, 1.0f);
    // The reverse of Normalized: 0.25 with 200 hidden puts the content's start 50 before the
    // view's. The anchored position shifts the rectangle one to one, so the difference can simply
    // be added to it.
    const float wantedMin = Axis(viewRect.Min(), axis) - clamped * hidden;
    const float move = wantedMin - Axis(contentRect.Min(), axis);
    const Vector2 anchored = content->AnchoredPosition();
    content->SetAnchoredPosition(WithAxis(anchored, axis, Axis(anchored, axis) + move));
    onValueChanged_.Invoke(NormalizedPosition());
}

float ScrollRect::HorizontalNormalizedPosition() const {
    return Normalized(0);
}
void ScrollRect::SetHorizontalNormalizedPosition(float position) {
    SetNormalized(0, position);
}
float ScrollRect::VerticalNormalizedPosition() const {
    return Normalized(1);
}
void ScrollRect::SetVerticalNormalizedPosition(float position) {
    SetNormalized(1, position);
}
Vector2 ScrollRect::NormalizedPosition() const {
    return {Normalized(0), Normalized(1)};
}

void ScrollRect::SetNormalizedPosition(Vector2 position) {
    // Each axis with hidden content raises its own event, so listeners may be called twice, the
    // first time with the old y. The horizontal and vertical switches aren't consulted here; they
    // limit drags.
    SetNormalized(0, position.x);
    SetNormalized(1, position.y);
}

// Needs no preparation, since OnDrag works from each event's delta and not from a starting point.
void ScrollRect::OnBeginDrag(const PointerEventData& /*event*/) {}

void ScrollRect::OnDrag(const PointerEventData& event) {
    RectTransform* content = content_.Get();
    if (content == nullptr || !IsActiveAndEnabled()) {
        return;
    }
    const Canvas* canvas = content->GetCanvas();
    const float scale = canvas == nullptr ? 1.0f : canvas->ScaleFactor();
    // The delta is in screen pixels and the position in canvas units: at scale 2, a drag of 10
    // pixels moves the content 5 units, which keeps it under the pointer.
    Vector2 move = event.delta / scale;
    if (!horizontal_) {
        move.x = 0.0f;
    }
    if (!vertical_) {
        move.y = 0.0f;
    }
    content->SetAnchoredPosition(content->AnchoredPosition() + move);
    // Must come before the event, so listeners hear the position after it was held in bounds.
    Clamp();
    onValueChanged_.Invoke(NormalizedPosition());
}

void ScrollRect::Clamp() {
    RectTransform* content = content_.Get();
    const RectTransform* view = ViewRect();
    if (content == nullptr || view == nullptr) {
        return;
    }
    for (int axis = 0; axis < 2; ++axis) {
        const Rect contentRect = content->CanvasRectangle();
        const Rect viewRect = view->CanvasRectangle();
        const float contentMin = Axis(contentRect.Min(), axis);
        const float contentMax = Axis(contentRect.Max(), axis);
        const float viewMin = Axis(viewRect.Min(), axis);
        const float viewMax = Axis(viewRect.Max(), axis);
        float move = 0.0f;
        // With a view from 0 to 100, content at 20 to 320 moves back by 20, and content at -250 to
        // 50 moves up by 50, closing the gap at whichever end shows one.
        if (contentMax - contentMin <= viewMax - viewMin) {
            // Short content rests at the start: the left edge, or the top.
            move = axis == 0 ? viewMin - contentMin : viewMax - contentMax;
        } else if (contentMin > viewMin) {
            move = viewMin - contentMin;
        } else if (contentMax < viewMax) {
            move = viewMax - contentMax;
        }
        // Read again in each pass: a copy taken before the loop would put the old x back when y is
        // written.
        const Vector2 anchored = content->AnchoredPosition();
        content->SetAnchoredPosition(WithAxis(anchored, axis, Axis(anchored, axis) + move));
    }
}

}  // namespace engine
