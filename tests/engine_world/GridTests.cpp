/*
 * Checks the arithmetic between isometric cells and world points, then the tile storage built on
 * it. With the default grid, cell (x, y) has its bottom vertex at ((x - y) * 0.5, (x + y) * 0.25),
 * and the expected values follow from that. The grid tests go from cells to points and back, so
 * the two directions have to agree. The tilemap tests share a fixture with one empty map, which
 * they edit and then read back.
 */
#include <gtest/gtest.h>

#include <memory>

#include "WorldTestScene.h"
#include "engine/grid/IsometricGrid.h"
#include "engine/grid/Tilemap.h"

namespace engine {
namespace {

constexpr GridDiagonal kDiagonals[] = {GridDiagonal::NE, GridDiagonal::SE, GridDiagonal::SW,
                                       GridDiagonal::NW};

// The game's walk: standing point = reported centre + half a cell height;
// standing point + step vector must fall in the diagonal neighbour, whose
// standing point is the old one plus the step vector exactly.
TEST(IsometricGrid, StandingPointPlusStepLandsInTheDiagonalNeighbour) {
    testing::WorldTestScene world;
    for (const Vector3 origin :
         {Vector3{}, Vector3{0.5f, -0.25f, 0.0f}, Vector3{3.0f, 7.0f, 0.0f}}) {
        // A new map for each origin shows that the object's position shifts points and cells
        // alike. The origins and the cell steps are multiples of a quarter, which floats hold
        // exactly, so the equality checks need no tolerance.
        GameObject& object = world.Make("map", origin);
        auto& tilemap = object.AddComponent<Tilemap>();
        for (int x = -6; x <= 6; ++x) {
            for (int y = -6; y <= 6; ++y) {
                const Vector3Int cell{x, y};
                // The reported centre is the bottom vertex while the anchor is at its default, so
                // a quarter unit up is the middle of the cell, well clear of its edges.
                const Vector3 standing = tilemap.GetCellCenterWorld(cell) + Vector3{0.0f, 0.25f};
                ASSERT_EQ(tilemap.WorldToCell(standing), cell);
                for (const GridDiagonal diagonal : kDiagonals) {
                    const Vector2 step = tilemap.Grid().StepVector(diagonal);
                    const Vector3 probe = standing + Vector3(step);
                    const Vector3Int target = tilemap.WorldToCell(probe);
                    ASSERT_EQ(target, IsometricGrid::NeighbourCell(cell, diagonal));
                    const Vector3 next = tilemap.GetCellCenterWorld(target) + Vector3{0.0f, 0.25f};
                    ASSERT_EQ(next, probe);
                }
            }
        }
    }
}

TEST(IsometricGrid, WalkingExample) {
    testing::WorldTestScene world;
    auto& tilemap = world.Make("map").AddComponent<Tilemap>();
    // (2, 1.25) is the middle of cell (4, 0), whose bottom vertex is (2, 1). A step NE adds (0.5,
    // 0.25) and ends in the middle of cell (5, 0), so that cell's SW neighbour is the start again.
    const Vector3 standing{2.0f, 1.25f, 0.0f};
    const Vector3 probe = standing + Vector3(tilemap.Grid().StepVector(GridDiagonal::NE));
    EXPECT_EQ(probe, (Vector3{2.5f, 1.5f, 0.0f}));
    const Vector3Int cell = tilemap.WorldToCell(probe);
    EXPECT_EQ((tilemap.GetCellCenterWorld(cell) + Vector3{0.0f, 0.25f}), probe);
    EXPECT_EQ(tilemap.WorldToCell(standing), IsometricGrid::NeighbourCell(cell, GridDiagonal::SW));
}

TEST(IsometricGrid, CellGeometryAndAnchor) {
    IsometricGrid grid;
    EXPECT_EQ(grid.CellToLocal({1, 0}), (Vector3{0.5f, 0.25f, 0.0f}));
    EXPECT_EQ(grid.CellToLocal({0, 1}), (Vector3{-0.5f, 0.25f, 0.0f}));
    EXPECT_EQ(grid.CellMiddleLocal({0, 0}), (Vector3{0.0f, 0.25f, 0.0f}));
    // Points just inside each vertex of cell (0, 0).
    for (const Vector3 inside : {Vector3{0.0f, 0.01f}, Vector3{0.0f, 0.49f}, Vector3{-0.49f, 0.25f},
                                 Vector3{0.49f, 0.25f}}) {
        EXPECT_EQ(grid.LocalToCell(inside), (Vector3Int{0, 0})) << inside.x << "," << inside.y;
    }
    // (0, 0) is also the top vertex of cell (-1, -1), so a point just below it must round down on
    // both axes; truncating towards zero would give (0, 0).
    EXPECT_EQ(grid.LocalToCell({0.0f, -0.01f}), (Vector3Int{-1, -1}));
    grid.SetCellAnchor({0.5f, 0.5f});
    EXPECT_EQ(grid.CellToLocalAnchored({2, 1}), grid.CellMiddleLocal({2, 1}));
}

// world has to stay above tilemap: members are built in the order of declaration, and the
// reference is bound to a component made in that world. The tests tell the tiles apart by address.
class TilemapTest : public ::testing::Test {
protected:
    std::shared_ptr<const TileBase> Tile(const std::string& name) {
        return std::make_shared<const TileBase>(name, name + "Slot", nullptr);
    }

