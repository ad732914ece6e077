#pragma once

#include <cstdint>
#include <memory>

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A picture in a rectangle: drawn whole (simple), nine-sliced, or partly
// (filled: horizontal or vertical from an origin edge, or radial around the
// centre), optionally keeping the sprite's aspect ratio inside the rectangle.
// Without a sprite it draws a plain rectangle in its colour.
class Image : public Graphic {
public:
    enum class Type : int32_t { Simple = 0, Sliced = 1, Filled = 2 };
    enum class FillMethod : int32_t { Horizontal = 0, Vertical = 1, Radial360 = 2 };
    // Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial: 0 bottom,
    // 1 right, 2 top, 3 left (where the sweep starts).
    using FillOrigin = int32_t;

    const SpritePtr& GetSprite() const { return sprite_; }
    void SetSprite(SpritePtr sprite);
    Type GetType() const { return type_; }
    void SetType(Type type);
    FillMethod GetFillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod method);
    FillOrigin GetFillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(FillOrigin origin);
    // 0..1; only Filled images show it.
    float FillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);
    bool FillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool clockwise);
    bool PreserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool preserve);

private:
    SpritePtr sprite_;
    Type type_ = Type::Simple;
    FillMethod fillMethod_ = FillMethod::Horizontal;
    FillOrigin fillOrigin_ = 0;
    float fillAmount_ = 1.0f;
    bool fillClockwise_ = true;
    bool preserveAspect_ = false;
};

}  // namespace engine
