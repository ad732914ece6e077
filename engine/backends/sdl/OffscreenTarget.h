#pragma once

#include "engine/backends/sdl/Image.h"
#include "engine/backends/sdl/SdlWindow.h"

struct SDL_Renderer;
struct SDL_Surface;

namespace engine::sdl {

// A picture in memory with SDL's software renderer drawing into it: no window
// and no display needed. Headless screenshots, rendering tests and
// benchmarks draw here.
class OffscreenTarget {
public:
    // Throws SdlError when the surface or renderer cannot be made.
    OffscreenTarget(int width, int height);
    ~OffscreenTarget();
    OffscreenTarget(const OffscreenTarget&) = delete;
    OffscreenTarget& operator=(const OffscreenTarget&) = delete;

    SDL_Renderer* Renderer() const { return renderer_; }
    PixelSize Size() const { return size_; }
    Image ReadPixels() const { return Image::ReadFrom(renderer_); }

private:
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    PixelSize size_;
};

}  // namespace engine::sdl
