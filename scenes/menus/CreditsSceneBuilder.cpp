/*
 * Builds the credits screen: a title, four scrolling text panels, a tab button for each, two
 * scroll arrows and a way back. The panels are made first and stored in the menu component,
 * because the tab handlers need pointers to them. After that the component does the work, and the
 * buttons only call into it.
 */
#include "scenes/menus/CreditsSceneBuilder.h"

#include "app/Audio/AudioManager.h"
#include "app/SceneLoading/SceneLoader.h"
#include "app/Scenes/CreditsAttributionSceneMenu.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "scenes/GameRuntime.h"
#include "scenes/menus/MenuWidgets.h"

namespace scenes {

using Align = engine::Text::Alignment;

// Nests content in a viewport in a panel. The mask sits on the viewport, so text that scrolls past
// its edge is clipped, while the ScrollRect sits on the panel itself and scrolls vertically only.
engine::ScrollRect& CreditsSceneBuilder::Panel(engine::GameObject& root, const std::string& name,
                                               const std::string& key) {
    MenuWidgets& ui = Widgets();
    engine::Image& panel = ui.Image(name, root, "CreditsPanel");
    engine::GameObject& viewport =
        ui.Kit().Element("Viewport", panel.GetGameObject(), "CreditsViewport");
    viewport.AddComponent<engine::RectMask>();
    engine::GameObject& content = ui.Kit().Element("Content", viewport, "CreditsContent");
    ui.Label("Text", content, "CreditsText", key, ui.Config().smallFontSize, Align::UpperLeft);
    auto& scroll = panel.GetGameObject().AddComponent<engine::ScrollRect>();
    scroll.SetViewport(viewport.GetComponent<engine::RectTransform>());
    scroll.SetContent(content.GetComponent<engine::RectTransform>());
    scroll.SetHorizontal(false);
    scroll.SetVertical(true);
    return scroll;
}

void CreditsSceneBuilder::BuildMenus() {
    MenuWidgets& ui = Widgets();
    ui.Image("Dim", Canvas(), "Dim");
    engine::GameObject& root = ui.Fill("Credits", Canvas());
    engine::Image& banner = ui.Themed("Title", root, "MenuTitle");
    ui.Label("Text", banner.GetGameObject(), "MenuTitleText", "Credits", ui.Config().titleFontSize)
        .SetColor(ui.Config().lightTextColor);
    auto& menu = root.AddComponent<Assets::Scripts::Scenes::CreditsAttributionSceneMenu>();
    menu.credits = Panel(root, "Game", "CreditsGame");
    menu.audioAttribution = Panel(root, "Audio", "CreditsAudio");
    menu.fontsAttribution = Panel(root, "Fonts", "CreditsFonts");
    menu.miscellaneousAttribution = Panel(root, "Other", "CreditsOther");
    auto* credits = &menu;
    // The order of the entries sets the index each tab button is given, from 0 for the game tab to
    // 3 for the last.
    const std::pair<const char*, engine::ScrollRect*> tabs[] = {
        {"CreditsTabGame", menu.credits.Get()},
        {"CreditsTabAudio", menu.audioAttribution.Get()},
        {"CreditsTabFonts", menu.fontsAttribution.Get()},
        {"CreditsTabOther", menu.miscellaneousAttribution.Get()}};
    int index = 0;
    for (const auto& [key, panel] : tabs) {
        // Each handler captures its own copy of the pointer, so it still leads to the right panel
        // after the loop has ended.
        engine::ScrollRect* shown = panel;
        ui.Button(
            key, root, "CreditsTab", key, [credits, shown] { credits->ShowProScrollRect(*shown); },
            index++);
    }
    // The arrows are built with empty click handlers; the menu component gets them as fields
    // instead.
    menu.proScrollRectUpButton =
        ui.IconButton("Scroll Up", root, "ScrollUp", "Menus_ArrowUp", "PageArrow", {});
    menu.proScrollRectDownButton =
        ui.IconButton("Scroll Down", root, "ScrollDown", "Menus_ArrowDown", "PageArrow", {});
    ui.Button("Back", root, "CornerButton", "Back", [credits] { credits->Back(); });
    menu.sceneLoader = Loader();
    // Escape does the same as the Back button, so both ways out stay in step.
    OnEscape([credits] { credits->Back(); });
}

}  // namespace scenes
