#pragma once

#include "progress/LevelCompleteTasks/OnLevelCompleteNextStepEnum.h"

namespace Assets::Scripts::LevelCompleteTasks {

// What the tasks decided the win menu offers next; shared by the manager and
// the tasks that decide it.
struct LevelCompleteTasksResult {
    OnLevelCompleteNextStepEnum OnLevelCompleteNextStep =
        OnLevelCompleteNextStepEnum::ShowPlayNextLevelAndOptions;
};

}  // namespace Assets::Scripts::LevelCompleteTasks
