#include "engine/backends/sdl/Image.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/core/Log.h"

namespace engine::sdl {

Rgba8 Image::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) {
        return {};
    }
    return pixels_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)];
}

Image Image::ReadFrom(SDL_Renderer* renderer) {
    int width = 0;
    int height = 0;
    if (renderer == nullptr || SDL_GetRendererOutputSize(renderer, &width, &height) != 0) {
        return {};
    }
    Image image(width, height);
    if (image.Empty()) {
        return {};
    }
    // The whole output, not the viewport the last camera left behind.
    SDL_Rect viewport;
    SDL_RenderGetViewport(renderer, &viewport);
    SDL_RenderSetViewport(renderer, nullptr);
    const int result = SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32,
                                            image.pixels_.data(), width * 4);
    SDL_RenderSetViewport(renderer, &viewport);
    if (result != 0) {
        Log::Error(std::string("Could not read the frame: ") + SDL_GetError());
        return {};
    }
    return image;
}

bool Image::SavePng(const std::string& path) const {
    if (Empty()) {
        Log::Error("Nothing to save as " + path);
        return false;
    }
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Rgba8*>(pixels_.data()), width_, height_, 32,
                                           width_ * 4, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) {
        Log::Error("Could not save " + path + ": " + SDL_GetError());
        return false;
    }
    const int result = IMG_SavePNG(surface, path.c_str());
    SDL_FreeSurface(surface);
    if (result != 0) {
        Log::Error("Could not save " + path + ": " + IMG_GetError());
        return false;
    }
    return true;
}

}  // namespace engine::sdl
