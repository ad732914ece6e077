/*
 * Creates the audio, camera, tilemap and input objects of a level and leaves pointers to their
 * main components in the shared parts, where later builders find them. The steps run in a fixed
 * order, because the tilemap step passes on the camera manager that the camera step has stored in
 * those parts. Tile positions and the shopper's place come from the map; settings, tiles and looks
 * come from the runtime. The list of themes needs only a runtime, so it can be had without a
 * builder.
 */
#include "scenes/level/LevelWorldBuilder.h"

#include <unordered_map>

#include "actors/Camera_/LevelCameraManager.h"
#include "app/Audio/AudioManager.h"
#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/grid/Tilemap.h"
#include "engine/grid/TilemapRenderer.h"
#include "engine/tiled/TiledTileFactory.h"
#include "level/InputDetection/InputDetectorManager.h"
#include "level/InputDetection/KeyboardInputDetector.h"
#include "level/InputDetection/SwipeInputDetector.h"
#include "level/Tilemaps/ThemeTileData.h"
#include "level/Tilemaps/ThemesConfig.h"
#include "level/Tilemaps/TilemapManager.h"
#include "progress/SavedData/PlayerPrefsWrapper.h"
#include "progress/SavedData/PrizesModelController.h"
#include "scenes/GameContent.h"
#include "scenes/GameRuntime.h"
#include "scenes/LevelMap.h"
#include "scenes/level/LevelComponents.h"
#include "scenes/level/kinds/ShopperKind.h"

