/*
 * Remembers the waypoint's local position on waking, so that a ride which moves it can be undone.
 */
#include "actors/Camera_/CameraWaypoint.h"

#include "engine/core/Transform.h"

namespace Assets::Scripts::Camera_ {

void CameraWaypoint::Awake() {
    originalLocalPosition_ = GetTransform().LocalPosition();
}

void CameraWaypoint::RestoreOriginalPosition() {
    GetTransform().SetLocalPosition(originalLocalPosition_);
}

}  // namespace Assets::Scripts::Camera_
