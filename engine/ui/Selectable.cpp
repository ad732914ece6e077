/*
 * Keeps pressed, hovered and focused flags, derives one state from them and tints the target
 * graphic to match. Whatever changes a flag while the widget is enabled calls ApplyTransition,
 * which also remembers the state shown. LateUpdate compares against that memory to catch changes
 * in the canvas groups above, which arrive without a call.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"

namespace engine {

void Selectable::SetInteractable(bool interactable) {
    interactable_ = interactable;
    if (!interactable) {
        // Drops a press in progress, so the widget doesn't look pressed when it is made
        // interactable again.
        pressed_ = false;
    }
    ApplyTransition();
}

bool Selectable::IsInteractable() const {
    return interactable_ && IsActiveAndEnabled() &&
           CanvasGroup::EffectiveInteractable(GetGameObject());
}

void Selectable::SetTargetGraphic(Ref<Graphic> graphic) {
    targetGraphic_ = std::move(graphic);
    ApplyTransition();
}

void Selectable::SetColors(const ColorBlock& colors) {
    colors_ = colors;
    ApplyTransition();
}

Selectable::State Selectable::CurrentState() const {
    // The order sets the priority: disabled hides a press, and a press hides hover or focus.
    if (!IsInteractable()) {
        return State::Disabled;
    }
    if (pressed_) {
        return State::Pressed;
    }
    return hovered_ || focused_ ? State::Highlighted : State::Normal;
}

void Selectable::SetFocused(bool focused) {
    if (focused_ != focused) {
        focused_ = focused;
        ApplyTransition();
    }
}

void Selectable::OnPointerDown(const PointerEventData& /*event*/) {
    if (IsInteractable()) {
        pressed_ = true;
        ApplyTransition();
    }
}

void Selectable::OnPointerUp(const PointerEventData& /*event*/) {
    pressed_ = false;
    ApplyTransition();
}

void Selectable::OnPointerEnter(const PointerEventData& /*event*/) {
    // Recorded even while not interactable, so a widget enabled under a resting pointer is
    // highlighted at once.
    hovered_ = true;
    ApplyTransition();
}

void Selectable::OnPointerExit(const PointerEventData& /*event*/) {
    hovered_ = false;
    ApplyTransition();
}

void Selectable::Awake() {
    // A graphic assigned earlier wins over the one on the same object.
    if (!targetGraphic_) {
        targetGraphic_ = GetGameObject().GetComponent<Graphic>();
    }
}

void Selectable::OnEnable() {
    ApplyTransition();
}

void Selectable::OnDisable() {
    // A disabled widget may miss the matching release or exit, so the flags start afresh; OnEnable
    // then redraws the tint.
    pressed_ = false;
    hovered_ = false;
    focused_ = false;
}

void Selectable::LateUpdate() {
    // Canvas groups above change without telling us; the scene counts their changes.
    const uint64_t version = GetScene().System<EventSystem>().GroupsVersion();
    // Comparing counters first spares the walk through the groups in frames where none changed.
    if (version != groupsVersion_) {
        groupsVersion_ = version;
        if (CurrentState() != shownState_) {
            ApplyTransition();
        }
    }
}

void Selectable::ApplyTransition() {
    // Stored before the null check, so LateUpdate compares correctly even without a graphic.
    shownState_ = CurrentState();
    Graphic* target = targetGraphic_.Get();
    if (target == nullptr) {
        return;
    }
    Color tint = colors_.normalColor;
    switch (shownState_) {
        case State::Highlighted:
            tint = colors_.highlightedColor;
            break;
        case State::Pressed:
            tint = colors_.pressedColor;
            break;
        case State::Disabled:
            tint = colors_.disabledColor;
            break;
        case State::Normal:
            break;
    }
    // Scales alpha as well: a multiplier of 2 turns the default disabled alpha of 0.5 into 1.
    const float m = colors_.colorMultiplier;
    target->SetTintColor({tint.r * m, tint.g * m, tint.b * m, tint.a * m});
}

}  // namespace engine
