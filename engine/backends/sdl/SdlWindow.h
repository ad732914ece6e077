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
        // Smaller than this the interface no longer fits: the window stops shrinking.
        int minimumWidth = 640;
        int minimumHeight = 360;
        bool fullScreen = false;
        enum class Renderer : int32_t { Auto = 0, Accelerated = 1, Software = 2 };
        // Auto: accelerated when the machine has a graphics device, software
        // otherwise (without one, "accelerated" is GL emulated on the CPU: a
        // hundred megabytes and a slower start for no faster frames). The
        // environment variable PLENKOR_RENDERER=software|accelerated overrides it.
        Renderer renderer = Renderer::Auto;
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

    // Shows the picture of a BMP file (SDL reads those itself, so the
    // window needs no picture library) as the window's icon; false when it
    // cannot be read.
    bool SetIcon(const std::string& file);

    bool IsFullScreen() const;
    // Hidden or minimised: nobody can see what it would draw.
    bool IsOutOfSight() const;
    void SetFullScreen(bool fullScreen);
    void ToggleFullScreen() { SetFullScreen(!IsFullScreen()); }
    bool IsSoftware() const { return software_; }
    // Whether Auto picks the accelerated renderer on this machine.
    static bool HasGraphicsDevice();

private:
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    bool software_ = false;
};

}  // namespace engine::sdl
