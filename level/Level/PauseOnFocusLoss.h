#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Required.h"
#include "engine/core/Subscription.h"

namespace Assets::Scripts::Level {

class QuitLevelButton;

// A desktop window that is hidden, minimised or loses focus pauses the level
// exactly as the pause button would, so the clock never runs unseen. Where
// the button is not interactable (intro, a won or lost level, already
// paused) nothing happens.
class PauseOnFocusLoss : public engine::Component {
public:
    // Set in the scene.
    engine::Required<QuitLevelButton> quitButton{*this, "quitButton"};

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnFocusChanged(bool focused);

    engine::Subscription focusChanged_;
};

}  // namespace Assets::Scripts::Level
