/*
 * Turns sound ids into their table names and back through one array, where a name's position is
 * the id's number.
 */
#include "app/Audio/SoundId.h"

#include <array>
#include <string>

namespace Assets::Scripts::Audio {

namespace {

// The order must follow the enum values: Seagull is 12 and stands at index 12. A new id needs its
// name at the matching position.
constexpr std::array<std::string_view, 15> kNames = {
    "ThemeSong",   "LevelIntro",    "TillBelp",        "InStoreMusic",
    "LevelFailed", "LevelComplete", "TillUnavailable", "NotAllItemsCollected",
    "Thief",       "TextMessage",   "ItemSpawn",       "PotentialItemSpawn",
    "Seagull",     "TheEndSong",    "PrizeUnlocked",
};

}  // namespace

std::string ToString(SoundId id) {
    const auto index = static_cast<int32_t>(id);
    if (index >= 0 && index < static_cast<int32_t>(kNames.size())) {
        return std::string(kNames[static_cast<size_t>(index)]);
    }
    return std::to_string(index);
}

// The match is exact and case-sensitive, so "seagull" gives none.
std::optional<SoundId> SoundIdFromName(std::string_view name) {
    for (size_t i = 0; i < kNames.size(); ++i) {
        if (kNames[i] == name) {
            return static_cast<SoundId>(i);
        }
    }
    return std::nullopt;
}

}  // namespace Assets::Scripts::Audio
