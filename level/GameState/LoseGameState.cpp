/*
 * Ends a lost level. Awake prepares the sound and the analytics recorder that the entry later
 * uses. The entry stops the clock, tells the mode, locks the controls, opens the lose menu and
 * records the failure last.
 */
#include "level/GameState/LoseGameState.h"

#include "app/Analytics/AnalyticsManager.h"
#include "app/Audio/AudioManager.h"
#include "engine/core/Context.h"
#include "engine/core/Time.h"
#include "level/Character/Character.h"
#include "level/Character/CharacterManager.h"
#include "level/GameModes/BaseGameMode.h"
#include "level/GameModes/GameModeManager.h"
#include "level/GameState/LevelSceneData.h"
#include "level/Level/GameControlsUI.h"
#include "level/Level/QuitLevelButton.h"
#include "level/Menus/InGameMenus.h"
#include "level/Phone/PhoneMessagesController.h"

namespace Assets::Scripts::GameState {

LoseGameState::LoseGameState() : BaseState(GameStateEnum::Lose) {}

// Defaulted here and not in the header because deleting the unique_ptr's AnalyticsManager needs
// its complete type.
LoseGameState::~LoseGameState() = default;

void LoseGameState::Awake() {
    audioManager->LoadSound(Audio::SoundId::LevelFailed);
    analyticsManager_ = std::make_unique<Analytics::AnalyticsManager>(GetContext().analytics);
}

void LoseGameState::OnStateEntered() {
    // This check has to stay first: a debug level then leaves the clock and the menus alone and
    // records no failure.
    if (QuitApplicationInDebugMode(*levelSceneData)) {
        return;
    }
    GetTime().SetTimeScale(0.0f);
    audioManager->Play(Audio::SoundId::LevelFailed);
    gameModeManager->CurrentGameMode()->OnLoseStateEntered();
    characterManager->Character()->SetIsUserInputEnabled(false);
    if (Phone::PhoneMessagesController* phone = phoneMessagesController.Get()) {
        phone->Silence();
    }
    quitButton->SetIsInteractable(false);
    gameControlsUI->SetShowGameControls(false);
    inGameMenusManager->OpenMenu(Menus::InGameMenuId::Lose);
    // Level and mode come from the scene's own settings, so the report names the level that was
    // actually loaded.
    analyticsManager_->RecordLevelFailed(levelSceneData->SelectedLevel(),
                                         levelSceneData->SelectedGameMode());
}

}  // namespace Assets::Scripts::GameState
