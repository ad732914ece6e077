#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

class Camera;
class VirtualCamera;

// Sits next to a rendering Camera and places it on the live virtual camera of
// the scene every frame, after LateUpdate: position, field of view and
// distance. The rig's framing runs on scaled frame time unless the brain
// ignores the time scale. When the live camera changes, the rendering camera
// blends over DefaultBlend seconds (0 cuts).
class CameraBrain : public Component {
public:
    bool IgnoreTimeScale() const { return ignoreTimeScale_; }
    void SetIgnoreTimeScale(bool ignore) { ignoreTimeScale_ = ignore; }
    float DefaultBlend() const { return defaultBlend_; }
    void SetDefaultBlend(float seconds) { defaultBlend_ = seconds; }

    // The enabled virtual camera of highest priority (latest enabled on ties), or null.
    VirtualCamera* LiveCamera() const;
    Camera* OutputCamera() const;

    // Places the output camera on the live virtual camera (blending after a
    // change of live camera). The scene's CameraRigSystem calls it each frame
    // once the virtual cameras' framing has advanced.
    void ManualUpdate(float deltaTime);
    // This frame's time step on the brain's clock (scaled or unscaled).
    float FrameDelta() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool ignoreTimeScale_ = false;
    float defaultBlend_ = 0.0f;
    Ref<VirtualCamera> lastLive_;
    float blendElapsed_ = 0.0f;
    bool blending_ = false;
};

}  // namespace engine
