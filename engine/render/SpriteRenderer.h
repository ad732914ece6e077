#pragma once

#include <cstdint>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/render/Sprite.h"

namespace engine {

// Draws a sprite with its pivot on the object's world position. Disable the
// component (SetEnabled(false)) to hide it; an empty sprite draws nothing.
// Sorting: see engine/render/DepthKey.h.
class SpriteRenderer : public Component {
public:
    const SpritePtr& GetSprite() const { return sprite_; }
    void SetSprite(SpritePtr sprite) { sprite_ = std::move(sprite); }
    Color GetColor() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    bool FlipX() const { return flipX_; }
    void SetFlipX(bool flip) { flipX_ = flip; }
    bool FlipY() const { return flipY_; }
    void SetFlipY(bool flip) { flipY_ = flip; }
    int32_t SortingLayer() const { return sortingLayer_; }
    void SetSortingLayer(int32_t layer) { sortingLayer_ = layer; }
    int32_t SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int32_t order) { sortingOrder_ = order; }

    // Registration order in the scene's render list (tie-breaker of the sort).
    uint64_t Sequence() const { return sequence_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class RenderList;

    SpritePtr sprite_;
    Color color_ = Color::White();
    bool flipX_ = false;
    bool flipY_ = false;
    int32_t sortingLayer_ = 0;
    int32_t sortingOrder_ = 0;
    uint64_t sequence_ = 0;
};

}  // namespace engine
