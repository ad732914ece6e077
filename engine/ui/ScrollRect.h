#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {

class RectTransform;

// A scroll view: dragging moves the content inside the viewport (its own
// rectangle when no viewport is set), held within its bounds. Normalised
// positions run from 0 (left / bottom) to 1 (right / top).
class ScrollRect : public Component, public DragHandler {
public:
    const Ref<RectTransform>& Content() const { return content_; }
    void SetContent(Ref<RectTransform> content) { content_ = std::move(content); }
    const Ref<RectTransform>& Viewport() const { return viewport_; }
    void SetViewport(Ref<RectTransform> viewport) { viewport_ = std::move(viewport); }
    bool Horizontal() const { return horizontal_; }
    void SetHorizontal(bool horizontal) { horizontal_ = horizontal; }
    bool Vertical() const { return vertical_; }
    void SetVertical(bool vertical) { vertical_ = vertical; }

    float HorizontalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float position);
    float VerticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float position);
    Vector2 NormalizedPosition() const;
    void SetNormalizedPosition(Vector2 position);
    Event<Vector2>& OnValueChanged() { return onValueChanged_; }

    void OnBeginDrag(const PointerEventData& event) override;
    void OnDrag(const PointerEventData& event) override;

private:
    RectTransform* ViewRect() const;
    float Normalized(int axis) const;
    void SetNormalized(int axis, float position);
    // Keeps the content from leaving the viewport on the scrolling axes.
    void Clamp();

    Ref<RectTransform> content_;
    Ref<RectTransform> viewport_;
    bool horizontal_ = false;
    bool vertical_ = true;
    Event<Vector2> onValueChanged_;
};

}  // namespace engine
