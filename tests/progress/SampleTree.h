/*
 * Builds one fixed tree that tests save, load and compare, always with the same values.
 */
#pragma once

#include "progress/SavedData/SavedDataModel.h"

namespace progress_tests {

// A tree in which (nearly) every value differs from a new player's, so a
// round trip that drops or mixes up any field shows.
inline Assets::Scripts::SavedData::SavedDataModel SampleTree() {
    using namespace Assets::Scripts::SavedData;
    SavedDataModel model;
    model.Version = 2;
    // One entry per achievement, by position, so a longer achievement list needs more numbers
    // here. None may exceed its target, or reading would refuse it.
    const int progress[] = {1, 2, 0, 17, 25, 40, 3, 39, 24};
    for (size_t index = 0; index < model.AchievementsModel.AchievementModels.size(); ++index) {
        model.AchievementsModel.AchievementModels[index].Progress = progress[index];
    }
    int counter = 0;
    for (GameModeModel& mode : model.GameModesModel.GameModes) {
        mode.ViewedTheEndScene = true;
        for (LevelProgressModel& level : mode.LevelsProgress) {
            // Yields 2, 0, 3, 1, 4 and then repeats, so all five values occur and neighbouring
            // levels always differ.
            level.Progress = static_cast<LevelProgress>((counter++ * 3 + 2) % 5);
        }
    }
    model.GameModesModel.SelectedGameMode = GameMode::MoveCount;
    model.GameModesModel.SelectedLevel = LevelId::MoveCountLevel17;
    model.PrivacyPolicy.Consent = true;
    model.PrivacyPolicy.Version = 3;
    model.PrizesModel.SelectedCharacter = PrizeId::VazadoCharacter;
    model.PrizesModel.SelectedItemPack = PrizeId::EssentialItems;
    model.PrizesModel.SelectedNPCPack = PrizeId::ZerovuNPCs;
    model.PrizesModel.SelectedSupermarket = PrizeId::VazadoSupermarket;
    model.PrizesModel.SelectedShoppingCart = PrizeId::HueShoppingCart;
    // Flipping the default makes each flag differ, whichever prizes start unlocked.
    for (PrizeUnlockModel& unlock : model.PrizesModel.Unlocks) {
        unlock.Locked = !unlock.Locked;
    }
    return model;
}

}  // namespace progress_tests
