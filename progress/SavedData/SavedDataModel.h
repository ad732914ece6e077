#pragma once

#include <cstdint>

#include "progress/SavedData/AchievementsModel.h"
#include "progress/SavedData/GameModesModel.h"
#include "progress/SavedData/PrivacyPolicyModel.h"
#include "progress/SavedData/PrizesModel.h"

namespace Assets::Scripts::SavedData {

// The root of everything the player earns. Constructing it gives a new
// player's progress. Read and change it only through the model controllers.
struct SavedDataModel {
    static constexpr int32_t kCurrentVersion = 1;

    int32_t Version = kCurrentVersion;
    SavedData::AchievementsModel AchievementsModel;
    SavedData::GameModesModel GameModesModel;
    PrivacyPolicyModel PrivacyPolicy;
    SavedData::PrizesModel PrizesModel;

    bool operator==(const SavedDataModel&) const = default;
};

}  // namespace Assets::Scripts::SavedData
