#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"

namespace engine {

class RectTransform;

// A value between MinValue and MaxValue chosen by pressing or dragging along
// the slider's rectangle (left to right, or bottom to top). The fill
// rectangle's anchors and the handle's anchors follow the value.
class Slider : public Selectable, public DragHandler {
public:
    enum class Direction : int32_t { LeftToRight = 0, BottomToTop = 1 };

    float MinValue() const { return minValue_; }
    void SetMinValue(float value);
    float MaxValue() const { return maxValue_; }
    void SetMaxValue(float value);
    bool WholeNumbers() const { return wholeNumbers_; }
    void SetWholeNumbers(bool whole);
    Direction GetDirection() const { return direction_; }
    void SetDirection(Direction direction) { direction_ = direction; }

    float Value() const { return value_; }
    void SetValue(float value);  // clamped (and rounded); raises OnValueChanged on a change
    void SetValueWithoutNotify(float value);
    float NormalizedValue() const;
    void SetNormalizedValue(float normalized);
    Event<float>& OnValueChanged() { return onValueChanged_; }

    const Ref<RectTransform>& FillRect() const { return fillRect_; }
    void SetFillRect(Ref<RectTransform> rect);
    const Ref<RectTransform>& HandleRect() const { return handleRect_; }
    void SetHandleRect(Ref<RectTransform> rect);

    void OnPointerDown(const PointerEventData& event) override;
    void OnDrag(const PointerEventData& event) override;

private:
    float Clamp(float value) const;
    void Set(float value, bool notify);
    void UpdateVisuals();
    void SetFromScreenPoint(Vector2 point);

    float minValue_ = 0.0f;
    float maxValue_ = 1.0f;
    bool wholeNumbers_ = false;
    Direction direction_ = Direction::LeftToRight;
    float value_ = 0.0f;
    Ref<RectTransform> fillRect_;
    Ref<RectTransform> handleRect_;
    Event<float> onValueChanged_;
};

}  // namespace engine
