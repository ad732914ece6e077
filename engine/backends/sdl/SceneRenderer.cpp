#include "engine/backends/sdl/SceneRenderer.h"

#include <SDL.h>

#include "engine/camera/Camera.h"
#include "engine/core/Scene.h"

namespace engine::sdl {

SceneRenderer::SceneRenderer(SDL_Renderer* renderer, const std::filesystem::path& contentFolder)
    : renderer_(renderer),
      textures_(renderer),
      texts_(renderer),
      world_(renderer, textures_),
      ui_(renderer, textures_, texts_) {
    textures_.SetRoot(contentFolder);
    ui_.SetContentFolder(contentFolder.string());
}

void SceneRenderer::Clear() {
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void SceneRenderer::Render(Scene& scene, PixelSize output) {
    PaintResolved(scene, output);
}

void SceneRenderer::RenderSharp(Scene& scene, PixelSize output) {
    textures_.SetSharp(true);
    PaintResolved(scene, output);
    textures_.SetSharp(false);
}

// New pictures are noted in a first pass and rasterised together; the frame
// is then painted again if something had been left out.
void SceneRenderer::PaintResolved(Scene& scene, PixelSize output) {
    textures_.SetDeferring(true);
    Paint(scene, output);
    if (textures_.ResolvePending()) {
        Paint(scene, output);
    }
    textures_.SetDeferring(false);
}

void SceneRenderer::Paint(Scene& scene, PixelSize output) {
    Clear();
    const Vector2 screen{static_cast<float>(output.width), static_cast<float>(output.height)};
    worldCount_ = 0;
    for (const Camera* camera : Camera::SceneCameras(scene)) {
        world_.Paint(scene, *camera, screen);
        worldCount_ += world_.LastPaintedCount();
    }
    ui_.Paint(scene, screen);
}

void SceneRenderer::EndFrame() {
    world_.EndFrame();
    textures_.EndFrame();
    texts_.EndFrame();
}

}  // namespace engine::sdl
