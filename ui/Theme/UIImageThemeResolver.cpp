/*
 * Replaces the base class's tint with a picture swap: the inherited Awake and theme subscription
 * call this SetTheme, and the theme's Id picks the sprite.
 */
#include "ui/Theme/UIImageThemeResolver.h"

#include "engine/ui/Image.h"
#include "ui/Theme/PrizeSpriteFactory.h"

namespace Assets::Scripts::Theme {

void UIImageThemeResolver::SetTheme(const UITheme& theme) {
    engine::Image* target = FindImage();
    if (target == nullptr || uiSpriteThemeFactory == nullptr) {
        return;
    }
    if (engine::SpritePtr sprite = uiSpriteThemeFactory->Get(theme.Id)) {
        target->SetSprite(std::move(sprite));
    }
}

}  // namespace Assets::Scripts::Theme
