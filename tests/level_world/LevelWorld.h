#pragma once

#include <memory>
#include <string>
#include <vector>

#include "actors/Camera_/LevelCameraManager.h"
#include "app/Audio/AudioManager.h"
#include "app/Audio/SoundDataFactory.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/camera/Camera.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Context.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/grid/Tilemap.h"
#include "engine/headless/HeadlessDriver.h"
#include "level/Character/Character.h"
#include "level/Character/CharacterManager.h"
#include "level/Checkouts/Till.h"
#include "level/Checkouts/TillsManager.h"
#include "level/GameState/BaseState.h"
#include "level/GameState/GameStateMachine.h"
#include "level/InputDetection/InputDetectedEvent.h"
#include "level/InputDetection/InputDetectorManager.h"
#include "level/InputDetection/KeyboardInputDetector.h"
#include "level/InputDetection/SwipeInputDetector.h"
#include "level/Items/ItemImageHolder.h"
#include "level/Items/ItemManager.h"
#include "level/Items/ItemsManagerUI.h"
#include "level/Tilemaps/TilemapManager.h"
#include "progress/SavedData/SavedDataScriptableObject.h"
#include "ui/Theme/UIThemeDataScriptableObject.h"

namespace levelworld {

using Assets::Scripts::InputDetection::InputDirection;

// A grid cell (x goes NE, y goes NW).
struct Cell {
    int x = 0;
    int y = 0;
};

// The middle of a cell's diamond: where the shopper stands on it.
engine::Vector3 StandingPoint(Cell cell);

// A state that only records that it was entered.
class RecordingState : public Assets::Scripts::GameState::BaseState {
public:
    explicit RecordingState(Assets::Scripts::GameState::GameStateEnum id) : BaseState(id) {}
    void OnStateEntered() override { ++entries; }
    int entries = 0;
};

// What a small level needs, built in code: a walkable tilemap of
// `width` x `height` cells, a shopper at `start`, items, tills and a camera,
// with the real sound table of the tests and the silent audio back end.
struct LevelWorldOptions {
    int width = 5;
    int height = 5;
    Cell start{0, 0};
    std::vector<Cell> items;
    std::vector<Cell> tills;  // the first one opens at the start
    int crashClips = 3;
    bool useKeyboard = true;
};

class LevelWorld {
public:
    explicit LevelWorld(LevelWorldOptions options = {});

    // Builds the scene (before activation, extra objects can still be added).
    void Build();
    // Hands the scene to the frame loop; it is activated and its first frame runs.
    void Start();
    void Frames(int count);
    // Runs frames until the shopper stands still again (at most `maxFrames`).
    bool RunUntilStill(int maxFrames = 600);
    // A swipe of one finger over a few frames, in screen pixels.
    void Swipe(InputDirection direction);
    // A tag-only obstacle (another person "N", a spillage "S", a swinging aisle "SA").
    engine::GameObject& AddTaggedCollider(const std::string& tag, Cell cell);

    Assets::Scripts::Character::Character& Shopper() const;
    engine::SilentAudioBackend& Audio() const { return *context.audio.SilentModel(); }
    int CrashCount() const;
    int PlayCount(const std::string& fileName) const { return Audio().PlayCount(fileName); }

    LevelWorldOptions options;
    engine::Context context;
    engine::FrameLoop loop;
    engine::HeadlessDriver driver;
    Assets::Scripts::InputDetection::InputDetectedEvent inputEvent;
    Assets::Scripts::SavedData::SavedDataScriptableObject savedData;
    Assets::Scripts::Theme::UIThemeDataScriptableObject uiTheme;
    engine::Scene* scene = nullptr;

    Assets::Scripts::Audio::AudioManager* audioManager = nullptr;
    engine::Tilemap* walkable = nullptr;
    Assets::Scripts::Tilemaps::TilemapManager* tilemapManager = nullptr;
    Assets::Scripts::Camera_::LevelCameraManager* cameraManager = nullptr;
    engine::Camera* mainCamera = nullptr;
    engine::VirtualCamera* virtualCamera = nullptr;
    Assets::Scripts::Character::CharacterManager* characterManager = nullptr;
    Assets::Scripts::Items::ItemManager* itemManager = nullptr;
    Assets::Scripts::Items::ItemsManagerUI* itemsManagerUI = nullptr;
    std::vector<Assets::Scripts::Items::ItemImageHolder*> slots;
    Assets::Scripts::Checkouts::TillsManager* tillsManager = nullptr;
    std::vector<Assets::Scripts::Checkouts::Till*> tills;
    Assets::Scripts::GameState::GameStateMachine* gameStateMachine = nullptr;
    RecordingState* winState = nullptr;
    Assets::Scripts::InputDetection::InputDetectorManager* inputManager = nullptr;
    std::shared_ptr<const engine::TileBase> pathTile;

private:
    void BuildAudio();
    void BuildTilemaps();
    void BuildCamera();
    void BuildItems();
    void BuildTills();
    void BuildShopper();
    void BuildInput();
    engine::Prefab ShopperPrefab();
    engine::Prefab TrolleyPrefab();

    std::unique_ptr<engine::Scene> pending_;
    engine::GameObject* root_ = nullptr;
};

}  // namespace levelworld
