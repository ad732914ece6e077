/*
 * Opens the window, settles on an accelerated or a software renderer, and answers questions about
 * size and state by asking SDL afresh each time. The choice goes from the environment override to
 * the caller's option and, for Auto, to a look for a graphics device. An accelerated renderer that
 * cannot be made gives way to the software one, and an error is thrown only when that fails too.
 */
#include "engine/backends/sdl/SdlWindow.h"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "engine/backends/sdl/SdlRuntime.h"

namespace engine::sdl {

namespace {

bool WantsAcceleration(SdlWindow::Options::Renderer choice) {
    if (const char* forced = std::getenv("PLENKOR_RENDERER"); forced != nullptr) {
        const std::string_view name(forced);
        if (name == "software") {
            return false;
        }
        if (name == "accelerated") {
            return true;
        }
    }
    // An unset variable, or any other text in it, leaves the option to decide.
    switch (choice) {
        case SdlWindow::Options::Renderer::Accelerated:
            return true;
        case SdlWindow::Options::Renderer::Software:
            return false;
        case SdlWindow::Options::Renderer::Auto:
            break;
    }
    return SdlWindow::HasGraphicsDevice();
}

}  // namespace

bool SdlWindow::HasGraphicsDevice() {
    std::error_code error;
    if (std::filesystem::exists("/dev/nvidia0", error)) {
        return true;
    }
    // A missing directory sets the error code instead of throwing, so the loop is skipped and the
    // answer is no. An entry such as renderD128 counts as a device; card0 alone does not.
    std::filesystem::directory_iterator it("/dev/dri", error);
    for (; !error && it != std::filesystem::directory_iterator(); it.increment(error)) {
        if (it->path().filename().string().starts_with("renderD")) {
            return true;
        }
    }
    return false;
}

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
    SDL_SetWindowMinimumSize(window_, options.minimumWidth, options.minimumHeight);
    if (WantsAcceleration(options.renderer)) {
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
    }
    // Still null either because software was chosen or because the accelerated renderer failed.
    if (renderer_ == nullptr) {
        // Straight to the window's pixels, not through an emulated GL texture.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (renderer_ == nullptr) {
        // Copied first, since destroying the window may change SDL's error text. The window must
        // go here because the destructor does not run when the constructor throws.
        const std::string error = SDL_GetError();
        SDL_DestroyWindow(window_);
        throw SdlError("No renderer for the window: " + error);
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer_, &info);
    // Taken from the renderer itself, as the fallback may have overruled the choice.
    software_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

SdlWindow::~SdlWindow() {
    // The renderer draws into the window, so it goes first.
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
}

uint32_t SdlWindow::WindowId() const {
    return SDL_GetWindowID(window_);
}

PixelSize SdlWindow::DrawableSize() const {
    PixelSize size;
    // When the renderer cannot tell, the size in window coordinates stands in.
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
    // The desktop full-screen flag includes this bit, so the test also holds for the mode
    // SetFullScreen uses.
    return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
}

bool SdlWindow::SetIcon(const std::string& file) {
    SDL_Surface* icon = SDL_LoadBMP(file.c_str());
    if (icon == nullptr) {
        return false;
    }
    SDL_SetWindowIcon(window_, icon);
    // SDL keeps its own copy of the icon, so the surface can go at once.
    SDL_FreeSurface(icon);
    return true;
}

bool SdlWindow::IsOutOfSight() const {
    return (SDL_GetWindowFlags(window_) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)) != 0;
}

void SdlWindow::SetFullScreen(bool fullScreen) {
    SDL_SetWindowFullscreen(window_, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

}  // namespace engine::sdl
