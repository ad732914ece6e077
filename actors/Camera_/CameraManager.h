#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Required.h"
#include "engine/core/Routine.h"
#include "engine/core/Subscription.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "progress/SavedData/PrizeId.h"

namespace engine {
class Camera;
class GameObject;
class VirtualCamera;
}  // namespace engine

namespace Assets::Scripts::Theme {
class UIThemeDataScriptableObject;
}

namespace Assets::Scripts::Camera_ {

class CameraTrack;

// Wraps the scene's camera rig with what the game asks of it: follow, jump,
// glide, ride a track, zoom, damping on or off, and a camera distance that
// fits the screen's shape.
class CameraManager : public engine::Component {
public:
    static constexpr float noDamping = 0.0f;
    static constexpr float smoothTime = 0.3f;

    // The camera distance that fits a screen of this width over height.
    static float CameraDistanceForAspect(double aspectRatio);

    // Set in the scene.
    engine::Required<engine::Camera> mainCamera{*this, "mainCamera"};
    engine::Required<engine::VirtualCamera> virtualCamera{*this, "virtualCamera"};
    // The run-long UI theme holder: its current theme gives the background.
    engine::Ref<Theme::UIThemeDataScriptableObject> uIThemeDataScriptableObject;

    engine::Camera* MainCamera() const { return mainCamera.Get(); }
    engine::VirtualCamera* VirtualCamera() const { return virtualCamera.Get(); }
    float DefaultFieldOfView() const { return defaultFieldOfView_; }

    // Follows the object through the framing body and its current damping.
    void Follow(engine::GameObject* target);
    engine::Vector2 GetMainCameraPosition() const;
    void MoveMainCameraTo(float x, float y);
    void ImmediatelyZoom(float fieldOfView);
    void ResetZoomToDefault();
    void SetDampingOn(bool value);
    void TurnOnVirtualCamera(bool value);
    // The background of the current UI theme; the look passed in does not
    // change the colour (the UI theme already follows the selected look).
    void SetMainCameraBackgroundColour(SavedData::PrizeId newTheme);
    void UpdateCameraDistance();

    // Routines: the caller starts them (on this manager, so that they stop
    // with it) and must not run two moves of the main camera at once.
    // Smooth moves and zooms use unscaled time; track rides use game time.
    engine::Routine Zoom(int zoom, int smoothness);
    engine::Routine SmoothMoveMainCameraTowards(float x, float y);
    engine::Routine MoveMainCameraAlongCameraTrack(CameraTrack* track, int speed,
                                                   std::optional<engine::Vector2> startPosition);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    // A resized or full-screened window changes the aspect the distance fits.
    engine::Subscription screenSizeChanged_;

    engine::Vector3 damping_;
    float defaultFieldOfView_ = 25.0f;
};

}  // namespace Assets::Scripts::Camera_
