#pragma once

#include <vector>

#include "app/InitialSceneLoadingTasks/BaseTask.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Assets::Scripts::InitialSceneLoadingTasks {

// Initialises, then runs, the scene's start-up tasks in their authored order
// when the scene is created, and then removes itself.
class RunInitialSceneLoadingTasks : public engine::Component {
public:
    // Set in the scene: the saved data before the theme, which reads it.
    std::vector<engine::Ref<BaseTask>> tasks;

protected:
    void Awake() override;
};

}  // namespace Assets::Scripts::InitialSceneLoadingTasks
