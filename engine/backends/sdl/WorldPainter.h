#pragma once

#include <vector>

#include "engine/core/Vector2.h"
#include "engine/render/DrawItem.h"

struct SDL_Renderer;

namespace engine {
class Camera;
class Scene;
}  // namespace engine

namespace engine::sdl {

class TextureCache;

// Draws what one camera sees of a scene's world: clears the camera's viewport
// with its background colour, then paints the scene's tiles and sprites in
// the render list's isometric depth order, clipped to the viewport.
class WorldPainter {
public:
    WorldPainter(SDL_Renderer* renderer, TextureCache& textures)
        : renderer_(renderer), textures_(textures) {}

    void Paint(Scene& scene, const Camera& camera, Vector2 screenSize);
    // Pictures painted by the last Paint (for tests and the benchmark).
    size_t LastPaintedCount() const { return painted_; }

private:
    struct Projection {
        Vector2 origin;  // screen position of world (0, 0), y up
        float pixelsPerUnit = 1.0f;
        float screenHeight = 0.0f;
    };

    void PaintItem(const DrawItem& item, const Projection& projection);

    SDL_Renderer* renderer_;
    TextureCache& textures_;
    std::vector<DrawItem> items_;
    size_t painted_ = 0;
};

}  // namespace engine::sdl
