/*
 * Keeps a number within two limits and shows it through the anchors of a fill and a handle. The
 * value, limit and whole-number setters all end in Set, which clamps, stores, updates the visuals
 * and then may raise the event. Pointer input gets there through SetFromScreenPoint and
 * SetNormalizedValue.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Slider::SetMinValue(float value) {
    minValue_ = value;
    // Setting the current value again pulls it inside the new limit: 0.2 becomes 0.5 when the
    // minimum rises to 0.5, and listeners hear of it.
    Set(value_, true);
}

void Slider::SetMaxValue(float value) {
    maxValue_ = value;
    Set(value_, true);
}

void Slider::SetWholeNumbers(bool whole) {
    wholeNumbers_ = whole;
    Set(value_, true);
}

void Slider::SetValue(float value) {
    Set(value, true);
}

void Slider::SetValueWithoutNotify(float value) {
    Set(value, false);
}

float Slider::NormalizedValue() const {
    // Equal limits would make the division below divide by zero.
    if (maxValue_ == minValue_) {
        return 0.0f;
    }
    return std::clamp((value_ - minValue_) / (maxValue_ - minValue_), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float normalized) {
    SetValue(minValue_ + (maxValue_ - minValue_) * std::clamp(normalized, 0.0f, 1.0f));
}

void Slider::SetFillRect(Ref<RectTransform> rect) {
    fillRect_ = std::move(rect);
    UpdateVisuals();
}

void Slider::SetHandleRect(Ref<RectTransform> rect) {
    handleRect_ = std::move(rect);
    UpdateVisuals();
}

void Slider::OnPointerDown(const PointerEventData& event) {
    Selectable::OnPointerDown(event);
    if (IsInteractable()) {
        SetFromScreenPoint(event.position);
    }
}

void Slider::OnDrag(const PointerEventData& event) {
    if (IsInteractable()) {
        SetFromScreenPoint(event.position);
    }
}

float Slider::Clamp(float value) const {
    // The limits may be in reverse order, and std::clamp is undefined when low exceeds high.
    const float low = std::min(minValue_, maxValue_);
    const float high = std::max(minValue_, maxValue_);
    float clamped = std::clamp(value, low, high);
    if (wholeNumbers_) {
        clamped = std::round(clamped);
    }
    return clamped;
}

void Slider::Set(float value, bool notify) {
    const float clamped = Clamp(value);
    // An unchanged value can still need new anchors: 5 sits at 0.5 of 0 to 10, but at 0.25 of 0 to
    // 20.
    if (clamped == value_) {
        UpdateVisuals();
        return;
    }
    value_ = clamped;
    UpdateVisuals();
    if (notify) {
        onValueChanged_.Invoke(value_);
    }
}

void Slider::UpdateVisuals() {
    const float t = NormalizedValue();
    const bool horizontal = direction_ == Direction::LeftToRight;
    if (RectTransform* fill = fillRect_.Get()) {
        fill->SetAnchorMin({0.0f, 0.0f});
        fill->SetAnchorMax(horizontal ? Vector2{t, 1.0f} : Vector2{1.0f, t});
    }
    if (RectTransform* handle = handleRect_.Get()) {
        handle->SetAnchorMin(horizontal ? Vector2{t, 0.0f} : Vector2{0.0f, t});
        handle->SetAnchorMax(horizontal ? Vector2{t, 1.0f} : Vector2{1.0f, t});
    }
}

void Slider::SetFromScreenPoint(Vector2 point) {
    const RectTransform* rect = GetGameObject().GetComponent<RectTransform>();
    if (rect == nullptr) {
        return;
    }
    const Rect area = rect->ScreenRect();
    const bool horizontal = direction_ == Direction::LeftToRight;
    const float length = horizontal ? area.width : area.height;
    if (length <= 0.0f) {
        return;
    }
    // A press 50 units into a length of 200 gives 0.25; drags beyond either end are clamped by
    // SetNormalizedValue.
    const float offset = horizontal ? point.x - area.x : point.y - area.y;
    SetNormalizedValue(offset / length);
}

}  // namespace engine
