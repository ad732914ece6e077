#pragma once

#include "app/InitialSceneLoadingTasks/BaseTask.h"
#include "engine/core/Required.h"
#include "progress/Data/GameSessionSO.h"

namespace engine {
class AnalyticsService;
}

namespace Assets::Scripts::InitialSceneLoadingTasks {

// Starts the analytics service, which waits from the app's start, with the
// player's stored opt-out; once per run.
class LoadAnalyticsSettingsTask : public BaseTask {
public:
    engine::Required<Data::GameSessionSO> gameSessionSO{*this, "gameSessionSO"};

    // Before the first scene: the service must not start on its own.
    static void InitStepOne(engine::AnalyticsService& analytics);

    // The work of Run, for runs that start straight in a level.
    static void Apply(engine::AnalyticsService& analytics, Data::GameSessionSO& session);

    void Initialise() override {}
    void Run() override;
};

}  // namespace Assets::Scripts::InitialSceneLoadingTasks
