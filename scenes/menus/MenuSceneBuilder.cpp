/*
 * Builds what the menu scenes share and leaves the menus to a derived class. RunStep is called
 * with index 0 first, which creates the start-up tasks, audio, assets, widgets, canvas, backdrop,
 * loading screen, FPS counter and focus navigator. A later step calls BuildMenus and lays the
 * focus frame on top. The steps pass their results on through member pointers to objects that
 * belong to the scene.
 */
#include "scenes/menus/MenuSceneBuilder.h"

#include "app/Audio/AudioManager.h"
#include "app/InitialSceneLoadingTasks/LoadAnalyticsSettingsTask.h"
#include "app/InitialSceneLoadingTasks/LoadSavedDataTask.h"
#include "app/InitialSceneLoadingTasks/LoadSceneSettingsTask.h"
#include "app/InitialSceneLoadingTasks/LoadUIThemeTask.h"
#include "app/InitialSceneLoadingTasks/RunInitialSceneLoadingTasks.h"
#include "app/SceneLoading/SceneLoader.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/Image.h"
#include "progress/SavedData/PlayerPrefsWrapper.h"
#include "progress/SavedData/PrizesModelController.h"
#include "scenes/GameContent.h"
#include "scenes/GameRuntime.h"
#include "scenes/LoadingScreenBuilder.h"
#include "scenes/menus/MenuAssets.h"
#include "scenes/menus/MenuWidgets.h"
#include "ui/Buttons/CancelKeyBinding.h"
#include "ui/FPS/FPSCounter.h"
#include "ui/FPS/FPSCounterManager.h"

namespace scenes {

namespace S = Assets::Scripts;

namespace {

// Kept lower than the sort order of the FPS counter, which has a canvas of its own with 40.
constexpr int kMenusSortOrder = 10;

}  // namespace

MenuSceneBuilder::MenuSceneBuilder(GameRuntime& runtime) : runtime_(runtime) {}

// Defined here, where the widget class is a complete type, as a unique_ptr to it needs that to
// delete it.
MenuSceneBuilder::~MenuSceneBuilder() = default;

void MenuSceneBuilder::RunStep(int index, engine::Scene& scene) {
    scene_ = &scene;
    // Every index other than 0 builds the menus, so a second non-zero step would build them twice.
    if (index == 0) {
        BuildStartUpTasks();
        BuildCommon();
    } else {
        BuildMenus();
        // Last, so that it is drawn over every menu.
        BuildFocusFrame();
    }
}

// Tasks first: their creation steps run before the menus read the save.
void MenuSceneBuilder::BuildStartUpTasks() {
    namespace T = S::InitialSceneLoadingTasks;
    engine::GameObject& object = scene_->CreateGameObject("Start-up Tasks");
    auto& saved = object.AddComponent<T::LoadSavedDataTask>();
    saved.savedDataScriptableObject = runtime_.SavedData();
    saved.SetSavedDataWriter(runtime_.MakeSaveWriter());
    auto& settings = object.AddComponent<T::LoadSceneSettingsTask>();
    auto& theme = object.AddComponent<T::LoadUIThemeTask>();
    theme.savedDataScriptableObject = runtime_.SavedData();
    theme.uIThemeDataScriptableObject = runtime_.UITheme();
    auto& analytics = object.AddComponent<T::LoadAnalyticsSettingsTask>();
    analytics.gameSessionSO = runtime_.Session();
    auto& runner = object.AddComponent<T::RunInitialSceneLoadingTasks>();
    // The runner gets plain pointers to components on its own object. The saved data task is
    // listed ahead of the theme task, which is given the same saved data.
    runner.tasks = {&saved, &settings, &theme, &analytics};
}

void MenuSceneBuilder::BuildCommon() {
    engine::GameObject& audioObject = scene_->CreateGameObject("Audio");
    audio_ = &audioObject.AddComponent<S::Audio::AudioManager>();
    audio_->SetSoundFactory(runtime_.Content().SoundTable(runtime_.Context().audio));
    audio_->SetPreferredVolume(
        S::SavedData::PlayerPrefsWrapper(runtime_.Context().preferences).Volume());
    // The scene's object owns the assets and assets_ only points to them. They are filled here in
    // step 0, so that the templates made in step 1 find them ready.
    assets_ = &scene_->CreateGameObject("Assets").AddComponent<MenuAssets>();
    assets_->Fill(runtime_);
    widgets_ = std::make_unique<MenuWidgets>(runtime_, *scene_);
    canvas_ = &widgets_->Canvas("Menus", kMenusSortOrder);
    // An override can use the audio, assets, widgets and canvas, but not the loader, the FPS
    // counter or the navigator, which are set further down. The backdrop comes before all menus on
    // the canvas and so is drawn behind them.
    if (!BuildLiveBackdrop()) {
        // A still picture of the selected supermarket.
        const S::SavedData::PrizesModelController prizes(runtime_.SavedData());
        // The sprite name ends with the name of the selected prize, so each supermarket look needs
        // a backdrop picture of its own.
        const std::string look = S::SavedData::ToString(
            prizes.GetSelectedPrize(S::SavedData::PrizeTypeEnum::Supermarket));
        widgets_->Image("Backdrop", *canvas_, "Backdrop")
            .SetSprite(widgets_->Kit().Sprite("Menus_Backdrop" + look));
    }
    loader_ = &BuildLoadingScreen(runtime_, *scene_, *audio_);
    BuildFpsCounter();
    navigator_ = &canvas_->AddComponent<engine::FocusNavigator>();
}

void MenuSceneBuilder::BuildFocusFrame() {
    engine::Image& frame = widgets_->Image("Focus Frame", *canvas_, "FocusFrame");
    // The frame lies over every menu, so it must not take the pointer, or it would block the
    // button it surrounds.
    frame.SetRaycastTarget(false);
    // Hidden at first; the navigator receives the object itself, so it can show and move it.
    frame.GetGameObject().SetActive(false);
    navigator_->frame = &frame.GetGameObject();
}

void MenuSceneBuilder::OnEscape(std::function<void()> action) {
    // Each call adds another binding to the canvas and does not replace an earlier one. It needs
    // the canvas and the navigator, so it can be called only after BuildCommon.
    auto& binding = canvas_->AddComponent<S::Buttons::CancelKeyBinding>();
    binding.navigator = *navigator_;
    binding.onCancel = std::move(action);
}

void MenuSceneBuilder::BuildFpsCounter() {
    constexpr int kFpsSortOrder = 40;
    engine::GameObject& object = widgets_->Canvas("FPS Counter", kFpsSortOrder);
    engine::Text& text =
        widgets_->Plain("Counter", object, "FpsCounter", "", widgets_->Config().smallFontSize,
                        engine::Text::Alignment::MiddleRight);
    text.SetColor(widgets_->Config().lightTextColor);
    // The counter sits on the text's object and the manager on the canvas above it, so the text
    // can be switched off while the manager's object stays active.
    auto& counter = text.GetGameObject().AddComponent<S::FPS::FPSCounter>();
    counter.textLabel = text;
    fps_ = &object.AddComponent<S::FPS::FPSCounterManager>();
    fps_->fpsCounter = counter;
}

}  // namespace scenes
