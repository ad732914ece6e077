#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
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
    void SetYellowBrickRoadTilemap(engine::Tilemap* tilemap);
    void SetCameraManager(Camera_::CameraManager* cameraManager);
    void SetThemesConfig(ThemesConfig themesConfig) { themesConfig_ = std::move(themesConfig); }
    void SetUIThemeDataScriptableObject(const Theme::UIThemeDataScriptableObject& holder) {
        uIThemeDataScriptableObject_ = &holder;
    }
    // Names the look outright instead (the builder read the selected prize).
    void SetSelectedTheme(SavedData::PrizeId theme) { selectedTheme_ = theme; }

    engine::Tilemap* GetYellowBrickRoadTilemap() const { return yellowBrickRoadTilemap_.Get(); }
    SavedData::PrizeId CurrentTheme() const { return currentTheme_; }

    // Sets the camera background, then swaps every tile of the current look
    // for its counterpart in newTheme on each child tilemap.
    void UpdateAllTilemapThemes(SavedData::PrizeId newTheme);

protected:
    void Awake() override;

private:
    bool SetTilemapTheme(engine::Tilemap& tilemap, SavedData::PrizeId newTheme) const;

    engine::Ref<engine::Tilemap> yellowBrickRoadTilemap_;
    engine::Ref<Camera_::CameraManager> cameraManager_;
    ThemesConfig themesConfig_;
    const Theme::UIThemeDataScriptableObject* uIThemeDataScriptableObject_ = nullptr;
    std::optional<SavedData::PrizeId> selectedTheme_;
    SavedData::PrizeId currentTheme_ = SavedData::PrizeId::VuzizSupermarket;
};

}  // namespace Assets::Scripts::Tilemaps
