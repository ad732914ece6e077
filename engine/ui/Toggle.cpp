/*
 * Flips a flag on a click and keeps the check graphic's enabled state equal to it through
 * ShowCheck.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"

namespace engine {

void Toggle::SetIsOn(bool on) {
    if (on == isOn_) {
        return;
    }
    SetIsOnWithoutNotify(on);
    // Listeners run last, so they find the flag and graphic already updated.
    onValueChanged_.Invoke(isOn_);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    isOn_ = on;
    ShowCheck();
}

void Toggle::SetCheckGraphic(Ref<Graphic> graphic) {
    checkGraphic_ = std::move(graphic);
    ShowCheck();
}

void Toggle::OnPointerClick(const PointerEventData& /*event*/) {
    if (IsInteractable()) {
        SetIsOn(!isOn_);
    }
}

void Toggle::Awake() {
    Selectable::Awake();
    // Applies the starting flag, which no setter may have shown yet.
    ShowCheck();
}

void Toggle::ShowCheck() {
    if (checkGraphic_) {
        checkGraphic_->SetEnabled(isOn_);
    }
}

}  // namespace engine
