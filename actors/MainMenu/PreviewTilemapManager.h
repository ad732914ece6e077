#pragma once

#include <map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Required.h"
#include "engine/grid/Tilemap.h"
#include "level/Tilemaps/ThemesConfig.h"
#include "progress/SavedData/PrizeId.h"

namespace Assets::Scripts::Camera_ {
class CameraManager;
}
namespace Assets::Scripts::SavedData {
class SavedDataScriptableObject;
}

namespace Assets::Scripts::MainMenu {

class PreviewSpillagesManager;
class PreviewSwingingAislesManager;

// The preview's floor, walls, shelves and tills in every supermarket look:
// the authored tilemaps are the first look, and a re-tiled copy of them is
// made for each other look at creation, so a change of look only changes
// which copy is active (no tile is swapped while the player pages).
class PreviewTilemapManager : public engine::Component {
public:
    std::vector<engine::Ref<engine::Tilemap>> tilemapsWithThemes;
    engine::Required<Camera_::CameraManager> cameraManager{*this, "cameraManager"};
    Tilemaps::ThemesConfig themesConfig;
    engine::Required<PreviewSwingingAislesManager> previewSwingingAislesManager{
        *this, "previewSwingingAislesManager"};
    engine::Required<PreviewSpillagesManager> previewSpillagesManager{*this,
                                                                      "previewSpillagesManager"};
    engine::Required<SavedData::SavedDataScriptableObject> savedDataScriptableObject{
        *this, "savedDataScriptableObject"};

    void SetPreferedTheme(SavedData::PrizeId newTheme);
    SavedData::PrizeId CurrentTheme() const { return currentTheme; }
    std::vector<engine::Tilemap*> Set(SavedData::PrizeId prizeId) const;

protected:
    void Awake() override;
    // Every dresser has its sets by now: the selected look is shown on all.
    void Start() override;

private:
    engine::Tilemap& CopyInTheme(const engine::Tilemap& source, const Tilemaps::ThemeTileData& from,
                                 const Tilemaps::ThemeTileData& to);

    std::map<SavedData::PrizeId, std::vector<engine::Ref<engine::Tilemap>>> tilemapDictionary;
    SavedData::PrizeId currentTheme = SavedData::PrizeId::VuzizSupermarket;
    bool shown_ = false;
};

}  // namespace Assets::Scripts::MainMenu
