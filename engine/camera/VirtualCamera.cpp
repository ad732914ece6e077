/*
 * Eases a virtual camera towards its follow target, each axis with its own damping, and registers
 * it with the scene's CameraRigSystem while it is enabled.
 */
#include "engine/camera/VirtualCamera.h"

#include <algorithm>
#include <cmath>

#include "engine/camera/CameraRigSystem.h"
#include "engine/core/Scene.h"

namespace engine {

void VirtualCamera::PlanFieldOfView(float degrees) {
    if (std::find(planned_.begin(), planned_.end(), degrees) == planned_.end()) {
        planned_.push_back(degrees);
    }
}
namespace {

float Damp(float current, float target, float damping, float deltaTime) {
    if (damping <= 0.0f || deltaTime <= 0.0f) {
        // When no time has passed, a damped axis holds still, while an undamped one still jumps to
        // the target.
        return deltaTime <= 0.0f && damping > 0.0f ? current : target;
    }
    // Share of the gap that remains: with damping 1, half a second leaves 10% and a full second
    // 1%. Being exponential, it gives the same result for a still target however the time is split
    // into frames.
    const float keep = std::exp(-VirtualCamera::kDampingRate * deltaTime / damping);
    return target + (current - target) * keep;
}

}  // namespace

Vector3 VirtualCamera::FramingTarget() const {
    // Needs a follow target; UpdateFraming checks for one before it calls this.
    const Vector3 target = follow_->GetTransform().Position();
    return {target.x, target.y, target.z - cameraDistance_};
}

void VirtualCamera::UpdateFraming(float deltaTime) {
    if (!follow_) {
        return;
    }
    const Vector3 target = FramingTarget();
    const Vector3 current = GetTransform().Position();
    GetTransform().SetPosition({Damp(current.x, target.x, damping_.x, deltaTime),
                                Damp(current.y, target.y, damping_.y, deltaTime),
                                Damp(current.z, target.z, damping_.z, deltaTime)});
}

void VirtualCamera::OnEnable() {
    CameraRigSystem& rig = GetScene().System<CameraRigSystem>();
    // Every enabling takes a new, higher stamp, so switching a camera off and on makes it win
    // ties.
    activationStamp_ = rig.NextStamp();
    rig.Add(*this);
}

void VirtualCamera::OnDisable() {
    GetScene().System<CameraRigSystem>().Remove(*this);
}

}  // namespace engine
