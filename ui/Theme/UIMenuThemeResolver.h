#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"
#include "ui/Theme/UITheme.h"

namespace engine {
class Image;
}  // namespace engine

namespace Assets::Scripts::Theme {

class UIThemeDataScriptableObject;

// Tints the image next to it with the theme's menu colour (keeping the
// image's alpha): once when created, or on every change when it listens.
// One that does not listen removes itself after the first tint.
class UIMenuThemeResolver : public engine::Component {
public:
    bool listenToThemeUpdates = false;
    engine::Ref<UIThemeDataScriptableObject> uIThemeDataScriptableObject;

    virtual void SetTheme(const UITheme& theme);

protected:
    void Awake() override;
    void OnDestroy() override;
    engine::Image* FindImage();

private:
    engine::Ref<engine::Image> image;
    engine::Subscription themeUpdated_;
};

}  // namespace Assets::Scripts::Theme
