#pragma once

#include "engine/core/Ref.h"

#include "ui/Theme/UIMenuThemeResolver.h"

namespace Assets::Scripts::Theme {

class PrizeSpriteFactory;

// Swaps the image's picture for the theme's own; leaves it (and the colour)
// alone when the theme has no picture.
class UIImageThemeResolver : public UIMenuThemeResolver {
public:
    engine::Ref<const PrizeSpriteFactory> uiSpriteThemeFactory;

    void SetTheme(const UITheme& theme) override;
};

}  // namespace Assets::Scripts::Theme
