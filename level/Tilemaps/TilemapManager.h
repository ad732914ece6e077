#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Required.h"
#include "level/Tilemaps/ThemesConfig.h"
#include "progress/SavedData/PrizeId.h"

namespace engine {
class Tilemap;
}
namespace Assets::Scripts::Camera_ {
class CameraManager;
}
namespace Assets::Scripts::Theme {
class UIThemeDataScriptableObject;
}

namespace Assets::Scripts::Tilemaps {

// Holds the level's tilemaps as its direct children and re-themes them, when
// the level is created, from the look they are authored in to the selected one.
class TilemapManager : public engine::Component {
public:
    // Set in the scene: the walkable tilemap, the camera manager, the tiles of
    // every look, and the run-long UI theme holder (its theme id is the look).
    engine::Required<engine::Tilemap> yellowBrickRoadTilemap{*this, "yellowBrickRoadTilemap"};
    engine::Required<Camera_::CameraManager> cameraManager{*this, "cameraManager"};
    void SetThemesConfig(ThemesConfig themesConfig) { themesConfig_ = std::move(themesConfig); }
    engine::Ref<const Theme::UIThemeDataScriptableObject> uIThemeDataScriptableObject;
    // Names the look outright instead (the builder read the selected prize).
    void SetSelectedTheme(SavedData::PrizeId theme) { selectedTheme_ = theme; }

    engine::Tilemap* GetYellowBrickRoadTilemap() const { return yellowBrickRoadTilemap.Get(); }
    SavedData::PrizeId CurrentTheme() const { return currentTheme_; }

    // Sets the camera background, then swaps every tile of the current look
    // for its counterpart in newTheme on each child tilemap.
    void UpdateAllTilemapThemes(SavedData::PrizeId newTheme);

protected:
    void Awake() override;

private:
    bool SetTilemapTheme(engine::Tilemap& tilemap, SavedData::PrizeId newTheme) const;

    ThemesConfig themesConfig_;
    std::optional<SavedData::PrizeId> selectedTheme_;
    SavedData::PrizeId currentTheme_ = SavedData::PrizeId::VuzizSupermarket;
};

}  // namespace Assets::Scripts::Tilemaps
