/*
 * Keeps the lists of enabled virtual cameras and brains, which enter and leave through their own
 * OnEnable and OnDisable. Each animate step moves the virtual cameras first and runs the brains
 * after, so that a brain copies this frame's framing and not the last one's.
 */
#include "engine/camera/CameraRigSystem.h"

#include <algorithm>

#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"

namespace engine {

void CameraRigSystem::Add(VirtualCamera& camera) {
    // A second Add changes nothing, so a camera's framing can't advance twice in one frame.
    if (std::find(cameras_.begin(), cameras_.end(), &camera) == cameras_.end()) {
        cameras_.push_back(&camera);
    }
}

void CameraRigSystem::Remove(VirtualCamera& camera) {
    std::erase(cameras_, &camera);
}

void CameraRigSystem::Add(CameraBrain& brain) {
    if (std::find(brains_.begin(), brains_.end(), &brain) == brains_.end()) {
        brains_.push_back(&brain);
    }
}

void CameraRigSystem::Remove(CameraBrain& brain) {
    std::erase(brains_, &brain);
}

VirtualCamera* CameraRigSystem::LiveCamera() const {
    VirtualCamera* live = nullptr;
    for (VirtualCamera* camera : cameras_) {
        if (!camera->IsActiveAndEnabled()) {
            continue;
        }
        // With priorities 10 and 10 and stamps 3 and 5, the camera stamped 5 wins, whatever its
        // place in the list.
        if (live == nullptr || camera->Priority() > live->Priority() ||
            (camera->Priority() == live->Priority() &&
             camera->ActivationStamp() > live->ActivationStamp())) {
            live = camera;
        }
    }
    return live;
}

void CameraRigSystem::OnAnimate() {
    // One clock for the framing of every camera: the first brain's.
    const float delta = brains_.empty() ? 0.0f : brains_.front()->FrameDelta();
    if (brains_.empty()) {
        return;
    }
    // The loop walks a copy, so adding or removing cameras meanwhile doesn't invalidate its
    // iterators.
    const std::vector<VirtualCamera*> cameras = cameras_;
    for (VirtualCamera* camera : cameras) {
        if (camera->IsActiveAndEnabled()) {
            camera->UpdateFraming(delta);
        }
    }
    const std::vector<CameraBrain*> brains = brains_;
    for (CameraBrain* brain : brains) {
        brain->ManualUpdate(brain->FrameDelta());
    }
}

}  // namespace engine
