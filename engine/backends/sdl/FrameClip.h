#pragma once

#include <optional>

#include "engine/backends/sdl/PixelRect.h"

struct SDL_Rect;
struct SDL_Renderer;

namespace engine::sdl {

// The part of the output a frame repaints. While it is limited to a
// rectangle, the painters narrow every clip of theirs to it, so painting the
// whole scene changes only those pixels (the rest of the output keeps the
// last frame's picture).
class FrameClip {
public:
    void Limit(std::optional<PixelRect> region) { region_ = region; }
    const std::optional<PixelRect>& Region() const { return region_; }

    // Clips the renderer to `wanted` (nullptr: the whole output) within the
    // frame's region. False, with the clip left alone, when nothing of
    // `wanted` is inside the region: the caller draws nothing.
    bool Apply(SDL_Renderer* renderer, const SDL_Rect* wanted) const;

private:
    std::optional<PixelRect> region_;
};

}  // namespace engine::sdl
