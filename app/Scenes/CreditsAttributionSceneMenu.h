/*
 * Declares the credits menu, whose scene references must be set before it wakes, because its
 * methods use them unchecked. Which panel is on show is held in a single reference, shared by
 * switching and scrolling.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Required.h"
#include "engine/core/Subscription.h"

namespace engine {
class Button;
class ScrollRect;
}  // namespace engine
namespace Assets::Scripts::SceneLoading {
class SceneLoader;
}

namespace Assets::Scripts::Scenes {

// Four scrolling panels of credits and attributions, one shown at a time,
// with one pair of scroll buttons that act on the panel shown.
class CreditsAttributionSceneMenu : public engine::Component {
public:
    // A share of the panel's whole scroll range, not a distance: about five presses lead from top
    // to bottom, however long the text is.
    static constexpr float kScrollStep = 0.2f;

    engine::Required<engine::Button> proScrollRectUpButton{*this, "proScrollRectUpButton"};
    engine::Required<engine::Button> proScrollRectDownButton{*this, "proScrollRectDownButton"};
    engine::Required<engine::ScrollRect> credits{*this, "credits"};
    engine::Required<engine::ScrollRect> audioAttribution{*this, "audioAttribution"};
    engine::Required<engine::ScrollRect> fontsAttribution{*this, "fontsAttribution"};
    engine::Required<engine::ScrollRect> miscellaneousAttribution{*this,
                                                                  "miscellaneousAttribution"};
    engine::Required<SceneLoading::SceneLoader> sceneLoader{*this, "sceneLoader"};

    void ShowProScrollRect(engine::ScrollRect& proScrollRect);
    void Back();
    // Null until Start has opened the first panel.
    engine::ScrollRect* CurrentShown() const { return currentShownProScrollRect.Get(); }

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // A positive step moves towards the top; without a shown panel the call does nothing.
    void Scroll(float step);

    engine::Ref<engine::ScrollRect> currentShownProScrollRect;
    // Held between OnEnable and OnDisable, so presses do not scroll a disabled menu.
    engine::Subscription up_, down_;
};

}  // namespace Assets::Scripts::Scenes