namespace scenes {
namespace {

// The floor is drawn under everything; the other scenery layers and the
// figures are drawn in depth order among each other.
constexpr int kFloorOrder = 0;
// Shared by every visible scenery layer after the first, so the sorting order alone never puts one
// of them above another.
constexpr int kSceneryOrder = 1;

}  // namespace

void LevelWorldBuilder::Build() {
    BuildAudio();
    BuildCameras();
    BuildTilemaps();
    BuildInput();
}

void LevelWorldBuilder::BuildAudio() {
    engine::GameObject& object = scene_.CreateGameObject("Audio");
    parts_.audioManager = &object.AddComponent<S::Audio::AudioManager>();
    parts_.audioManager->SetSoundFactory(runtime_.Content().SoundTable(runtime_.Context().audio));
    // The wrapper lives only for this call. The stored volume is read once and handed to the
    // manager as its starting value.
    const S::SavedData::PlayerPrefsWrapper preferences(runtime_.Context().preferences);
    parts_.audioManager->SetPreferredVolume(preferences.Volume());
}

void LevelWorldBuilder::BuildCameras() {
    GameContent& content = runtime_.Content();
    engine::GameObject& cameraObject = scene_.CreateGameObject("Main Camera");
    parts_.mainCamera = &cameraObject.AddComponent<engine::Camera>();
    // The real camera and the virtual camera below get the same field of view and distance, so the
    // two agree from the start.
    parts_.mainCamera->SetFieldOfView(content.FieldOfView());
    parts_.mainCamera->SetDistance(content.CameraDistance());
    cameraObject.AddComponent<engine::CameraBrain>();

    engine::GameObject& virtualObject = scene_.CreateGameObject("Virtual Camera");
    // The virtual camera starts where the first shopper stands. Calling front() on an empty list
    // is undefined, so the map must hold at least one shopper placement before this runs.
    virtualObject.GetTransform().SetPosition(
        map_.Objects<LevelShopperPlacement>().front().position);
    parts_.virtualCamera = &virtualObject.AddComponent<engine::VirtualCamera>();
    parts_.virtualCamera->SetFieldOfView(content.FieldOfView());
    parts_.virtualCamera->PlanFieldOfView(content.FieldOfView());  // the player's view
    parts_.virtualCamera->SetDamping(content.Damping());
    parts_.virtualCamera->SetCameraDistance(content.CameraDistance());

    engine::GameObject& managerObject = scene_.CreateGameObject("Cameras");
    parts_.cameraManager = &managerObject.AddComponent<S::Camera_::LevelCameraManager>();
    parts_.cameraManager->mainCamera = parts_.mainCamera;
    parts_.cameraManager->virtualCamera = parts_.virtualCamera;
    // The background follows the interface theme of the run.
    parts_.cameraManager->uIThemeDataScriptableObject = runtime_.UITheme();
    parts_.mainCamera->SetBackgroundColor(runtime_.UITheme().Theme().BackgroundColor);
    // The prefab is a function that makes the camera on demand, so no secondary camera is in the
    // scene until it is run. It captures nothing, and can therefore be kept longer than this
    // builder lives.
    parts_.cameraManager->SetSecondaryCameraPrefab(
        engine::Prefab([](engine::Scene& s, engine::GameObject* parent) -> engine::GameObject& {
            engine::GameObject& camera = s.CreateGameObject("Secondary Camera", parent);
            camera.AddComponent<engine::Camera>();
            return camera;
        }));
}

void LevelWorldBuilder::BuildTilemaps() {
    engine::GameObject& grid = scene_.CreateGameObject("Grid");
    parts_.tilemapManager = &grid.AddComponent<S::Tilemaps::TilemapManager>();
    bool first = true;
    // The list holds indexes into the map's layers, in drawing order. A hidden layer is skipped
    // without clearing `first`: if the layers are hidden, visible, visible, the second one becomes
    // the floor with order 0 and the third gets order 1.
    for (const size_t index : map_.sceneryLayers) {
        if (map_.map.layers[index].visible) {
            AddTilemap(grid, index, true, first ? kFloorOrder : kSceneryOrder);
            first = false;
        }
    }
    // The walkable layer gets a tilemap but no renderer, so its cells exist without being drawn.
    // The order 0 passed here has no effect, since it is used only for drawn layers.
    parts_.walkable = &AddTilemap(grid, map_.walkableLayer, false, 0);
    parts_.tilemapManager->yellowBrickRoadTilemap = parts_.walkable;
    // Copies the pointer as it is now, so the cameras must have been built before the tilemaps.
    // Set any earlier, it would not be the manager of this level.
    parts_.tilemapManager->cameraManager = parts_.cameraManager;
    BuildThemes();
}

engine::Tilemap& LevelWorldBuilder::AddTilemap(engine::GameObject& grid, size_t layerIndex,
                                               bool drawn, int sortingOrder) {
    const engine::TiledLayer& layer = map_.map.layers[layerIndex];
    engine::GameObject& object = scene_.CreateGameObject(layer.name, &grid);
    auto& tilemap = object.AddComponent<engine::Tilemap>();
    // One table for each tileset, in the order of the map's tilesets, so that the position in this
    // list tells which tileset a table belongs to. The keys are tile ids local to that tileset,
    // not ids counted across the whole map.
    std::vector<std::unordered_map<int32_t, std::shared_ptr<const engine::TileBase>>> tiles;
    for (const engine::TiledMapTileset& tileset : map_.map.tilesets) {
        tiles.push_back(
            runtime_.Content().TilesOfMapTileset(tileset.tileset, map_.map.path).byLocalId);
    }
    const int unknown = engine::TiledTileFactory::FillTilemap(map_.map, layer, tiles, tilemap);
    // Tiles that belong to no tileset are counted and logged in one warning for the layer. They do
    // not stop the level from being built.
    if (unknown > 0) {
        engine::Log::Warning(map_.map.path + ": layer \"" + layer.name + "\" has " +
                             std::to_string(unknown) + " tiles of no tileset");
    }
    if (drawn) {
        object.AddComponent<engine::TilemapRenderer>().SetSortingOrder(sortingOrder);
    }
    return tilemap;
}

// Every look the player can choose, so that the tilemaps can be re-themed to it.
S::Tilemaps::ThemesConfig LevelWorldBuilder::EveryLook(GameRuntime& runtime) {
    GameContent& content = runtime.Content();
    S::Tilemaps::ThemesConfig themes;
    for (const LookConfig& look : content.Looks()) {
        // A new list for each look, so that slots missing in one are not counted again for the
        // next.
        std::vector<std::string> missing;
        // A look with missing slots is still added and only logged, so the themes keep the number
        // and order of the configured looks.
        themes.Themes.push_back(S::Tilemaps::ThemeTileData::FromTiles(
            look.prize, content.TilesOf(look.prize).byLocalId, missing));
        if (!missing.empty()) {
            engine::Log::Warning(look.tileset + ": " + std::to_string(missing.size()) +
                                 " slots have no tile");
        }
    }
    return themes;
}

void LevelWorldBuilder::BuildThemes() {
    // The themes go in before the selection, so the manager already holds every look when it is
    // told which prize is selected.
    parts_.tilemapManager->SetThemesConfig(EveryLook(runtime_));
    const S::SavedData::PrizesModelController prizes(runtime_.SavedData());
    parts_.tilemapManager->SetSelectedTheme(
        prizes.GetSelectedPrize(S::SavedData::PrizeTypeEnum::Supermarket));
}

void LevelWorldBuilder::BuildInput() {
    engine::GameObject& object = scene_.CreateGameObject("Input");
    // The height is read once, when the level is built, and becomes a fixed argument of the
    // detector.
    auto& swipe = object.AddComponent<S::InputDetection::SwipeInputDetector>(
        static_cast<float>(runtime_.Context().input.ScreenHeight()));
    // Both detectors get the runtime's handler, so a swipe and a key press arrive at the same
    // place.
    swipe.onInputDetected = runtime_.OnInputDetected();
    auto& keyboard = object.AddComponent<S::InputDetection::KeyboardInputDetector>();
    keyboard.onInputDetected = runtime_.OnInputDetected();
    parts_.inputManager = &object.AddComponent<S::InputDetection::InputDetectorManager>();
    parts_.inputManager->swipeInputDetector = &swipe;
    parts_.inputManager->keyboardInputDetector = &keyboard;
    // Both detectors are created whatever the setting says; this flag only tells the manager
    // whether the keyboard is to be used.
    parts_.inputManager->SetUseKeyboard(runtime_.Settings().keyboardInput);
}

}  // namespace scenes
