#include "scenes/level/LevelFlowBuilder.h"

#include "actors/Camera_/CameraWaypoint.h"
#include "actors/Camera_/LevelCameraManager.h"
#include "actors/Camera_/LevelIntroCameraTrack.h"
#include "engine/core/Scene.h"
#include "level/Checkouts/TillsManager.h"
#include "level/GameModes/GameModeManager.h"
#include "level/GameModes/MoveCountData.h"
#include "level/GameModes/MoveCountGameMode.h"
#include "level/GameModes/TimerData.h"
#include "level/GameModes/TimerGameMode.h"
#include "level/GameState/GameStateMachine.h"
#include "level/GameState/LevelIntroGameState.h"
#include "level/GameState/LevelSceneData.h"
#include "level/GameState/LoseGameState.h"
#include "level/GameState/PausedGameState.h"
#include "level/GameState/PlayingGameState.h"
#include "level/GameState/RandomPickerGameState.h"
#include "level/GameState/ReadyToStartLevelState.h"
#include "level/GameState/WinGameState.h"
#include "level/Level/LevelIntro.h"
#include "level/ScoreObserver/MoveCountScoreObserver.h"
#include "level/ScoreObserver/ScoreObserverManager.h"
#include "level/ScoreObserver/TimerScoreObserver.h"
#include "level/Timer/CountdownTimer.h"
#include "progress/LevelCompleteTasks/LevelCompleteTasksManager.h"
#include "progress/SavedData/SavedDataWriter.h"
#include "scenes/GameRuntime.h"
#include "scenes/LevelMap.h"
#include "scenes/level/LevelComponents.h"

