#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/backends/sdl/LayerCache.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"
#include "engine/render/DrawItem.h"

struct SDL_Renderer;
struct SDL_Rect;

namespace engine {
class Camera;
class RenderList;
class Scene;
}  // namespace engine

namespace engine::sdl {

class TextureCache;

// Draws what one camera sees of a scene's world: clears the camera's viewport
// with its background colour, then paints the scene's tiles and sprites in
// the render list's isometric depth order, clipped to the viewport. The
// background and the tilemap layers under every sprite (the floor) come from
// a per-camera cache while they do not change (see LayerCache).
class WorldPainter {
public:
    WorldPainter(SDL_Renderer* renderer, TextureCache& textures)
        : renderer_(renderer), textures_(textures) {}

    void Paint(Scene& scene, const Camera& camera, Vector2 screenSize);
    // Drops the caches of cameras that were not painted lately.
    void EndFrame();
    void SetLayerCacheEnabled(bool enabled) { cacheEnabled_ = enabled; }
    // Pictures painted by the last Paint (for tests and the benchmark).
    size_t LastPaintedCount() const { return painted_; }
    bool LastPaintUsedCache() const { return usedCache_; }

private:
    struct Projection {
        Vector2 origin;  // position of world (0, 0) on the target, y up
        float pixelsPerUnit = 1.0f;
        float targetHeight = 0.0f;
    };
    struct CameraCache {
        LayerCache layers;
        float lastPixelsPerUnit = 0.0f;
    };
    using SortKey = std::pair<int32_t, int32_t>;  // sorting layer, sorting order

    LayerSignature SignatureOf(const Camera& camera, const RenderList& list, float pixelsPerUnit,
                               const SDL_Rect& viewport);
    bool IsBackground(const DrawItem& item) const;
    bool Rebuild(CameraCache& cache, const LayerSignature& signature, const RenderList& list,
                 const Rect& view, const SDL_Rect& viewport);
    void ClearViewport(const SDL_Rect& viewport, Color background) const;
    void PaintItem(const DrawItem& item, const Projection& projection);

    SDL_Renderer* renderer_;
    TextureCache& textures_;
    std::vector<DrawItem> items_;
    std::unordered_map<int64_t, std::unique_ptr<CameraCache>> caches_;
    SortKey backgroundBelow_{0, 0};
    bool cacheEnabled_ = true;
    bool usedCache_ = false;
    size_t painted_ = 0;
    int64_t frame_ = 0;
};

}  // namespace engine::sdl
