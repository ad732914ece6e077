#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace Assets::Scripts::Camera_ {

class CameraWaypoint;

// A short camera path of (at least) two waypoints, its children. Callers zoom
// to Zoom() before riding it and linger DelayAfterCameraTrack() afterwards.
class CameraTrack : public engine::Component {
public:
    // Set in the scene.
    void SetDelayAfterCameraTrack(float seconds) { delayAfterCameraTrack_ = seconds; }
    void SetZoom(int zoom) { zoom_ = zoom; }

    float DelayAfterCameraTrack() const { return delayAfterCameraTrack_; }
    int Zoom() const { return zoom_; }
    // The waypoints below the track in hierarchy order, found at creation.
    const std::vector<CameraWaypoint*>& Waypoints() const { return waypoints_; }

protected:
    void Awake() override;

private:
    float delayAfterCameraTrack_ = 0.0f;
    int zoom_ = 10;
    std::vector<CameraWaypoint*> waypoints_;
};

}  // namespace Assets::Scripts::Camera_
