/*
 * Drives the start-up tasks in two passes over one list, skipping empty slots.
 */
#include "app/InitialSceneLoadingTasks/RunInitialSceneLoadingTasks.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace Assets::Scripts::InitialSceneLoadingTasks {

void RunInitialSceneLoadingTasks::Awake() {
    for (const auto& task : tasks) {
        if (task) {
            task->Initialise();
        }
    }
    for (const auto& task : tasks) {
        if (task) {
            task->Run();
        }
    }
    // This removes the whole game object, so other components on it go too.
    GetScene().Destroy(GetGameObject());
}

}  // namespace Assets::Scripts::InitialSceneLoadingTasks
