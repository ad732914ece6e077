/*
 * Numbers the levels of both game modes in one continuous range, with the counts that bound it.
 * IsValid tests whether a number lies in that range, and ToString uses the same counts to find the
 * mode and the level's place in it. SavedDataJson writes these numbers to the save file, so
 * renumbering a level would make existing saves point at another one.
 */
#pragma once

#include <cstdint>
#include <string>

namespace Assets::Scripts::SavedData {

// Every level of the game, unique across both game modes. The successor of a
// level inside its mode is the next value.
enum class LevelId : int32_t {
    TimerLevel1 = 0,
    TimerLevel2 = 1,
    TimerLevel3 = 2,
    TimerLevel4 = 3,
    TimerLevel5 = 4,
    TimerLevel6 = 5,
    TimerLevel7 = 6,
    TimerLevel8 = 7,
    TimerLevel9 = 8,
    TimerLevel10 = 9,
    TimerLevel11 = 10,
    TimerLevel12 = 11,
    TimerLevel13 = 12,
    TimerLevel14 = 13,
    TimerLevel15 = 14,
    TimerLevel16 = 15,
    TimerLevel17 = 16,
    TimerLevel18 = 17,
    TimerLevel19 = 18,
    TimerLevel20 = 19,
    TimerLevel21 = 20,
    TimerLevel22 = 21,
    TimerLevel23 = 22,
    TimerLevel24 = 23,
    TimerLevel25 = 24,
    TimerLevel26 = 25,
    TimerLevel27 = 26,
    TimerLevel28 = 27,
    TimerLevel29 = 28,
    TimerLevel30 = 29,
    TimerLevel31 = 30,
    TimerLevel32 = 31,
    TimerLevel33 = 32,
    TimerLevel34 = 33,
    TimerLevel35 = 34,
    TimerLevel36 = 35,
    TimerLevel37 = 36,
    TimerLevel38 = 37,
    TimerLevel39 = 38,
    TimerLevel40 = 39,
    // Follows TimerLevel40 without a gap, so adding 1 stays inside the timer mode only for values
    // below 39. The place inside this mode is value - kTimerLevelCount + 1: 64 gives 25.
    MoveCountLevel1 = 40,
    MoveCountLevel2 = 41,
    MoveCountLevel3 = 42,
    MoveCountLevel4 = 43,
    MoveCountLevel5 = 44,
    MoveCountLevel6 = 45,
    MoveCountLevel7 = 46,
    MoveCountLevel8 = 47,
    MoveCountLevel9 = 48,
    MoveCountLevel10 = 49,
    MoveCountLevel11 = 50,
    MoveCountLevel12 = 51,
    MoveCountLevel13 = 52,
    MoveCountLevel14 = 53,
    MoveCountLevel15 = 54,
    MoveCountLevel16 = 55,
    MoveCountLevel17 = 56,
    MoveCountLevel18 = 57,
    MoveCountLevel19 = 58,
    MoveCountLevel20 = 59,
    MoveCountLevel21 = 60,
    MoveCountLevel22 = 61,
    MoveCountLevel23 = 62,
    MoveCountLevel24 = 63,
    MoveCountLevel25 = 64,
};

// Has to equal the sum of the two mode counts, 40 + 25 = 65; a new level means changing the enum
// and the counts together.
constexpr int32_t kLevelIdCount = 65;
constexpr int32_t kTimerLevelCount = 40;
constexpr int32_t kMoveCountLevelCount = 25;

constexpr bool IsValid(LevelId id) {
    return static_cast<int32_t>(id) >= 0 && static_cast<int32_t>(id) < kLevelIdCount;
}

// The member name, for example "TimerLevel7" or "MoveCountLevel25".
std::string ToString(LevelId id);

}  // namespace Assets::Scripts::SavedData
