/*
 * Copies position, field of view and distance from the scene's live virtual camera to the Camera
 * on the same object. Enabling registers the brain with the scene's CameraRigSystem, which picks
 * the live camera and drives the updates; disabling takes it out again.
 */
#include "engine/camera/CameraBrain.h"

#include <algorithm>

#include "engine/camera/Camera.h"
#include "engine/camera/CameraRigSystem.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

namespace engine {

VirtualCamera* CameraBrain::LiveCamera() const {
    return GetScene().System<CameraRigSystem>().LiveCamera();
}

Camera* CameraBrain::OutputCamera() const {
    return GetGameObject().GetComponent<Camera>();
}

float CameraBrain::FrameDelta() const {
    return ignoreTimeScale_ ? GetTime().UnscaledDeltaTime() : GetTime().DeltaTime();
}

void CameraBrain::ManualUpdate(float deltaTime) {
    Camera* camera = OutputCamera();
    VirtualCamera* live = LiveCamera();
    if (camera == nullptr || live == nullptr) {
        return;
    }
    // An empty lastLive_, as on the first update, makes a cut. A change of camera during a blend
    // starts the blend clock again from zero.
    if (lastLive_ && lastLive_.Get() != live && defaultBlend_ > 0.0f) {
        blending_ = true;
        blendElapsed_ = 0.0f;
    }
    lastLive_ = live;
    const Vector3 target = live->GetTransform().Position();
    float weight = 1.0f;
    if (blending_) {
        blendElapsed_ += deltaTime;
        // With a blend of 2 seconds, 0.5 seconds elapsed gives a weight of 0.25. At 1 the blend
        // ends and this same update lands exactly on the target.
        weight = std::min(blendElapsed_ / defaultBlend_, 1.0f);
        blending_ = weight < 1.0f;
    }
    const Vector3 from = camera->GetTransform().Position();
    camera->GetTransform().SetPosition(weight >= 1.0f ? target
                                                      : Vector3::Lerp(from, target, weight));
    camera->SetFieldOfView(camera->FieldOfView() +
                           (live->FieldOfView() - camera->FieldOfView()) * weight);
    camera->SetDistance(camera->Distance() +
                        (live->CameraDistance() - camera->Distance()) * weight);
}

void CameraBrain::OnEnable() {
    GetScene().System<CameraRigSystem>().Add(*this);
}

void CameraBrain::OnDisable() {
    GetScene().System<CameraRigSystem>().Remove(*this);
}

}  // namespace engine
