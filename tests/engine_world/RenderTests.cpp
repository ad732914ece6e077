/*
 * Checks the order and choice of pictures handed over for drawing, and the reading of sprite
 * tables from JSON. The render list collects tiles and figures from the active scene and sorts
 * them by layer, sorting order and depth, with ties going to tiles and then to whichever was
 * enabled first; given a view, it leaves out what lies outside. The fixture names sprites so that
 * a drawing order can be compared as a list of names. The loader tests need no scene: one reads a
 * good table, the other feeds in faulty text and looks at the error message.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "WorldTestScene.h"
#include "engine/grid/Tilemap.h"
#include "engine/grid/TilemapRenderer.h"
#include "engine/render/RenderList.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/SpriteTableLoader.h"

namespace engine {
namespace {

// Root of the test data, from a macro the build has to define; the table paths below are relative
// to it.
const std::filesystem::path kData = PLENKOR_TEST_DATA_DIR;

// The default 64 by 96 pixels at 64 to the unit make 1 by 1.5 units. The pivot is the middle of
// the bottom edge, so the picture stands on its object's position.
SpritePtr Picture(const std::string& name, float width = 64, float height = 96) {
    auto sprite = std::make_shared<Sprite>();
    sprite->name = name;
    sprite->width = width;
    sprite->height = height;
    sprite->pivot = {0.5f, 0.0f};
    sprite->pixelsPerUnit = 64;
    return sprite;
}

class RenderListTest : public ::testing::Test {
protected:
    // The shelves get sorting order 1, the same as the figures, while the floor keeps its lower
    // default. So the floor is drawn under both, and shelves and figures are left to sort by
    // depth.
    RenderListTest() {
        GameObject& floorObject = world.Make("floor");
        floor = &floorObject.AddComponent<Tilemap>();
        floorRenderer = &floorObject.AddComponent<TilemapRenderer>();
        GameObject& shelfObject = world.Make("shelves");
        shelves = &shelfObject.AddComponent<Tilemap>();
        shelfRenderer = &shelfObject.AddComponent<TilemapRenderer>();
        shelfRenderer->SetSortingOrder(1);
        floorTile = std::make_shared<const TileBase>("floor", "Floor", Picture("floor", 64, 32));
        shelfTile = std::make_shared<const TileBase>("shelf", "AisleLeft1", Picture("shelf"));
    }

    SpriteRenderer& Figure(const std::string& name, Vector3 position, int order = 1) {
        auto& renderer = world.Make(name, position).AddComponent<SpriteRenderer>();
        // The sprite takes the object's name because Order() reads sprite names.
        renderer.SetSprite(Picture(name));
        renderer.SetSortingOrder(order);
        return renderer;
    }

    // Names in drawing order.
    std::vector<std::string> Order() {
        std::vector<DrawItem> items;
        // Without a view nothing is culled, so far-off tiles are listed too.
        world.scene->System<RenderList>().Collect(items);
        std::vector<std::string> names;
        for (const DrawItem& item : items) {
            names.push_back(item.sprite->name);
        }
        return names;
    }

    static Vector3 Standing(const Tilemap& map, Vector3Int cell) {
        return map.GetCellCenterWorld(cell) + Vector3{0.0f, 0.25f};
    }

    testing::WorldTestScene world;
    Tilemap* floor = nullptr;
    TilemapRenderer* floorRenderer = nullptr;
    Tilemap* shelves = nullptr;
    TilemapRenderer* shelfRenderer = nullptr;
    std::shared_ptr<const TileBase> floorTile;
    std::shared_ptr<const TileBase> shelfTile;
};

TEST_F(RenderListTest, FiguresAndShelvesSortByDepth) {
    floor->SetTile({0, 0}, floorTile);
    floor->SetTile({5, 5}, floorTile);    // far away, but the floor is below everything
    shelves->SetTile({1, 0}, shelfTile);  // NE of cell (0, 0): behind a figure standing there
    // A larger y is further back and is drawn earlier. "behind" stands at y 0.75, "front" at 0.25
    // and "same row" at 0; the middle of the shelf's cell is at 0.5, between the first two.
    Figure("front", Standing(*shelves, {0, 0}));
    Figure("behind", Standing(*shelves, {2, 0}));  // NE of the shelf
    Figure("same row", Standing(*shelves, {0, -1}) + Vector3{1.0f, 0.0f});
    world.scene->Activate();
    EXPECT_EQ(Order(),
              (std::vector<std::string>{"floor", "floor", "behind", "shelf", "front", "same row"}));
    // A trolley on the figure's point sorts by its offset: ahead (lower) is drawn over the figure.
    auto ahead = std::make_shared<Sprite>(*Picture("trolley ahead"));
    // The offset is added to the depth: the three pictures at y 0.75 sort as 0.80 for "trolley
    // behind", 0.75 for the figure and 0.70 for "trolley ahead", which is still behind the shelf.
    ahead->sortOffset = {0.0f, -0.05f};
    Figure("trolley ahead", Standing(*shelves, {2, 0})).SetSprite(ahead);
    auto behind = std::make_shared<Sprite>(*Picture("trolley behind"));
    behind->sortOffset = {0.0f, 0.05f};
    Figure("trolley behind", Standing(*shelves, {2, 0})).SetSprite(behind);
    EXPECT_EQ(Order(), (std::vector<std::string>{"floor", "floor", "trolley behind", "behind",
                                                 "trolley ahead", "shelf", "front", "same row"}));
    // A higher sorting layer beats everything else.
    floorRenderer->SetSortingLayer(1);
    EXPECT_EQ(Order().back(), "floor");
}

TEST_F(RenderListTest, TiesKeepTilesFirstThenEnableOrder) {
    shelves->SetTile({0, 0}, shelfTile);
    SpriteRenderer& first = Figure("first", Standing(*shelves, {0, 0}));
    Figure("second", Standing(*shelves, {0, 0}));
    world.scene->Activate();
    EXPECT_EQ(Order(), (std::vector<std::string>{"shelf", "first", "second"}));
    // Switching a renderer off and on puts it at the back of the enable order, so at equal depth
    // it is now drawn after the other figure.
    first.SetEnabled(false);
    first.SetEnabled(true);
    EXPECT_EQ(Order(), (std::vector<std::string>{"shelf", "second", "first"}));
}

TEST_F(RenderListTest, HiddenAndCulledPicturesAreLeftOut) {
    floor->SetTile({0, 0}, floorTile);
    floor->SetTile({20, 20}, floorTile);
    SpriteRenderer& hidden = Figure("hidden", {});
    Figure("empty", {}).SetSprite(nullptr);
    SpriteRenderer& inactive = Figure("inactive", {});
    world.scene->Activate();
    hidden.SetEnabled(false);
    inactive.GetGameObject().SetActive(false);
    EXPECT_EQ(Order(), (std::vector<std::string>{"floor", "floor"}));
    std::vector<DrawItem> items;
    // Cell (20, 20) starts at (0, 10), far above a view that ends at y 2, so one floor tile is
    // left.
    world.scene->System<RenderList>().Collect(items, {{-2.0f, -2.0f}, {2.0f, 2.0f}});
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].position, floor->CellToWorld({0, 0}));
    EXPECT_EQ(items[0].tilemapRenderer, floorRenderer);
}

// A picture scaled or turned about its pivot reaches beyond its own
// rectangle: one that only reaches into the view that way is still drawn.
TEST_F(RenderListTest, AScaledOrTurnedPictureReachingIntoTheViewIsKept) {
    struct Case {
        const char* name;
        Vector3 position;
        Vector3 scale;
        float rotation;
        bool kept;
    };
    // The view ends at 2 on both axes. A picture 1 wide at x 2.6 starts at 2.1 and misses it;
    // three times as wide, it starts at 1.1. One standing at y 2.2 reaches up to 3.7; turned by
    // 180 degrees about its pivot, it hangs down to 0.7. The last is turned as well, but its
    // furthest corner is about 1.58 from the pivot, too little to get there from (9, 9).
    const Case cases[] = {
        {"beside the view", {2.6f, 0.0f, 0.0f}, {1.0f, 1.0f, 1.0f}, 0.0f, false},
        {"widened into it", {2.6f, 0.0f, 0.0f}, {3.0f, 1.0f, 1.0f}, 0.0f, true},
        {"above the view", {0.0f, 2.2f, 0.0f}, {1.0f, 1.0f, 1.0f}, 0.0f, false},
        {"turned down into it", {0.0f, 2.2f, 0.0f}, {1.0f, 1.0f, 1.0f}, 180.0f, true},
        {"turned far away", {9.0f, 9.0f, 0.0f}, {1.0f, 1.0f, 1.0f}, 45.0f, false},
    };
    world.scene->Activate();
    for (const Case& c : cases) {
        SpriteRenderer& figure = Figure(c.name, c.position);
        figure.GetTransform().SetLocalScale(c.scale);
        figure.GetTransform().SetLocalRotation(c.rotation);
        std::vector<DrawItem> items;
        world.scene->System<RenderList>().Collect(items, {{-2.0f, -2.0f}, {2.0f, 2.0f}});
        EXPECT_EQ(items.size(), c.kept ? 1u : 0u) << c.name;
        // Switched off so that the next case counts its own figure alone.
        figure.SetEnabled(false);
    }
}

// Tile places are kept between frames: changes and moves must still show.
TEST_F(RenderListTest, TilemapChangesAndMovesShowAtTheNextCollect) {
    floor->SetTile({0, 0}, floorTile);
    world.scene->Activate();
    EXPECT_EQ(Order(), std::vector<std::string>{"floor"});
    // The cell stays filled and only its tile changes, so comparing the set of cells would not
    // notice it.
    floor->SwapTile(floorTile.get(), shelfTile);
    EXPECT_EQ(Order(), std::vector<std::string>{"shelf"});
    // Moving the object edits no tile, so the kept places have to follow the transform too. Cell
    // (0, 0) starts at the object's position, hence (3, 1).
    floor->GetTransform().SetPosition({3.0f, 1.0f, 0.0f});
    std::vector<DrawItem> items;
    world.scene->System<RenderList>().Collect(items);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].position, (Vector3{3.0f, 1.0f, 0.0f}));
}

TEST(SpriteTableLoader, ReadsSpritesAndAnimations) {
    const SpriteTable table = SpriteTableLoader::Load(kData, "sprites/figure/figure.sprites.json");
    EXPECT_EQ(table.PixelsPerUnit(), 64.0f);
    ASSERT_EQ(table.Sprites().size(), 3u);
    const SpritePtr stand = table.FindSprite("stand");
    ASSERT_NE(stand, nullptr);
    // Image paths come back relative to the data root, and an image may lie outside the table's
    // own folder, as walk2 does below.
    EXPECT_EQ(stand->image, "sprites/figure/stand.svg");
    EXPECT_EQ(stand->pivot, (Vector2{0.5f, 0.1f}));
    EXPECT_EQ(stand->WorldSize(), (Vector2{1.0f, 1.5f}));
    EXPECT_EQ(table.FindSprite("walk1")->sortOffset, (Vector2{0.0f, -0.05f}));
    const SpritePtr walk2 = table.FindSprite("walk2");
    EXPECT_EQ(walk2->image, "sprites/shared/walk2.svg");
    EXPECT_EQ(walk2->pivot, (Vector2{0.5f, 0.5f}));
    // The sprite's own value wins over the table's 64.
    EXPECT_EQ(walk2->pixelsPerUnit, 32.0f);
    EXPECT_TRUE(walk2->border.IsSliced());
    const AnimatorController& controller = *table.Controller();
    EXPECT_EQ(controller.DefaultState(), "S_NE");
    const AnimationClip* walk = controller.FindState("W_NE");
    ASSERT_NE(walk, nullptr);
    EXPECT_EQ(walk->frames.size(), 2u);
    // The clip holds the very sprite that FindSprite returns, not a copy.
    EXPECT_EQ(walk->frames[1], walk2);
    EXPECT_FLOAT_EQ(walk->frameTime, 0.05f);
    ASSERT_EQ(walk->events.size(), 1u);
    EXPECT_EQ(walk->events[0].name, "Footstep");
    EXPECT_FALSE(controller.FindState("Fly")->loop);
    ASSERT_EQ(controller.Transitions().size(), 2u);
    EXPECT_TRUE(controller.Transitions()[0].exitAtEnd);
    EXPECT_EQ(controller.Transitions()[1].conditions[0].parameter, "Flying");
}

TEST(SpriteTableLoader, BadTablesNameTheFileAndTheFault) {
    struct Case {
        const char* json;
        const char* expected;
    };
    // The tables are good up to the fault they test. The one with a frameTime of 0 has a sprite
    // "a" for its frame, so the frame lookup passes first; "ghost" fails because the sprite list
    // is empty; the last path goes back from 0.5 to 0.2.
    const Case cases[] = {
        {"{", "not valid JSON"},
        {R"({"sprites": []})", "missing \"pixelsPerUnit\""},
        {R"({"pixelsPerUnit": 0, "sprites": []})", "must be positive"},
        {R"({"pixelsPerUnit": 64, "sprites": [{"name": "a", "width": 1, "height": 1}]})",
         "sprite 'a': missing \"image\""},
        {R"({"pixelsPerUnit": 64, "sprites": [{"name": "a", "image": "a.svg", "width": 1,
             "height": 1, "pivot": [0.5]}]})",
         "\"pivot\" must hold 2 numbers"},
        {R"({"pixelsPerUnit": 64, "sprites": [], "animations": [
             {"name": "Idle", "frames": ["ghost"], "frameTime": 0.1}]})",
         "animation 'Idle': no sprite named 'ghost'"},
        {R"({"pixelsPerUnit": 64, "sprites": [{"name": "a", "image": "a.svg", "width": 1,
             "height": 1}], "animations": [{"name": "Idle", "frames": ["a"], "frameTime": 0}]})",
         "\"frameTime\" must be positive"},
        {R"({"pixelsPerUnit": 64, "sprites": [{"name": "a", "image": "a.svg", "width": 1,
             "height": 1}], "animations": [{"name": "Fly", "frames": ["a"], "frameTime": 0.1,
             "path": [[0, 1]]}]})",
         "a path key must be [time, x, y]"},
        {R"({"pixelsPerUnit": 64, "sprites": [{"name": "a", "image": "a.svg", "width": 1,
             "height": 1}], "animations": [{"name": "Fly", "frames": ["a"], "frameTime": 0.1,
             "path": [[0.5, 0, 0], [0.2, 1, 1]]}]})",
         "path times are normalised, 0 to 1, in order"},
        {R"({"pixelsPerUnit": 64, "sprites": [], "transitions": [{"to": "Nowhere"}]})",
         "no animation named 'Nowhere'"},
    };
    for (const Case& c : cases) {
        try {
            // The text is passed in directly, so no file has to exist at this path, but the path
            // must show up in the message.
            SpriteTableLoader::Parse(c.json, "sprites/bad/bad.sprites.json");
            // Reached only when nothing was thrown; without it an accepted table would go
            // unnoticed. An exception of another type is not caught here and fails the test too.
            ADD_FAILURE() << c.json << ": accepted";
        } catch (const SpriteTableError& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find("sprites/bad/bad.sprites.json: "), std::string::npos) << message;
            EXPECT_NE(message.find(c.expected), std::string::npos) << message;
        }
    }
    // A table that cannot be read gives the same error type as one with bad content, so a caller
    // needs one handler for both.
    EXPECT_THROW(SpriteTableLoader::Load(kData, "sprites/none.sprites.json"), SpriteTableError);
}

}  // namespace
}  // namespace engine
