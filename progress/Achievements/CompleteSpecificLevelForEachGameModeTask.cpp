/*
 * Looks for the won level in the rule's list and advances the achievement only while that level's
 * stored progress is ZeroStars.
 */
#include "progress/Achievements/CompleteSpecificLevelForEachGameModeTask.h"

#include "progress/SavedData/AchievementsModelController.h"

namespace Assets::Scripts::Achievements {

void CompleteSpecificLevelForEachGameModeTask::Run() {
    for (SavedData::LevelId level : levels_) {
        if (level != levelSceneData.SelectedLevel()) {
            continue;
        }
        // Looked up in the won level's own mode only.
        const auto before = ProgressBefore();
        if (!before) {
            continue;
        }
        if (*before == SavedData::LevelProgress::ZeroStars) {
            achievementsModelController.IncrementProgress(achievementId_);
        }
        // Stops at the first match that has an entry, so an id listed twice cannot count one win
        // twice.
        return;
    }
}

}  // namespace Assets::Scripts::Achievements
