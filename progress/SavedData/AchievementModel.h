#pragma once

#include <cstdint>

#include "progress/SavedData/AchievementId.h"

namespace Assets::Scripts::SavedData {

// Progress of one achievement. Its id and target are fixed at construction
// (they come from the default table, never from a file).
class AchievementModel {
public:
    AchievementModel(SavedData::AchievementId achievementId, int32_t target)
        : achievementId_(achievementId), target_(target) {}

    SavedData::AchievementId AchievementId() const { return achievementId_; }
    int32_t Target() const { return target_; }

    // 0 ... Target.
    int32_t Progress = 0;

    bool operator==(const AchievementModel&) const = default;

private:
    SavedData::AchievementId achievementId_;
    int32_t target_;
};

}  // namespace Assets::Scripts::SavedData
