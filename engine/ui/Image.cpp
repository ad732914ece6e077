#include "engine/ui/Image.h"

#include <algorithm>

namespace engine {

void Image::SetSprite(std::shared_ptr<const Sprite> sprite) {
    sprite_ = std::move(sprite);
    MarkChanged();
}

void Image::SetType(Type type) {
    type_ = type;
    MarkChanged();
}

void Image::SetFillMethod(FillMethod method) {
    fillMethod_ = method;
    MarkChanged();
}

void Image::SetFillOrigin(FillOrigin origin) {
    fillOrigin_ = origin;
    MarkChanged();
}

void Image::SetFillAmount(float amount) {
    fillAmount_ = std::clamp(amount, 0.0f, 1.0f);
    MarkChanged();
}

void Image::SetFillClockwise(bool clockwise) {
    fillClockwise_ = clockwise;
    MarkChanged();
}

void Image::SetPreserveAspect(bool preserve) {
    preserveAspect_ = preserve;
    MarkChanged();
}

}  // namespace engine