    testing::WorldTestScene world;
    Tilemap& tilemap = world.Make("map").AddComponent<Tilemap>();
    std::shared_ptr<const TileBase> floor = Tile("Floor");
    std::shared_ptr<const TileBase> wall = Tile("Wall");
    std::shared_ptr<const TileBase> otherFloor = Tile("Floor2");
};

TEST_F(TilemapTest, SetGetClear) {
    EXPECT_EQ(tilemap.GetTile({0, 0}), nullptr);
    tilemap.SetTile({0, 0}, floor);
    tilemap.SetTile({-3, 2}, wall);
    EXPECT_EQ(tilemap.GetTile({0, 0}), floor.get());
    EXPECT_TRUE(tilemap.HasTile({-3, 2}));
    EXPECT_FALSE(tilemap.HasTile({0, 1}));
    tilemap.SetTile({0, 0}, nullptr);
    EXPECT_FALSE(tilemap.HasTile({0, 0}));
    EXPECT_EQ(tilemap.TileCount(), 1u);
    tilemap.ClearAllTiles();
    EXPECT_EQ(tilemap.TileCount(), 0u);
    EXPECT_TRUE(tilemap.CellBounds().Empty());
}

TEST_F(TilemapTest, SwapReplacesEveryOccurrenceAndNothingElse) {
    for (int x = 0; x < 4; ++x) {
        tilemap.SetTile({x, 0}, floor);
        tilemap.SetTile({x, 1}, wall);
    }
    const uint64_t before = tilemap.Version();
    EXPECT_EQ(tilemap.SwapTile(floor.get(), otherFloor), 4);
    EXPECT_GT(tilemap.Version(), before);
    EXPECT_EQ(tilemap.CountTile(otherFloor.get()), 4);
    EXPECT_FALSE(tilemap.ContainsTile(floor.get()));
    EXPECT_EQ(tilemap.CountTile(wall.get()), 4);
    // A tile that does not occur changes nothing; nor does swapping a tile for itself.
    const uint64_t unchanged = tilemap.Version();
    EXPECT_EQ(tilemap.SwapTile(floor.get(), wall), 0);
    EXPECT_EQ(tilemap.SwapTile(wall.get(), wall), 0);
    EXPECT_EQ(tilemap.Version(), unchanged);
    // Swapping for nothing clears those cells.
    EXPECT_EQ(tilemap.SwapTile(wall.get(), nullptr), 4);
    EXPECT_EQ(tilemap.TileCount(), 4u);
}

TEST_F(TilemapTest, BoundsAndRowMajorIteration) {
    tilemap.SetTile({2, -1}, floor);
    tilemap.SetTile({-1, 3}, wall);
    tilemap.SetTile({0, -1}, wall);
    const BoundsInt bounds = tilemap.CellBounds();
    EXPECT_EQ(bounds.min, (Vector3Int{-1, -1, 0}));
    // x runs from -1 to 2 and y from -1 to 3, so 4 by 5 cells, one deep in z. The upper end is
    // exclusive: x = 3 is outside, while (2, 3) is inside although it has no tile.
    EXPECT_EQ(bounds.size, (Vector3Int{4, 5, 1}));
    EXPECT_TRUE(bounds.Contains({2, 3}));
    EXPECT_FALSE(bounds.Contains({3, 3}));
    std::vector<Vector3Int> order;
    tilemap.ForEachTile([&](Vector3Int cell, const TileBase&) { order.push_back(cell); });
    // Rows come in rising y and, within a row, rising x, whatever the order of the SetTile calls:
    // (2, -1) was set first and is visited second.
    EXPECT_EQ(order, (std::vector<Vector3Int>{{0, -1}, {2, -1}, {-1, 3}}));
}

TEST_F(TilemapTest, OriginFollowsTheObject) {
    tilemap.GetTransform().SetPosition({10.0f, 5.0f, 0.0f});
    EXPECT_EQ(tilemap.CellToWorld({0, 0}), (Vector3{10.0f, 5.0f, 0.0f}));
    // Less the origin the point is (0.5, 0.5), the middle of cell (1, 0); its z of 3 plays no
    // part.
    EXPECT_EQ(tilemap.WorldToCell({10.5f, 5.5f, 3.0f}), (Vector3Int{1, 0}));
    EXPECT_EQ(tilemap.GetCellCenterWorld({1, 1}).z, 0.0f);
}

}  // namespace
}  // namespace engine
