#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/SceneSystem.h"
#include "engine/core/Vector2.h"
#include "engine/render/DrawItem.h"

namespace engine {

class SpriteRenderer;
class TilemapRenderer;

// The scene's enabled renderers, in the order they became enabled, and the
// sorted draw list a back end paints. Renderers register themselves in
// OnEnable and leave in OnDisable.
class RenderList : public SceneSystem {
public:
    explicit RenderList(Scene& scene) : SceneSystem(scene) {}

    // A world rectangle; items whose picture lies wholly outside are culled.
    struct View {
        Vector2 min;
        Vector2 max;
    };

    // Fills out (cleared first) with every visible picture, sorted by DepthKey.
    void Collect(std::vector<DrawItem>& out) const;
    void Collect(std::vector<DrawItem>& out, const View& view) const;

    const std::vector<SpriteRenderer*>& SpriteRenderers() const { return sprites_; }
    const std::vector<TilemapRenderer*>& TilemapRenderers() const { return tilemaps_; }

    void Register(SpriteRenderer& renderer);
    void Unregister(SpriteRenderer& renderer);
    void Register(TilemapRenderer& renderer);
    void Unregister(TilemapRenderer& renderer);

private:
    void CollectInto(std::vector<DrawItem>& out, const View* view) const;
    static void AddTiles(const TilemapRenderer& renderer, const View* view,
                         std::vector<DrawItem>& out);

    std::vector<SpriteRenderer*> sprites_;
    std::vector<TilemapRenderer*> tilemaps_;
    uint64_t nextSequence_ = 1;
};

}  // namespace engine
