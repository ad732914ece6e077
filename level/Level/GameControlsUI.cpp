#include "level/Level/GameControlsUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "level/Character/Character.h"
#include "level/Character/CharacterManager.h"

namespace Assets::Scripts::Level {

void GameControlsUI::Awake() {
    // Swipes are the controls in use; the key hint is not shown.
    if (uiKeyboardControls) {
        GetScene().Destroy(*uiKeyboardControls);
    }
    gameControlsUIInUse_ = uiSwipeAnimation;
}

void GameControlsUI::Start() {
    SubscribeToShopper();
}

void GameControlsUI::OnEnable() {
    SubscribeToShopper();
}

void GameControlsUI::OnDisable() {
    moved_.Reset();
}

void GameControlsUI::SetShowGameControls(bool value) {
    if (gameControlsUIInUse_) {
        gameControlsUIInUse_->SetActive(value);
    }
}

void GameControlsUI::SubscribeToShopper() {
    if (!characterManager) {
        return;
    }
    if (Character::Character* shopper = characterManager->Character()) {
        moved_ = shopper->MovedEvent.Subscribe([this] { OnCharacterMoved(); });
    }
}

void GameControlsUI::OnCharacterMoved() {
    moved_.Reset();
    SetShowGameControls(false);
}

}  // namespace Assets::Scripts::Level
