#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Vector3.h"

namespace engine {

struct Sprite;
class Tilemap;

// Draws the Tilemap on the same object. Tiles take part in the isometric
// depth sort one by one (see engine/render/DepthKey.h), so a tilemap of shelves
// that shares its sorting layer and order with the figures is drawn cell by
// cell in front of or behind them. Disable the component to hide the tilemap.
class TilemapRenderer : public Component {
public:
    int32_t SortingLayer() const { return sortingLayer_; }
    void SetSortingLayer(int32_t layer) { sortingLayer_ = layer; }
    int32_t SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int32_t order) { sortingOrder_ = order; }
    // Multiplies every tile's picture.
    Color GetColor() const { return color_; }
    void SetColor(Color color) { color_ = color; }

    // The tilemap on the same object, or null.
    Tilemap* GetTilemap() const;
    // Registration order in the scene's render list (tie-breaker of the sort).
    uint64_t Sequence() const { return sequence_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class RenderList;

    // The tiles' pictures in world space, rebuilt when the tilemap changes or moves.
    struct CachedTile {
        Vector3 corner;
        const Sprite* sprite;
        float minX, minY, maxX, maxY;  // the picture's box in world space
    };

    int32_t sortingLayer_ = 0;
    int32_t sortingOrder_ = 0;
    Color color_ = Color::White();
    uint64_t sequence_ = 0;
    mutable std::vector<CachedTile> cache_;
    mutable const Tilemap* cachedMap_ = nullptr;
    mutable uint64_t cachedVersion_ = 0;
    mutable Vector3 cachedOrigin_;
};

}  // namespace engine
