#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/headless/HeadlessDriver.h"
#include "level/GameState/GameStateEnum.h"
#include "level/InputDetection/InputDirection.h"
#include "scenes/GameRuntime.h"
#include "tests/support/LevelMapMaker.h"

namespace engine {
class GameObject;
}

namespace Assets::Scripts {
namespace Character {
class Character;
}
namespace GameState {
class GameStateMachine;
}
}  // namespace Assets::Scripts

namespace levelsupport {

using Assets::Scripts::GameState::GameStateEnum;
using Assets::Scripts::InputDetection::InputDirection;

// What the run around the level differs in.
struct RunOptions {
    bool helpMessagesOff = false;
    // False: a touch screen's run (the swipe hint instead of the keys hint).
    bool keyboardInput = true;
    // Content files replaced for this run: path inside the content folder -> text.
    std::map<std::string, std::string> replacedContent;
};

// One level scene built by the game's own level builder from a map made in
// the test, inside a run of the game with the shipped content, the silent
// audio device and its own data folder, played headless at 60 frames a
// second. The parts a test looks at are found in the built scene.
class TestLevel {
public:
    explicit TestLevel(const LevelMapMaker& map, RunOptions options = {});
    ~TestLevel();
    TestLevel(const TestLevel&) = delete;
    TestLevel& operator=(const TestLevel&) = delete;

    // Lists an empty scene under a name, for a level that leaves for a scene this run cannot build.
    void ListEmptyScene(const std::string& name);
    // Loads the level the way the scene loader does and runs its first frame.
    void Start();
    void Frames(int count) { driver_.RunFrames(count); }
    bool RunUntil(const std::function<bool()>& done, int maxFrames) {
        return driver_.RunUntil(done, maxFrames);
    }
    bool RunUntilState(GameStateEnum state, int maxFrames);
    // Waits out the intro: the level is then ready to start.
    bool RunIntro();
    // Cuts the intro short, as a tap does: one frame later the level is ready.
    void SkipIntro();
    // Runs frames until the shopper stands still again.
    bool RunUntilStill(int maxFrames = 600);
    // A direction as the input detectors report it.
    void Swipe(InputDirection direction);
    // A swipe, then frames until the shopper stands still again.
    bool Move(InputDirection direction, int maxFrames = 600);
    // A finger swipe over a few frames, in screen pixels, read by the swipe detector.
    void TouchSwipe(InputDirection direction);
    // A tag-only obstacle (another person "N", a spillage "S", a swinging aisle "SA").
    engine::GameObject& AddTaggedCollider(const std::string& tag, Cell cell);

    scenes::GameRuntime& Runtime() { return *runtime_; }
    engine::Context& Context() { return runtime_->Context(); }
    engine::Scene& Scene() const;
    std::string CurrentSceneName() const;
    // The one component of a kind in the level (a failed test when there is none).
    template <class T>
    T& Get() const;
    // Every component of a kind, in the order the builder made them.
    template <class T>
    std::vector<T*> All() const {
        return Scene().FindComponents<T>(true);
    }
    engine::GameObject& Object(const std::string& name) const;

    Assets::Scripts::Character::Character& Shopper() const;
    Assets::Scripts::GameState::GameStateMachine& Machine() const;
    GameStateEnum State() const;
    GameStateEnum PreviousState() const;
    float TimeScale();
    // How often the level wrote the save file.
    int Saves() const { return *saves_; }
    // How often a sound file was played, by the end of its name.
    int PlayCount(const std::string& fileEnd);
    int CrashCount();

private:
    void RegisterLevel(const LevelMapMaker& map);

    std::filesystem::path folder_;
    std::shared_ptr<int> saves_;
    std::unique_ptr<scenes::GameRuntime> runtime_;
    engine::HeadlessDriver driver_;
    std::string sceneName_;
};

template <class T>
T& TestLevel::Get() const {
    const std::vector<T*> found = All<T>();
    if (found.empty()) {
        throw std::logic_error("the level has no component of the kind asked for");
    }
    return *found.front();
}

}  // namespace levelsupport
