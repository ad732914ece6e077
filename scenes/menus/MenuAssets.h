#pragma once

#include "engine/core/Component.h"
#include "progress/Achievements/AchievementDataSO.h"
#include "ui/Menus/GameModeIconFactory.h"
#include "ui/Menus/StarRatingIconFactory.h"
#include "ui/Theme/PrizeSpriteFactory.h"

namespace scenes {

class GameRuntime;

// The data assets of a menu scene (pictures per prize and per mode, the star
// templates, the achievement table), held by one object of the scene so that
// they live exactly as long as the components that read them.
class MenuAssets : public engine::Component {
public:
    Assets::Scripts::Theme::PrizeSpriteFactory prizePictures;
    Assets::Scripts::Menus::GameModeIconFactory gameModeIcons;
    Assets::Scripts::Menus::StarRatingIconFactory starRatingIcons;
    Assets::Scripts::Achievements::AchievementDataSO achievements;

    // Fills every asset from the content folder.
    void Fill(GameRuntime& runtime);
};

}  // namespace scenes
