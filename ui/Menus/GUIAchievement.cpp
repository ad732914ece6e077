/*
 * Fills the row's labels in one go, with the progress written as a fraction of the target.
 */
#include "ui/Menus/GUIAchievement.h"

#include "engine/ui/Text.h"
#include "progress/Data/UtilityFunctions.h"
#include "ui/Menus/LocalizedKey.h"

namespace Assets::Scripts::Menus {

void GUIAchievement::Initialise(int achievementNumber,
                                const SavedData::AchievementModel& achievementModel,
                                const Achievements::AchievementData* achievementData) {
    numberText->SetText(std::to_string(achievementNumber));
    progressText->SetText(Data::UtilityFunctions::GetProgressFractionString(
        achievementModel.Progress, achievementModel.Target()));
    // Number and progress do not depend on the authored data, so a row without it still shows them
    // and skips only the description.
    if (achievementData != nullptr) {
        ShowLocalized(*descriptionText, achievementData->DescriptionLocalizedId);
    }
}

}  // namespace Assets::Scripts::Menus
