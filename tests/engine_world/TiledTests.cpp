/*
 * Runs the Tiled loader and the tile factory on sample files and on JSON written inline, and
 * compares the results with known numbers. The fixture tests share one map, loaded once, and read
 * it through a const reference, so they may run in any order. One of them carries the data
 * further, from decoded GIDs through tiles into a Tilemap, and checks that map pixels, world
 * positions and cells agree. The remaining tests load their own input and cover tilesets alone,
 * refused files, the non-throwing call and infinite maps.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unordered_map>

#include "WorldTestScene.h"
#include "engine/grid/Tilemap.h"
#include "engine/render/Sprite.h"
#include "engine/tiled/TiledLoader.h"
#include "engine/tiled/TiledTileFactory.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// The folder comes from a macro that the build must define; the expected image paths below are
// built from it too.
const fs::path kData = PLENKOR_TEST_DATA_DIR;

class TiledMapTest : public ::testing::Test {
protected:
    // Googletest calls this once before the first test of the fixture, not before each, so the map
    // is parsed a single time. A test that changed the map would change it for the others, which
    // is why Map() hands out a const reference.
    static void SetUpTestSuite() {
        map_ = new TiledMap(TiledLoader::LoadMap(kData / "maps/level.tmj"));
    }
    static void TearDownTestSuite() { delete map_; }
    const TiledMap& Map() const { return *map_; }

    static TiledMap* map_;
};

// A static data member that is not inline needs this definition outside the class. It stays null
// until SetUpTestSuite runs.
TiledMap* TiledMapTest::map_ = nullptr;

TEST_F(TiledMapTest, MapAndLayers) {
    EXPECT_TRUE(Map().IsIsometric());
    EXPECT_EQ(Map().width, 4);
    EXPECT_EQ(Map().tileHeight, 32);
    ASSERT_EQ(Map().layers.size(), 3u);
    // The second top-level layer is a group. FindLayer looks inside it as well, and AllLayers
    // lists the layers within a group but not the group itself, so three top-level entries still
    // give three names.
    EXPECT_EQ(Map().layers[1].kind, TiledLayer::Kind::Group);
    const TiledLayer* walls = Map().FindLayer("Walls");
    ASSERT_NE(walls, nullptr);
    // The fallback is true, so a false result can only come from the file and not from a missing
    // property.
    EXPECT_FALSE(walls->properties.GetBool("walkable", true));
    std::vector<std::string> names;
    for (const TiledLayer* layer : Map().AllLayers()) {
        names.push_back(layer->name);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Floor", "Walls", "Items"}));
    EXPECT_EQ(Map().FindLayer("Nope"), nullptr);
}

TEST_F(TiledMapTest, GidsAreDecoded) {
    const TiledLayer& floor = *Map().FindLayer("Floor");
    const TiledLayer& walls = *Map().FindLayer("Walls");  // base64
    EXPECT_EQ(walls.GidAt(1, 0), 2u);
    // Column 9, row 9 lies outside the layer; such a read gives 0, the GID of an empty cell.
    EXPECT_EQ(walls.GidAt(9, 9), 0u);
    struct Case {
        uint32_t gid;
        bool found;
        size_t tileset;
        int32_t local;
        bool flipH;
        bool flipV;
    };
    // A GID is a tileset's first GID plus the local tile id, with flip flags in its top bits. The
    // first tileset starts at 1 and the second at 10: 9 gives 9 - 1 = 8 in the first, while 11
    // gives 11 - 10 = 1 in the second. GID 0 resolves to nothing.
    const Case cases[] = {
        {floor.GidAt(0, 0), true, 0, 0, false, false},
        {floor.GidAt(2, 1), true, 0, 0, false, true},    // flip flag masked off
        {walls.GidAt(3, 2), true, 1, 1, true, false},    // largest firstgid <= gid
        {9, true, 0, 8, false, false},                   // below the second tileset
        {floor.GidAt(1, 1), false, 0, 0, false, false},  // empty
    };
    for (const Case& c : cases) {
        const auto ref = Map().ResolveGid(c.gid);
        // The assertion ends the test on a mismatch, and the block below reads the reference only
        // when there is one.
        ASSERT_EQ(ref.has_value(), c.found) << c.gid;
        if (ref) {
            EXPECT_EQ(ref->tilesetIndex, c.tileset) << c.gid;
            EXPECT_EQ(ref->localId, c.local) << c.gid;
            EXPECT_EQ(ref->flipHorizontal, c.flipH) << c.gid;
            EXPECT_EQ(ref->flipVertical, c.flipV) << c.gid;
        }
    }
}

TEST_F(TiledMapTest, Tilesets) {
    ASSERT_EQ(Map().tilesets.size(), 2u);
    const TiledTileset& look = Map().tilesets[0].tileset;
    EXPECT_EQ(look.name, "look");
    EXPECT_EQ(look.properties.GetInt("look"), 10);
    // Tiles are looked up by their local id, not by position. The assertion stops the test before
    // a null pointer would be dereferenced below.
    ASSERT_NE(look.FindTile(4), nullptr);
    EXPECT_EQ(look.FindTile(4)->type, "Wide");
    EXPECT_EQ(look.FindTile(1)->type, "Wall");
    EXPECT_EQ(look.FindTile(4)->properties.GetString("slot"), "AisleLeft1");
    // Image paths are expected with the folder of their file already applied and any ".." folded
    // away, hence lexically_normal on the expected side. This picture lies in images/, the second
    // tileset's beside the map.
    EXPECT_EQ(fs::path(look.FindTile(0)->imagePath),
              (kData / "images/floor.svg").lexically_normal());
    const TiledTileset& extra = Map().tilesets[1].tileset;
    EXPECT_EQ(Map().tilesets[1].firstGid, 10u);
    EXPECT_EQ(fs::path(extra.FindTile(1)->imagePath),
              (kData / "maps/till2.svg").lexically_normal());
}

TEST_F(TiledMapTest, ObjectsAndCoordinates) {
    // The checks go by index, so the order of the objects in the map file matters: adding one in
    // front of these shifts them all.
    const auto& objects = Map().FindLayer("Items")->objects;
    ASSERT_EQ(objects.size(), 5u);
    const TiledObject& milk = objects[0];
    EXPECT_EQ(milk.id, 5);
    EXPECT_EQ(milk.type, "Item");
    EXPECT_EQ(milk.shape, TiledObject::Shape::Point);
    EXPECT_EQ(milk.properties.GetInt("ItemId"), 2);
    // The point (48, 16) on a 64 x 32 isometric map is tile (1.5, 0.5).
    EXPECT_EQ(Map().ObjectToTile(milk.Position()), (Vector2{1.5f, 0.5f}));
    EXPECT_EQ(objects[1].type, "Route");
    EXPECT_EQ(objects[1].shape, TiledObject::Shape::Polyline);
    EXPECT_EQ(objects[1].points.size(), 3u);
    EXPECT_EQ(objects[2].shape, TiledObject::Shape::Tile);
    EXPECT_EQ(objects[2].gid, 11u);
    EXPECT_EQ(objects[3].shape, TiledObject::Shape::Polygon);
    EXPECT_EQ(objects[4].shape, TiledObject::Shape::Ellipse);
}

TEST_F(TiledMapTest, EveryPropertyType) {
    const TiledProperties& p = Map().properties;
    EXPECT_EQ(p.GetInt("LevelId"), 40);
    EXPECT_EQ(p.GetString("Mode"), "MoveCount");
    // Numbers convert both ways: the float 12.5 reads as the integer 12, and the integer 40 reads
    // as 40.0.
    EXPECT_DOUBLE_EQ(p.GetFloat("ThreeStars"), 12.5);
    EXPECT_EQ(p.GetInt("ThreeStars"), 12);
    EXPECT_DOUBLE_EQ(p.GetFloat("LevelId"), 40.0);
    EXPECT_TRUE(p.GetBool("Phone"));
    EXPECT_EQ(p.GetString("Music"), "../audio/song.ogg");
    EXPECT_EQ(p.GetInt("FirstTill"), 7);
    EXPECT_EQ(p.GetString("Untyped"), "plain");
    const Color background = p.GetColor("Background");
    EXPECT_FLOAT_EQ(background.r, 1.0f);
    EXPECT_FLOAT_EQ(background.g, 0.0f);
    // The alpha byte 128 becomes 128 / 255, about 0.502, so it is compared with a small tolerance.
    EXPECT_NEAR(background.a, 128.0f / 255.0f, 1e-6f);
    const TiledProperty* track = p.Find("Track");
    ASSERT_NE(track, nullptr);
    EXPECT_EQ(track->propertyType, "CameraTrack");
    // A class property keeps its fields as a list of members. Wrapping that list in
    // TiledProperties gives the same typed getters again, and the same step works once more for
    // the class nested inside it.
    const TiledProperties members(track->members);
    EXPECT_EQ(members.GetInt("zoom"), 15);
    EXPECT_DOUBLE_EQ(members.GetFloat("delay"), 0.5);
    EXPECT_EQ(members.GetString("label"), "intro");
    EXPECT_TRUE(TiledProperties(members.Find("inner")->members).GetBool("on"));
    // Missing or of another type: the fallback.
    EXPECT_EQ(p.GetInt("Mode", -1), -1);
    EXPECT_FALSE(p.TryGetBool("Nothing").has_value());
    EXPECT_EQ(p.GetColor("Mode", Color::Black()), Color::Black());
}

// A point at the middle of a map tile lands on the standing point of the
// cell that shows that tile.
TEST_F(TiledMapTest, MapTilesAndObjectsAgreeWithTheGrid) {
    testing::WorldTestScene world;
    auto& tilemap = world.Make("floor").AddComponent<Tilemap>();
    // One table for each tileset, in the map's own order, so that a tileset index from the map
    // also fits this vector. Within a table the key is the local tile id.
    std::vector<std::unordered_map<int32_t, TiledTileFactory::TilePtr>> tiles;
    for (const TiledMapTileset& used : Map().tilesets) {
        tiles.push_back(TiledTileFactory::MakeTiles(used.tileset, kData));
    }
    // The Floor layer holds a GID (99) that no tileset has.
    EXPECT_EQ(TiledTileFactory::FillTilemap(Map(), *Map().FindLayer("Floor"), tiles, tilemap), 1);
    EXPECT_EQ(tilemap.TileCount(), 10u);
    for (int ty = 0; ty < Map().height; ++ty) {
        for (int tx = 0; tx < Map().width; ++tx) {
            // Object pixels again use the tile height on both axes. Tile (1, 0) has its middle at
            // (1.5 * 32, 0.5 * 32) = (48, 16).
            const Vector2 middle{(tx + 0.5f) * 32.0f, (ty + 0.5f) * 32.0f};
            const Vector2 world2 = Map().ObjectToWorld(middle);
            const Vector3Int cell = tilemap.WorldToCell(world2);
            EXPECT_EQ(cell, TiledMap::TileToCell(tx, ty));
            // The standing point lies 0.25 world units above what GetCellCenterWorld returns, so
            // the offset is added before the two are compared.
            EXPECT_EQ((tilemap.GetCellCenterWorld(cell) + Vector3{0.0f, 0.25f}), Vector3(world2));
            // Only GID 1 fills a cell here, either plain or with the vertical flip flag 0x40000000
            // set. The flag must not make the tile count as unknown.
            EXPECT_EQ(tilemap.HasTile(cell),
                      Map().FindLayer("Floor")->GidAt(tx, ty) == 1 ||
                          Map().FindLayer("Floor")->GidAt(tx, ty) == 0x40000001u);
            int32_t backX = 0;
            int32_t backY = 0;
            // Going back from the cell must give the same column and row, which shows that the two
            // conversions are inverses over the whole map.
            TiledMap::CellToTile(cell, backX, backY);
            EXPECT_EQ(backX, tx);
            EXPECT_EQ(backY, ty);
        }
    }
}

TEST(TiledTileFactory, TilesCarrySlotsAndPinnedSprites) {
    const TiledTileset tileset = TiledLoader::LoadTileset(kData / "tilesets/look.tsj");
    const auto tiles = TiledTileFactory::MakeTiles(tileset, kData);
    // Three tiles, but their ids have gaps: id 4 is among them, so the table has to be read by id
    // and not by counting.
    ASSERT_EQ(tiles.size(), 3u);
    const TileBase& wall = *tiles.at(1);
    EXPECT_EQ(wall.Name(), "wall");
    EXPECT_EQ(wall.Slot(), "WallS");
    ASSERT_NE(wall.GetSprite(), nullptr);
    // The image name is relative to the root folder given to MakeTiles, unlike the loader's
    // imagePath, which still contains that folder.
    EXPECT_EQ(wall.GetSprite()->image, "images/wall.svg");
    EXPECT_EQ(wall.GetSprite()->pivot, (Vector2{0.5f, 0.0f}));
    EXPECT_EQ(wall.GetSprite()->WorldSize(), (Vector2{1.0f, 1.5f}));
    // A picture wider than a cell keeps the cell's vertex half a tile in from its left.
    EXPECT_EQ(tiles.at(4)->GetSprite()->pivot, (Vector2{0.25f, 0.0f}));
}

// A case whose JSON starts with LAYER or TILESET holds just that one element; the test wraps it in
// an otherwise valid map, so the named fault is the one that gets reported. Other cases are passed
// on as they are.
struct BadFile {
    const char* what;
    const char* json;
    const char* expected;  // part of the message
};

TEST(TiledLoader, BadFilesAreRefusedWithTheFileAndTheFault) {
    const std::string head =
        R"("orientation": "isometric", "width": 2, "height": 1, "tilewidth": 64, "tileheight": 32)";
    const BadFile cases[] = {
        {"malformed", "{\"orientation\": ", "not valid JSON"},
        {"not an object", "[1, 2]", "expected a JSON object"},
        {"no layers",
         "{"
         "\"orientation\": \"isometric\", \"width\": 2, \"height\": 1, "
         "\"tilewidth\": 64, \"tileheight\": 32}",
         "missing \"layers\""},
        {"no width", R"({"orientation": "isometric", "layers": []})", "missing \"width\""},
        {"data missing",
         "LAYER{\"name\": \"Walk\", \"type\": \"tilelayer\", \"width\": 2, \"height\": 1}",
         "layer 'Walk': missing \"data\""},
        {"data too short",
         "LAYER{\"name\": \"Walk\", \"type\": \"tilelayer\", \"width\": 2, \"height\": 1, "
         "\"data\": [1]}",
         "holds 1 tiles, expected 2"},
        {"bad gid",
         "LAYER{\"name\": \"W\", \"type\": \"tilelayer\", \"width\": 2, \"height\": 1, \"data\": "
         "[1, -4]}",
         "not a tile id"},
        {"compressed",
         "LAYER{\"name\": \"W\", \"type\": \"tilelayer\", \"width\": 2, \"height\": 1, "
         "\"encoding\": \"base64\", \"compression\": \"zlib\", \"data\": \"AAAA\"}",
         "compressed tile data (zlib)"},
        {"unknown layer", "LAYER{\"name\": \"X\", \"type\": \"wobble\"}", "unknown layer type"},
        {"object without x",
         "LAYER{\"name\": \"O\", \"type\": \"objectgroup\", \"objects\": [{\"id\": 3, \"y\": 1}]}",
         "layer 'O' object 3: missing \"x\""},
        {"bad property",
         "LAYER{\"name\": \"O\", \"type\": \"objectgroup\", \"objects\": [], \"properties\": "
         "[{\"name\": \"Count\", \"type\": \"int\", \"value\": \"many\"}]}",
         "property 'Count': expected a whole number"},
        {"xml tileset", "TILESET{\"firstgid\": 1, \"source\": \"look.tsx\"}",
         "save the tileset as JSON"},
        {"missing tileset file", "TILESET{\"firstgid\": 1, \"source\": \"absent.tsj\"}",
         "absent.tsj: cannot open the file"},
    };
    for (const BadFile& c : cases) {
        std::string json = c.json;
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test. The numbers 5 and 7 below are the lengths of the two markers and must change with
        // them.
        if (json.rfind("LAYER", 0) == 0) {
            json = "{" + head + ", \"layers\": [" + json.substr(5) + "]}";
        } else if (json.rfind("TILESET", 0) == 0) {
            json = "{" + head + ", \"layers\": [], \"tilesets\": [" + json.substr(7) + "]}";
        }
        try {
            // The text is handed over directly; the path serves the message and gives relative
            // tileset sources such as absent.tsj a folder to start from.
            TiledLoader::ParseMap(json, kData / "maps/bad.tmj");
            ADD_FAILURE() << c.what << ": accepted";
        } catch (const TiledError& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find("bad.tmj"), std::string::npos) << c.what << ": " << message;
            EXPECT_NE(message.find(c.expected), std::string::npos) << c.what << ": " << message;
        }
    }
}

TEST(TiledLoader, MissingFileAndTheNonThrowingForm) {
    std::string error;
    EXPECT_FALSE(TiledLoader::TryLoadMap(kData / "maps/none.tmj", error).has_value());
    EXPECT_NE(error.find("none.tmj: cannot open the file"), std::string::npos) << error;
    // Cleared so that a message printed by the next check belongs to the second call and is not
    // left over from the first.
    error.clear();
    EXPECT_TRUE(TiledLoader::TryLoadMap(kData / "maps/level.tmj", error).has_value()) << error;
}

TEST(TiledLoader, InfiniteMapChunksAreMerged) {
    const std::string json = R"({"orientation": "isometric", "width": 0, "height": 0,
        "tilewidth": 64, "tileheight": 32, "infinite": true,
        "layers": [{"name": "Floor", "type": "tilelayer", "chunks": [
            {"x": -2, "y": 0, "width": 2, "height": 1, "data": [3, 4]},
            {"x": 0, "y": 1, "width": 1, "height": 1, "data": [5]}]}]})";
    const TiledMap map = TiledLoader::ParseMap(json, "infinite.tmj");
    const TiledLayer& floor = map.layers[0];
    // The merged layer spans all chunks. Columns run from -2 up to 0, which makes the width 3, and
    // rows from 0 to 1, which makes the height 2.
    EXPECT_EQ(floor.x, -2);
    EXPECT_EQ(floor.width, 3);
    EXPECT_EQ(floor.height, 2);
    // GidAt takes map coordinates, negative ones included, and not offsets into the merged data:
    // (-1, 0) is the second entry of the first chunk. Cell (0, 0) lies within the bounds but in no
    // chunk, so it reads as 0.
    EXPECT_EQ(floor.GidAt(-1, 0), 4u);
    EXPECT_EQ(floor.GidAt(0, 1), 5u);
    EXPECT_EQ(floor.GidAt(0, 0), 0u);
}

// Random bytes and cut-off files never crash the loader; they are refused.
TEST(TiledLoader, TruncatedFilesAreRefused) {
    std::string text;
    {
        std::ifstream in(kData / "maps/level.tmj");
        text.assign(std::istreambuf_iterator<char>(in), {});
    }
    // Every 97th length is tried, starting with the empty text. The loop ends before the full
    // size, so the complete and valid file is never expected to throw.
    for (size_t length = 0; length < text.size(); length += 97) {
        EXPECT_THROW(TiledLoader::ParseMap(text.substr(0, length), kData / "maps/cut.tmj"),
                     TiledError)
            << length;
    }
}

}  // namespace
}  // namespace engine
