#pragma once

#include "actors/Camera_/CameraTrack.h"

namespace Assets::Scripts::Camera_ {

// The tracks the level intro rides, in the order the scene lists them.
class LevelIntroCameraTrack : public CameraTrack {};

}  // namespace Assets::Scripts::Camera_
