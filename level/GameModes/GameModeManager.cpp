/*
 * Narrows a level down to one game mode and passes each state change on to it. Initialise must run
 * first, with a matching mode in gameModes, because the forwarding methods call through
 * CurrentGameMode() without checking for null.
 */
#include "level/GameModes/GameModeManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "level/GameModes/BaseGameMode.h"

namespace Assets::Scripts::GameModes {

void GameModeManager::Initialise(GameMode selectedGameMode) {
    if (selectedGameMode == GameMode::MoveCount) {
        DestroyNPCMangerAndSpillagesManager();
    }
    for (auto& mode : gameModes) {
        if (!mode) {
            continue;
        }
        // If two modes share the selected id, neither is destroyed and the later one in the list
        // becomes current.
        if (mode->Id() == selectedGameMode) {
            currentGameMode_ = mode.Get();
        } else {
            // The whole object goes, not just the mode component, and the mode's OnDestroy takes
            // its star data along.
            GetScene().Destroy(mode->GetGameObject());
        }
    }
}

void GameModeManager::DestroyNPCMangerAndSpillagesManager() {
    // Move-count levels have no wandering people and no spillages.
    if (gameplayNPCManager) {
        GetScene().Destroy(gameplayNPCManager->GetGameObject());
    }
    if (spillagesManager) {
        GetScene().Destroy(spillagesManager->GetGameObject());
    }
}

void GameModeManager::OnLevelIntroStateEntered() {
    CurrentGameMode()->OnLevelIntroStateEntered();
}

void GameModeManager::OnReadyToStartLevelStateEntered() {
    CurrentGameMode()->OnReadyToStartLevelStateEntered();
}

void GameModeManager::OnPlayingStateEntered() {
    CurrentGameMode()->OnPlayingStateEntered();
}

void GameModeManager::OnPausedStateEntered() {
    CurrentGameMode()->OnPausedStateEntered();
}

void GameModeManager::OnWinStateEntered() {
    CurrentGameMode()->OnWinStateEntered();
}

void GameModeManager::OnLoseStateEntered() {
    CurrentGameMode()->OnLoseStateEntered();
}

}  // namespace Assets::Scripts::GameModes
