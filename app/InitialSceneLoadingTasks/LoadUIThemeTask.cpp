/*
 * Sets the interface theme from the selected supermarket prize, unless a theme is already loaded.
 */
#include "app/InitialSceneLoadingTasks/LoadUIThemeTask.h"

namespace Assets::Scripts::InitialSceneLoadingTasks {

void LoadUIThemeTask::Initialise() {
    prizesModelController =
        std::make_unique<SavedData::PrizesModelController>(*savedDataScriptableObject);
}

void LoadUIThemeTask::Run() {
    if (uIThemeDataScriptableObject->IsLoaded()) {
        return;
    }
    // Read here, not in Initialise, because the saved data may only arrive in an earlier task's
    // Run.
    uIThemeDataScriptableObject->SetTheme(
        prizesModelController->GetSelectedPrize(SavedData::PrizeTypeEnum::Supermarket));
}

}  // namespace Assets::Scripts::InitialSceneLoadingTasks
