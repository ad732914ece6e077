/*
 * Locks a whole panel through its canvas group when one of its listed buttons is clicked. Awake
 * collects the buttons, OnEnable subscribes to them and opens the panel, and a click closes it
 * until it is enabled again or Interactable(true) is called. The subscriptions are kept together
 * in clicks_, apart from the list of buttons, which outlasts a disable.
 */
#include "ui/Canvas/OnClickDisableCanvasGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "ui/Buttons/OnClickDisableButton.h"

namespace Assets::Scripts::Canvas {

void OnClickDisableCanvasGroup::Awake() {
    canvasGroup_ = GetGameObject().GetComponent<engine::CanvasGroup>();
    for (Buttons::OnClickDisableButton* button :
         GetGameObject().GetComponentsInChildren<Buttons::OnClickDisableButton>(true)) {
        onClickDisableButtons_.emplace_back(button);
    }
}

void OnClickDisableCanvasGroup::OnEnable() {
    // Starts from an empty list, so a button added while the panel was disabled is not subscribed
    // twice.
    clicks_.clear();
    for (auto& button : onClickDisableButtons_) {
        if (button) {
            Subscribe(*button);
        }
    }
    Interactable(true);
}

void OnClickDisableCanvasGroup::OnDisable() {
    clicks_.clear();
}

void OnClickDisableCanvasGroup::AddButton(Buttons::OnClickDisableButton& onClickDisableButton) {
    onClickDisableButtons_.emplace_back(&onClickDisableButton);
    // A button added while the panel is locked is only listed and gets its subscription at the
    // next OnEnable.
    if (IsInteractable()) {
        Subscribe(onClickDisableButton);
    }
}

void OnClickDisableCanvasGroup::OnClickDisableCanvas() {
    Interactable(false);
}

void OnClickDisableCanvasGroup::Interactable(bool value) {
    if (canvasGroup_) {
        canvasGroup_->SetInteractable(value);
    }
}

bool OnClickDisableCanvasGroup::IsInteractable() const {
    // A panel without a canvas group counts as locked.
    return canvasGroup_ && canvasGroup_->Interactable();
}

void OnClickDisableCanvasGroup::Subscribe(Buttons::OnClickDisableButton& button) {
    clicks_.push_back(button.OnClick().Subscribe([this] { OnClickDisableCanvas(); }));
}

}  // namespace Assets::Scripts::Canvas
