#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

namespace engine {

// A camera of the rig: where the rendering camera should be and what it should
// show. With a follow target, its framing body moves it each frame towards the
// target's position, z set back by the camera distance, each axis damped on
// its own. The brain drives the rendering camera from the live virtual camera
// (the enabled one of highest priority).
class VirtualCamera : public Component {
public:
    // Damping d: about d seconds to cover 99% of the distance; 0 follows at once.
    static constexpr float kDampingRate = 4.60517f;  // ln(100)

    const Ref<GameObject>& Follow() const { return follow_; }
    void SetFollow(Ref<GameObject> target) { follow_ = std::move(target); }

    // The lens.
    float FieldOfView() const { return fieldOfView_; }
    void SetFieldOfView(float degrees) { fieldOfView_ = degrees; }
    // Fields of view the game will give this camera later (an intro's tracks,
    // the player's view): the renderer makes their pictures ahead of time.
    void PlanFieldOfView(float degrees);
    const std::vector<float>& PlannedFieldsOfView() const { return planned_; }

    // The framing body: x, y and z damping in seconds, and camera distance.
    Vector3 Damping() const { return damping_; }
    void SetDamping(Vector3 damping) { damping_ = damping; }
    float CameraDistance() const { return cameraDistance_; }
    void SetCameraDistance(float distance) { cameraDistance_ = distance; }

    int Priority() const { return priority_; }
    void SetPriority(int priority) { priority_ = priority; }

    // Where the framing body aims: the target's position less the distance on z.
    Vector3 FramingTarget() const;
    // Moves the camera towards its framing target over deltaTime seconds.
    void UpdateFraming(float deltaTime);

    // Order of enabling, for ties of priority (the most recent wins).
    int64_t ActivationStamp() const { return activationStamp_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<GameObject> follow_;
    float fieldOfView_ = 25.0f;
    Vector3 damping_{1.0f, 1.0f, 1.0f};
    std::vector<float> planned_;
    float cameraDistance_ = 10.0f;
    int priority_ = 10;
    int64_t activationStamp_ = 0;
};

}  // namespace engine
