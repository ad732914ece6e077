#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Vector3.h"
#include "engine/tiled/TiledMap.h"
#include "level/GameModes/GameMode.h"
#include "level/GameModes/MoveCountData.h"
#include "level/GameModes/TimerData.h"
#include "level/InputDetection/InputDirection.h"
#include "level/Items/ItemId.h"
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
    // The star values of a new mode component, unless the map sets them.
    using TimerData = Assets::Scripts::GameModes::TimerData;
    using MoveCountData = Assets::Scripts::GameModes::MoveCountData;
    int32_t threeStarMinutes = TimerData::kDefaultThreeStarTime.Minutes;
    int32_t threeStarSeconds = TimerData::kDefaultThreeStarTime.Seconds;
    int32_t secondsBetweenRatings = TimerData::kDefaultDifferenceBetweenRatingsInSeconds;
    int32_t threeStarCount = MoveCountData::kDefaultThreeStarCount;
    int32_t twoStarCount = MoveCountData::kDefaultTwoStarCount;
    int32_t oneStarCount = MoveCountData::kDefaultOneStarCount;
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
