#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
class Button;
}  // namespace engine

namespace Assets::Scripts::Menus {

// A row of tab buttons; the selected tab is the one button that cannot be
// pressed. With a highlight animator the selected tab's drawn highlight
// grows onto the chosen tab ("Select Tab <n>" for the n-th of `tabs`, from 1)
// and goes when no tab is selected ("No Tab").
class TabsManager : public engine::Component {
public:
    static constexpr const char* noTabAnimationName = "No Tab";
    static std::string SelectTabAnimationName(std::size_t index);

    // Optional, set in the scene: the bar's tabs in their order and the
    // animator of the highlight behind them.
    std::vector<engine::Ref<engine::Button>> tabs;
    engine::Ref<engine::Animator> highlightAnimator;
    // Set in the scene to the tab selected at first, then kept here.
    engine::Ref<engine::Button> tabOpen;

    void OpenTab(engine::Button& newTab);
    void CloseOpenTab();

protected:
    void Awake() override;

private:
    void PlayHighlight(const engine::Button* selected);
};

}  // namespace Assets::Scripts::Menus
