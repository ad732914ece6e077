#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/RoutineRunner.h"
#include "progress/Data/SceneId.h"

namespace Assets::Scripts::SceneLoading {

class LoadingScreen;

// Every change of scene goes through here: the loading screen slides in, the
// localisation service gets ready, then the next scene builds in the
// background while the percentage climbs, and takes over once almost loaded.
// One load at a time: a new request restarts from the slide-in.
class SceneLoader : public engine::Component {
public:
    void LoadSceneAsync(SceneId sceneId);
    void ReloadCurrentScene();
    // Build position of the active scene.
    int GetActiveScene() const;
    void DestroyLoadSceneAsyncCoroutine();
    bool IsLoading() const { return loadSceneAsyncCoroutine.IsRunning(); }

    // Raised when a requested scene could not be loaded and the current one
    // stays: whatever locked itself for the load must unlock again.
    engine::Event<SceneId> OnLoadFailed;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Routine LoadRoutine(SceneId sceneId);
    void ShowProgress(float value);

    engine::Ref<LoadingScreen> loadingScreen;
    engine::RoutineHandle loadSceneAsyncCoroutine;
};

}  // namespace Assets::Scripts::SceneLoading
