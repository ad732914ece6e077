/*
 * Reads and advances achievement progress inside the runtime saved data. Each operation fetches
 * the model afresh through Model and keeps no copy, so changes land directly in the saved tree.
 * IncrementProgress relies on Get to find its entry, and the summary string counts entries that
 * have reached their target.
 */
#include "progress/SavedData/AchievementsModelController.h"

#include <algorithm>
#include <stdexcept>

#include "progress/Data/UtilityFunctions.h"
#include "progress/SavedData/SavedDataScriptableObject.h"

namespace Assets::Scripts::SavedData {

// Const methods can still hand out mutable data, because the tree belongs to the saved data object
// and not to this controller.
AchievementsModel& AchievementsModelController::Model() const {
    return savedDataScriptableObject.RuntimeValue().AchievementsModel;
}

AchievementModel* AchievementsModelController::Get(AchievementId achievementID) const {
    auto& list = Model().AchievementModels;
    const auto found =
        std::find_if(list.begin(), list.end(), [achievementID](const AchievementModel& model) {
            return model.AchievementId() == achievementID;
        });
    return found == list.end() ? nullptr : &*found;
}

std::vector<AchievementModel>& AchievementsModelController::GetAll() const {
    return Model().AchievementModels;
}

void AchievementsModelController::IncrementProgress(AchievementId achievementId) {
    AchievementModel* model = Get(achievementId);
    if (model == nullptr) {
        throw std::logic_error(std::string("No achievement ") + ToString(achievementId) +
                               " in the saved data");
    }
    // Capped at the target: with a target of 2, progress goes 0, 1, 2 and stays at 2. Each call
    // adds one without recording what earned it, so the caller must not count the same level
    // twice.
    model->Progress = std::min(model->Target(), model->Progress + 1);
}

std::string AchievementsModelController::GetTotalAchievementsCompleted() const {
    const auto& list = Model().AchievementModels;
    // With one of nine achievements at its target, the counts passed on are 1 and 9.
    const auto completed = std::count_if(
        list.begin(), list.end(),
        [](const AchievementModel& model) { return model.Progress >= model.Target(); });
    return Data::UtilityFunctions::GetProgressFractionString(static_cast<int>(completed),
                                                             static_cast<int>(list.size()));
}

}  // namespace Assets::Scripts::SavedData
