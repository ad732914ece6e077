/*
 * Stores the theme and the loaded flag before raising ThemeUpdated, so listeners that read them
 * back see the new state.
 */
#include "ui/Theme/UIThemeDataScriptableObject.h"

namespace Assets::Scripts::Theme {

void UIThemeDataScriptableObject::SetTheme(SavedData::PrizeId prizeId) {
    theme = uIThemeFactory.Get(prizeId).value_or(UITheme{});
    isLoaded = true;
    ThemeUpdated.Invoke(theme);
}

}  // namespace Assets::Scripts::Theme
