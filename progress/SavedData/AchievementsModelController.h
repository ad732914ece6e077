#pragma once

#include <string>
#include <vector>

#include "progress/SavedData/AchievementsModel.h"
#include "progress/SavedData/ModelController.h"

namespace Assets::Scripts::SavedData {

// Achievement progress, which never exceeds its target.
class AchievementsModelController : public ModelController {
public:
    explicit AchievementsModelController(SavedDataScriptableObject& savedDataScriptableObject)
        : ModelController(savedDataScriptableObject) {}

    // The first match, or nullptr.
    AchievementModel* Get(AchievementId achievementID) const;
    // The saved list itself, in its order.
    std::vector<AchievementModel>& GetAll() const;
    // std::logic_error for an achievement that is not in the tree.
    void IncrementProgress(AchievementId achievementId);
    // "<achievements at their target> / <achievements>".
    std::string GetTotalAchievementsCompleted() const;

private:
    AchievementsModel& Model() const;
};

}  // namespace Assets::Scripts::SavedData
