#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector3.h"

namespace Assets::Scripts::Camera_ {

// One point of a camera track; riding moves the first waypoint, which is put
// back afterwards so that the track can be ridden again.
class CameraWaypoint : public engine::Component {
public:
    engine::Vector3 OriginalLocalPosition() const { return originalLocalPosition_; }
    void RestoreOriginalPosition();

protected:
    void Awake() override;

private:
    engine::Vector3 originalLocalPosition_;
};

}  // namespace Assets::Scripts::Camera_
