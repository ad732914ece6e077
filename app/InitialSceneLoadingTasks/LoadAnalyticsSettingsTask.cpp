/*
 * Holds the analytics service back before the first scene, then configures and resumes it once per
 * session.
 */
#include "app/InitialSceneLoadingTasks/LoadAnalyticsSettingsTask.h"

#include "engine/analytics/AnalyticsService.h"
#include "engine/core/Context.h"

namespace Assets::Scripts::InitialSceneLoadingTasks {

void LoadAnalyticsSettingsTask::InitStepOne(engine::AnalyticsService& analytics) {
    analytics.SetInitializeOnStartup(false);
}

void LoadAnalyticsSettingsTask::Run() {
    Apply(GetContext().analytics, *gameSessionSO);
}

void LoadAnalyticsSettingsTask::Apply(engine::AnalyticsService& analytics,
                                      Data::GameSessionSO& session) {
    // The flag sits in the session object, so whichever of Run or a direct Apply comes first does
    // the work.
    if (session.IsAnalyticsSettingsLoaded()) {
        return;
    }
    const bool enabled = !analytics.IsOptedOut();
    analytics.SetEnabled(enabled);
    analytics.SetLimitUserTracking(true);
    analytics.SetDeviceStatsEnabled(enabled);
    analytics.SetPerformanceReportingEnabled(enabled);
    // Resumed last, so the service starts with the settings above already made.
    analytics.ResumeInitialization();
    session.SetIsAnalyticsSettingsLoaded(true);
}

}  // namespace Assets::Scripts::InitialSceneLoadingTasks
