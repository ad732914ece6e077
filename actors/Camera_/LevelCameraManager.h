#pragma once

#include <vector>

#include "actors/Camera_/CameraManager.h"
#include "actors/Camera_/FollowTarget.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/core/Required.h"

namespace Assets::Scripts::Camera_ {

// The camera manager of a level: knows the shopper, and splits the screen into
// side-by-side views for the random pickers.
class LevelCameraManager : public CameraManager {
public:
    // Set in the scene: a template whose root carries a rendering camera, and
    // the manager that gives the shopper.
    void SetSecondaryCameraPrefab(engine::Prefab prefab) {
        secondaryCameraPrefab_ = std::move(prefab);
    }
    engine::Required<FollowTarget> characterManager{*this, "characterManager"};

    // Follow the shopper at the default field of view.
    void FollowCharacter();
    // Routine: glides to where the shopper is when it starts.
    engine::Routine SmoothMoveMainCameraTowardsCharacter();

    void SpawnSecondaryCameras(int totalSecondaryCameras);
    void MoveCameraTo(float x, float y, int cameraIndex);
    using CameraManager::ImmediatelyZoom;
    void ImmediatelyZoom(float zoom, int cameraIndex);
    engine::Camera* GetSecondaryCameraIndexAtPosition(float x, float y) const;
    void SwapPositionsWithMainCamera(engine::Camera& cameraB);
    engine::Routine TransitionMainCameraViewportRectToFullScreen();
    void SetMainCameraAsOnlyCameraInScene();
    void DestroyAllSecondaryCameras();

    // The extra cameras in creation order; destroyed ones read as empty.
    const std::vector<engine::Ref<engine::Camera>>& SecondaryCameras() const {
        return secondaryCameras_;
    }

private:
    engine::Prefab secondaryCameraPrefab_;
    std::vector<engine::Ref<engine::Camera>> secondaryCameras_;
};

}  // namespace Assets::Scripts::Camera_
