/*
 * Shows one credits panel at a time and scrolls it with the shared buttons. Awake activates all
 * four panels, Start hides them and opens the credits, and ShowProScrollRect handles each later
 * switch. The panel it records is the one Scroll moves.
 */
#include "app/Scenes/CreditsAttributionSceneMenu.h"

#include <algorithm>

#include "app/SceneLoading/SceneLoader.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"

namespace Assets::Scripts::Scenes {

void CreditsAttributionSceneMenu::Awake() {
    for (engine::ScrollRect* panel : {credits.Get(), audioAttribution.Get(), fontsAttribution.Get(),
                                      miscellaneousAttribution.Get()}) {
        panel->GetGameObject().SetActive(true);
    }
}

void CreditsAttributionSceneMenu::Start() {
    for (engine::ScrollRect* panel : {credits.Get(), audioAttribution.Get(), fontsAttribution.Get(),
                                      miscellaneousAttribution.Get()}) {
        panel->GetGameObject().SetActive(false);
    }
    // Must follow the loop, which would otherwise hide this panel again.
    ShowProScrollRect(*credits);
}

void CreditsAttributionSceneMenu::OnEnable() {
    // Position 1 is the top and 0 the bottom, so up adds the step and down subtracts it.
    up_ = proScrollRectUpButton->OnClick().Subscribe([this] { Scroll(kScrollStep); });
    down_ = proScrollRectDownButton->OnClick().Subscribe([this] { Scroll(-kScrollStep); });
}

void CreditsAttributionSceneMenu::OnDisable() {
    up_.Reset();
    down_.Reset();
}

void CreditsAttributionSceneMenu::ShowProScrollRect(engine::ScrollRect& proScrollRect) {
    // Hiding comes before showing, so passing the panel already on show leaves it visible, rewound
    // to the top.
    if (engine::ScrollRect* shown = currentShownProScrollRect.Get()) {
        shown->GetGameObject().SetActive(false);
    }
    proScrollRect.SetVerticalNormalizedPosition(1.0f);  // the top
    proScrollRect.GetGameObject().SetActive(true);
    currentShownProScrollRect = &proScrollRect;
}

void CreditsAttributionSceneMenu::Back() {
    sceneLoader->LoadSceneAsync(SceneLoading::SceneId::MainMenu);
}

void CreditsAttributionSceneMenu::Scroll(float step) {
    if (engine::ScrollRect* shown = currentShownProScrollRect.Get()) {
        // The clamp keeps the position in range: 0.9 plus 0.2 stops at 1.
        shown->SetVerticalNormalizedPosition(
            std::clamp(shown->VerticalNormalizedPosition() + step, 0.0f, 1.0f));
    }
}

}  // namespace Assets::Scripts::Scenes
