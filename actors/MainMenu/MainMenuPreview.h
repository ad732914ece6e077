#pragma once

#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Required.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector2.h"

namespace engine {
class GameObject;
}
namespace Assets::Scripts::Camera_ {
class CameraManager;
class CameraTrack;
}  // namespace Assets::Scripts::Camera_
namespace Assets::Scripts::NPC {
class CharacterNPCManager;
}

namespace Assets::Scripts::MainMenu {

// The camera tour of the supermarket behind the main menu: it rides a loop
// of camera tracks for ever. The prize menus pause it to point the camera
// at a figure, and the tour goes on from where the camera stood.
class MainMenuPreview : public engine::Component {
public:
    static constexpr int THIRD_CAMERA_TRACK = 2;
    static constexpr int FOURTH_CAMERA_TRACK = 3;
    static constexpr float pausePreviewZoom = 13.0f;

    int speed = 1;
    engine::Required<Camera_::CameraManager> cameraManager{*this, "cameraManager"};
    engine::Required<engine::GameObject> mainMenuPreviewCameraTracks{*this,
                                                                     "mainMenuPreviewCameraTracks"};
    engine::Ref<NPC::CharacterNPCManager> thirdCameraTrackCharacterNPCManager;
    engine::Ref<NPC::CharacterNPCManager> fourthCameraTrackCharacterNPCManager;

    void Pause(bool value);
    void StopCycleThroughCameraTracksCoroutine();
    bool IsStarted() const { return isStarted; }
    bool IsPaused() const { return isPaused_; }
    int CurrentCameraTrackIndex() const { return currentCameraTrackIndex; }
    const std::vector<Camera_::CameraTrack*>& CameraTracks() const { return cameraTracks; }

    // Frames per second of the preview while nobody touches the menu: the
    // tour still moves smoothly enough, at a fraction of the painting.
    static constexpr int kIdleFramesPerSecond = 20;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine CycleThroughCameraTracks(int startingCameraTrackIndex);

    std::vector<Camera_::CameraTrack*> cameraTracks;
    int currentCameraTrackIndex = 0;
    std::optional<engine::Vector2> lastKnownCameraPosition;
    bool isStarted = false;
    bool isPaused_ = false;
    engine::RoutineHandle cycleThroughCameraTracksCoroutine;
    engine::RoutineHandle rideCoroutine;
};

}  // namespace Assets::Scripts::MainMenu
