#pragma once

#include <cstdint>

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
    // Throws SdlError when the surface or renderer cannot be made. ARGB8888
    // (the screenshots' format) unless another pixel format is given, such as
    // a window's own (XRGB8888 on most desktops) for a benchmark.
    OffscreenTarget(int width, int height);
    OffscreenTarget(int width, int height, uint32_t pixelFormat);
    ~OffscreenTarget();
    OffscreenTarget(const OffscreenTarget&) = delete;
    OffscreenTarget& operator=(const OffscreenTarget&) = delete;

    SDL_Renderer* Renderer() const { return renderer_; }
    // The pixels painted into.
    SDL_Surface* Surface() const { return surface_; }
    PixelSize Size() const { return size_; }
    uint32_t PixelFormat() const;
    Image ReadPixels() const { return Image::ReadFrom(renderer_); }

private:
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    PixelSize size_;
};

}  // namespace engine::sdl
