/*
 * Declares a list row that holds only its three labels and stores neither the model nor the data
 * it is filled from, so later progress shows only after another Initialise.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Required.h"
#include "progress/Achievements/AchievementData.h"
#include "progress/SavedData/AchievementModel.h"

namespace engine {
class Text;
}

namespace Assets::Scripts::Menus {

// One row of the achievements list: number, description, progress.
class GUIAchievement : public engine::Component {
public:
    engine::Required<engine::Text> numberText{*this, "numberText"};
    engine::Required<engine::Text> descriptionText{*this, "descriptionText"};
    engine::Required<engine::Text> progressText{*this, "progressText"};

    // The number is shown as given, so the caller counts from 1. The data may be null.
    void Initialise(int achievementNumber, const SavedData::AchievementModel& achievementModel,
                    const Achievements::AchievementData* achievementData);
};

}  // namespace Assets::Scripts::Menus
