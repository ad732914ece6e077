#pragma once

#include <vector>

namespace engine {
class GameObject;
class Scene;
}  // namespace engine
namespace Assets::Scripts {
namespace Camera_ {
class CameraManager;
class CameraTrack;
}  // namespace Camera_
namespace MainMenu {
class MainMenuPreview;
class PreviewItemManager;
class PreviewNPCManager;
class PreviewSpillagesManager;
class PreviewSwingingAislesManager;
class PreviewTilemapManager;
}  // namespace MainMenu
namespace NPC {
class CharacterNPCManager;
}
}  // namespace Assets::Scripts

namespace scenes {

class GameRuntime;
struct LevelNPCPlacement;
struct PreviewMap;

// What the main menu's prize menus point at in the preview.
struct PreviewParts {
    Assets::Scripts::Camera_::CameraManager* cameraManager = nullptr;
    Assets::Scripts::MainMenu::MainMenuPreview* mainMenuPreview = nullptr;  // none: no tour
    std::vector<Assets::Scripts::Camera_::CameraTrack*> tracks;
    engine::GameObject* itemView = nullptr;
    Assets::Scripts::MainMenu::PreviewItemManager* itemManager = nullptr;
    Assets::Scripts::MainMenu::PreviewTilemapManager* tilemapManager = nullptr;
    Assets::Scripts::NPC::CharacterNPCManager* characterNPCManager = nullptr;
    std::vector<Assets::Scripts::NPC::CharacterNPCManager*> remainingCharacterNPCManagers;
    Assets::Scripts::MainMenu::PreviewNPCManager* npcManager = nullptr;
    Assets::Scripts::MainMenu::PreviewNPCManager* staticNPCManager = nullptr;
};

// The live supermarket behind the main menu, built from its map: the camera
// rig and its tour, the tilemaps in every look, and one dresser per kind of
// prize, each holding every prize of its kind; every actor in preview mode.
class PreviewBuilder {
public:
    // With its tour the camera rides the tracks for ever (the main menu);
    // without, the tracks are only there to be ridden (the end scene).
    enum class Tour { Ride, Still };

    PreviewBuilder(GameRuntime& runtime, const PreviewMap& map, engine::Scene& scene,
                   Tour tour = Tour::Ride)
        : runtime_(runtime), map_(map), scene_(scene), tour_(tour) {}

    PreviewParts Build();

private:
    void BuildCameras();
    // The fields of view of the camera tour.
    std::vector<float> TourViews() const;
    void BuildTilemaps();
    void BuildHazards();
    void BuildPeople();
    Assets::Scripts::NPC::CharacterNPCManager& BuildShoppers(
        const char* name, const std::vector<LevelNPCPlacement>& placements, bool hideOnPause);
    void BuildTour();

    GameRuntime& runtime_;
    const PreviewMap& map_;
    engine::Scene& scene_;
    Tour tour_;
    PreviewParts parts_;
    Assets::Scripts::MainMenu::PreviewSpillagesManager* spillages_ = nullptr;
    Assets::Scripts::MainMenu::PreviewSwingingAislesManager* aisles_ = nullptr;
};

}  // namespace scenes
