/*
 * Applies the current theme in Awake, then either destroys the component or subscribes it to later
 * changes. Both paths call the virtual SetTheme, so a derived class can change what a theme does
 * and keep this life cycle.
 */
#include "ui/Theme/UIMenuThemeResolver.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "ui/Theme/UIThemeDataScriptableObject.h"

namespace Assets::Scripts::Theme {

engine::Image* UIMenuThemeResolver::FindImage() {
    // Searched for only while the reference is empty, so later theme changes reuse the image found
    // in Awake.
    if (!image) {
        image = GetGameObject().GetComponent<engine::Image>();
    }
    return image.Get();
}

void UIMenuThemeResolver::SetTheme(const UITheme& theme) {
    if (engine::Image* target = FindImage()) {
        const engine::Color menu = theme.MenuColor;
        target->SetColor({menu.r, menu.g, menu.b, target->GetColor().a});
    }
}

void UIMenuThemeResolver::Awake() {
    FindImage();
    // Before the run has a theme the image keeps its authored colours rather
    // than turning transparent black.
    if (uIThemeDataScriptableObject != nullptr && uIThemeDataScriptableObject->IsLoaded()) {
        SetTheme(uIThemeDataScriptableObject->Theme());
    }
    if (!listenToThemeUpdates) {
        // Destroys this component, not its game object, so the tinted image stays; the return
        // keeps it from subscribing as well.
        GetScene().Destroy(*this);
        return;
    }
    if (uIThemeDataScriptableObject != nullptr) {
        themeUpdated_ = uIThemeDataScriptableObject->ThemeUpdated.Subscribe(
            [this](const UITheme& theme) { SetTheme(theme); });
    }
}

void UIMenuThemeResolver::OnDestroy() {
    themeUpdated_.Reset();
}

}  // namespace Assets::Scripts::Theme
