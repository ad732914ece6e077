/*
 * Handles a menu that could not be found: logs it, then reloads the current scene if a loader is
 * given.
 */
#include "ui/Menus/MenuManager.h"

#include "app/SceneLoading/SceneLoader.h"
#include "engine/core/Log.h"

namespace Assets::Scripts::Menus {

void ReportMissingMenu(SceneLoading::SceneLoader* sceneLoader) {
    engine::Log::Info("Error : Could not find or instantiate requested menu.");
    if (sceneLoader != nullptr) {
        sceneLoader->ReloadCurrentScene();
    }
}

}  // namespace Assets::Scripts::Menus
