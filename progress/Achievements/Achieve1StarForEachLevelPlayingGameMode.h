#pragma once

#include "progress/Achievements/AchievementTask.h"

namespace Assets::Scripts::Achievements {

// Counts the first win of a level with at least one star, per mode.
class Achieve1StarForEachLevelPlayingGameMode : public AchievementTask {
public:
    using AchievementTask::AchievementTask;

    void Run() override;
};

}  // namespace Assets::Scripts::Achievements
