/*
 * Puts together the loading screen's canvas, panel, picture and two labels, and ties what is
 * visible to the slide-in and slide-out states of an animator. A LoadingScreen component on the
 * canvas object is then given these pieces, the theme, the pictures and the audio manager. The
 * SceneLoader is added to the same object last and returned, so the caller gets a loader whose
 * screen is already set up.
 */
#include "scenes/LoadingScreenBuilder.h"

#include "app/Audio/AudioManager.h"
#include "app/SceneLoading/LoadingScreen.h"
#include "app/SceneLoading/SceneLoader.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "scenes/GameContent.h"
#include "scenes/GameRuntime.h"
#include "scenes/level/ShowOnState.h"
#include "scenes/level/StateAnimator.h"
#include "scenes/menus/MenuWidgets.h"

namespace scenes {

namespace {

constexpr int kLoadingSortOrder = 30;

// Null references are skipped: the end callbacks below keep these lists and run long after the
// build, when an object may no longer be there.
void SetActive(const std::vector<engine::Ref<engine::GameObject>>& objects, bool active) {
    for (const auto& object : objects) {
        if (object) {
            object->SetActive(active);
        }
    }
}

}  // namespace

Assets::Scripts::SceneLoading::SceneLoader& BuildLoadingScreen(
    GameRuntime& runtime, engine::Scene& scene,
    Assets::Scripts::Audio::AudioManager& audioManager) {
    using Screen = Assets::Scripts::SceneLoading::LoadingScreen;
    // The menus' layout in every scene, so a level's loading screen is the menus' one.
    MenuWidgets widgets(runtime, scene);
    engine::GameObject& object = widgets.Canvas("Loading Screen", kLoadingSortOrder);
    engine::Image& panel = widgets.Image("Panel", object, "Fill");
    engine::Image& picture = widgets.Image("Picture", panel.GetGameObject(), "LoadingPicture");
    engine::Text& title = widgets.Label("Title", panel.GetGameObject(), "LoadingText", "Loading",
                                        widgets.Config().titleFontSize);
    title.SetColor(widgets.Config().lightTextColor);
    engine::Text& progress = widgets.Plain("Progress", panel.GetGameObject(), "LoadingProgress",
                                           "0%", widgets.Config().titleFontSize);
    progress.SetColor(widgets.Config().lightTextColor);
    // The panel slides down in its drawn frames (tinted by the theme); what it
    // shows appears once it covers the scene and goes before it slides away.
    GameContent& content = runtime.Content();
    // The slide states take their names from LoadingScreen's own constants. The behaviours and
    // callbacks below use the same constants, so they attach to the states created here.
    engine::Animator& animator = StateAnimator(
        object, {"Hidden", Screen::slideInAnimationName, Screen::slideOutAnimationName},
        content.SpriteTableAt(content.Menus().sprites).Controller().get());
    animator.SetImage(&panel);
    // Two groups, because they switch at different moments: the panel has to be visible during
    // both slides, its contents only between them.
    const std::vector<engine::Ref<engine::GameObject>> cover = {&panel.GetGameObject()};
    const std::vector<engine::Ref<engine::GameObject>> shown = {
        &picture.GetGameObject(), &title.GetGameObject(), &progress.GetGameObject()};
    animator.AddStateBehaviour(Screen::slideInAnimationName,
                               std::make_shared<ShowOnState>(cover, true));
    // The contents are hidden again on the way in, although sliding out hides them too, so a
    // slide-in does not depend on how the last one ended.
    animator.AddStateBehaviour(Screen::slideInAnimationName,
                               std::make_shared<ShowOnState>(shown, false));
    // The list is captured by copy, since the local one is gone once this function returns.
    animator.AddStateEndCallback(Screen::slideInAnimationName, [shown] { SetActive(shown, true); });
    animator.AddStateBehaviour(Screen::slideOutAnimationName,
                               std::make_shared<ShowOnState>(shown, false));
    // The panel is switched off at the end of the state and not at its start, or the slide out
    // would not be seen.
    animator.AddStateEndCallback(Screen::slideOutAnimationName,
                                 [cover] { SetActive(cover, false); });
    auto& screen = object.AddComponent<Screen>();
    screen.progressText = &progress;
    screen.backgroundImages = {&panel};
    screen.characterLoadingImages = {&picture};
    screen.animator = &animator;
    screen.audioManager = &audioManager;
    screen.prizeSpriteFactory = &runtime.Content().LoadingPictures();
    screen.uiThemeDataScriptableObject = &runtime.UITheme();
    screen.listenToThemeUpdates = true;
    // The scene starts with the panel and its children out of sight. The canvas object stays
    // active, because it carries the LoadingScreen and the SceneLoader.
    panel.GetGameObject().SetActive(false);
    return object.AddComponent<Assets::Scripts::SceneLoading::SceneLoader>();
}

}  // namespace scenes
