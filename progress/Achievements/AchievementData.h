#pragma once

#include <string>

#include "progress/SavedData/AchievementId.h"

namespace Assets::Scripts::Achievements {

// The static description of one achievement.
struct AchievementData {
    SavedData::AchievementId AchievementId =
        SavedData::AchievementId::CompleteLevel1ForEachGameMode;
    // Key of the description in "Strings".
    std::string DescriptionLocalizedId;
};

}  // namespace Assets::Scripts::Achievements
