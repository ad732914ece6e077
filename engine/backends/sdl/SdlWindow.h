#pragma once

#include <cstdint>
#include <string>

struct SDL_Renderer;
struct SDL_Window;

namespace engine::sdl {

struct PixelSize {
    int width = 0;
    int height = 0;
    constexpr bool operator==(const PixelSize&) const = default;
};

// The game's desktop window and its renderer. Landscape 1280x720 by default,
// resizable, high-DPI aware: drawing happens at the drawable size, which is
// larger than the window size on high-density screens.
class SdlWindow {
public:
    struct Options {
        std::string title = "Plenkor";
        int width = 1280;
        int height = 720;
        bool fullScreen = false;
        // Prefer an accelerated renderer; the software one is used when it is
        // missing or when this is false (benchmarks, byte-stable screenshots).
        bool accelerated = true;
    };

    // Throws SdlError when no window or renderer can be made.
    explicit SdlWindow(const Options& options);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    SDL_Window* Window() const { return window_; }
    SDL_Renderer* Renderer() const { return renderer_; }
    uint32_t WindowId() const;

    // Size in drawing pixels (the renderer's output size).
    PixelSize DrawableSize() const;
    // Size in window coordinates, which touch and mouse positions use.
    PixelSize WindowSize() const;

    bool IsFullScreen() const;
    void SetFullScreen(bool fullScreen);
    void ToggleFullScreen() { SetFullScreen(!IsFullScreen()); }
    bool IsSoftware() const { return software_; }

private:
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    bool software_ = false;
};

}  // namespace engine::sdl
