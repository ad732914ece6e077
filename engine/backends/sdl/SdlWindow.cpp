#include "engine/backends/sdl/SdlWindow.h"

#include <SDL.h>

#include "engine/backends/sdl/SdlRuntime.h"

namespace engine::sdl {

SdlWindow::SdlWindow(const Options& options) {
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullScreen) {
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    }
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                               SDL_WINDOWPOS_CENTERED, options.width, options.height, flags);
    if (window_ == nullptr) {
        throw SdlError(std::string("The window could not be opened: ") + SDL_GetError());
    }
    if (options.accelerated) {
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
    }
    if (renderer_ == nullptr) {
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (renderer_ == nullptr) {
        const std::string error = SDL_GetError();
        SDL_DestroyWindow(window_);
        throw SdlError("No renderer for the window: " + error);
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer_, &info);
    software_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

SdlWindow::~SdlWindow() {
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
}

uint32_t SdlWindow::WindowId() const {
    return SDL_GetWindowID(window_);
}

PixelSize SdlWindow::DrawableSize() const {
    PixelSize size;
    if (SDL_GetRendererOutputSize(renderer_, &size.width, &size.height) != 0) {
        SDL_GetWindowSize(window_, &size.width, &size.height);
    }
    return size;
}

PixelSize SdlWindow::WindowSize() const {
    PixelSize size;
    SDL_GetWindowSize(window_, &size.width, &size.height);
    return size;
}

bool SdlWindow::IsFullScreen() const {
    return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
}

void SdlWindow::SetFullScreen(bool fullScreen) {
    SDL_SetWindowFullscreen(window_, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

}  // namespace engine::sdl
