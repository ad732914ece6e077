/*
 * Tests the order in which the state machine exits and enters states, and how level data settles
 * on one game mode and one score observer. The machine tests use states that write to one shared
 * journal, so it shows the sequence of calls across states. The first frame enters the intro;
 * SetState drives the machine from there. The level test wires both modes and both observers, runs
 * one frame and checks what is still alive.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "level/GameModes/BaseGameMode.h"
#include "level/GameModes/GameModeManager.h"
#include "level/GameState/BaseState.h"
#include "level/GameState/GameStateMachine.h"
#include "level/GameState/LevelSceneData.h"
#include "level/ScoreObserver/BaseScoreObserver.h"
#include "level/ScoreObserver/ScoreObserverManager.h"
#include "tests/engine/TestScene.h"

using Assets::Scripts::GameModes::BaseGameMode;
using Assets::Scripts::GameModes::GameMode;
using Assets::Scripts::GameModes::GameModeManager;
using Assets::Scripts::GameState::BaseState;
using Assets::Scripts::GameState::GameStateEnum;
using Assets::Scripts::GameState::GameStateMachine;
using Assets::Scripts::GameState::LevelSceneData;
using Assets::Scripts::ScoreObserver::BaseScoreObserver;
using Assets::Scripts::ScoreObserver::ScoreObserverManager;
using Assets::Scripts::ScoreObserver::StarRatingEnum;

namespace {

// A state that writes "+Name" on entry and "-Name" on exit.
class JournalState : public BaseState {
public:
    JournalState(GameStateEnum id, std::vector<std::string>& journal, std::string name)
        : BaseState(id), journal_(journal), name_(std::move(name)) {}

    std::function<void()> onEntered;

    void OnStateEntered() override {
        journal_.push_back("+" + name_);
        // Runs after the entry is written, so a transition started here adds its own entries
        // behind this state's.
        if (onEntered) {
            onEntered();
        }
    }
    void OnStateExited() override { journal_.push_back("-" + name_); }

private:
    std::vector<std::string>& journal_;
    std::string name_;
};

// The states are indexed as listed: 0 intro, 1 ready, 2 playing, 3 paused. Win is left out, which
// gives the tests a state the machine cannot find. The test framework builds a new fixture, with
// an empty journal, for each test.
struct MachineFixture : ::testing::Test {
    MachineFixture() {
        engine::GameObject& root = world.scene->CreateGameObject("states");
        machine = &root.AddComponent<GameStateMachine>();
        modes = &root.AddComponent<Assets::Scripts::GameModes::GameModeManager>();
        for (auto [id, name] : {std::pair{GameStateEnum::LevelIntro, "Intro"},
                                {GameStateEnum::ReadyToStartLevel, "Ready"},
                                {GameStateEnum::Playing, "Playing"},
                                {GameStateEnum::Paused, "Paused"}}) {
            auto& state = root.AddComponent<JournalState>(id, journal, name);
            state.gameModeManager = modes;
            machine->states.push_back(&state);
            states.push_back(&state);
        }
    }

    enginetest::TestWorld world;
    GameStateMachine* machine = nullptr;
    Assets::Scripts::GameModes::GameModeManager* modes = nullptr;
    std::vector<JournalState*> states;
    std::vector<std::string> journal;
};

}  // namespace

TEST_F(MachineFixture, StartsInTheIntroAndWalksExitBeforeEntry) {
    world.Frames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"+Intro"}));
    EXPECT_EQ(machine->GetGameState(), GameStateEnum::LevelIntro);

    machine->SetState(GameStateEnum::Playing);
    machine->SetState(GameStateEnum::Paused);
    // The intro is entered without an exit before it, as there was no earlier state; after that
    // the old state's exit comes before the new one's entry.
    EXPECT_EQ(journal,
              (std::vector<std::string>{"+Intro", "-Intro", "+Playing", "-Playing", "+Paused"}));
    EXPECT_EQ(machine->GetGameState(), GameStateEnum::Paused);
    EXPECT_EQ(machine->PreviousState(), GameStateEnum::Playing);
}

TEST_F(MachineFixture, AStateTheSceneLacksChangesNothing) {
    world.Frames(1);
    machine->SetState(GameStateEnum::Playing);
    journal.clear();
    // The search has to come before any change: had the machine exited the current state first,
    // "-Playing" would be in the journal.
    machine->SetState(GameStateEnum::Win);
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(machine->GetGameState(), GameStateEnum::Playing);
    EXPECT_EQ(machine->PreviousState(), GameStateEnum::LevelIntro);
}

TEST_F(MachineFixture, SettingTheCurrentStateAgainExitsAndEntersIt) {
    world.Frames(1);
    machine->SetState(GameStateEnum::ReadyToStartLevel);
    journal.clear();
    // There is no shortcut for the current state: it goes through exit and entry, and the previous
    // state becomes equal to the current one.
    machine->SetState(GameStateEnum::ReadyToStartLevel);
    EXPECT_EQ(journal, (std::vector<std::string>{"-Ready", "+Ready"}));
    EXPECT_EQ(machine->PreviousState(), GameStateEnum::ReadyToStartLevel);
}

TEST_F(MachineFixture, ATransitionFromInsideAnEntryIsOverwrittenByTheOuterOne) {
    // Set before the first frame, since that frame enters the intro. The machine records a new
    // state only after its entry returns: the nested call finds no intro to exit, so there is no
    // "-Intro", and when it is done the outer call writes the intro over Ready.
    states[0]->onEntered = [this] { machine->SetState(GameStateEnum::ReadyToStartLevel); };
    world.Frames(1);
    // The nested entry ran completely, but the intro became current afterwards.
    EXPECT_EQ(journal, (std::vector<std::string>{"+Intro", "+Ready"}));
    EXPECT_EQ(machine->GetGameState(), GameStateEnum::LevelIntro);
    machine->SetState(GameStateEnum::Playing);
    EXPECT_EQ(journal.back(), "+Playing");
    // The next transition exits the intro, not Ready, although Ready was entered last. "-Intro" is
    // therefore the third entry, behind "+Intro" and "+Ready".
    EXPECT_EQ(journal[2], "-Intro");
    EXPECT_EQ(machine->PreviousState(), GameStateEnum::LevelIntro);
}

TEST_F(MachineFixture, TheFirstMatchingStateInTheListWins) {
    auto& duplicate = machine->GetGameObject().AddComponent<JournalState>(GameStateEnum::Playing,
                                                                          journal, "Second");
    duplicate.gameModeManager = modes;
    // The duplicate is the last component added but goes to the front of the list, so its win
    // shows that list order decides and not the order of components.
    machine->states.insert(machine->states.begin(), &duplicate);
    world.Frames(1);
    machine->SetState(GameStateEnum::Playing);
    EXPECT_EQ(journal.back(), "+Second");
}

namespace {

class FakeMode : public BaseGameMode {
public:
    explicit FakeMode(GameMode mode) : BaseGameMode(mode) {}
    std::string GetThreeStarRating() const override { return "3"; }
    std::string GetTwoStarRating() const override { return "2"; }
    std::string GetOneStarRating() const override { return "1"; }
    std::string GetPlayerResultKey() const override { return {}; }
    std::string GetPlayerResult() const override { return {}; }
    void OnLevelIntroStateEntered() override {}
    void OnReadyToStartLevelStateEntered() override {}
    void OnPlayingStateEntered() override {}
    void OnPausedStateEntered() override {}
    void OnWinStateEntered() override {}
    void OnLoseStateEntered() override {}
};

class Marker : public engine::Component {};

class FakeObserver : public BaseScoreObserver {
public:
    explicit FakeObserver(GameMode mode) : mode_(mode) {}
    GameMode GetId() const override { return mode_; }
    StarRatingEnum GetScore() const override { return StarRatingEnum::Two; }

private:
    GameMode mode_;
};

struct LevelSetUp {
    explicit LevelSetUp(GameMode mode) {
        engine::Scene& scene = *world.scene;
        engine::GameObject& managers = scene.CreateGameObject("managers");
        modes = &managers.AddComponent<GameModeManager>();
        observers = &managers.AddComponent<ScoreObserverManager>();
        for (GameMode each : {GameMode::Timer, GameMode::MoveCount}) {
            // Modes and observers sit on objects of their own, so one can be destroyed with its
            // object and leave the managers and the others alive.
            engine::GameObject& modeObject = scene.CreateGameObject("mode", &managers);
            modes->gameModes.push_back(&modeObject.AddComponent<FakeMode>(each));
            engine::GameObject& observerObject = scene.CreateGameObject("observer", &managers);
            observers->scoreObservers.push_back(&observerObject.AddComponent<FakeObserver>(each));
        }
        npcs = &scene.CreateGameObject("npcs").AddComponent<Marker>();
        modes->gameplayNPCManager = npcs;
        spillages = &scene.CreateGameObject("spillages").AddComponent<Marker>();
        modes->spillagesManager = spillages;
        auto& data = scene.CreateGameObject("level").AddComponent<LevelSceneData>();
        data.gameMode = mode;
        data.gameModeManager = modes;
        data.scoreObserverManager = observers;
    }

    enginetest::TestWorld world;
    GameModeManager* modes = nullptr;
    ScoreObserverManager* observers = nullptr;
    // A Ref turns false when its component is destroyed, which a raw pointer could not show.
    engine::Ref<engine::Component> npcs;
    engine::Ref<engine::Component> spillages;
};

}  // namespace

TEST(LevelSceneData, KeepsTheModeAndObserverOfTheLevelAndDestroysTheOthers) {
    // Running both modes makes the survivor once the first and once the second in the lists, so
    // code that merely kept the first would fail.
    for (GameMode mode : {GameMode::Timer, GameMode::MoveCount}) {
        LevelSetUp level(mode);
        level.world.Frames(1);
        ASSERT_NE(level.modes->CurrentGameMode(), nullptr);
        EXPECT_EQ(level.modes->CurrentGameMode()->Id(), mode);
        ASSERT_NE(level.observers->ScoreObserver(), nullptr);
        EXPECT_EQ(level.observers->ScoreObserver()->GetId(), mode);
        int liveModes = 0;
        for (auto& each : level.modes->gameModes) {
            // Destroyed modes stay in the list as entries that read false, so the live ones are
            // counted instead of taking the list's size.
            liveModes += each ? 1 : 0;
        }
        EXPECT_EQ(liveModes, 1);
        // Move-count levels have neither wandering people nor spillages.
        const bool hazardsKept = mode == GameMode::Timer;
        EXPECT_EQ(static_cast<bool>(level.npcs), hazardsKept);
        EXPECT_EQ(static_cast<bool>(level.spillages), hazardsKept);
    }
}
