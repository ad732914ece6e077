#pragma once

#include <vector>

namespace engine {
class Camera;
class GameObject;
class Image;
class Scene;
class Text;
class Tilemap;
class VirtualCamera;
}  // namespace engine

namespace Assets::Scripts {
namespace Audio {
class AudioManager;
}
namespace Camera_ {
class LevelCameraManager;
}
namespace Character {
class CharacterManager;
}
namespace Checkouts {
class Till;
class TillsManager;
}  // namespace Checkouts
namespace GameModes {
class GameModeManager;
}
namespace GameState {
class GameStateMachine;
class LevelSceneData;
}  // namespace GameState
namespace InputDetection {
class InputDetectorManager;
}
namespace Items {
class ItemManager;
class ItemsManagerUI;
}  // namespace Items
namespace Level {
class CinematicBlackBars;
class GameControlsUI;
class LevelIntro;
class QuitLevelButton;
}  // namespace Level
namespace LevelCompleteTasks {
class LevelCompleteTasksManager;
}
namespace Menus {
class InGameMenusManager;
}
namespace Phone {
class Phone;
class PhoneMessagesController;
}  // namespace Phone
namespace NPC {
class NPCManager;
}
namespace Spillages {
class SpillagesManager;
}
namespace SwingingAisles {
class SwingingAislesManager;
}
namespace Thieves {
class ThiefManager;
}
namespace ScoreObserver {
class MoveCountScoreObserver;
class ScoreObserverManager;
class StarRatingProgressBar;
class TimerScoreObserver;
}  // namespace ScoreObserver
namespace Tilemaps {
class TilemapManager;
}
namespace Timer {
class CountdownTimer;
}
}  // namespace Assets::Scripts

namespace scenes {

namespace S = Assets::Scripts;

// What the steps of a level build have made so far, so that later steps can
// set the references between components. Nothing here owns anything: the
// scene owns every object.
struct LevelParts {
    // world
    S::Audio::AudioManager* audioManager = nullptr;
    engine::Camera* mainCamera = nullptr;
    engine::VirtualCamera* virtualCamera = nullptr;
    S::Camera_::LevelCameraManager* cameraManager = nullptr;
    S::Tilemaps::TilemapManager* tilemapManager = nullptr;
    engine::Tilemap* walkable = nullptr;
    S::InputDetection::InputDetectorManager* inputManager = nullptr;
    // actors
    S::Items::ItemManager* itemManager = nullptr;
    S::Checkouts::TillsManager* tillsManager = nullptr;
    std::vector<S::Checkouts::Till*> tills;  // in the order of the map's till placements
    S::Character::CharacterManager* characterManager = nullptr;
    // hazards (none when the map has no such layer)
    S::NPC::NPCManager* npcManager = nullptr;
    S::Spillages::SpillagesManager* spillagesManager = nullptr;
    S::SwingingAisles::SwingingAislesManager* swingingAislesManager = nullptr;
    S::Thieves::ThiefManager* thiefManager = nullptr;
    // flow (made before the HUD so that the HUD can point at it)
    S::GameState::GameStateMachine* gameStateMachine = nullptr;
    S::GameState::LevelSceneData* levelSceneData = nullptr;
    S::GameModes::GameModeManager* gameModeManager = nullptr;
    S::ScoreObserver::ScoreObserverManager* scoreObserverManager = nullptr;
    S::LevelCompleteTasks::LevelCompleteTasksManager* levelCompleteTasksManager = nullptr;
    S::Level::LevelIntro* levelIntro = nullptr;
    // heads-up display
    engine::GameObject* canvas = nullptr;
    S::Timer::CountdownTimer* countdownTimer = nullptr;
    S::ScoreObserver::MoveCountScoreObserver* moveCounter = nullptr;
    S::ScoreObserver::TimerScoreObserver* timerObserver = nullptr;
    S::ScoreObserver::StarRatingProgressBar* starBar = nullptr;
    S::Items::ItemsManagerUI* itemsManagerUI = nullptr;
    S::Level::QuitLevelButton* quitButton = nullptr;
    S::Level::GameControlsUI* gameControlsUI = nullptr;
    S::Level::CinematicBlackBars* blackBars = nullptr;
    engine::GameObject* levelTitle = nullptr;
    S::Phone::Phone* phone = nullptr;
    S::Phone::PhoneMessagesController* phoneMessages = nullptr;
    // menus
    S::Menus::InGameMenusManager* menusManager = nullptr;
};

}  // namespace scenes
