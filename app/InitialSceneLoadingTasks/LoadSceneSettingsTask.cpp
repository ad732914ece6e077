/*
 * Resets the time scale and picks the target frame rate from the display's refresh rate.
 */
#include "app/InitialSceneLoadingTasks/LoadSceneSettingsTask.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace Assets::Scripts::InitialSceneLoadingTasks {

void LoadSceneSettingsTask::Run() {
    GetTime().SetTimeScale(1.0f);
    EnsureTargetFrameRateIs60OrHigher();
}

void LoadSceneSettingsTask::EnsureTargetFrameRateIs60OrHigher() {
    engine::Time& time = GetTime();
    // A 144 Hz display gives 144; a reported 30 or 0 gives 60.
    time.SetTargetFrameRate(std::max(time.RefreshRate(), kMinimumFrameRate));
}

}  // namespace Assets::Scripts::InitialSceneLoadingTasks
