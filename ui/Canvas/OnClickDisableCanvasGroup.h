#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"

namespace engine {
class CanvasGroup;
}
namespace Assets::Scripts::Buttons {
class OnClickDisableButton;
}

namespace Assets::Scripts::Canvas {

// A panel that locks itself after the first click of one of its buttons, so
// a second tap cannot start a second scene load. Unlocked again each time it
// is enabled.
class OnClickDisableCanvasGroup : public engine::Component {
public:
    // Appends a button; it locks the panel only if the panel is open for clicks now.
    void AddButton(Buttons::OnClickDisableButton& onClickDisableButton);
    void OnClickDisableCanvas();
    void Interactable(bool value);
    bool IsInteractable() const;

    engine::CanvasGroup* GetCanvasGroup() const { return canvasGroup_.Get(); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Subscribe(Buttons::OnClickDisableButton& button);

    engine::Ref<engine::CanvasGroup> canvasGroup_;
    std::vector<engine::Ref<Buttons::OnClickDisableButton>> onClickDisableButtons_;
    std::vector<engine::Subscription> clicks_;
};

}  // namespace Assets::Scripts::Canvas
