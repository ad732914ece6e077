/*
 * Checks how a grid's tiles are changed from one look to another and how the camera's background
 * follows the theme, then how tiles find their slots and how points snap to cells. Theming::Build
 * assembles a scene with a camera, a manager and child tilemaps painted in the Vuziz look, hands
 * it to the frame loop and runs one frame, after which the theme has been applied. The cases then
 * compare tiles by pointer, so they rely on the looks kept in the fixture sharing their tiles with
 * the configuration. The last two cases do without the fixture.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "actors/Camera_/CameraManager.h"
#include "engine/camera/Camera.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Context.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/grid/Tilemap.h"
#include "engine/headless/HeadlessDriver.h"
#include "level/Character/Character.h"
#include "level/Tilemaps/TilemapManager.h"
#include "ui/Theme/UIThemeDataScriptableObject.h"

using Assets::Scripts::Character::Character;
using Assets::Scripts::SavedData::PrizeId;
using Assets::Scripts::Tilemaps::ThemesConfig;
using Assets::Scripts::Tilemaps::ThemeTileData;
using Assets::Scripts::Tilemaps::TilemapManager;
using TilePtr = std::shared_ptr<const engine::TileBase>;

namespace {

// Makes a complete look with a new tile for every slot, named after both theme and slot. Two calls
// give different tile objects even for the same id, so code that compares pointers must keep the
// look it configured and not make another.
ThemeTileData Look(PrizeId id) {
    std::unordered_map<int32_t, TilePtr> tiles;
    for (size_t slot = 0; slot < ThemeTileData::kSlotCount; ++slot) {
        const std::string name(ThemeTileData::SlotNames[slot]);
        tiles[static_cast<int32_t>(slot)] =
            std::make_shared<engine::TileBase>(std::string(ToString(id)) + name, name, nullptr);
    }
    std::vector<std::string> missing;
    ThemeTileData look = ThemeTileData::FromTiles(id, tiles, missing);
    // Every slot name was supplied above, so a reported gap means that FromTiles did not match a
    // name to its slot, and the calling case fails.
    EXPECT_TRUE(missing.empty());
    return look;
}

const engine::Color kThemeBackground{0.1f, 0.2f, 0.3f, 1.0f};

// Every look has the same background here, so that only the holder's theme can set it.
Assets::Scripts::Theme::UIThemeFactory Themes() {
    std::vector<Assets::Scripts::Theme::UITheme> themes;
    // Zerovu gets a UI theme here but no tile look in Build, which is what the case about a
    // missing look depends on.
    for (PrizeId id :
         {PrizeId::VuzizSupermarket, PrizeId::ZerovuSupermarket, PrizeId::VazadoSupermarket}) {
        themes.push_back({id, kThemeBackground, engine::Color::White()});
    }
    return Assets::Scripts::Theme::UIThemeFactory(themes);
}

class Theming : public ::testing::Test {
protected:
    // Two child tilemaps in the authored look (plus a tile of no slot), and a
    // child without a tilemap; themes for Vuziz and Vazado only.
    void Build(PrizeId selected, std::optional<PrizeId> namedLook = std::nullopt) {
        auto owned = std::make_unique<engine::Scene>(context, "Theming");
        engine::GameObject& cameraObject = owned->CreateGameObject("Camera");
        camera = &cameraObject.AddComponent<engine::Camera>();
        auto& virtualCamera = cameraObject.AddComponent<engine::VirtualCamera>();
        auto& cameraManager = cameraObject.AddComponent<Assets::Scripts::Camera_::CameraManager>();
        cameraManager.mainCamera = camera;
        cameraManager.virtualCamera = &virtualCamera;
        cameraManager.uIThemeDataScriptableObject = uiTheme;
        // The selection has to be made before the frame at the end of Build, which is when the
        // cases expect the theme to be in place.
        uiTheme.SetTheme(selected);

        engine::GameObject& grid = owned->CreateGameObject("Grid");
        manager = &grid.AddComponent<TilemapManager>();
        manager->cameraManager = &cameraManager;
        ThemesConfig config;
        config.Themes = {Look(PrizeId::VuzizSupermarket), Look(PrizeId::VazadoSupermarket)};
        // Copied before the configuration is moved away below. The copies share the tile pointers,
        // so the cases can look for these very tiles on the tilemaps.
        vuziz = config.Themes[0];
        vazado = config.Themes[1];
        manager->SetThemesConfig(std::move(config));
        manager->uIThemeDataScriptableObject = uiTheme;
        // Without a named look the manager is left to follow the UI theme's selection.
        if (namedLook) {
            manager->SetSelectedTheme(*namedLook);
        }
        for (const char* name : {"Floor", "Walls"}) {
            auto& tilemap = owned->CreateGameObject(name, &grid).AddComponent<engine::Tilemap>();
            tilemaps.push_back(&tilemap);
        }
        manager->yellowBrickRoadTilemap = tilemaps[0];
        owned->CreateGameObject("Not a tilemap", &grid);
        const size_t floor = ThemeTileData::SlotIndex("Floor");
        const size_t wall = ThemeTileData::SlotIndex("WallSE");
        for (int x = 0; x < 3; ++x) {
            // Three floor tiles go on the first tilemap and three wall tiles on the second, which
            // is where the counts of 3 in the cases come from.
            tilemaps[0]->SetTile({x, 0}, vuziz.Tiles[floor]);
            tilemaps[1]->SetTile({x, 1}, vuziz.Tiles[wall]);
        }
        // Placed away from the three wall cells, so it replaces none of them and the wall count
        // stays 3.
        tilemaps[1]->SetTile({5, 5}, stray);
        // The loop takes over the scene and owned is empty afterwards, so all wiring has to be
        // finished by this line.
        loop.SetScene(std::move(owned));
        driver.RunFrames(1);
    }

    // The order of these three matters: the loop is constructed from the context and the driver
    // from the loop, and they are destroyed in reverse.
    engine::Context context;
    engine::FrameLoop loop{context};
    engine::HeadlessDriver driver{loop};
    Assets::Scripts::Theme::UIThemeDataScriptableObject uiTheme{Themes()};
    // This and the two members below are filled by Build and point into the scene held by the
    // loop. Before Build the pointers are null and the vector is empty, so a case calls Build
    // first, and only once, since the tilemaps are appended.
    engine::Camera* camera = nullptr;
    TilemapManager* manager = nullptr;
    std::vector<engine::Tilemap*> tilemaps;
    ThemeTileData vuziz;
    ThemeTileData vazado;
    TilePtr stray = std::make_shared<engine::TileBase>("Stray", "", nullptr);
};

}  // namespace

TEST_F(Theming, TheAuthoredLookOnlySetsTheBackground) {
    Build(PrizeId::VuzizSupermarket);
    EXPECT_EQ(camera->BackgroundColor(), kThemeBackground);
    // The selected look is the one already painted, so the same three tile objects must still be
    // there.
    EXPECT_EQ(tilemaps[0]->CountTile(vuziz.Tiles[ThemeTileData::SlotIndex("Floor")].get()), 3);
    EXPECT_EQ(manager->CurrentTheme(), PrizeId::VuzizSupermarket);
}

TEST_F(Theming, AnotherLookSwapsEverySlotOnEveryChildTilemap) {
    Build(PrizeId::VazadoSupermarket);
    const size_t floor = ThemeTileData::SlotIndex("Floor");
    const size_t wall = ThemeTileData::SlotIndex("WallSE");
    EXPECT_EQ(tilemaps[0]->CountTile(vazado.Tiles[floor].get()), 3);
    // A swap that skipped a cell would leave a Vuziz tile behind and make this more than 0.
    EXPECT_EQ(tilemaps[0]->CountTile(vuziz.Tiles[floor].get()), 0);
    EXPECT_EQ(tilemaps[1]->CountTile(vazado.Tiles[wall].get()), 3);
    EXPECT_EQ(tilemaps[1]->GetTile({5, 5}), stray.get()) << "a tile of no slot stays";
    EXPECT_EQ(camera->BackgroundColor(), kThemeBackground);
    EXPECT_EQ(manager->CurrentTheme(), PrizeId::VazadoSupermarket);
}

TEST_F(Theming, ALookNamedByTheBuilderWinsOverTheUIThemesLook) {
    Build(PrizeId::VuzizSupermarket, PrizeId::VazadoSupermarket);
    EXPECT_EQ(manager->CurrentTheme(), PrizeId::VazadoSupermarket);
    // The UI theme alone would have left the painted floor as it was, so these tiles show that the
    // named look was really applied.
    EXPECT_EQ(tilemaps[0]->CountTile(vazado.Tiles[ThemeTileData::SlotIndex("Floor")].get()), 3);
}

TEST_F(Theming, ALookMissingFromTheConfigurationStopsTheRetheming) {
    // Set up before Build, because the message is logged while Build runs.
    engine::LogCapture log;
    Build(PrizeId::ZerovuSupermarket);
    EXPECT_TRUE(log.Contains("ZerovuSupermarket"));
    EXPECT_EQ(tilemaps[0]->CountTile(vuziz.Tiles[ThemeTileData::SlotIndex("Floor")].get()), 3);
    // The failed change leaves the current theme at the painted look, in step with the tiles still
    // on the map.
    EXPECT_EQ(manager->CurrentTheme(), PrizeId::VuzizSupermarket);
}

TEST(ThemeTiles, SlotsComeFromTheTilesSlotNames) {
    std::unordered_map<int32_t, TilePtr> tiles;
    // The keys 7 and 3 are arbitrary: the tile's slot name decides where it goes, and a name that
    // matches no slot fills nothing.
    tiles[7] = std::make_shared<engine::TileBase>("a", "Floor", nullptr);
    tiles[3] = std::make_shared<engine::TileBase>("b", "NotASlot", nullptr);
    std::vector<std::string> missing;
    const ThemeTileData look = ThemeTileData::FromTiles(PrizeId::ZerovuSupermarket, tiles, missing);
    EXPECT_EQ(look.Tiles[ThemeTileData::SlotIndex("Floor")], tiles[7]);
    // Only Floor was filled, so every other slot is reported as missing; the unknown name adds no
    // entry of its own.
    EXPECT_EQ(missing.size(), ThemeTileData::kSlotCount - 1);
    // Pins the position of this slot, so adding or moving a slot name ahead of it shows up here.
    EXPECT_EQ(ThemeTileData::SlotIndex("WallWindowSW"), 38u);
}

TEST(GridGeometry, AStepNorthEastLandsOnTheMiddleOfTheDiagonalNeighbour) {
    engine::Context context;
    engine::Scene scene(context, "Grid");
    auto& tilemap = scene.CreateGameObject("Walkable").AddComponent<engine::Tilemap>();
    const engine::Vector3 standing{2.0f, 1.25f, 0.0f};
    const engine::Vector3 probe = standing + engine::Vector3(Character::NorthEast);
    // The step is half a unit in x and a quarter in y: 2.0 + 0.5 and 1.25 + 0.25.
    EXPECT_EQ(probe, (engine::Vector3{2.5f, 1.5f, 0.0f}));
    // The probe is already the middle of its cell, so snapping must leave it unchanged. The next
    // check starts off centre with z at 3 and must reach the same point with z back at 0.
    EXPECT_EQ(Character::StandingPointOfCell(tilemap, probe), (engine::Vector3{2.5f, 1.5f, 0.0f}));
    EXPECT_EQ(Character::StandingPointOfCell(tilemap, {2.6f, 1.45f, 3.0f}),
              (engine::Vector3{2.5f, 1.5f, 0.0f}))
        << "snapping a point inside the cell";
    // For the value 9 the step is the zero vector, yet the reverse is NW, so a zero step does not
    // mean that the reverse is empty as well.
    EXPECT_EQ(Character::StepVector(static_cast<Character::InputDirection>(9)), engine::Vector2{});
    EXPECT_EQ(Character::ReverseDirection(static_cast<Character::InputDirection>(9)),
              Character::InputDirection::NW);
}
