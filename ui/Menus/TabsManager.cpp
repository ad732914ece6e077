/*
 * Keeps one tab of a row selected by making its button non-interactable, and moves an optional
 * highlight to match. Opening a tab passes through CloseOpenTab, so the old button is released
 * before the new one is blocked.
 */
#include "ui/Menus/TabsManager.h"

#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"

namespace Assets::Scripts::Menus {

void TabsManager::Awake() {
    if (engine::Button* tab = tabOpen.Get()) {
        OpenTab(*tab);
    }
}

void TabsManager::OpenTab(engine::Button& newTab) {
    CloseOpenTab();
    // Has to follow CloseOpenTab, which would otherwise make the button pressable again when the
    // same tab is reopened.
    newTab.SetInteractable(false);
    tabOpen = &newTab;
    PlayHighlight(&newTab);
}

void TabsManager::CloseOpenTab() {
    if (engine::Button* tab = tabOpen.Get()) {
        tab->SetInteractable(true);
    }
    tabOpen = nullptr;
    PlayHighlight(nullptr);
}

std::string TabsManager::SelectTabAnimationName(std::size_t index) {
    return "Select Tab " + std::to_string(index + 1);
}

void TabsManager::PlayHighlight(const engine::Button* selected) {
    engine::Animator* animator = highlightAnimator.Get();
    if (animator == nullptr) {
        return;
    }
    std::string state = noTabAnimationName;
    // Without the null test, an empty entry in tabs would match a null selection. A tab that is
    // not in the list keeps the "No Tab" state.
    for (std::size_t i = 0; selected != nullptr && i < tabs.size(); ++i) {
        if (tabs[i].Get() == selected) {
            state = SelectTabAnimationName(i);
        }
    }
    // Opening the tab that is already selected must not grow its highlight again.
    if (!animator->IsInState(state)) {
        animator->Play(state, 0.0f);
    }
}

}  // namespace Assets::Scripts::Menus
