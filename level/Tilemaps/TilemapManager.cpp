#include "level/Tilemaps/TilemapManager.h"

#include <string>

#include "actors/Camera_/CameraManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/grid/Tilemap.h"
#include "ui/Theme/UIThemeDataScriptableObject.h"

namespace Assets::Scripts::Tilemaps {

// The look named outright wins; otherwise the UI theme holder's. Without
// either (a level started without the start-up scene) the level keeps the
// look it was authored in.
void TilemapManager::Awake() {
    SavedData::PrizeId look = currentTheme_;
    if (selectedTheme_) {
        look = *selectedTheme_;
    } else if (uIThemeDataScriptableObject != nullptr && uIThemeDataScriptableObject->IsLoaded()) {
        look = uIThemeDataScriptableObject->Theme().Id;
    }
    UpdateAllTilemapThemes(look);
}

void TilemapManager::UpdateAllTilemapThemes(SavedData::PrizeId newTheme) {
    cameraManager->SetMainCameraBackgroundColour(newTheme);
    if (newTheme == currentTheme_) {
        return;
    }
    for (engine::GameObject* child : GetGameObject().Children()) {
        engine::Tilemap* tilemap = child->GetComponent<engine::Tilemap>();
        if (tilemap != nullptr && !SetTilemapTheme(*tilemap, newTheme)) {
            return;
        }
    }
    currentTheme_ = newTheme;
}

// A look missing from the configuration stops the re-theming: there is no
// fallback look. A slot the new look lacks is left as it is rather than
// cleared, so a gap in the content never takes scenery away.
bool TilemapManager::SetTilemapTheme(engine::Tilemap& tilemap, SavedData::PrizeId newTheme) const {
    const ThemeTileData* oldLook = themesConfig_.Get(currentTheme_);
    const ThemeTileData* newLook = themesConfig_.Get(newTheme);
    if (oldLook == nullptr || newLook == nullptr) {
        const SavedData::PrizeId missing = oldLook == nullptr ? currentTheme_ : newTheme;
        engine::Log::Error(std::string("TilemapManager : no tiles for the look ") +
                           SavedData::ToString(missing));
        return false;
    }
    for (size_t slot = 0; slot < ThemeTileData::kSlotCount; ++slot) {
        if (oldLook->Tiles[slot] && newLook->Tiles[slot]) {
            tilemap.SwapTile(oldLook->Tiles[slot].get(), newLook->Tiles[slot]);
        }
    }
    return true;
}

}  // namespace Assets::Scripts::Tilemaps
