/*
 * Pairs a level with the progress made on it; without a default constructor, an entry cannot be
 * made with either value left out.
 */
#pragma once

#include "progress/SavedData/LevelId.h"
#include "progress/SavedData/LevelProgress.h"

namespace Assets::Scripts::SavedData {

struct LevelProgressModel {
    LevelProgressModel(SavedData::LevelId levelId, LevelProgress levelStatus)
        : LevelId(levelId), Progress(levelStatus) {}

    // The type is qualified because the member has the same name and hides it inside the struct.
    SavedData::LevelId LevelId;
    LevelProgress Progress;

    bool operator==(const LevelProgressModel&) const = default;
};

}  // namespace Assets::Scripts::SavedData
