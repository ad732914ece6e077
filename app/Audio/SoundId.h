#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace Assets::Scripts::Audio {

// Every sound the game plays, named as the sound table names them.
enum class SoundId : int32_t {
    ThemeSong = 0,
    LevelIntro = 1,
    TillBelp = 2,
    InStoreMusic = 3,
    LevelFailed = 4,
    LevelComplete = 5,
    TillUnavailable = 6,
    NotAllItemsCollected = 7,
    Thief = 8,
    TextMessage = 9,
    ItemSpawn = 10,
    PotentialItemSpawn = 11,
    Seagull = 12,
    TheEndSong = 13,
    PrizeUnlocked = 14,
};

// The member name ("Seagull"); the number as text for values outside the list.
std::string ToString(SoundId id);
// The id named by the sound table, or none for an unknown name.
std::optional<SoundId> SoundIdFromName(std::string_view name);

}  // namespace Assets::Scripts::Audio
