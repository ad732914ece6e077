#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include "progress/Achievements/AchievementData.h"

namespace Assets::Scripts::Achievements {

// Authored: the description key of every achievement, one entry per id.
// The content file is content/config/achievements.json:
//   {"achievements": [{"AchievementId": "<member name>", "DescriptionLocalizedId": "<key>"}]}
class AchievementDataSO {
public:
    AchievementDataSO() = default;

    std::vector<AchievementData> data;

    // The first entry for that id, or nullptr.
    const AchievementData* Get(SavedData::AchievementId achievementId) const;

    // std::nullopt (with the reason logged) when the file is missing or
    // malformed; entries naming an unknown achievement are skipped with a warning.
    static std::optional<AchievementDataSO> LoadFromFile(const std::filesystem::path& file);
};

}  // namespace Assets::Scripts::Achievements
