/*
 * Runs an endless tour in which each camera track sets the zoom, is ridden to its end and is
 * followed by a delay. Two routines are involved: the cycle runs on this component, while the ride
 * it waits for runs on the camera manager, so a pause has to stop both. The track index and the
 * camera position survive a pause, and resuming starts a new cycle from them.
 */
#include "actors/MainMenu/MainMenuPreview.h"

#include "actors/Camera_/CameraManager.h"
#include "actors/Camera_/CameraTrack.h"
#include "actors/NPC/CharacterNPCManager.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"

namespace Assets::Scripts::MainMenu {

void MainMenuPreview::Awake() {
    cameraTracks = mainMenuPreviewCameraTracks->GetComponentsInChildren<Camera_::CameraTrack>();
}

void MainMenuPreview::OnEnable() {
    GetContext().time.SetIdleFrameRate(kIdleFramesPerSecond);
}

void MainMenuPreview::OnDisable() {
    GetContext().time.SetIdleFrameRate(0);
}

void MainMenuPreview::Start() {
    Pause(false);
    isStarted = true;
}

void MainMenuPreview::OnDestroy() {
    StopCycleThroughCameraTracksCoroutine();
    if (Camera_::CameraManager* manager = cameraManager.Get()) {
        manager->StopAllRoutines();
    }
}

void MainMenuPreview::StopCycleThroughCameraTracksCoroutine() {
    cycleThroughCameraTracksCoroutine.Stop();
}

void MainMenuPreview::Pause(bool value) {
    isPaused_ = value;
    for (NPC::CharacterNPCManager* manager :
         {thirdCameraTrackCharacterNPCManager.Get(), fourthCameraTrackCharacterNPCManager.Get()}) {
        if (manager != nullptr) {
            manager->Pause(value);
        }
    }
    // Stopping first, even when resuming, keeps two cycles from driving the camera at once.
    StopCycleThroughCameraTracksCoroutine();
    if (!value) {
        cycleThroughCameraTracksCoroutine =
            StartRoutine(CycleThroughCameraTracks(currentCameraTrackIndex));
        return;
    }
    // The ride belongs to the camera manager and would outlive the cycle stopped above. It is
    // stopped before the position is read, so that nothing moves the camera afterwards.
    cameraManager->StopAllRoutines();
    lastKnownCameraPosition = cameraManager->GetMainCameraPosition();
    cameraManager->ImmediatelyZoom(pausePreviewZoom);
}

engine::Routine MainMenuPreview::CycleThroughCameraTracks(int startingCameraTrackIndex) {
    const int n = static_cast<int>(cameraTracks.size());
    if (n == 0) {
        co_return;
    }
    int i = startingCameraTrackIndex;
    while (true) {
        if (i >= n) {
            i = 0;
        }
        NPC::CharacterNPCManager* shoppers =
            i == FOURTH_CAMERA_TRACK  ? fourthCameraTrackCharacterNPCManager.Get()
            : i == THIRD_CAMERA_TRACK ? thirdCameraTrackCharacterNPCManager.Get()
                                      : nullptr;
        if (shoppers != nullptr) {
            shoppers->Play();
        }
        // Recorded before the ride so that a pause in the middle resumes on this track, not the
        // next.
        currentCameraTrackIndex = i;
        Camera_::CameraTrack* track = cameraTracks[static_cast<size_t>(i)];
        cameraManager->ImmediatelyZoom(static_cast<float>(track->Zoom()));
        rideCoroutine = cameraManager->StartRoutine(
            cameraManager->MoveMainCameraAlongCameraTrack(track, speed, lastKnownCameraPosition));
        engine::WaitWhile riding{[this] { return rideCoroutine.IsRunning(); }};
        co_await riding;
        co_await engine::WaitForSeconds{track->DelayAfterCameraTrack()};
        // The saved position applies to the first ride after a pause; later rides start from their
        // track's own first waypoint.
        lastKnownCameraPosition.reset();
        if (shoppers != nullptr) {
            shoppers->Reset();
        }
        ++i;
    }
}

}  // namespace Assets::Scripts::MainMenu