namespace scenes {

void LevelFlowBuilder::BuildCore() {
    engine::GameObject& level = scene_.CreateGameObject("Level");
    parts_.levelSceneData = &level.AddComponent<S::GameState::LevelSceneData>();
    parts_.levelSceneData->levelId = map_.levelId;
    parts_.levelSceneData->gameMode = map_.gameMode;
    parts_.levelSceneData->isDebugMode = map_.debugMode;
    engine::GameObject& modes = scene_.CreateGameObject("Game Modes");
    parts_.gameModeManager = &modes.AddComponent<S::GameModes::GameModeManager>();
    engine::GameObject& observers = scene_.CreateGameObject("Score Observers");
    parts_.scoreObserverManager = &observers.AddComponent<S::ScoreObserver::ScoreObserverManager>();
    parts_.levelSceneData->gameModeManager = parts_.gameModeManager;
    parts_.levelSceneData->scoreObserverManager = parts_.scoreObserverManager;
    engine::GameObject& machine = scene_.CreateGameObject("Game State");
    parts_.gameStateMachine = &machine.AddComponent<S::GameState::GameStateMachine>();
    parts_.tillsManager->gameStateMachine = parts_.gameStateMachine;
    engine::GameObject& tasks = scene_.CreateGameObject("Level Complete Tasks");
    parts_.levelCompleteTasksManager =
        &tasks.AddComponent<S::LevelCompleteTasks::LevelCompleteTasksManager>();
    engine::GameObject& intro = scene_.CreateGameObject("Level Intro");
    parts_.levelIntro = &intro.AddComponent<S::Level::LevelIntro>();
}

void LevelFlowBuilder::Wire() {
    BuildModes();
    BuildObservers();
    BuildIntro();
    BuildStates();
    BuildTasks();
}

void LevelFlowBuilder::BuildModes() {
    engine::GameObject& parent = parts_.gameModeManager->GetGameObject();
    engine::GameObject& timerObject = scene_.CreateGameObject("Timer Mode", &parent);
    auto& timerData = timerObject.AddComponent<S::GameModes::TimerData>();
    timerData.threeStarTime = {map_.threeStarMinutes, map_.threeStarSeconds};
    timerData.DifferenceBetweenRatingsInSeconds = map_.secondsBetweenRatings;
    auto& timer = timerObject.AddComponent<S::GameModes::TimerGameMode>();
    timer.timerData = &timerData;
    timer.timer = parts_.countdownTimer;
    timer.starRatingProgressBar = parts_.starBar;

    engine::GameObject& movesObject = scene_.CreateGameObject("Move Count Mode", &parent);
    auto& movesData = movesObject.AddComponent<S::GameModes::MoveCountData>();
    movesData.ThreeStarCount = map_.threeStarCount;
    movesData.TwoStarCount = map_.twoStarCount;
    movesData.OneStarCount = map_.oneStarCount;
    auto& moves = movesObject.AddComponent<S::GameModes::MoveCountGameMode>();
    moves.moveCountData = &movesData;
    moves.moveCount = parts_.moveCounter;
    moves.starRatingProgressBar = parts_.starBar;
    parts_.gameModeManager->gameModes = {&timer, &moves};
}

void LevelFlowBuilder::BuildObservers() {
    parts_.countdownTimer->gameStateMachine = parts_.gameStateMachine;
    parts_.countdownTimer->progressBar = parts_.starBar;
    parts_.timerObserver->progressBar = parts_.starBar;
    parts_.moveCounter->progressBar = parts_.starBar;
    parts_.moveCounter->characterManager = parts_.characterManager;
    parts_.moveCounter->gameStateMachine = parts_.gameStateMachine;
    parts_.scoreObserverManager->scoreObservers = {parts_.timerObserver, parts_.moveCounter};
}

// Each track is a child of the intro with its two waypoints as children.
void LevelFlowBuilder::BuildIntro() {
    S::Level::LevelIntro& intro = *parts_.levelIntro;
    intro.speed = map_.introSpeed;
    intro.audioManager = parts_.audioManager;
    intro.levelCameraManager = parts_.cameraManager;
    intro.cinematicBlackBars = parts_.blackBars;
    intro.levelTitleGUI = parts_.levelTitle;
    intro.gameStateMachine = parts_.gameStateMachine;
    for (size_t i = 0; i < map_.cameraTracks.size(); ++i) {
        const LevelCameraTrackPlacement& placement = map_.cameraTracks[i];
        engine::GameObject& object = scene_.CreateGameObject(
            "Camera Track " + std::to_string(i + 1), &intro.GetGameObject());
        auto& track = object.AddComponent<S::Camera_::LevelIntroCameraTrack>();
        track.SetZoom(placement.zoom);
        track.SetDelayAfterCameraTrack(placement.delay);
        for (const engine::Vector3& point : {placement.start, placement.end}) {
            engine::GameObject& waypoint = scene_.CreateGameObject("Waypoint", &object);
            waypoint.GetTransform().SetPosition(point);
            waypoint.AddComponent<S::Camera_::CameraWaypoint>();
        }
    }
}

void LevelFlowBuilder::BuildStates() {
    engine::GameObject& object = parts_.gameStateMachine->GetGameObject();
    auto& intro = object.AddComponent<S::GameState::LevelIntroGameState>();
    intro.characterManager = parts_.characterManager;
    intro.gameControlsUI = parts_.gameControlsUI;
    intro.gameStateMachine = parts_.gameStateMachine;
    intro.levelCameraManager = parts_.cameraManager;
    intro.levelIntro = parts_.levelIntro;
    intro.levelSceneData = parts_.levelSceneData;
    intro.quitButton = parts_.quitButton;

    auto& ready = object.AddComponent<S::GameState::ReadyToStartLevelState>();
    ready.audioManager = parts_.audioManager;
    ready.characterManager = parts_.characterManager;
    ready.gameControlsUI = parts_.gameControlsUI;
    ready.gameStateMachine = parts_.gameStateMachine;
    ready.quitButton = parts_.quitButton;

    auto& playing = object.AddComponent<S::GameState::PlayingGameState>();
    playing.audioManager = parts_.audioManager;
    playing.characterManager = parts_.characterManager;
    playing.levelCameraManager = parts_.cameraManager;
    playing.phoneMessagesController = parts_.phoneMessages;
    playing.quitButton = parts_.quitButton;

    auto& paused = object.AddComponent<S::GameState::PausedGameState>();
    paused.audioManager = parts_.audioManager;
    paused.gameControlsUI = parts_.gameControlsUI;
    paused.inGameMenusManager = parts_.menusManager;
    paused.characterManager = parts_.characterManager;

    auto& picker = object.AddComponent<S::GameState::RandomPickerGameState>();
    picker.gameControlsUI = parts_.gameControlsUI;
    picker.characterManager = parts_.characterManager;
    picker.phoneMessagesController = parts_.phoneMessages;

    auto& win = object.AddComponent<S::GameState::WinGameState>();
    win.audioManager = parts_.audioManager;
    win.characterManager = parts_.characterManager;
    win.gameControlsUI = parts_.gameControlsUI;
    win.levelCompleteTasksManager = parts_.levelCompleteTasksManager;
    win.inGameMenusManager = parts_.menusManager;
    win.levelSceneData = parts_.levelSceneData;
    win.phoneMessagesController = parts_.phoneMessages;
    win.quitButton = parts_.quitButton;

    auto& lose = object.AddComponent<S::GameState::LoseGameState>();
    lose.audioManager = parts_.audioManager;
    lose.characterManager = parts_.characterManager;
    lose.gameControlsUI = parts_.gameControlsUI;
    lose.levelSceneData = parts_.levelSceneData;
    lose.inGameMenusManager = parts_.menusManager;
    lose.phoneMessagesController = parts_.phoneMessages;
    lose.quitButton = parts_.quitButton;

    std::vector<S::GameState::BaseState*> states = {&intro,  &ready, &playing, &paused,
                                                    &picker, &win,   &lose};
    for (S::GameState::BaseState* state : states) {
        state->gameModeManager = parts_.gameModeManager;
        parts_.gameStateMachine->states.emplace_back(state);
    }
}

void LevelFlowBuilder::BuildTasks() {
    S::LevelCompleteTasks::LevelCompleteTasksManager& tasks = *parts_.levelCompleteTasksManager;
    tasks.scoreObserverManager = parts_.scoreObserverManager;
    tasks.levelSceneData = parts_.levelSceneData;
    tasks.gameSessionData = &runtime_.Session();
    tasks.savedData = &runtime_.SavedData();
    tasks.prizeDataModelScriptableObject = &runtime_.PrizeData();
    tasks.uiThemeDataScriptableObject = &runtime_.UITheme();
    tasks.SetSavedDataWriter(runtime_.MakeSaveWriter());
}

}  // namespace scenes
