#pragma once

#include "scenes/GameLauncher.h"

namespace scenes {

// The window and the drawn screenshot over the SDL back end.
DesktopRuns MakeDesktopRuns();

}  // namespace scenes
