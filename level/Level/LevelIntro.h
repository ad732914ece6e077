#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Required.h"
#include "engine/core/RoutineRunner.h"
#include "level/GameState/SwingingAislesAudio.h"

namespace engine {
class GameObject;
}
namespace Assets::Scripts::Audio {
class AudioManager;
}
namespace Assets::Scripts::Camera_ {
class LevelCameraManager;
class LevelIntroCameraTrack;
}  // namespace Assets::Scripts::Camera_
namespace Assets::Scripts::GameState {
class GameStateMachine;
}

namespace Assets::Scripts::Level {

class CinematicBlackBars;

// The cinematic before play: bars close in, the title shows, the camera rides
// the intro's tracks, then settles on the shopper and the level is ready.
// The player can skip it once.
class LevelIntro : public engine::Component {
public:
    static constexpr float waitForSceneLoaderToMoveDelay = 1.25f;
    static constexpr float delayBeforeCyclingCameraTracks = 0.05f;

    // Set in the scene. The camera tracks are the intro's active descendants.
    int32_t speed = 1;
    engine::Required<Audio::AudioManager> audioManager{*this, "audioManager"};
    engine::Required<Camera_::LevelCameraManager> levelCameraManager{*this, "levelCameraManager"};
    engine::Required<CinematicBlackBars> cinematicBlackBars{*this, "cinematicBlackBars"};
    engine::Required<engine::GameObject> levelTitleGUI{*this, "levelTitleGUI"};
    engine::Required<GameState::GameStateMachine> gameStateMachine{*this, "gameStateMachine"};
    // Silent while the screen closes, heard once the flight begins; empty without aisles.
    engine::Ref<GameState::SwingingAislesAudio> swingingAislesManager;

    // Starts the intro unless it has already been started.
    void Play();
    // Skips to the end of the intro; works once, and only after Play.
    void Stop();

    bool IsPlaying() const { return playCoroutine_.IsRunning() || exitCoroutine_.IsRunning(); }
    size_t CameraTrackCount() const { return cameraTracks_.size(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Routine PlayRoutine();
    engine::Routine ExitRoutine();
    void StartExit();
    void SetAislesAudio(bool value);

    std::vector<engine::Ref<Camera_::LevelIntroCameraTrack>> cameraTracks_;
    engine::RoutineHandle playCoroutine_;
    engine::RoutineHandle exitCoroutine_;
    engine::RoutineHandle cameraManagerCoroutine_;
    bool playStarted_ = false;
    bool exitStarted_ = false;
    bool stopCalled_ = false;
};

}  // namespace Assets::Scripts::Level
