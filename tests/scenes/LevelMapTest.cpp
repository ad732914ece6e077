/*
 * Checks that the shipped level maps are read with the expected contents, and that faulty maps are
 * refused with an error that says why. Shipped files go through LevelMapReader::Read. Most faults
 * are made in memory instead: TiledLoader::LoadMap parses a good map, a helper damages it, and
 * LevelMapReader::FromMap judges the result, so the files on disk stay as they are. Each test
 * asserts on the result's level before using it, and the error text is what the refusal tests
 * examine.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/tiled/TiledLoader.h"
#include "scenes/LevelMap.h"
#include "scenes/level/kinds/CameraTracksKind.h"
#include "scenes/level/kinds/ItemsKind.h"
#include "scenes/level/kinds/ShopperKind.h"
#include "scenes/level/kinds/TillsKind.h"

namespace {

using Assets::Scripts::GameModes::GameMode;
using scenes::LevelMapReader;

// The content folder is fixed when the tests are compiled, through the macro.
std::string ContentDir() {
    return PLENKOR_DEFAULT_CONTENT_DIR;
}

// Asks the reader itself for the path, so the tests follow its folder layout without spelling it
// out.
std::string MapPath(const std::string& scene) {
    return LevelMapReader::PathOf(ContentDir(), scene);
}

// One row of expectations. The scene name serves four times: it picks the file, is passed to the
// reader, must match the map's level id, and names the test case. It therefore has to be unique
// and made of letters, digits and underscores, as GoogleTest demands of parameter names.
struct ShippedLevel {
    const char* scene;
    GameMode mode;
    // The exact number of items in the map, so placing or removing one in the level means changing
    // its row too.
    size_t items;
    // The exact number of tills, counting the first till as well.
    size_t tills;
};

class ShippedLevels : public testing::TestWithParam<ShippedLevel> {};

// Runs once for each row of the table below. The ASSERT comes first because the map is then taken
// by reference out of the result, which holds no level after a refusal.
TEST_P(ShippedLevels, ReadWithEverythingTheSceneNeeds) {
    const ShippedLevel& level = GetParam();
    const auto result = LevelMapReader::Read(MapPath(level.scene), level.scene);
    ASSERT_TRUE(result.level) << result.error;
    const scenes::LevelMap& map = *result.level;
    // The id is turned back into text, so this checks the parsed value and the conversion
    // together.
    EXPECT_EQ(Assets::Scripts::SavedData::ToString(map.levelId), level.scene);
    EXPECT_EQ(map.gameMode, level.mode);
    EXPECT_EQ(map.Objects<scenes::LevelItemPlacement>().size(), level.items);
    EXPECT_EQ(map.Objects<scenes::LevelTillPlacement>().size(), level.tills);
    // Only the minimum is checked, the same one the reader insists on: a map whose track layer is
    // empty is refused, as the EmptyCameraTrackLayer case shows.
    EXPECT_GE(map.Objects<scenes::LevelCameraTrackPlacement>().size(), 1u);
    EXPECT_FALSE(map.sceneryLayers.empty());
    EXPECT_EQ(map.WalkableLayer().name, "Walkable");
}

// The table is kept by hand, and a level without a row is not covered by this suite. A row reads
// scene, mode, items, tills: TimerLevel18 must hold 4 items and 2 tills. The function at the end
// names each case after its scene, so a failure shows the level and one level can be picked with a
// test filter.
INSTANTIATE_TEST_SUITE_P(
    All, ShippedLevels,
    testing::Values(ShippedLevel{"TimerLevel1", GameMode::Timer, 1, 1},
                    ShippedLevel{"TimerLevel2", GameMode::Timer, 2, 2},
                    ShippedLevel{"TimerLevel3", GameMode::Timer, 3, 2},
                    ShippedLevel{"TimerLevel4", GameMode::Timer, 3, 2},
                    ShippedLevel{"TimerLevel5", GameMode::Timer, 3, 2},
                    ShippedLevel{"TimerLevel6", GameMode::Timer, 2, 3},
                    ShippedLevel{"TimerLevel7", GameMode::Timer, 3, 2},
                    ShippedLevel{"TimerLevel8", GameMode::Timer, 3, 2},
                    ShippedLevel{"TimerLevel9", GameMode::Timer, 3, 2},
                    ShippedLevel{"TimerLevel10", GameMode::Timer, 2, 2},
                    ShippedLevel{"TimerLevel11", GameMode::Timer, 3, 2},
                    ShippedLevel{"TimerLevel12", GameMode::Timer, 3, 3},
                    ShippedLevel{"TimerLevel13", GameMode::Timer, 3, 2},
                    ShippedLevel{"TimerLevel14", GameMode::Timer, 3, 2},
                    ShippedLevel{"TimerLevel15", GameMode::Timer, 3, 3},
                    ShippedLevel{"TimerLevel16", GameMode::Timer, 3, 2},
                    ShippedLevel{"TimerLevel17", GameMode::Timer, 3, 3},
                    ShippedLevel{"TimerLevel18", GameMode::Timer, 4, 2},
                    ShippedLevel{"TimerLevel19", GameMode::Timer, 3, 2},
                    ShippedLevel{"TimerLevel20", GameMode::Timer, 4, 2},
                    ShippedLevel{"TimerLevel21", GameMode::Timer, 3, 3},
                    ShippedLevel{"TimerLevel22", GameMode::Timer, 4, 2},
                    ShippedLevel{"TimerLevel23", GameMode::Timer, 4, 3},
                    ShippedLevel{"TimerLevel24", GameMode::Timer, 4, 3},
                    ShippedLevel{"TimerLevel25", GameMode::Timer, 3, 2},
                    ShippedLevel{"TimerLevel26", GameMode::Timer, 4, 3},
                    ShippedLevel{"TimerLevel27", GameMode::Timer, 4, 3},
                    ShippedLevel{"TimerLevel28", GameMode::Timer, 4, 2},
                    ShippedLevel{"TimerLevel29", GameMode::Timer, 4, 3},
                    ShippedLevel{"TimerLevel30", GameMode::Timer, 4, 3},
                    ShippedLevel{"TimerLevel31", GameMode::Timer, 5, 3},
                    ShippedLevel{"TimerLevel32", GameMode::Timer, 4, 3},
                    ShippedLevel{"TimerLevel33", GameMode::Timer, 4, 3},
                    ShippedLevel{"TimerLevel34", GameMode::Timer, 4, 3},
                    ShippedLevel{"TimerLevel35", GameMode::Timer, 4, 3},
                    ShippedLevel{"TimerLevel36", GameMode::Timer, 5, 3},
                    ShippedLevel{"TimerLevel37", GameMode::Timer, 5, 3},
                    ShippedLevel{"TimerLevel38", GameMode::Timer, 4, 3},
                    ShippedLevel{"TimerLevel39", GameMode::Timer, 4, 3},
                    ShippedLevel{"TimerLevel40", GameMode::Timer, 5, 3},
                    ShippedLevel{"MoveCountLevel1", GameMode::MoveCount, 2, 1},
                    ShippedLevel{"MoveCountLevel2", GameMode::MoveCount, 4, 2},
                    ShippedLevel{"MoveCountLevel3", GameMode::MoveCount, 5, 3},
                    ShippedLevel{"MoveCountLevel4", GameMode::MoveCount, 2, 1},
                    ShippedLevel{"MoveCountLevel5", GameMode::MoveCount, 3, 2},
                    ShippedLevel{"MoveCountLevel6", GameMode::MoveCount, 3, 2},
                    ShippedLevel{"MoveCountLevel7", GameMode::MoveCount, 3, 1},
                    ShippedLevel{"MoveCountLevel8", GameMode::MoveCount, 3, 2},
                    ShippedLevel{"MoveCountLevel9", GameMode::MoveCount, 3, 2},
                    ShippedLevel{"MoveCountLevel10", GameMode::MoveCount, 4, 2},
                    ShippedLevel{"MoveCountLevel11", GameMode::MoveCount, 3, 2},
                    ShippedLevel{"MoveCountLevel12", GameMode::MoveCount, 4, 2},
                    ShippedLevel{"MoveCountLevel13", GameMode::MoveCount, 4, 3},
                    ShippedLevel{"MoveCountLevel14", GameMode::MoveCount, 4, 3},
                    ShippedLevel{"MoveCountLevel15", GameMode::MoveCount, 4, 2},
                    ShippedLevel{"MoveCountLevel16", GameMode::MoveCount, 4, 3},
                    ShippedLevel{"MoveCountLevel17", GameMode::MoveCount, 5, 2},
                    ShippedLevel{"MoveCountLevel18", GameMode::MoveCount, 5, 3},
                    ShippedLevel{"MoveCountLevel19", GameMode::MoveCount, 5, 3},
                    ShippedLevel{"MoveCountLevel20", GameMode::MoveCount, 5, 3},
                    ShippedLevel{"MoveCountLevel21", GameMode::MoveCount, 5, 3},
                    ShippedLevel{"MoveCountLevel22", GameMode::MoveCount, 5, 4},
                    ShippedLevel{"MoveCountLevel23", GameMode::MoveCount, 5, 3},
                    ShippedLevel{"MoveCountLevel24", GameMode::MoveCount, 5, 4},
                    ShippedLevel{"MoveCountLevel25", GameMode::MoveCount, 5, 4}),
    [](const auto& info) { return std::string(info.param.scene); });

// Checks the step from map tiles to world positions with numbers worked out by hand. Half a tile
// is added to each coordinate to reach the middle of the cell; world x is then half the difference
// of the two, and world y is minus a quarter of their sum.
TEST(LevelMap, PlacesObjectsOnStandingPointsOfTheirCells) {
    const auto result = LevelMapReader::Read(MapPath("TimerLevel1"), "TimerLevel1");
    ASSERT_TRUE(result.level) << result.error;
    const scenes::LevelMap& map = *result.level;
    // The shopper starts in map tile (1, 1): world ((1.5 - 1.5) / 2, -(1.5 + 1.5) / 4).
    EXPECT_FLOAT_EQ(map.Objects<scenes::LevelShopperPlacement>().front().position.x, 0.0f);
    EXPECT_FLOAT_EQ(map.Objects<scenes::LevelShopperPlacement>().front().position.y, -0.75f);
    // Its first till is at tile (1, 4) with the counter to the SE, tile (2, 4).
    ASSERT_EQ(map.Objects<scenes::LevelTillPlacement>().size(), 1u);
    // Exactly one till is in this map, so it has to be the one marked as first.
    EXPECT_TRUE(map.Objects<scenes::LevelTillPlacement>()[0].first);
    // Tile (1, 4) gives x = (1.5 - 4.5) / 2 = -1.5.
    EXPECT_FLOAT_EQ(map.Objects<scenes::LevelTillPlacement>()[0].position.x, -1.5f);
    // The sign stands on the counter's tile and not on the till's: (2, 4) gives x = (2.5 - 4.5) /
    // 2 = -1 and y = -(2.5 + 4.5) / 4 = -1.75.
    EXPECT_FLOAT_EQ(map.Objects<scenes::LevelTillPlacement>()[0].signPosition.x, -1.0f);
    EXPECT_FLOAT_EQ(map.Objects<scenes::LevelTillPlacement>()[0].signPosition.y, -1.75f);
}

// Faults are made by taking a shipped map apart, so each case shows one thing missing.
struct Fault {
    // Becomes the name of the test case, so it must be unique and free of spaces.
    const char* name;
    // Changes the parsed map in place, before the reader sees it.
    std::function<void(engine::TiledMap&)> damage;
    // A part of the expected error, looked for anywhere in the text, so a single word such as
    // "isometric" is enough.
    const char* message;
};

class RefusedMaps : public testing::TestWithParam<Fault> {};

// Returns the first layer of that name, or null if there is none. The pointer leads into
// map.layers, so it goes stale once layers are added or removed. The cases below use it without a
// null check and so must name layers that TimerLevel2 has.
engine::TiledLayer* Layer(engine::TiledMap& map, const std::string& name) {
    for (auto& layer : map.layers) {
        if (layer.name == name) {
            return &layer;
        }
    }
    return nullptr;
}

// Works on a copy of the property list and builds a new TiledProperties from it. It only replaces
// values: a name the map does not have is not added, and the map then stays as it was.
void SetMapString(engine::TiledMap& map, const std::string& name, const std::string& value) {
    std::vector<engine::TiledProperty> list = map.properties.List();
    for (auto& property : list) {
        if (property.name == name) {
            property.value = value;
        }
    }
    map.properties = engine::TiledProperties(std::move(list));
}

// Removes every layer of that name; with no match the map is unchanged.
void DropLayer(engine::TiledMap& map, const std::string& name) {
    std::erase_if(map.layers, [&](const engine::TiledLayer& l) { return l.name == name; });
}

// Starts from a good TimerLevel2 map for each case, so the damage is the only thing wrong with it.
// The error has to contain both the file name, although the map is passed in memory, and the
// fragment that belongs to the fault.
TEST_P(RefusedMaps, NamingTheFileAndWhatIsMissing) {
    engine::TiledMap map = engine::TiledLoader::LoadMap(MapPath("TimerLevel2"));
    GetParam().damage(map);
    // The map is moved into the reader, so any damage has to be done before this call.
    const auto result = LevelMapReader::FromMap(std::move(map), "TimerLevel2");
    ASSERT_FALSE(result.level);
    EXPECT_NE(result.error.find("TimerLevel2.tmj: "), std::string::npos) << result.error;
    EXPECT_NE(result.error.find(GetParam().message), std::string::npos) << result.error;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedMaps,
    testing::Values(
        Fault{"NoWalkableLayer", [](auto& m) { DropLayer(m, "Walkable"); },
              "no \"Walkable\" tile layer"},
        Fault{"NoFirstTill",
              [](auto& m) {
                  // Clearing the properties keeps the tills themselves, so what is missing is the
                  // mark of the first one and not the layer or its objects.
                  for (auto& till : Layer(m, "Tills")->objects) {
                      till.properties = {};
                  }
              },
              "no first till"},
        Fault{"NoCameraTrackLayer", [](auto& m) { DropLayer(m, "CameraTracks"); },
              "no \"CameraTracks\" object layer"},
        Fault{"EmptyCameraTrackLayer", [](auto& m) { Layer(m, "CameraTracks")->objects.clear(); },
              "no camera track"},
        Fault{"NoShopper", [](auto& m) { DropLayer(m, "Shopper"); }, "no \"Shopper\" object layer"},
        Fault{"ShopperOffPath",
              [](auto& m) {
                  // The layer and its object stay, so the place is the fault and not a missing
                  // shopper.
                  auto& shopper = Layer(m, "Shopper")->objects[0];
                  shopper.x = shopper.y = 16;  // tile (0, 0): outside the shop
              },
              "the shopper stands off the walkable path"},
        Fault{"NotIsometric", [](auto& m) { m.orientation = "orthogonal"; }, "isometric"},
        Fault{"NoLevelId", [](auto& m) { m.properties = {}; }, "no map property \"levelId\""},
        // The level table, not the map, says which level a scene holds and its mode.
        Fault{"LevelIdOfAnotherScene", [](auto& m) { SetMapString(m, "levelId", "TimerLevel3"); },
              "map property \"levelId\" is TimerLevel3 but the map is the scene TimerLevel2"},
        Fault{"GameModeOfTheOtherTable", [](auto& m) { SetMapString(m, "gameMode", "MoveCount"); },
              "map property \"gameMode\" is MoveCount but TimerLevel2 is a Timer level"}),
    [](const auto& info) { return std::string(info.param.name); });

// Two layers are missing and both names must appear in the one error, so a reader that stopped at
// the first fault would fail here.
TEST(LevelMap, ListsEveryFaultAtOnce) {
    engine::TiledMap map = engine::TiledLoader::LoadMap(MapPath("TimerLevel1"));
    DropLayer(map, "Walkable");
    DropLayer(map, "CameraTracks");
    const auto result = LevelMapReader::FromMap(std::move(map), "TimerLevel1");
    ASSERT_FALSE(result.level);
    EXPECT_NE(result.error.find("Walkable"), std::string::npos);
    EXPECT_NE(result.error.find("CameraTracks"), std::string::npos);
}

TEST(LevelMap, MissingAndMalformedFilesAreRefusedByName) {
    // This file does not exist, and the error must repeat the path just as it was passed in.
    const auto missing = LevelMapReader::Read("no/such/TimerLevel9.tmj", "TimerLevel9");
    ASSERT_FALSE(missing.level);
    EXPECT_NE(missing.error.find("no/such/TimerLevel9.tmj"), std::string::npos);

    const auto folder = std::filesystem::temp_directory_path() / "plenkor_levelmap_test";
    // A folder left from an earlier run does no harm: create_directories accepts it, and opening
    // the stream below empties an old file.
    std::filesystem::create_directories(folder);
    const auto broken = folder / "TimerLevel9.tmj";
    // The JSON breaks off inside the layers array. The stream is a temporary, so the file is
    // written and closed at the end of this statement, before the reader opens it.
    std::ofstream(broken) << "{\"orientation\": \"isometric\", \"layers\": [";
    const auto malformed = LevelMapReader::Read(broken.string(), "TimerLevel9");
    ASSERT_FALSE(malformed.level);
    EXPECT_NE(malformed.error.find(broken.string()), std::string::npos) << malformed.error;
    std::filesystem::remove_all(folder);
}

}  // namespace
