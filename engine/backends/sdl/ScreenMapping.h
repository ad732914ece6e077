#pragma once

#include <cmath>

#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"

struct SDL_Rect;

namespace engine::sdl {

// The engine measures the screen in pixels from the lower-left corner with y
// up; SDL from the upper-left with y down. Every conversion goes through here.
class ScreenMapping {
public:
    explicit ScreenMapping(int screenHeight) : height_(screenHeight) {}

    // A screen rectangle (y up) as whole SDL pixels (y down); edges are rounded
    // so that rectangles sharing an edge still share it.
    SDL_Rect ToSdl(const Rect& rect) const;
    float SdlY(float screenY) const { return static_cast<float>(height_) - screenY; }
    int Height() const { return height_; }

private:
    int height_;
};

}  // namespace engine::sdl
