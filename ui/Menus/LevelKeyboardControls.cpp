#include "ui/Menus/LevelKeyboardControls.h"

#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/FocusNavigator.h"
#include "level/GameState/GameStateEnum.h"
#include "level/GameState/GameStateMachine.h"
#include "level/Level/LevelIntro.h"
#include "level/Level/QuitLevelButton.h"
#include "ui/Menus/InGameMenusManager.h"
#include "ui/Menus/QuitInGameMenu.h"

namespace Assets::Scripts::Menus {
namespace {

using engine::KeyCode;

// Letters, digits, arrows and the editing keys; F1 to F12 belong to the
// window (full screen, screenshots) and come last in the key codes.
bool AnyGameKeyDown(const engine::Input& input) {
    for (auto key = static_cast<int32_t>(KeyCode::A); key < static_cast<int32_t>(KeyCode::F1);
         ++key) {
        if (input.GetKeyDown(static_cast<KeyCode>(key))) {
            return true;
        }
    }
    return false;
}

}  // namespace

void LevelKeyboardControls::Update() {
    const engine::Input& input = GetContext().input;
    if (gameStateMachine->GetGameState() == GameState::GameStateEnum::LevelIntro) {
        SkipIntroOnAnyKey(input);
        return;
    }
    PauseOrContinueOnEscape(input);
    HandTheOpenMenuToTheNavigator();
}

void LevelKeyboardControls::SkipIntroOnAnyKey(const engine::Input& input) {
    // Before the intro plays a skip would only mark it skipped and then be lost.
    if (levelIntro->IsPlaying() && AnyGameKeyDown(input)) {
        levelIntro->Stop();
    }
}

void LevelKeyboardControls::PauseOrContinueOnEscape(const engine::Input& input) {
    if (!input.GetKeyDown(KeyCode::Escape)) {
        return;
    }
    const auto* visible = inGameMenusManager->CurrentVisibleMenu();
    if (visible == quitInGameMenu.Get()) {
        quitInGameMenu->ContinueGame();
    } else if (visible == nullptr && quitLevelButton->IsInteractable()) {
        quitLevelButton->Pause();
    }
}

void LevelKeyboardControls::HandTheOpenMenuToTheNavigator() {
    auto* visible = inGameMenusManager->CurrentVisibleMenu();
    focusNavigator->FocusWithin(visible != nullptr ? &visible->GetGameObject() : nullptr);
}

}  // namespace Assets::Scripts::Menus
