#include "ui/Menus/LevelKeyboardControls.h"

#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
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
    if (PauseOrContinueOnEscape(input)) {
        return;
    }
    WorkTheOpenMenu(input);
}

void LevelKeyboardControls::SkipIntroOnAnyKey(const engine::Input& input) {
    // Before the intro plays a skip would only mark it skipped and then be lost.
    if (levelIntro->IsPlaying() && AnyGameKeyDown(input)) {
        levelIntro->Stop();
    }
}

bool LevelKeyboardControls::PauseOrContinueOnEscape(const engine::Input& input) {
    if (!input.GetKeyDown(KeyCode::Escape)) {
        return false;
    }
    const auto* visible = inGameMenusManager->CurrentVisibleMenu();
    if (visible == quitInGameMenu.Get()) {
        quitInGameMenu->ContinueGame();
        return true;
    }
    if (visible == nullptr && quitLevelButton->IsInteractable()) {
        quitLevelButton->Pause();
        return true;
    }
    return false;
}

void LevelKeyboardControls::WorkTheOpenMenu(const engine::Input& input) {
    auto* visible = inGameMenusManager->CurrentVisibleMenu();
    engine::GameObject* menu = visible != nullptr ? &visible->GetGameObject() : nullptr;
    if (menu != focus_.Menu()) {
        focus_.SetMenu(menu);
    }
    if (menu == nullptr) {
        return;
    }
    if (input.GetKeyDown(KeyCode::RightArrow) || input.GetKeyDown(KeyCode::Tab)) {
        focus_.Move(1);
    } else if (input.GetKeyDown(KeyCode::LeftArrow)) {
        focus_.Move(-1);
    } else if (input.GetKeyDown(KeyCode::Space) || input.GetKeyDown(KeyCode::Return)) {
        focus_.PressFocused();
    } else {
        focus_.Focused();  // keeps the highlight on a usable button
    }
}

}  // namespace Assets::Scripts::Menus
