/*
 * Feeds renderers a draw colour and a change count: the setters raise the version only when the
 * value differs, so repeated writes cost a caching renderer nothing.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Graphic::SetColor(Color color) {
    if (color != color_) {
        color_ = color;
        MarkChanged();
    }
}

void Graphic::SetTintColor(Color tint) {
    if (tint != tint_) {
        tint_ = tint;
        MarkChanged();
    }
}

RectTransform* Graphic::GetRectTransform() const {
    return GetGameObject().GetComponent<RectTransform>();
}

Color Graphic::DrawColor() const {
    const float alpha = CanvasGroup::EffectiveAlpha(GetGameObject());
    // Alphas multiply too: 0.8, tint 0.5, groups 0.5 give 0.2.
    return {color_.r * tint_.r, color_.g * tint_.g, color_.b * tint_.b, color_.a * tint_.a * alpha};
}

}  // namespace engine
