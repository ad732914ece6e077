#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Context.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Scene.h"
#include "engine/headless/HeadlessDriver.h"
#include "level/GameState/GameStateEnum.h"
#include "level/InputDetection/InputDetectedEvent.h"
#include "level/Menus/InGameMenuId.h"
#include "progress/Data/GameMode.h"
#include "progress/Data/GameSessionSO.h"
#include "progress/Data/LevelDataSO.h"
#include "progress/Data/SceneId.h"
#include "progress/Prizes/PrizeDataModelScriptableObject.h"
#include "progress/SavedData/ISaveDataWriter.h"
#include "progress/SavedData/LevelId.h"
#include "progress/SavedData/SavedDataScriptableObject.h"

namespace engine {
class Button;
class CanvasGroup;
class GameObject;
class Image;
class Text;
class Sprite;
}  // namespace engine

namespace Assets::Scripts {
namespace Audio {
class AudioManager;
}
namespace Camera_ {
class LevelCameraManager;
}
namespace Character {
class Character;
class CharacterManager;
}  // namespace Character
namespace GameState {
class GameStateMachine;
class LevelSceneData;
}  // namespace GameState
namespace Items {
class ItemManager;
}
namespace Level {
class GameControlsUI;
class LevelIntro;
class QuitLevelButton;
}  // namespace Level
namespace Menus {
class InGameMenusManager;
class LoseMenu;
class QuitInGameMenu;
class WinMenu;
}  // namespace Menus
namespace Phone {
class Phone;
class PhoneMessagesController;
}  // namespace Phone
namespace ScoreObserver {
class MoveCountScoreObserver;
class StarRatingProgressBar;
}  // namespace ScoreObserver
namespace Timer {
class CountdownTimer;
}
namespace LevelCompleteTasks {
class LevelCompleteTasksManager;
}
namespace Buttons {
class OnClickDisableButton;
}
}  // namespace Assets::Scripts

namespace levelflow {

using Assets::Scripts::GameModes::GameMode;
using Assets::Scripts::GameState::GameStateEnum;
using Assets::Scripts::InputDetection::InputDirection;

// A grid cell: x runs north-east, y north-west.
struct Cell {
    int x = 0;
    int y = 0;
};

// What one small level is made of. The default path is a row of four cells
// running north-east from the start, with the till one cell north-west of
// its end and an item on the third cell:
//
//            till (3,1)
//   (0,0) (1,0) (2,0)=item (3,0)
struct LevelOptions {
    GameMode mode = GameMode::Timer;
    Assets::Scripts::SavedData::LevelId level = Assets::Scripts::SavedData::LevelId::TimerLevel1;
    bool debug = false;
    bool helpMessagesOff = false;
    std::vector<Cell> path{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {3, 1}};
    Cell start{0, 0};
    std::vector<Cell> items{{2, 0}};
    Cell till{3, 1};
    int threeStarSeconds = 30;
    int secondsBetweenRatings = 10;
    int threeStarMoves = 30;
    int twoStarMoves = 40;
    int oneStarMoves = 50;
    // One intro camera track per entry: its rest after the flight, in seconds.
    std::vector<float> trackDelays{1.0f, 0.5f};
};

// A level scene built in code from the real components of the level, with
// the silent audio back end, the test string table and a save file in a
// temporary folder. Played the way a player plays: swipes go through the
// run's input event, buttons are pressed.
class LevelFlowScene {
public:
    explicit LevelFlowScene(LevelOptions options = {});
    ~LevelFlowScene();

    // Hands the scene to the frame loop and runs its first frame.
    void Start();
    void Frames(int count);
    bool RunUntilState(GameStateEnum state, int maxFrames);
    // Lists a scene that loading can build: an empty scene with that name.
    void AddLoadableScene(Assets::Scripts::SceneLoading::SceneId id, const std::string& name);
    // The name of the scene the frame loop runs now.
    std::string CurrentSceneName() const;
    // Waits out the intro: the level is then ready to start.
    bool RunIntro();
    // A swipe, then frames until the shopper stands still again.
    bool Move(InputDirection direction, int maxFrames = 600);
    void Swipe(InputDirection direction) { inputEvent.Invoke(direction); }

