/*
 * Gives the win and lose states a shared debug exit; on true they return at once, so no menu or
 * sound follows.
 */
#include "level/GameState/BaseState.h"

#include "engine/core/Context.h"
#include "level/GameState/LevelSceneData.h"

namespace Assets::Scripts::GameState {

bool BaseState::QuitApplicationInDebugMode(const LevelSceneData& levelSceneData) {
    if (!levelSceneData.IsDebugMode()) {
        return false;
    }
    GetContext().app.Quit();
    return true;
}

}  // namespace Assets::Scripts::GameState
