#pragma once

#include <any>
#include <cstdint>
#include <optional>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/tiled/TiledMap.h"
#include "level/GameModes/MoveCountData.h"
#include "level/GameModes/TimerData.h"
#include "progress/Data/GameMode.h"
#include "progress/SavedData/LevelId.h"

namespace scenes {

// Everything a level scene is built from, read from its map and checked: the
// tile layers stay in the map, the placeholders and settings are taken out.
// Which placeholders a map holds is the table of MapObjectKinds().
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

    const engine::TiledLayer& WalkableLayer() const { return map.layers[walkableLayer]; }

    // The placeholders of one kind (LevelItemPlacement, LevelTillPlacement, ...),
    // in layer order; each kind's reader fills its own.
    template <class Placement>
    std::vector<Placement>& Objects() {
        std::any& slot = objects_[std::type_index(typeid(Placement))];
        if (!slot.has_value()) {
            slot = std::vector<Placement>();
        }
        return std::any_cast<std::vector<Placement>&>(slot);
    }
    template <class Placement>
    const std::vector<Placement>& Objects() const {
        static const std::vector<Placement> kNone;
        const auto found = objects_.find(std::type_index(typeid(Placement)));
        return found == objects_.end()
                   ? kNone
                   : std::any_cast<const std::vector<Placement>&>(found->second);
    }

private:
    std::unordered_map<std::type_index, std::any> objects_;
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
