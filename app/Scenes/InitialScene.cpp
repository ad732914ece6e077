/*
 * Waits for the localisation service, then loads the language selection or the main menu,
 * depending on the stored locale.
 */
#include "app/Scenes/InitialScene.h"

#include "app/SceneLoading/SceneLoader.h"
#include "engine/core/Context.h"
#include "progress/SavedData/PlayerPrefsWrapper.h"

namespace Assets::Scripts::Scenes {

void InitialScene::Start() {
    routine_ = StartRoutine(GoToNextScene());
}

engine::Routine InitialScene::GoToNextScene() {
    engine::Context& context = GetContext();
    auto initialization = context.localization.InitializationOperation();
    // Only completion is awaited, not success, so a failed initialisation still leads on to a
    // scene.
    while (!initialization.IsDone()) {
        co_await engine::NextFrame{};
    }
    // Read after the wait, since the start-up locale rule can itself store a matching system
    // language.
    const SavedData::PlayerPrefsWrapper preferences(context.preferences);
    if (!preferences.SelectedLocale()) {
        gameSessionSO->SetPreviousScene(SceneLoading::SceneId::InitialScene);
        sceneLoader->LoadSceneAsync(SceneLoading::SceneId::SelectLanguage);
    } else {
        sceneLoader->LoadSceneAsync(SceneLoading::SceneId::MainMenu);
    }
}

}  // namespace Assets::Scripts::Scenes
