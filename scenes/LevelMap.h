#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Vector3.h"
#include "engine/tiled/TiledMap.h"
#include "level/InputDetection/InputDirection.h"
#include "level/Items/ItemId.h"
#include "progress/Data/GameMode.h"
#include "progress/SavedData/LevelId.h"

namespace scenes {

struct LevelItemPlacement {
    engine::Vector3 position;  // the standing point of the item's cell
    Assets::Scripts::Items::ItemId itemId = Assets::Scripts::Items::ItemId::A;
};

struct LevelTillPlacement {
    engine::Vector3 position;  // the standing point of the arrival cell
    bool first = false;
    // Where the till's sign stands: the counter cell next to the arrival cell
    // (the arrival cell itself when no counter touches it).
    engine::Vector3 signPosition;
};

struct LevelCameraTrackPlacement {
    engine::Vector3 start;
    engine::Vector3 end;
    int zoom = 10;
    float delay = 1.0f;
};

// Everything a level scene is built from, read from its map and checked: the
// tile layers stay in the map, the placeholders and settings are taken out.
struct LevelMap {
    std::string sceneName;
    engine::TiledMap map;
    size_t walkableLayer = 0;           // index into map.layers
    std::vector<size_t> sceneryLayers;  // tile layers drawn, in drawing order

    Assets::Scripts::SavedData::LevelId levelId{};
    Assets::Scripts::GameModes::GameMode gameMode = Assets::Scripts::GameModes::GameMode::Timer;
    int32_t threeStarMinutes = 0;
    int32_t threeStarSeconds = 30;
    int32_t secondsBetweenRatings = 10;
    int32_t threeStarCount = 30;
    int32_t twoStarCount = 40;
    int32_t oneStarCount = 50;
    bool phone = true;
    int32_t introSpeed = 1;
    bool debugMode = false;

    engine::Vector3 shopperPosition;
    Assets::Scripts::InputDetection::InputDirection startDirection =
        Assets::Scripts::InputDetection::InputDirection::SW;
    std::vector<LevelItemPlacement> items;
    std::vector<LevelTillPlacement> tills;  // in layer order
    std::vector<LevelCameraTrackPlacement> cameraTracks;

    const engine::TiledLayer& WalkableLayer() const { return map.layers[walkableLayer]; }
};

struct LevelMapResult {
    std::optional<LevelMap> level;
    std::string error;  // "<file>: <what is wrong>" when level is empty
};

// Reads and checks the map of a level scene. A map that is missing, cannot be
// read, or lacks what the scene needs is refused with a message naming the
// file and what is missing; the message lists every fault found, not just the
// first, so a designer can fix a map in one go.
class LevelMapReader {
public:
    static LevelMapResult Read(const std::string& path, const std::string& sceneName);
    static LevelMapResult FromMap(engine::TiledMap map, const std::string& sceneName);

    // The map file of a scene in a content folder.
    static std::string PathOf(const std::string& contentDir, const std::string& sceneName);
};

}  // namespace scenes
