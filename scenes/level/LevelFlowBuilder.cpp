/*
 * Creates the objects that decide how a level runs and links them to its actors and display. The
 * work is split in two because the display needs some of these objects and they need some of the
 * display's. BuildCore fills the shared parts with the scene data, managers, state machine and
 * intro; Wire later reads the timer, counter, star bar and buttons back from the same parts. Links
 * are copied when a step runs, so a part set afterwards doesn't reach an object already wired.
 */
#include "scenes/level/LevelFlowBuilder.h"

#include "actors/Camera_/CameraWaypoint.h"
#include "actors/Camera_/LevelCameraManager.h"
#include "actors/Camera_/LevelIntroCameraTrack.h"
#include "actors/NPC/NPCManager.h"
#include "actors/Spillages/SpillagesManager.h"
#include "actors/SwingingAisles/SwingingAislesManager.h"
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
#include "scenes/level/MapObjectKind.h"

namespace scenes {

// Makes the core objects and stores their addresses in the shared parts. The tills manager must
// exist already, as it is dereferenced here to receive the state machine.
void LevelFlowBuilder::BuildCore() {
    engine::GameObject& level = scene_.CreateGameObject("Level");
    parts_.levelSceneData = &level.AddComponent<S::GameState::LevelSceneData>();
    // The map's settings are copied into the scene data, through which the states, the tasks and
    // the level title read them.
    parts_.levelSceneData->levelId = map_.levelId;
    parts_.levelSceneData->gameMode = map_.gameMode;
    parts_.levelSceneData->isDebugMode = map_.debugMode;
    // This object also becomes the parent of the two mode objects that BuildModes creates.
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

// Needs BuildCore and the display first: the steps dereference the managers from the one and the
// countdown timer, timer observer and move counter from the other.
void LevelFlowBuilder::Wire() {
    BuildModes();
    BuildObservers();
    BuildIntro();
    BuildStates();
    BuildTasks();
}

// Builds the timer mode and the move count mode for every level, whatever the map's game mode is.
// That choice is only copied into the scene data by BuildCore.
void LevelFlowBuilder::BuildModes() {
    engine::GameObject& parent = parts_.gameModeManager->GetGameObject();
    engine::GameObject& timerObject = scene_.CreateGameObject("Timer Mode", &parent);
    auto& timerData = timerObject.AddComponent<S::GameModes::TimerData>();
    // The three-star time stays a pair of minutes and seconds; the gap between ratings is given in
    // seconds alone.
    timerData.threeStarTime = {map_.threeStarMinutes, map_.threeStarSeconds};
    timerData.DifferenceBetweenRatingsInSeconds = map_.secondsBetweenRatings;
    auto& timer = timerObject.AddComponent<S::GameModes::TimerGameMode>();
    timer.timerData = &timerData;
    // The timer is the component on the display's clock, so the mode and the clock share one
    // countdown.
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
    // The NPC manager is optional. Without one the mode manager's link keeps its initial value,
    // and the null pointer is not dereferenced.
    if (parts_.npcManager != nullptr) {
        parts_.gameModeManager->gameplayNPCManager = *parts_.npcManager;
    }
    // Spillages are optional in the same way as the NPCs.
    if (parts_.spillagesManager != nullptr) {
        parts_.gameModeManager->spillagesManager = *parts_.spillagesManager;
    }
}

// Completes the links that the display could not make itself: its clock and move counter are built
// before the star bar exists.
void LevelFlowBuilder::BuildObservers() {
    parts_.countdownTimer->gameStateMachine = parts_.gameStateMachine;
    parts_.countdownTimer->progressBar = parts_.starBar;
    parts_.timerObserver->progressBar = parts_.starBar;
    parts_.moveCounter->progressBar = parts_.starBar;
    parts_.moveCounter->characterManager = parts_.characterManager;
    parts_.moveCounter->gameStateMachine = parts_.gameStateMachine;
    // The timer comes first and the moves second, the same order as in the list of game modes.
    parts_.scoreObserverManager->scoreObservers = {parts_.timerObserver, parts_.moveCounter};
}

// The intro's settings; its camera tracks are map objects built in this step.
void LevelFlowBuilder::BuildIntro() {
    S::Level::LevelIntro& intro = *parts_.levelIntro;
    intro.speed = map_.introSpeed;
    intro.audioManager = parts_.audioManager;
    intro.levelCameraManager = parts_.cameraManager;
    intro.cinematicBlackBars = parts_.blackBars;
    intro.levelTitleGUI = parts_.levelTitle;
    intro.gameStateMachine = parts_.gameStateMachine;
    intro.swingingAislesManager = parts_.swingingAislesManager;
    // The camera tracks are built last, when the intro already has its settings, and receive the
    // same set of parts.
    LevelBuild build{runtime_, map_, scene_, parts_};
    BuildMapObjects(MapObjectKind::Step::Intro, build);
}

namespace {

// The states share most of the level's parts: each state gets, from the one
// set, every part it declares a link for, so each part is named once here.
template <class State>
void GiveParts(State& state, const LevelParts& parts) {
    // The test depends on the template parameter, so a state without this member skips the
    // assignment instead of failing to compile. The reverse also holds: if a state's member is
    // renamed, its link is dropped without an error, so the name here must change with it.
    if constexpr (requires { state.audioManager; }) {
        state.audioManager = parts.audioManager;
    }
    if constexpr (requires { state.characterManager; }) {
        state.characterManager = parts.characterManager;
    }
    if constexpr (requires { state.gameControlsUI; }) {
        state.gameControlsUI = parts.gameControlsUI;
    }
    if constexpr (requires { state.gameStateMachine; }) {
        state.gameStateMachine = parts.gameStateMachine;
    }
    // The member and the part have different names here, as they do for the menus manager and the
    // phone messages below.
    if constexpr (requires { state.levelCameraManager; }) {
        state.levelCameraManager = parts.cameraManager;
    }
    if constexpr (requires { state.levelIntro; }) {
        state.levelIntro = parts.levelIntro;
    }
    if constexpr (requires { state.levelSceneData; }) {
        state.levelSceneData = parts.levelSceneData;
    }
    if constexpr (requires { state.levelCompleteTasksManager; }) {
        state.levelCompleteTasksManager = parts.levelCompleteTasksManager;
    }
    if constexpr (requires { state.inGameMenusManager; }) {
        state.inGameMenusManager = parts.menusManager;
    }
    // The display sets this part only on maps with a phone; on others the states receive the
    // part's initial value.
    if constexpr (requires { state.phoneMessagesController; }) {
        state.phoneMessagesController = parts.phoneMessages;
    }
    if constexpr (requires { state.swingingAislesManager; }) {
        state.swingingAislesManager = parts.swingingAislesManager;
    }
    if constexpr (requires { state.quitButton; }) {
        state.quitButton = parts.quitButton;
    }
    // This link is not tested, so a state type without a game mode manager does not compile.
    state.gameModeManager = parts.gameModeManager;
}

// Adds a state as a component of the machine's object, links it, then appends it to the machine's
// list. The list order is therefore the order of the calls.
template <class State>
void AddState(engine::GameObject& machine, const LevelParts& parts) {
    auto& state = machine.AddComponent<State>();
    // Linked before it joins the list, so the machine holds no state that still lacks its parts.
    GiveParts(state, parts);
    parts.gameStateMachine->states.emplace_back(&state);
}

}  // namespace

// The seven states, in the machine's order.
void LevelFlowBuilder::BuildStates() {
    // The states share the game object of the machine itself. The parts must be complete by now,
    // because each state takes copies of the links.
    engine::GameObject& machine = parts_.gameStateMachine->GetGameObject();
    AddState<S::GameState::LevelIntroGameState>(machine, parts_);
    AddState<S::GameState::ReadyToStartLevelState>(machine, parts_);
    AddState<S::GameState::PlayingGameState>(machine, parts_);
    AddState<S::GameState::PausedGameState>(machine, parts_);
    AddState<S::GameState::RandomPickerGameState>(machine, parts_);
    AddState<S::GameState::WinGameState>(machine, parts_);
    AddState<S::GameState::LoseGameState>(machine, parts_);
}

// Runs after the states were given their link to this manager. That works because BuildCore
// created it and only its contents are filled in here.
void LevelFlowBuilder::BuildTasks() {
    S::LevelCompleteTasks::LevelCompleteTasksManager& tasks = *parts_.levelCompleteTasksManager;
    tasks.scoreObserverManager = parts_.scoreObserverManager;
    tasks.levelSceneData = parts_.levelSceneData;
    // The session, saved data, prize data and theme belong to the runtime and are linked by
    // address, so the runtime must outlive the level.
    tasks.gameSessionData = &runtime_.Session();
    tasks.savedData = &runtime_.SavedData();
    tasks.prizeDataModelScriptableObject = &runtime_.PrizeData();
    tasks.uiThemeDataScriptableObject = &runtime_.UITheme();
    // The manager gets its save writer from the runtime, so how a level is saved is decided there
    // and not in this builder.
    tasks.SetSavedDataWriter(runtime_.MakeSaveWriter());
}

}  // namespace scenes
