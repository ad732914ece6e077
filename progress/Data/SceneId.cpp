/*
 * Names the scenes around the levels directly and gets a level scene's name from its level id.
 */
#include "progress/Data/SceneId.h"

#include "progress/SavedData/LevelId.h"

namespace Assets::Scripts::SceneLoading {

// Holds as 70 = 5 + 65; changing one of the counts alone stops the build.
static_assert(kSceneIdCount == kFirstLevelSceneId + SavedData::kLevelIdCount,
              "one scene per level after the scenes around the levels");

std::string ToString(SceneId id) {
    switch (id) {
        case SceneId::InitialScene:
            return "InitialScene";
        case SceneId::MainMenu:
            return "MainMenu";
        case SceneId::TheEnd:
            return "TheEnd";
        case SceneId::CreditsAttribution:
            return "CreditsAttribution";
        case SceneId::SelectLanguage:
            return "SelectLanguage";
        default:
            break;
    }
    // A level's scene is named after its level.
    if (IsValid(id)) {
        // TimerLevel3 is scene 7, so 7 - 5 = 2 is its level id. Scenes 0 to 4 have returned above,
        // so the result is not negative.
        return SavedData::ToString(
            static_cast<SavedData::LevelId>(static_cast<int32_t>(id) - kFirstLevelSceneId));
    }
    return "Unknown";
}

}  // namespace Assets::Scripts::SceneLoading
