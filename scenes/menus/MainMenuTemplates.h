#pragma once

#include "engine/core/Prefab.h"
#include "progress/SavedData/PrizeTypeEnum.h"

namespace scenes {

class GameRuntime;
class MenuAssets;

// The templates of the main menu's menus made on demand. A template outlives
// the scene's builder, so it keeps only run-long objects and the scene's
// asset holder.
class MainMenuTemplates {
public:
    MainMenuTemplates(GameRuntime& runtime, MenuAssets& assets)
        : runtime_(&runtime), assets_(&assets) {}

    engine::Prefab GameModeInfoMenu() const;
    engine::Prefab SelectLevelMenu() const;
    engine::Prefab AchievementsMenu() const;
    engine::Prefab PrizeTypeMenu(Assets::Scripts::SavedData::PrizeTypeEnum type) const;
    // A question with a yes and a no button (quit, privacy policy).
    engine::Prefab QuitMenu() const;
    engine::Prefab PrivacyPolicyMenu() const;
    engine::Prefab RateGameMenu() const;
    // Picture quality, window size, full screen and the frame counter.
    engine::Prefab VideoSettingsMenu() const;

private:
    GameRuntime* runtime_;
    MenuAssets* assets_;
};

}  // namespace scenes
