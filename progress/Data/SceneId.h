/*
 * Numbers the scenes and gives the bounds used to convert between scenes and levels. The values
 * run without gaps: scenes around the levels, then timer levels, then move-count levels.
 * LevelDataSO adds kFirstLevelSceneId to a level id to find its scene and ToString subtracts it
 * again, so the level members must stay in the same order as LevelId.
 */
#pragma once

#include <cstdint>
#include <string>

namespace Assets::Scripts::SceneLoading {

// Every scene of the game; the value is the scene's position in the scene
// list. A level's scene is its LevelId plus 5.
enum class SceneId : int32_t {
    // A scene added to this first group moves every level scene up, and kFirstLevelSceneId must
    // move with it.
    InitialScene = 0,
    MainMenu = 1,
    TheEnd = 2,
    CreditsAttribution = 3,
    SelectLanguage = 4,
    TimerLevel1 = 5,
    TimerLevel2 = 6,
    TimerLevel3 = 7,
    TimerLevel4 = 8,
    TimerLevel5 = 9,
    TimerLevel6 = 10,
    TimerLevel7 = 11,
    TimerLevel8 = 12,
    TimerLevel9 = 13,
    TimerLevel10 = 14,
    TimerLevel11 = 15,
    TimerLevel12 = 16,
    TimerLevel13 = 17,
    TimerLevel14 = 18,
    TimerLevel15 = 19,
    TimerLevel16 = 20,
    TimerLevel17 = 21,
    TimerLevel18 = 22,
    TimerLevel19 = 23,
    TimerLevel20 = 24,
    TimerLevel21 = 25,
    TimerLevel22 = 26,
    TimerLevel23 = 27,
    TimerLevel24 = 28,
    TimerLevel25 = 29,
    TimerLevel26 = 30,
    TimerLevel27 = 31,
    TimerLevel28 = 32,
    TimerLevel29 = 33,
    TimerLevel30 = 34,
    TimerLevel31 = 35,
    TimerLevel32 = 36,
    TimerLevel33 = 37,
    TimerLevel34 = 38,
    TimerLevel35 = 39,
    TimerLevel36 = 40,
    TimerLevel37 = 41,
    TimerLevel38 = 42,
    TimerLevel39 = 43,
    TimerLevel40 = 44,
    // Follows the 40 timer scenes directly: 5 + 40 = 45.
    MoveCountLevel1 = 45,
    MoveCountLevel2 = 46,
    MoveCountLevel3 = 47,
    MoveCountLevel4 = 48,
    MoveCountLevel5 = 49,
    MoveCountLevel6 = 50,
    MoveCountLevel7 = 51,
    MoveCountLevel8 = 52,
    MoveCountLevel9 = 53,
    MoveCountLevel10 = 54,
    MoveCountLevel11 = 55,
    MoveCountLevel12 = 56,
    MoveCountLevel13 = 57,
    MoveCountLevel14 = 58,
    MoveCountLevel15 = 59,
    MoveCountLevel16 = 60,
    MoveCountLevel17 = 61,
    MoveCountLevel18 = 62,
    MoveCountLevel19 = 63,
    MoveCountLevel20 = 64,
    MoveCountLevel21 = 65,
    MoveCountLevel22 = 66,
    MoveCountLevel23 = 67,
    MoveCountLevel24 = 68,
    MoveCountLevel25 = 69,
};

// One more than the highest value, 69.
constexpr int32_t kSceneIdCount = 70;
// Must equal TimerLevel1, the scene of level id 0.
constexpr int32_t kFirstLevelSceneId = 5;

// A range test is enough because the values have no gaps: 0 and 69 pass, -1 and 70 fail.
constexpr bool IsValid(SceneId id) {
    return static_cast<int32_t>(id) >= 0 && static_cast<int32_t>(id) < kSceneIdCount;
}

// The member name, for example "MainMenu" or "TimerLevel3".
std::string ToString(SceneId id);

}  // namespace Assets::Scripts::SceneLoading
