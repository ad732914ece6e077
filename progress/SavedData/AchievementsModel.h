#pragma once

#include <vector>

#include "progress/SavedData/AchievementModel.h"

namespace Assets::Scripts::SavedData {

class AchievementsModel {
public:
    // The nine achievements of a new player, in AchievementId order, at 0.
    AchievementsModel();

    std::vector<AchievementModel> AchievementModels;

    bool operator==(const AchievementsModel&) const = default;
};

}  // namespace Assets::Scripts::SavedData
