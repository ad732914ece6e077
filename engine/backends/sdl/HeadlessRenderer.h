#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/backends/sdl/Image.h"
#include "engine/backends/sdl/SdlWindow.h"
#include "engine/backends/sdl/TextureCache.h"

namespace engine {
class Context;
class FrameLoop;
class Scene;
}  // namespace engine

namespace engine::sdl {

class OffscreenTarget;
class SceneRenderer;
class SdlRuntime;

// Draws scenes with the software renderer into a picture in memory: no
// window, no display, no sound device. For `--screenshot` runs, rendering
// tests and benchmarks. Tells the context's app services and input the
// picture's size, so cameras and interfaces lay out for it.
//
//     engine::sdl::HeadlessRenderer renderer(context, 1280, 720, contentFolder);
//     driver.RunFrames(frames);                       // the scene's frames, undrawn
//     renderer.Render(*loop.CurrentScene());          // the last frame's picture
//     renderer.SavePng(file);
class HeadlessRenderer {
public:
    // The picture's pixels: with transparency (screenshots), or opaque as in a
    // desktop window (XRGB8888), so that a benchmark measures what a window costs.
    enum class Pixels { Picture, LikeAWindow };

    // Throws SdlError when SDL cannot start.
    HeadlessRenderer(Context& context, int width, int height,
                     const std::filesystem::path& contentFolder, Pixels pixels = Pixels::Picture);
    ~HeadlessRenderer();
    HeadlessRenderer(const HeadlessRenderer&) = delete;
    HeadlessRenderer& operator=(const HeadlessRenderer&) = delete;

    // Draws every frame of the loop (its render step, see RenderFrame)
    // instead of only on demand.
    void Attach(FrameLoop& loop);
    // A fully sharp picture: every picture rasterised at its drawn size, even
    // right after a zoom (screenshots and tests stay the same run to run).
    PaintTally Render(Scene& scene);
    // A frame as a window draws it: after a zoom, pictures may be drawn
    // scaled for a few frames while they are rasterised again.
    PaintTally RenderFrame(Scene& scene);
    // The last drawn picture.
    Image ReadPixels() const;
    bool SavePng(const std::string& path) const;
    // Writes the last drawn picture; the reason when it fails, empty on success.
    std::string WritePng(const std::filesystem::path& path) const;

    PixelSize Size() const { return size_; }
    SceneRenderer& Renderer() { return *renderer_; }

private:
    PixelSize size_;
    std::unique_ptr<SdlRuntime> runtime_;
    std::unique_ptr<OffscreenTarget> target_;
    std::unique_ptr<SceneRenderer> renderer_;
};

// Runs the loop's current scene for `frames` fixed steps headless, draws the
// last frame at width x height and writes it to `file` as PNG. False (with a
// log line) when there is no scene or the file cannot be written.
bool RenderScreenshot(FrameLoop& loop, int frames, const std::string& file,
                      const std::filesystem::path& contentFolder, int width = 1280,
                      int height = 720);

}  // namespace engine::sdl
