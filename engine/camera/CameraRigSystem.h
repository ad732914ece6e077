#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/SceneSystem.h"

namespace engine {

class CameraBrain;
class VirtualCamera;

// The scene's camera rig: knows its enabled virtual cameras and brains, and in
// the animate phase (after every LateUpdate) advances the framing of the
// virtual cameras once and lets each brain place its rendering camera.
class CameraRigSystem : public SceneSystem {
public:
    using SceneSystem::SceneSystem;

    void Add(VirtualCamera& camera);
    void Remove(VirtualCamera& camera);
    void Add(CameraBrain& brain);
    void Remove(CameraBrain& brain);

    const std::vector<VirtualCamera*>& VirtualCameras() const { return cameras_; }
    VirtualCamera* LiveCamera() const;
    int64_t NextStamp() { return ++stamp_; }

    void OnAnimate() override;

private:
    std::vector<VirtualCamera*> cameras_;
    std::vector<CameraBrain*> brains_;
    int64_t stamp_ = 0;
};

}  // namespace engine
