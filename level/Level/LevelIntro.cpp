/*
 * Runs the intro as a routine: the bars close, title and music start, the camera flies along each
 * track in turn, and the exit hands over to the level. Both the natural end and Stop go through
 * StartExit, whose flag lets the exit run only once. The play routine waits on two others, the
 * camera flight and the exit, and Stop can cut it short at any of its waits.
 */
#include "level/Level/LevelIntro.h"

#include <optional>

#include "actors/Camera_/LevelCameraManager.h"
#include "actors/Camera_/LevelIntroCameraTrack.h"
#include "app/Audio/AudioManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "level/GameState/GameStateMachine.h"
#include "level/Level/CinematicBlackBars.h"

namespace Assets::Scripts::Level {

void LevelIntro::Awake() {
    audioManager->LoadSound(Audio::SoundId::LevelIntro);
    for (Camera_::LevelIntroCameraTrack* track :
         GetGameObject().GetComponentsInChildren<Camera_::LevelIntroCameraTrack>()) {
        cameraTracks_.emplace_back(track);
    }
    if (levelTitleGUI) {
        levelTitleGUI->SetActive(false);
    }
}

void LevelIntro::OnDestroy() {
    cameraManagerCoroutine_.Stop();
    playCoroutine_.Stop();
}

void LevelIntro::Play() {
    if (playStarted_) {
        return;
    }
    playStarted_ = true;
    playCoroutine_ = StartRoutine(PlayRoutine());
}

void LevelIntro::Stop() {
    if (stopCalled_) {
        return;
    }
    stopCalled_ = true;
    if (!playStarted_) {
        return;
    }
    playCoroutine_.Stop();
    // The flight runs on levelCameraManager, so ending the play routine does not end it; it must
    // stop before the exit sets the camera to follow the character.
    cameraManagerCoroutine_.Stop();
    StartExit();
}

void LevelIntro::SetAislesAudio(bool value) {
    if (swingingAislesManager) {
        swingingAislesManager->SetIsAudioEnabled(value);
    }
}

void LevelIntro::StartExit() {
    if (exitStarted_) {
        return;
    }
    exitStarted_ = true;
    // Its own routine, so that a skip that stops the play routine leaves it running.
    exitCoroutine_ = StartRoutine(ExitRoutine());
}

engine::Routine LevelIntro::PlayRoutine() {
    SetAislesAudio(false);
    cinematicBlackBars->Close();
    // The first track's zoom is set before the opening wait, so the view already has it when the
    // title appears.
    if (!cameraTracks_.empty() && cameraTracks_.front()) {
        levelCameraManager->ImmediatelyZoom(static_cast<float>(cameraTracks_.front()->Zoom()));
    }
    co_await engine::WaitForSeconds{waitForSceneLoaderToMoveDelay};

    levelCameraManager->SetDampingOn(false);
    cinematicBlackBars->CinematicMode();
    SetAislesAudio(true);
    if (levelTitleGUI) {
        levelTitleGUI->SetActive(true);
    }
    audioManager->Play(Audio::SoundId::LevelIntro);
    co_await engine::WaitForSeconds{delayBeforeCyclingCameraTracks};

    for (const auto& track : cameraTracks_) {
        if (!track) {
            continue;
        }
        levelCameraManager->ImmediatelyZoom(static_cast<float>(track->Zoom()));
        cameraManagerCoroutine_ = levelCameraManager->StartRoutine(
            levelCameraManager->MoveMainCameraAlongCameraTrack(track.Get(), speed, std::nullopt));
        // Holds the loop until the flight has ended, so that two tracks never move the camera at
        // once.
        engine::WaitWhile flight{[this] { return cameraManagerCoroutine_.IsRunning(); }};
        co_await flight;
        cameraManagerCoroutine_.Stop();
        // One frame is taken off the track's delay: 1 s with a frame of 0.02 s leaves a wait of
        // 0.98 s.
        const float rest = track->DelayAfterCameraTrack() - GetTime().DeltaTime();
        co_await engine::WaitForSeconds{rest};
    }

    // Without tracks the loop does nothing and the exit follows directly on the two waits above.
    StartExit();
    engine::WaitWhile exiting{[this] { return exitCoroutine_.IsRunning(); }};
    co_await exiting;
}

engine::Routine LevelIntro::ExitRoutine() {
    if (levelTitleGUI) {
        levelTitleGUI->SetActive(false);
    }
    levelCameraManager->ResetZoomToDefault();
    levelCameraManager->FollowCharacter();
    cinematicBlackBars->Open();
    co_await engine::NextFrame{};
    audioManager->FadeOut(Audio::SoundId::LevelIntro, true, 2.0f);
    // The hand-over comes last, after the camera, the bars and the music have had their orders.
    gameStateMachine->SetState(GameState::GameStateEnum::ReadyToStartLevel);
}

}  // namespace Assets::Scripts::Level
