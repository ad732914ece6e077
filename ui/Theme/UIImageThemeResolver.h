#pragma once

#include "ui/Theme/UIMenuThemeResolver.h"

namespace Assets::Scripts::Theme {

class PrizeSpriteFactory;

// Swaps the image's picture for the theme's own; leaves it (and the colour)
// alone when the theme has no picture.
class UIImageThemeResolver : public UIMenuThemeResolver {
public:
    const PrizeSpriteFactory* uiSpriteThemeFactory = nullptr;

    void SetTheme(const UITheme& theme) override;
};

}  // namespace Assets::Scripts::Theme
