#include "app/SceneLoading/SceneLoader.h"

#include <memory>

#include "app/SceneLoading/LoadingScreen.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace Assets::Scripts::SceneLoading {

// Share of the percentage for each half of the work.
constexpr float kLocalizationShare = 0.5f;
constexpr float kAllowActivationAt = 0.9f;

void SceneLoader::Awake() {
    loadingScreen = GetGameObject().GetComponent<LoadingScreen>();
}

void SceneLoader::OnDestroy() {
    DestroyLoadSceneAsyncCoroutine();
}

void SceneLoader::LoadSceneAsync(SceneId sceneId) {
    DestroyLoadSceneAsyncCoroutine();
    loadSceneAsyncCoroutine = StartRoutine(LoadRoutine(sceneId));
}

void SceneLoader::ReloadCurrentScene() {
    LoadSceneAsync(static_cast<SceneId>(GetActiveScene()));
}

int SceneLoader::GetActiveScene() const {
    return GetContext().scenes.ActiveSceneIndex();
}

void SceneLoader::DestroyLoadSceneAsyncCoroutine() {
    StopRoutine(loadSceneAsyncCoroutine);
}

void SceneLoader::ShowProgress(float value) {
    if (LoadingScreen* screen = loadingScreen.Get()) {
        screen->SetProgressText(value);
    }
}

engine::Routine SceneLoader::LoadRoutine(SceneId sceneId) {
    if (LoadingScreen* screen = loadingScreen.Get()) {
        co_await screen->SlideIn();
    }
    float progress = 0.0f;
    engine::Context& context = GetContext();
    auto initialization = context.localization.InitializationOperation();
    while (!initialization.IsDone()) {
        ShowProgress(progress + initialization.PercentComplete() * kLocalizationShare);
        co_await engine::NextFrame{};
    }
    if (initialization.Status() != engine::OperationStatus::Succeeded) {
        // Waiting for a success that cannot come would leave the player on
        // this screen for ever; the next scene shows without its texts instead.
        engine::Log::Error("SceneLoader: the localisation service failed to start; loading " +
                           ToString(sceneId) + " without texts");
    }
    progress = kLocalizationShare;
    ShowProgress(progress);
    co_await engine::NextFrame{};

    std::shared_ptr<engine::AsyncOperation> load =
        context.scenes.LoadSceneAsync(static_cast<int>(sceneId));
    load->SetAllowSceneActivation(false);
    while (!load->IsDone()) {
        ShowProgress(progress + load->Progress() * kLocalizationShare);
        if (load->Progress() >= kAllowActivationAt) {
            load->SetAllowSceneActivation(true);
        }
        co_await engine::NextFrame{};
    }
    if (load->Failed()) {
        // The scene manager has logged the cause; give the player the current
        // scene back, with its sound, and let its menus unlock.
        engine::Log::Error("SceneLoader: " + ToString(sceneId) +
                           " could not be loaded; staying in the current scene");
        if (LoadingScreen* screen = loadingScreen.Get()) {
            screen->SlideOut();
            screen->RestoreAudio();
        }
        OnLoadFailed.Invoke(sceneId);
        co_return;
    }
    ShowProgress(1.0f);
    co_await engine::NextFrame{};
}

}  // namespace Assets::Scripts::SceneLoading