    GameStateEnum State() const;
    GameStateEnum PreviousState() const;
    float TimeScale() const { return context.time.TimeScale(); }
    std::string ClockText() const;
    std::string MovesText() const;
    // The three stars as a player sees them: "111" is three lit stars.
    std::string LitStars() const;
    bool MenuShown(Assets::Scripts::Menus::InGameMenuId id) const;
    bool BackgroundShown() const;
    bool HintShown() const;
    bool PauseButtonInteractable() const;
    bool InputEnabled() const;
    bool TitleShown() const;
    std::string Text(const engine::Text* label) const;

    void PressPause();
    void PressContinue();

    LevelOptions options;
    engine::Context context;
    engine::FrameLoop loop;
    engine::HeadlessDriver driver;
    Assets::Scripts::InputDetection::InputDetectedEvent inputEvent;
    Assets::Scripts::SavedData::SavedDataScriptableObject savedData;
    Assets::Scripts::Data::GameSessionSO session;
    Assets::Scripts::Data::LevelDataSO levelTable;
    Assets::Scripts::Prizes::PrizeDataModelScriptableObject prizeTable;
    int saves = 0;

    engine::Scene* scene = nullptr;
    Assets::Scripts::Audio::AudioManager* audioManager = nullptr;
    Assets::Scripts::GameState::GameStateMachine* machine = nullptr;
    Assets::Scripts::GameState::LevelSceneData* levelSceneData = nullptr;
    Assets::Scripts::Character::CharacterManager* characterManager = nullptr;
    Assets::Scripts::Items::ItemManager* itemManager = nullptr;
    Assets::Scripts::Camera_::LevelCameraManager* cameraManager = nullptr;
    Assets::Scripts::Level::LevelIntro* intro = nullptr;
    Assets::Scripts::Level::GameControlsUI* controls = nullptr;
    Assets::Scripts::Level::QuitLevelButton* quitButton = nullptr;
    engine::Button* pauseButton = nullptr;
    engine::GameObject* hint = nullptr;
    engine::GameObject* title = nullptr;
    Assets::Scripts::Timer::CountdownTimer* clock = nullptr;
    Assets::Scripts::ScoreObserver::MoveCountScoreObserver* moveCounter = nullptr;
    Assets::Scripts::ScoreObserver::StarRatingProgressBar* starBar = nullptr;
    Assets::Scripts::Menus::InGameMenusManager* menus = nullptr;
    Assets::Scripts::Menus::QuitInGameMenu* quitMenu = nullptr;
    Assets::Scripts::Menus::WinMenu* winMenu = nullptr;
    Assets::Scripts::Menus::LoseMenu* loseMenu = nullptr;
    engine::GameObject* background = nullptr;
    engine::Text* oneStarText = nullptr;
    engine::Text* loseTitle = nullptr;
    engine::Text* loseInfo = nullptr;
    Assets::Scripts::Buttons::OnClickDisableButton* nextLevelButton = nullptr;
    Assets::Scripts::Buttons::OnClickDisableButton* prizeButton = nullptr;
    Assets::Scripts::Buttons::OnClickDisableButton* theEndButton = nullptr;
    engine::CanvasGroup* winOptions = nullptr;
    engine::Text* winTitle = nullptr;
    engine::Text* titleText = nullptr;
    Assets::Scripts::LevelCompleteTasks::LevelCompleteTasksManager* tasks = nullptr;
    Assets::Scripts::Phone::Phone* phone = nullptr;
    engine::Text* phoneText = nullptr;

    Assets::Scripts::Character::Character& Shopper() const;

private:
    void BuildAudio(engine::GameObject& root);
    void BuildWorld(engine::GameObject& root);
    void BuildModes(engine::GameObject& root);
    void BuildHud(engine::GameObject& root);
    void BuildIntro(engine::GameObject& root);
    void BuildMenus(engine::GameObject& root);
    void BuildPhone(engine::GameObject& root);
    void BuildStates(engine::GameObject& root);

    std::filesystem::path folder_;
    std::unique_ptr<engine::Scene> pending_;
    std::shared_ptr<const engine::Sprite> achievedStar_;
    std::shared_ptr<const engine::Sprite> notAchievedStar_;
    std::vector<engine::Image*> stars_;
    // Collaborators the states share, made before the states are wired.
    Assets::Scripts::GameState::GameStateMachine* pendingMachine_ = nullptr;
};

// The standing point of a cell: its centre, raised by a quarter cell.
engine::Vector3 StandingPoint(Cell cell);

}  // namespace levelflow
