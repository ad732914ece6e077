/*
 * Keeps one of two movement hints, destroys the other, and hides the kept one when the shopper's
 * moved event fires.
 */
#include "level/Level/GameControlsUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "level/Character/Character.h"
#include "level/Character/CharacterManager.h"

namespace Assets::Scripts::Level {

void GameControlsUI::Awake() {
    // One hint is in use; the other one is never shown.
    const bool keys = useKeyboardControls && uiKeyboardControls;
    const engine::Ref<engine::GameObject> swipe = uiSwipeAnimation;
    // If keys are wanted but no key hint is set, the swipe hint stays in use.
    const engine::Ref<engine::GameObject> unused = keys ? swipe : uiKeyboardControls;
    gameControlsUIInUse_ = keys ? uiKeyboardControls : swipe;
    if (unused) {
        GetScene().Destroy(*unused);
    }
}

void GameControlsUI::Start() {
    // The shopper may not have been there yet in OnEnable; this second try replaces moved_ instead
    // of adding to it.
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
    // One move is enough; enabling the component again subscribes anew.
    moved_.Reset();
    SetShowGameControls(false);
}

}  // namespace Assets::Scripts::Level
