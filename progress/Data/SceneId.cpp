#include "progress/Data/SceneId.h"

namespace Assets::Scripts::SceneLoading {

std::string ToString(SceneId id) {
    constexpr int32_t kTimerLevels = 40;
    const int32_t value = static_cast<int32_t>(id);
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
    if (value >= kFirstLevelSceneId && value < kFirstLevelSceneId + kTimerLevels) {
        return "TimerLevel" + std::to_string(value - kFirstLevelSceneId + 1);
    }
    if (value >= kFirstLevelSceneId + kTimerLevels && value < kSceneIdCount) {
        return "MoveCountLevel" + std::to_string(value - kFirstLevelSceneId - kTimerLevels + 1);
    }
    return "Unknown";
}

}  // namespace Assets::Scripts::SceneLoading
