#pragma once

#include "engine/core/Vector3.h"
#include "scenes/level/MapObjectKind.h"

namespace scenes {

// One flight of the intro camera: a two-point polyline in "CameraTracks".
struct LevelCameraTrackPlacement {
    engine::Vector3 start;
    engine::Vector3 end;
    int zoom = 10;
    float delay = 1.0f;
};

MapObjectKind CameraTracksKind();

}  // namespace scenes
