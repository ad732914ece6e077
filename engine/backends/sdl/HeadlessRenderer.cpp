/*
 * Ties an SDL runtime without video, an in-memory target and a scene renderer together and turns
 * scenes into pixels that can be read back or saved. A draw goes through the scene renderer and
 * closes with EndFrame; reading and saving then take their pixels from the target.
 * RenderScreenshot walks the whole path for a loop: set up, run the frames, draw once, save.
 */
#include "engine/backends/sdl/HeadlessRenderer.h"

#include <SDL.h>

#include "engine/backends/sdl/OffscreenTarget.h"
#include "engine/backends/sdl/SceneRenderer.h"
#include "engine/backends/sdl/SdlRuntime.h"
#include "engine/core/Context.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/headless/HeadlessDriver.h"

namespace engine::sdl {

HeadlessRenderer::HeadlessRenderer(Context& context, int width, int height,
                                   const std::filesystem::path& contentFolder, Pixels pixels)
    : size_{width, height} {
    runtime_ = std::make_unique<SdlRuntime>(SdlRuntime::Video::None);
    target_ = pixels == Pixels::LikeAWindow
                  ? std::make_unique<OffscreenTarget>(width, height, SDL_PIXELFORMAT_RGB888)
                  : std::make_unique<OffscreenTarget>(width, height);
    renderer_ = std::make_unique<SceneRenderer>(
        target_->Renderer(), contentFolder, target_->PixelFormat(),
        /*keepsPixels=*/true, [target = target_.get()] { return target->Surface(); });
    context.app.SetScreenSize(width, height);
    context.input.SetScreenSize(width, height);
    renderer_->Clear();
}

HeadlessRenderer::~HeadlessRenderer() {
    // The scene renderer draws with the target's SDL renderer and its callback holds a plain
    // pointer to the target, so it must go first; the SDL runtime goes last.
    renderer_.reset();
    target_.reset();
    runtime_.reset();
}

void HeadlessRenderer::Attach(FrameLoop& loop) {
    // The step captures this object, so the loop must not run it once the renderer is gone.
    loop.SetRenderStep([this](Scene& scene) { RenderFrame(scene); });
}

PaintTally HeadlessRenderer::Render(Scene& scene) {
    const PaintTally tally = renderer_->RenderSharp(scene, size_);
    renderer_->EndFrame();
    return tally;
}

PaintTally HeadlessRenderer::RenderFrame(Scene& scene) {
    const PaintTally tally = renderer_->Render(scene, size_);
    renderer_->EndFrame();
    return tally;
}

Image HeadlessRenderer::ReadPixels() const {
    return target_->ReadPixels();
}

bool HeadlessRenderer::SavePng(const std::string& path) const {
    return ReadPixels().SavePng(path);
}

std::string HeadlessRenderer::WritePng(const std::filesystem::path& path) const {
    return ReadPixels().WritePng(path);
}

bool RenderScreenshot(FrameLoop& loop, int frames, const std::string& file,
                      const std::filesystem::path& contentFolder, int width, int height) {
    // Made before the frames run, because its constructor sets the screen size they lay out for.
    HeadlessRenderer renderer(loop.GetContext(), width, height, contentFolder);
    HeadlessDriver(loop).RunFrames(frames);
    // Asked for only after the frames, so the picture shows the scene the loop ended on.
    Scene* scene = loop.CurrentScene();
    if (scene == nullptr) {
        Log::Error("No scene to take a screenshot of");
        return false;
    }
    renderer.Render(*scene);
    return renderer.SavePng(file);
}

}  // namespace engine::sdl
