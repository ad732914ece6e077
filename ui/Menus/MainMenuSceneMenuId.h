/*
 * Numbers the menus of the main-menu scene, so that managers, tabs and back navigation can name a
 * menu without holding its object.
 */
#pragma once

#include <cstdint>

namespace Assets::Scripts::Menus {

// The menus of the main-menu scene.
enum class MainMenuSceneMenuId : int32_t {
    // Values are written out, so moving a line leaves the numbers unchanged.
    PlayMenu = 0,
    PrizesMainMenu = 1,
    CharacterPrizes = 2,
    ItemPrizes = 3,
    NPCPrizes = 4,
    SupermarketPrizes = 5,
    ShoppingCartPrizes = 6,
    SelectGameMode = 7,
    SelectLevel = 8,
    Settings = 9,
    PrivacyPolicy = 10,
    Quit = 11,
    RateGame = 12,
    VideoSettingsMenu = 13,
    Achievements = 14,
    GameModeInfo = 15,
};

}  // namespace Assets::Scripts::Menus
