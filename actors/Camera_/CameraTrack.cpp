/*
 * Collects the waypoints below the track, inactive ones included, as plain pointers that the track
 * does not own.
 */
#include "actors/Camera_/CameraTrack.h"

#include "actors/Camera_/CameraWaypoint.h"
#include "engine/core/GameObject.h"

namespace Assets::Scripts::Camera_ {

void CameraTrack::Awake() {
    waypoints_.clear();
    for (CameraWaypoint* waypoint :
         GetGameObject().GetComponentsInChildren<CameraWaypoint>(/*includeInactive=*/true)) {
        // A waypoint on the track's own object is not a path point.
        if (&waypoint->GetGameObject() != &GetGameObject()) {
            waypoints_.push_back(waypoint);
        }
    }
}

}  // namespace Assets::Scripts::Camera_
