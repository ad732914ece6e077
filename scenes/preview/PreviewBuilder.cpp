#include "scenes/preview/PreviewBuilder.h"

#include "actors/Camera_/CameraManager.h"
#include "actors/Camera_/CameraTrack.h"
#include "actors/Camera_/CameraWaypoint.h"
#include "actors/MainMenu/MainMenuPreview.h"
#include "actors/MainMenu/PreviewItemManager.h"
#include "actors/MainMenu/PreviewNPCManager.h"
#include "actors/MainMenu/PreviewSpillagesManager.h"
#include "actors/MainMenu/PreviewSwingingAislesManager.h"
#include "actors/MainMenu/PreviewTilemapManager.h"
#include "actors/NPC/CharacterNPC.h"
#include "actors/NPC/CharacterNPCManager.h"
#include "actors/NPC/PreviewTrolleyManager.h"
#include "engine/animation/Animator.h"
#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Scene.h"
#include "engine/render/AheadPictures.h"
#include "engine/render/SpriteRenderer.h"
#include "level/Items/SpawnItemPlaceholder.h"
#include "scenes/GameContent.h"
#include "scenes/GameRuntime.h"
#include "scenes/level/LevelParts.h"
#include "scenes/level/LevelTemplates.h"
#include "scenes/level/LevelWorldBuilder.h"
#include "scenes/level/kinds/ItemsKind.h"
#include "scenes/level/kinds/SpillagesKind.h"
#include "scenes/level/kinds/SwingingAislesKind.h"
#include "scenes/preview/PreviewMap.h"
#include "ui/Menus/ItemPackPrizesMenu.h"
#include "ui/Theme/UIThemeDataScriptableObject.h"

