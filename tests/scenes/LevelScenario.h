#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/input/KeyCode.h"
#include "level/InputDetection/InputDirection.h"
#include "scenes/GameRuntime.h"
#include "scenes/HeadlessSession.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace scenestest {

using Assets::Scripts::InputDetection::InputDirection;

// One real level from the shipped content, played headless at 60 frames a
// second with its own empty data folder, the way a player plays it.
class LevelScenario {
public:
    static constexpr float kStep = 1.0f / 60.0f;

    explicit LevelScenario(const std::string& scene,
                           const std::filesystem::path& contentDir = PLENKOR_DEFAULT_CONTENT_DIR);
    ~LevelScenario();

    scenes::GameRuntime& Runtime() { return *runtime_; }
    scenes::HeadlessSession& Session() { return *session_; }
    engine::Scene& Scene();
    // How many times the level wrote the save file.
    int Saves() const { return *saves_; }
    const std::filesystem::path& DataDir() const { return dataDir_; }

    Assets::Scripts::GameState::GameStateEnum State() const;
    void Frames(int count) { session_->RunFrames(count); }
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / kStep + 0.5f)); }
    // Runs until the intro has ended (at most 30 seconds).
    bool WaitUntilReady();
    // Runs until the level is being played again after a show that froze it
    // (at most 30 seconds).
    bool WaitUntilPlaying();
    // A swipe held for one frame, then frames until the shopper stands again.
    void Swipe(InputDirection direction);
    void Swipes(const std::vector<InputDirection>& directions);
    // A tap on a button of the level's interface, found by object name.
    void Tap(const std::string& buttonObject);
    // A press and release at the centre of an object, through the input model
    // as a player's hand would do it: the mouse's button, or a finger.
    enum class Hand { Mouse, Finger };
    void PressOnScreen(const std::string& object, Hand hand);
    // A key pressed for one frame.
    void PressKey(engine::KeyCode key);
    engine::GameObject* Find(const std::string& name) const;
    template <class T>
    T* Component() const;
    // How often a sound file was played (the silent audio device counts them by file name end).
    int PlayCount(const std::string& fileFragment) const;

private:
    std::filesystem::path dataDir_;
    std::shared_ptr<int> saves_;
    std::unique_ptr<scenes::GameRuntime> runtime_;
    std::unique_ptr<scenes::HeadlessSession> session_;
};

}  // namespace scenestest

#include "engine/core/Scene.h"

namespace scenestest {

template <class T>
T* LevelScenario::Component() const {
    const auto found = runtime_->Loop().CurrentScene()->FindComponents<T>(true);
    return found.empty() ? nullptr : found.front();
}

}  // namespace scenestest
