#pragma once

#include <cstdint>

namespace engine {

// The isometric draw order. Everything drawn in the world (sprites and single
// tiles of tilemaps) gets a key; the renderer draws keys in ascending order,
// later ones over earlier ones. Compared field by field:
//  1. sortingLayer, ascending (background layers first);
//  2. sortingOrder, ascending (the floor tilemap below the shelves and figures);
//  3. the world y of the sort point, DESCENDING: higher on the screen is
//     further away and drawn first, so a figure standing in front of a shelf
//     (lower y) hides it, and a shelf in front of a figure hides the figure.
//     A sprite's sort point is its pivot (the object's world position, the
//     feet of a figure) plus the sprite's sortOffset; a tile's is the middle
//     of its cell's diamond (the point a figure standing in that cell would have);
//  4. kind: tiles before sprites at equal y (a figure stands on top of the
//     scenery of its own row);
//  5. sequence: the order in which renderers became enabled, then the tile's
//     row-major index within its tilemap, so equal keys never flicker.
struct DepthKey {
    enum class Kind : int32_t { Tile = 0, Sprite = 1 };

    int32_t sortingLayer = 0;
    int32_t sortingOrder = 0;
    float y = 0.0f;
    Kind kind = Kind::Sprite;
    uint64_t sequence = 0;
    uint64_t subSequence = 0;

    bool operator<(const DepthKey& other) const;
};

}  // namespace engine
