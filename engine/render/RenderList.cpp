/*
 * Builds the frame's draw list from the renderers registered with the scene. CollectInto clears
 * the list, has AddTiles append the tiles of each active tilemap renderer, appends the active
 * sprites and sorts the whole by key; a null view means no culling. Both kinds of renderer draw
 * their sequence numbers from one counter, which settles ties in the sort. The registered pointers
 * are not owned, so a renderer must unregister before it is destroyed.
 */
#include "engine/render/RenderList.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/grid/Tilemap.h"
#include "engine/grid/TilemapRenderer.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {
namespace {

// A scaled or turned picture (a swinging shelf end, a figure grown for a
// show) is judged by the square it cannot leave however it turns about its
// pivot: its own rectangle would drop it while a part still shows.
bool Outside(const Sprite& sprite, const Transform& transform, const RenderList::View& view) {
    const Vector3 position = transform.Position();
    const Vector2 scale = transform.LossyScale().XY();
    Vector2 size = sprite.WorldSize();
    Vector2 low = Vector2(position.x, position.y) + sprite.WorldOffsetOfBottomLeft();
    if (scale.x != 1.0f || scale.y != 1.0f || transform.Rotation() != 0.0f) {
        // The picture's diagonal is the farthest a corner can be from a pivot inside the picture.
        // A 3 x 4 picture at scale 2 gives hypot(6, 8) = 10, so a 20 x 20 square around the pivot
        // is tested.
        const float reach = std::hypot(size.x * scale.x, size.y * scale.y);
        low = {position.x - reach, position.y - reach};
        size = {2.0f * reach, 2.0f * reach};
    }
    // The comparisons are strict: a picture that just touches the view's edge is kept.
    return low.x > view.max.x || low.y > view.max.y || low.x + size.x < view.min.x ||
           low.y + size.y < view.min.y;
}

}  // namespace

// Tiles change once per level (re-theming) and never move, so their world
// places are kept between frames; the sort still sees each tile on its own.
void RenderList::AddTiles(const TilemapRenderer& renderer, const View* view,
                          std::vector<DrawItem>& out) {
    const Tilemap* tilemap = renderer.GetTilemap();
    if (tilemap == nullptr) {
        return;
    }
    const Vector3 origin = tilemap->GetTransform().Position();
    if (renderer.cachedMap_ != tilemap || renderer.cachedVersion_ != tilemap->Version() ||
        renderer.cachedOrigin_ != origin) {
        renderer.cache_.clear();
        for (const auto& [cell, tile] : tilemap->Tiles()) {
            const Vector3 corner = tilemap->CellToWorld(cell);
            const Sprite* sprite = tile->GetSprite().get();
            Vector2 low;
            Vector2 size;
            if (sprite != nullptr) {
                low = Vector2(corner.x, corner.y) + sprite->WorldOffsetOfBottomLeft();
                size = sprite->WorldSize();
            }
            // Tiles without a sprite are cached too, since a tile's place in the cache becomes its
            // index in the sort key.
            renderer.cache_.push_back(
                {corner, sprite, low.x, low.y, low.x + size.x, low.y + size.y});
        }
        renderer.cachedMap_ = tilemap;
        renderer.cachedVersion_ = tilemap->Version();
        renderer.cachedOrigin_ = origin;
    }
    // Lifts the sort point from the cell's corner to its middle: with cells 0.5 high, a tile whose
    // corner is at y = 2 sorts at 2.25.
    const float halfCell = tilemap->Grid().CellSize().y * 0.5f;
    uint64_t index = 0;
    for (const TilemapRenderer::CachedTile& tile : renderer.cache_) {
        // Counted before culling, so a tile keeps the same index whatever part of the map is in
        // view.
        ++index;
        if (tile.sprite == nullptr ||
            (view != nullptr && (tile.minX > view->max.x || tile.minY > view->max.y ||
                                 tile.maxX < view->min.x || tile.maxY < view->min.y))) {
            continue;
        }
        DrawItem item;
        item.key = {renderer.SortingLayer(), renderer.SortingOrder(), tile.corner.y + halfCell,
                    DepthKey::Kind::Tile,    renderer.Sequence(),     index};
        item.sprite = tile.sprite;
        item.position = tile.corner;
        item.color = renderer.GetColor();
        item.tilemapRenderer = &renderer;
        out.push_back(item);
    }
}

void RenderList::Collect(std::vector<DrawItem>& out) const {
    CollectInto(out, nullptr);
}

void RenderList::Collect(std::vector<DrawItem>& out, const View& view) const {
    CollectInto(out, &view);
}

void RenderList::CollectInto(std::vector<DrawItem>& out, const View* view) const {
    out.clear();
    for (const TilemapRenderer* renderer : tilemaps_) {
        if (renderer->IsActiveAndEnabled()) {
            AddTiles(*renderer, view, out);
        }
    }
    for (const SpriteRenderer* renderer : sprites_) {
        const Sprite* sprite = renderer->GetSprite().get();
        if (sprite == nullptr || !renderer->IsActiveAndEnabled()) {
            continue;
        }
        const Vector3 position = renderer->GetTransform().Position();
        if (view != nullptr && Outside(*sprite, renderer->GetTransform(), *view)) {
            continue;
        }
        DrawItem item;
        // sortOffset moves the key alone: a sprite at y = 3 with an offset of -0.5 sorts at 2.5,
        // later and so nearer the front, but is still placed at 3.
        item.key = {
            renderer->SortingLayer(), renderer->SortingOrder(), position.y + sprite->sortOffset.y,
            DepthKey::Kind::Sprite,   renderer->Sequence(),     0};
        item.sprite = sprite;
        item.position = position;
        item.color = renderer->GetColor();
        item.flipX = renderer->FlipX();
        item.flipY = renderer->FlipY();
        item.spriteRenderer = renderer;
        out.push_back(item);
    }
    // std::sort does not preserve the order of equal items. It need not here, as the sequence
    // differs between registrations and the index between tiles of one map.
    std::sort(out.begin(), out.end(),
              [](const DrawItem& a, const DrawItem& b) { return a.key < b.key; });
}

void RenderList::Register(SpriteRenderer& renderer) {
    // Taken anew at each registration, so a renderer disabled and enabled again goes behind the
    // others in ties.
    renderer.sequence_ = nextSequence_++;
    sprites_.push_back(&renderer);
}

void RenderList::Unregister(SpriteRenderer& renderer) {
    // Keeps the order of the remaining renderers, and does nothing for one that is not listed.
    std::erase(sprites_, &renderer);
}

void RenderList::Register(TilemapRenderer& renderer) {
    renderer.sequence_ = nextSequence_++;
    tilemaps_.push_back(&renderer);
}

void RenderList::Unregister(TilemapRenderer& renderer) {
    std::erase(tilemaps_, &renderer);
}

}  // namespace engine
