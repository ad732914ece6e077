#pragma once

#include <cstdint>

namespace Assets::Scripts::Data {

// What the main menu opens when it is next entered.
enum class MainMenuLaunchArgumentEnum : int32_t {
    OpenSelectLevelMenu = 0,
    OpenSelectGameModeMenu = 1,
    ShowPrizeUnlocked = 2,
    OpenAchievementsMenu = 3,
    OpenPrivacyPolicyMenu = 4,
};

}  // namespace Assets::Scripts::Data
