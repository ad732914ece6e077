#pragma once

#include "engine/core/Event.h"
#include "ui/Theme/UITheme.h"
#include "ui/Theme/UIThemeFactory.h"

namespace Assets::Scripts::Theme {

// The current interface theme, one for the whole run (the application owns it
// and the scenes pass it to the components that need it). Every change is
// announced synchronously: listeners have recoloured when SetTheme returns.
class UIThemeDataScriptableObject {
public:
    UIThemeDataScriptableObject() = default;
    explicit UIThemeDataScriptableObject(UIThemeFactory factory)
        : uIThemeFactory(std::move(factory)) {}

    // The prize's theme, or the all-zero one when it has none; raises
    // ThemeUpdated every time, even for the same id.
    void SetTheme(SavedData::PrizeId prizeId);
    const UITheme& Theme() const { return theme; }
    bool IsLoaded() const { return isLoaded; }

    engine::Event<const UITheme&> ThemeUpdated;
    UIThemeFactory uIThemeFactory;

private:
    UITheme theme;
    bool isLoaded = false;
};

}  // namespace Assets::Scripts::Theme
