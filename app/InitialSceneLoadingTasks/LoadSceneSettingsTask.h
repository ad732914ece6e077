#pragma once

#include "app/InitialSceneLoadingTasks/BaseTask.h"

namespace Assets::Scripts::InitialSceneLoadingTasks {

// Restores the time scale a won, lost or paused level left at 0, and asks for
// at least 60 frames a second (more on a faster display). Harmless to repeat.
class LoadSceneSettingsTask : public BaseTask {
public:
    static constexpr int kMinimumFrameRate = 60;

    void Initialise() override {}
    void Run() override;
    void EnsureTargetFrameRateIs60OrHigher();
};

}  // namespace Assets::Scripts::InitialSceneLoadingTasks
