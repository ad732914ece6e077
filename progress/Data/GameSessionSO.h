#pragma once

#include <optional>

#include "progress/Data/MainMenuLaunchArgumentEnum.h"
#include "progress/Data/PrizeUnlockedData.h"
#include "progress/Data/SceneId.h"

namespace Assets::Scripts::Data {

// What must survive a change of scene but not the end of the app. One object
// for the whole run, created before the first scene; nothing in it is saved.
class GameSessionSO {
public:
    GameSessionSO() = default;
    GameSessionSO(const GameSessionSO&) = delete;
    GameSessionSO& operator=(const GameSessionSO&) = delete;

    // The rate-the-game prompt has been offered in this run.
    bool ShownRateGameMenu() const { return shownRateGameMenu; }
    void SetShownRateGameMenu(bool value) { shownRateGameMenu = value; }

    // The prize just unlocked, waiting to be shown in the main menu.
    const std::optional<PrizeUnlockedData>& PrizeToShowOff() const { return prizeToShowOff; }
    void SetPrizeToShowOff(std::optional<PrizeUnlockedData> value) { prizeToShowOff = value; }

    // A one-shot message to the next entry of the main menu.
    std::optional<MainMenuLaunchArgumentEnum> MainMenuLaunchArgument() const {
        return mainMenuLaunchArgument;
    }
    void SetMainMenuLaunchArgument(std::optional<MainMenuLaunchArgumentEnum> value) {
        mainMenuLaunchArgument = value;
    }

    // The scene the language selection returns to.
    SceneLoading::SceneId PreviousScene() const { return previousScene; }
    void SetPreviousScene(SceneLoading::SceneId value) { previousScene = value; }

    // The analytics settings have been applied in this run.
    bool IsAnalyticsSettingsLoaded() const { return isAnalyticsSettingsLoaded; }
    void SetIsAnalyticsSettingsLoaded(bool value) { isAnalyticsSettingsLoaded = value; }

private:
    bool shownRateGameMenu = false;
    std::optional<PrizeUnlockedData> prizeToShowOff;
    std::optional<MainMenuLaunchArgumentEnum> mainMenuLaunchArgument;
    SceneLoading::SceneId previousScene = SceneLoading::SceneId::MainMenu;
    bool isAnalyticsSettingsLoaded = false;
};

}  // namespace Assets::Scripts::Data
