/*
 * Stores how a picture is drawn; each setter raises the inherited version only on a real change,
 * so a renderer can keep its cached result.
 */
#include "engine/ui/Image.h"

#include <algorithm>

namespace engine {

void Image::SetSprite(std::shared_ptr<const Sprite> sprite) {
    // Compares pointers, not pictures: a different Sprite object with equal content still counts
    // as a change.
    if (sprite != sprite_) {
        sprite_ = std::move(sprite);
        MarkChanged();
    }
}

void Image::SetType(Type type) {
    if (type != type_) {
        type_ = type;
        MarkChanged();
    }
}

void Image::SetFillMethod(FillMethod method) {
    if (method != fillMethod_) {
        fillMethod_ = method;
        MarkChanged();
    }
}

void Image::SetFillOrigin(FillOrigin origin) {
    if (origin != fillOrigin_) {
        fillOrigin_ = origin;
        MarkChanged();
    }
}

void Image::SetFillAmount(float amount) {
    // Clamped before the comparison, so 1.5 on an already full image changes nothing.
    const float clamped = std::clamp(amount, 0.0f, 1.0f);
    if (clamped != fillAmount_) {
        fillAmount_ = clamped;
        MarkChanged();
    }
}

void Image::SetFillClockwise(bool clockwise) {
    if (clockwise != fillClockwise_) {
        fillClockwise_ = clockwise;
        MarkChanged();
    }
}

void Image::SetPreserveAspect(bool preserve) {
    if (preserve != preserveAspect_) {
        preserveAspect_ = preserve;
        MarkChanged();
    }
}

}  // namespace engine
