#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Vector3.h"
#include "scenes/LevelMap.h"
#include "scenes/level/kinds/CameraTracksKind.h"
#include "scenes/level/kinds/NPCsKind.h"

namespace scenes {

// The supermarket behind the main menu, read from its Tiled map: the tile
// layers and hazards of a level (read and checked by the levels' own
// readers), the camera tour, the player's shoppers and the point the camera
// shows the item packs from.
struct PreviewMap {
    LevelMap level;  // tiles, walkable layer, items, spillages, aisles, people
    std::vector<LevelCameraTrackPlacement> tour;
    std::vector<LevelNPCPlacement> shoppers;
    std::vector<LevelNPCPlacement> thirdTrackShoppers;
    std::vector<LevelNPCPlacement> fourthTrackShoppers;
    std::vector<LevelNPCPlacement> staticNPCs;
    engine::Vector3 itemView;
};

struct PreviewMapResult {
    std::optional<PreviewMap> preview;
    std::string error;  // "<file>: <every fault>" when preview is empty
};

class PreviewMapReader {
public:
    static constexpr const char* kSceneName = "MainMenuPreview";

    static PreviewMapResult Read(const std::string& path);
    static PreviewMapResult FromMap(engine::TiledMap map);
    // The preview's map in a content folder (beside the levels, not among them).
    static std::string PathOf(const std::string& contentDir);
};

}  // namespace scenes