namespace scenes {
namespace {

namespace S = Assets::Scripts;
namespace MM = Assets::Scripts::MainMenu;
namespace M = Assets::Scripts::Menus;

constexpr int kFloorOrder = 0;
constexpr int kSceneryOrder = 1;

// Every prize of a set is kept rasterised at the zooms it is shown at, so
// that paging through the prizes never waits for pictures: the supermarket's
// look and the carts are seen on the running tour, the people and the
// shopper under the paused camera, the items under the item pack's view. A
// set named only for the paused camera's view is made once the camera is
// there, not at every step its hidden figures take on the tour.
void KeepAhead(engine::GameObject& set, std::vector<float> fieldsOfView) {
    set.AddComponent<engine::AheadPictures>().fieldsOfView = std::move(fieldsOfView);
}

// People watched under the paused camera stop and turn while a page shows
// them: whatever they turn to next is at hand too.
void KeepWatchedAhead(engine::GameObject& set) {
    auto& ahead = set.AddComponent<engine::AheadPictures>();
    ahead.fieldsOfView = {MM::MainMenuPreview::pausePreviewZoom};
    ahead.everyStateOfShown = true;
}

// The player's shopper as a figure: the character's sprites, no collider, no
// sound, and one trolley per cart design on a place of its own.
engine::Prefab CharacterFigure(GameRuntime& runtime, const std::string& sprites,
                               const std::vector<float>& tourViews) {
    const engine::SpriteTable* table = &runtime.Content().SpriteTableAt(sprites);
    const S::Prizes::PrizePrefabConfig trolleys = LevelTemplates(runtime).Trolleys();
    auto* savedData = &runtime.SavedData();
    return engine::Prefab(
        [=](engine::Scene& scene, engine::GameObject* parent) -> engine::GameObject& {
            engine::GameObject& object = scene.CreateGameObject("Character NPC", parent);
            engine::Animator& animator = LevelTemplates::AddAnimatedSprite(object, *table);
            engine::GameObject& place = scene.CreateGameObject("Trolley Place", &object);
            // Carts are paged on the running tour, whoever pushes them.
            KeepAhead(place, tourViews);
            auto& trolleyManager = object.AddComponent<S::NPC::PreviewTrolleyManager>();
            trolleyManager.trolleyPlaceholder = &place;
            trolleyManager.config = trolleys;
            trolleyManager.savedDataScriptableObject = *savedData;
            auto& figure = object.AddComponent<S::NPC::CharacterNPC>();
            figure.animator = &animator;
            figure.follow = &object;
            figure.spriteRenderer = object.GetComponent<engine::SpriteRenderer>();
            figure.previewTrolleyManager = trolleyManager;
            return object;
        });
}

}  // namespace

PreviewParts PreviewBuilder::Build() {
    BuildCameras();
    BuildHazards();
    BuildTilemaps();
    BuildPeople();
    BuildTour();
    return parts_;
}

std::vector<float> PreviewBuilder::TourViews() const {
    std::vector<float> views;
    for (const LevelCameraTrackPlacement& track : map_.tour) {
        views.push_back(static_cast<float>(track.zoom));
    }
    return views;
}

void PreviewBuilder::BuildCameras() {
    GameContent& content = runtime_.Content();
    engine::GameObject& cameraObject = scene_.CreateGameObject("Preview Camera");
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    camera.SetFieldOfView(content.FieldOfView());
    camera.SetDistance(content.CameraDistance());
    camera.SetBackgroundColor(runtime_.UITheme().Theme().BackgroundColor);
    cameraObject.AddComponent<engine::CameraBrain>();
    engine::GameObject& virtualObject = scene_.CreateGameObject("Preview Virtual Camera");
    if (!map_.tour.empty()) {
        virtualObject.GetTransform().SetPosition(map_.tour.front().start);
    }
    auto& virtualCamera = virtualObject.AddComponent<engine::VirtualCamera>();
    virtualCamera.SetFieldOfView(content.FieldOfView());
    virtualCamera.SetDamping(content.Damping());
    virtualCamera.SetCameraDistance(content.CameraDistance());
    engine::GameObject& managerObject = scene_.CreateGameObject("Preview Cameras");
    parts_.cameraManager = &managerObject.AddComponent<S::Camera_::CameraManager>();
    parts_.cameraManager->mainCamera = camera;
    parts_.cameraManager->virtualCamera = virtualCamera;
    parts_.cameraManager->uIThemeDataScriptableObject = runtime_.UITheme();
}

// The dressers of the aisles and puddles come first: the tilemap dresser
// points at them.
void PreviewBuilder::BuildHazards() {
    const LevelMap& level = map_.level;
    engine::GameObject& spillageObject = scene_.CreateGameObject("Preview Spillages");
    KeepAhead(spillageObject, TourViews());
    spillages_ = &spillageObject.AddComponent<MM::PreviewSpillagesManager>();
    spillages_->savedDataScriptableObject = runtime_.SavedData();
    spillages_->config = SpillageTemplates(runtime_);
    AddSpillagePlaceholders(scene_, spillageObject, level.Objects<LevelSpillagePlacement>());
    engine::GameObject& aisleObject = scene_.CreateGameObject("Preview Swinging Aisles");
    KeepAhead(aisleObject, TourViews());
    aisles_ = &aisleObject.AddComponent<MM::PreviewSwingingAislesManager>();
    aisles_->savedDataScriptableObject = runtime_.SavedData();
    aisles_->config = AisleTemplates(runtime_);
    AddAislePlaceholders(scene_, aisleObject, level.Objects<LevelSwingingAislePlacement>());
    engine::GameObject& itemObject = scene_.CreateGameObject("Preview Items");
    KeepAhead(itemObject, {static_cast<float>(M::ItemPackPrizesMenu::defaultViewPrizeZoom)});
    parts_.itemManager = &itemObject.AddComponent<MM::PreviewItemManager>();
    parts_.itemManager->savedDataScriptableObject = runtime_.SavedData();
    parts_.itemManager->itemFactory = LevelTemplates(runtime_).Items();
    const auto& items = level.Objects<LevelItemPlacement>();
    for (size_t i = 0; i < items.size(); ++i) {
        engine::GameObject& placeholder =
            scene_.CreateGameObject("Item Placeholder " + std::to_string(i + 1), &itemObject);
        placeholder.GetTransform().SetPosition(items[i].position);
        placeholder.AddComponent<S::Items::SpawnItemPlaceholder>(items[i].itemId);
    }
}

void PreviewBuilder::BuildTilemaps() {
    engine::GameObject& grid = scene_.CreateGameObject("Preview Grid");
    KeepAhead(grid, TourViews());
    LevelParts unused;
    LevelWorldBuilder world(runtime_, map_.level, scene_, unused);
    auto& manager = grid.AddComponent<MM::PreviewTilemapManager>();
    bool first = true;
    for (const size_t index : map_.level.sceneryLayers) {
        if (map_.level.map.layers[index].visible) {
            engine::Tilemap& tilemap =
                world.AddTilemap(grid, index, true, first ? kFloorOrder : kSceneryOrder);
            manager.tilemapsWithThemes.emplace_back(&tilemap);
            first = false;
        }
    }
    manager.cameraManager = *parts_.cameraManager;
    manager.themesConfig = LevelWorldBuilder::EveryLook(runtime_);
    manager.previewSwingingAislesManager = *aisles_;
    manager.previewSpillagesManager = *spillages_;
    manager.savedDataScriptableObject = runtime_.SavedData();
    parts_.tilemapManager = &manager;
}

S::NPC::CharacterNPCManager& PreviewBuilder::BuildShoppers(
    const char* name, const std::vector<LevelNPCPlacement>& placements, bool hideOnPause) {
    engine::GameObject& object = scene_.CreateGameObject(name);
    // Shoppers are paged under the paused camera; the tour's own are hidden then.
    if (!hideOnPause) {
        KeepWatchedAhead(object);
    }
    auto& manager = object.AddComponent<S::NPC::CharacterNPCManager>();
    manager.savedDataScriptableObject = runtime_.SavedData();
    manager.hideNPCOnPause = hideOnPause;
    for (const CharacterTemplateConfig& character : runtime_.Content().Characters()) {
        manager.config.Prefabs.push_back(
            {character.prize, CharacterFigure(runtime_, character.sprites, TourViews())});
    }
    for (size_t i = 0; i < placements.size(); ++i) {
        AddNPCPlaceholder(scene_, object, placements[i], i);
    }
    return manager;
}

void PreviewBuilder::BuildPeople() {
    const auto people = [&](const char* name, const std::vector<LevelNPCPlacement>& placements) {
        engine::GameObject& object = scene_.CreateGameObject(name);
        KeepWatchedAhead(object);
        auto& manager = object.AddComponent<MM::PreviewNPCManager>();
        manager.savedDataScriptableObject = runtime_.SavedData();
        manager.config = NPCTemplates(runtime_);
        for (size_t i = 0; i < placements.size(); ++i) {
            AddNPCPlaceholder(scene_, object, placements[i], i);
        }
        return &manager;
    };
    parts_.npcManager = people("Preview NPCs", map_.level.Objects<LevelNPCPlacement>());
    parts_.staticNPCManager = people("Preview Static NPCs", map_.staticNPCs);
    parts_.characterNPCManager = &BuildShoppers("Preview Shoppers", map_.shoppers, false);
    // The shoppers of the third and fourth tracks hide while the tour is paused,
    // so that a prize menu shows one shopper only.
    S::NPC::CharacterNPCManager& third =
        BuildShoppers("Third Track Shoppers", map_.thirdTrackShoppers, true);
    third.playNPCOnAwake = false;
    S::NPC::CharacterNPCManager& fourth =
        BuildShoppers("Fourth Track Shoppers", map_.fourthTrackShoppers, true);
    fourth.playNPCOnAwake = false;
    parts_.remainingCharacterNPCManagers = {&third, &fourth};
    engine::GameObject& view = scene_.CreateGameObject("Item Pack View");
    view.GetTransform().SetPosition(map_.itemView);
    parts_.itemView = &view;
}

void PreviewBuilder::BuildTour() {
    engine::GameObject& tracks = scene_.CreateGameObject("Preview Camera Tracks");
    for (size_t i = 0; i < map_.tour.size(); ++i) {
        const LevelCameraTrackPlacement& placement = map_.tour[i];
        engine::GameObject& object =
            scene_.CreateGameObject("Camera Track " + std::to_string(i + 1), &tracks);
        auto& track = object.AddComponent<S::Camera_::CameraTrack>();
        parts_.tracks.push_back(&track);
        track.SetZoom(placement.zoom);
        parts_.cameraManager->VirtualCamera()->PlanFieldOfView(static_cast<float>(placement.zoom));
        track.SetDelayAfterCameraTrack(placement.delay);
        for (const engine::Vector3& point : {placement.start, placement.end}) {
            engine::GameObject& waypoint = scene_.CreateGameObject("Waypoint", &object);
            waypoint.GetTransform().SetPosition(point);
            waypoint.AddComponent<S::Camera_::CameraWaypoint>();
        }
    }
    if (tour_ == Tour::Still) {
        return;
    }
    engine::GameObject& object = scene_.CreateGameObject("Main Menu Preview");
    auto& preview = object.AddComponent<MM::MainMenuPreview>();
    preview.cameraManager = *parts_.cameraManager;
    preview.mainMenuPreviewCameraTracks = tracks;
    preview.thirdCameraTrackCharacterNPCManager = parts_.remainingCharacterNPCManagers[0];
    preview.fourthCameraTrackCharacterNPCManager = parts_.remainingCharacterNPCManagers[1];
    parts_.mainMenuPreview = &preview;
    // A prize menu stops the tour and cuts to a close-up of the figure, or
    // of the item pack: whatever that close-up shows is made ahead too, or
    // the menu's first pages would draw the shop from stand-ins.
    engine::VirtualCamera& camera = *parts_.cameraManager->VirtualCamera();
    camera.PlanFieldOfView(MM::MainMenuPreview::pausePreviewZoom);
    camera.PlanFieldOfView(static_cast<float>(M::ItemPackPrizesMenu::defaultViewPrizeZoom));
}

}  // namespace scenes
