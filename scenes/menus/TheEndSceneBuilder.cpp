/*
 * Builds the closing scene in one of two forms, depending on whether the preview map can be read.
 * BuildLiveBackdrop has to run before BuildMenus, because it fills preview_, and BuildMenus adds
 * the fly-over and its skip button only when that is set. The menu and the TheEndScene component
 * are made either way. The fly-over itself takes its timed cues from a JSON file and its cameras,
 * tracks and people from the preview parts.
 */
#include "scenes/menus/TheEndSceneBuilder.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "actors/Camera_/CameraManager.h"
#include "actors/Camera_/CameraTrack.h"
#include "actors/MainMenu/PreviewNPCManager.h"
#include "actors/MainMenu/TheEndSceneAnimation.h"
#include "actors/NPC/CharacterNPCManager.h"
#include "app/Audio/AudioManager.h"
#include "engine/animation/Animator.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteRenderer.h"
#include "level/Level/CinematicBlackBars.h"
#include "level/Thieves/Thief.h"
#include "scenes/level/LevelTemplates.h"
#include "scenes/level/ShowOnState.h"
#include "scenes/level/StateAnimator.h"
#include "scenes/level/kinds/ThievesKind.h"
#include "scenes/preview/PreviewBuilder.h"
#include "scenes/preview/PreviewMap.h"

#include "app/Audio/AudioManager.h"
#include "app/SceneLoading/SceneLoader.h"
#include "app/Scenes/TheEndScene.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "scenes/GameContent.h"
#include "scenes/GameRuntime.h"
#include "scenes/menus/MenuWidgets.h"
#include "ui/Menus/TheEndSceneMenu.h"

namespace scenes {

namespace M = Assets::Scripts::Menus;
namespace MM = Assets::Scripts::MainMenu;

namespace {

// The cues are in order of time, with equal times allowed. The list is empty when the file gives
// no usable moments.
struct FlyOverConfig {
    std::vector<MM::TheEndCue> cues;
};

// The fly-over's authored moments (content/config/theEnd.json); a
// moment that cannot be read is logged and left out.
FlyOverConfig ReadFlyOver(const std::filesystem::path& file) {
    FlyOverConfig config;
    std::vector<MM::TheEndCue>& cues = config.cues;
    std::ifstream in(file);
    // With exceptions turned off, broken JSON comes back as a discarded value. A file that could
    // not be opened ends the same way, as empty input does not parse.
    const nlohmann::json document = nlohmann::json::parse(in, nullptr, false);
    if (document.is_discarded() || !document.contains("moments") ||
        !document["moments"].is_array()) {
        engine::Log::Error(file.string() + ": no fly-over moments");
        return config;
    }
    using Kind = MM::TheEndCue::Kind;
    const std::pair<const char*, Kind> kinds[] = {{"ViewCharacter", Kind::ViewCharacter},
                                                  {"ViewNPC", Kind::ViewNPC},
                                                  {"PanOverSection", Kind::PanOverSection},
                                                  {"Complete", Kind::Complete}};
    // The order matters: a type's position in this list becomes the cue's value.
    const char* types[] = {"Shopper", "Shop_Assistant", "Security_Guard"};
    for (const nlohmann::json& moment : document["moments"]) {
        MM::TheEndCue cue;
        // A moment without a time gets -1, which the check below refuses.
        cue.at = moment.value("at", -1.0f);
        const std::string what = moment.value("do", "");
        bool known = false;
        for (const auto& [name, kind] : kinds) {
            if (what == name) {
                cue.kind = kind;
                known = true;
            }
        }
        cue.value = moment.value("section", 0);
        const std::string type = moment.value("type", "");
        // A known type replaces the section number: Security_Guard gives 2 whatever the section
        // says. Without a known type the section stays, or 0 if there is none.
        for (int32_t i = 0; i < 3; ++i) {
            cue.value = type == types[i] ? i : cue.value;
        }
        // Times are compared with the last accepted cue, not the last one read. For moments at 4,
        // 9, 7 and 10 the one at 7 is dropped and the one at 10 is kept.
        if (!known || cue.at < 0.0f || (!cues.empty() && cue.at < cues.back().at)) {
            engine::Log::Error(file.string() + ": a fly-over moment is unknown or out of order");
            continue;
        }
        cues.push_back(cue);
    }
    return config;
}

}  // namespace

TheEndSceneBuilder::TheEndSceneBuilder(GameRuntime& runtime) : MenuSceneBuilder(runtime) {}

// Defined here because the header only declares PreviewParts, and the unique_ptr needs the
// complete type to delete it.
TheEndSceneBuilder::~TheEndSceneBuilder() = default;

bool TheEndSceneBuilder::BuildLiveBackdrop() {
    PreviewMapResult result =
        PreviewMapReader::Read(PreviewMapReader::PathOf(Runtime().Settings().contentDir.string()));
    // Returning false leaves preview_ null, and BuildMenus relies on that to leave out the show.
    if (!result.preview) {
        engine::Log::Error("TheEnd : no fly-over, the still picture stands in: " + result.error);
        return false;
    }
    // A still tour gets its camera tracks but no MainMenuPreview to run them, which leaves them to
    // the fly-over's animation.
    preview_ = std::make_unique<PreviewParts>(
        PreviewBuilder(Runtime(), *result.preview, Scene(), PreviewBuilder::Tour::Still).Build());
    return true;
}

// The thief rides with the camera, a little above and right of what it films.
engine::GameObject& TheEndSceneBuilder::BuildFlyOver() {
    engine::Scene& scene = Scene();
    MenuWidgets& ui = Widgets();
    engine::GameObject& bars = ui.Fill("Black Bars", Canvas());
    engine::Image& top = ui.Image("Top", bars, "EndBlackBarTop");
    engine::Image& bottom = ui.Image("Bottom", bars, "EndBlackBarBottom");
    const std::vector<engine::Ref<engine::GameObject>> pieces = {&top.GetGameObject(),
                                                                 &bottom.GetGameObject()};
    using Bars = Assets::Scripts::Level::CinematicBlackBars;
    // The bars are driven by three animator states over the same two pieces. Closing and cinematic
    // pass true and opening passes false, so both bars change together.
    engine::Animator& animator =
        StateAnimator(bars, {Bars::closeAnimation, Bars::cinematicAnimation, Bars::openAnimation});
    animator.AddStateBehaviour(Bars::closeAnimation, std::make_shared<ShowOnState>(pieces, true));
    animator.AddStateBehaviour(Bars::cinematicAnimation,
                               std::make_shared<ShowOnState>(pieces, true));
    animator.AddStateBehaviour(Bars::openAnimation, std::make_shared<ShowOnState>(pieces, false));
    auto& blackBars = bars.AddComponent<Bars>();
    // The bars start inactive, so they cover nothing before the show calls for them.
    top.GetGameObject().SetActive(false);
    bottom.GetGameObject().SetActive(false);

    // If the file cannot be used the list is empty, and the fly-over is still built, only without
    // cues.
    const FlyOverConfig config =
        ReadFlyOver(Runtime().Settings().contentDir / "config" / "theEnd.json");
    // This reads preview_ unchecked, so the function may be called only after the live backdrop
    // was built.
    engine::GameObject& camera = preview_->cameraManager->VirtualCamera()->GetGameObject();
    GameContent& content = Runtime().Content();
    Assets::Scripts::Thieves::Thief& thief =
        BuildThief(scene, camera, content.SpriteTableAt(content.ThiefSprites()));
    // The position is local to the camera's object, so the offset holds while the camera moves:
    // with the camera at (10, 5), unturned and unscaled, the thief is at (10.9, 5.7).
    thief.GetTransform().SetLocalPosition({0.9f, 0.7f, 0.0f});

    engine::GameObject& show = scene.CreateGameObject("Fly-over");
    auto& animation = show.AddComponent<MM::TheEndSceneAnimation>();
    animation.animation = config.cues;
    animation.audioManager = Audio();
    animation.cameraManager = *preview_->cameraManager;
    // The tracks keep the order of the map's tour.
    for (auto* track : preview_->tracks) {
        animation.cameraTracks.emplace_back(track);
    }
    animation.characterNPCManager = *preview_->characterNPCManager;
    animation.cinematicBlackBars = blackBars;
    animation.npcManager = *preview_->npcManager;
    animation.thief = thief;
    return show;
}

void TheEndSceneBuilder::BuildMenus() {
    MenuWidgets& ui = Widgets();
    engine::GameObject& root = ui.Fill("The End", Canvas());
    ui.Image("Dim", root, "Dim");
    ui.Label("Title", root, "EndTitle", "ThanksForPlaying", ui.Config().titleFontSize * 1.4f)
        .SetColor(ui.Config().lightTextColor);
    ui.Label("Info", root, "EndInfo", "TheEndInfo", ui.Config().fontSize)
        .SetColor(ui.Config().lightTextColor);
    // The buttons get a parent of their own below the root, apart from the dimming and the two
    // texts.
    engine::GameObject& menuObject = ui.Fill("The End Menu", root);
    auto& menu = menuObject.AddComponent<M::TheEndSceneMenu>();
    menu.sceneLoader = Loader();
    menu.gameSessionSO = Runtime().Session();
    menu.links = Runtime().Content().Links();
    // The handlers outlive this function, so they capture this pointer by value.
    M::TheEndSceneMenu* end = &menu;
    // The next three buttons share one layout and are told apart by the indices 0 to 2.
    ui.Button(
        "Credits", menuObject, "EndButton", "Credits", [end] { end->ViewCreditsAttribution(); }, 0);
    ui.Button(
        "Achievements", menuObject, "EndButton", "Achievements",
        [end] { end->OpenAchievementsMenu(); }, 1);
    ui.Button(
        "Game Modes", menuObject, "EndButton", "GameModes", [end] { end->OpenGameModesMenu(); }, 2);
    ui.Button("Rate", menuObject, "EndRate", "Rate", [end] { end->Rate(); });
    // Escape does the same as the Game Modes button.
    OnEscape([end] { end->OpenGameModesMenu(); });
    // Beside the menu, which it hides until the show is over.
    auto& scene = Scene()
                      .CreateGameObject("The End Scene")
                      .AddComponent<Assets::Scripts::Scenes::TheEndScene>();
    // This is the outer root and not just the menu object, so the dimming, title and info text are
    // shown and hidden with the buttons.
    scene.theEndMenuSceneMenu = root;
    scene.savedDataScriptableObject = Runtime().SavedData();
    scene.SetSavedDataWriter(Runtime().MakeSaveWriter());
    scene.audioManager = Audio();
    // Without a preview the animation and the skip button both stay unset on the scene component.
    if (preview_) {
        // BuildFlyOver returns the object it has just given this component, so the lookup finds
        // it. It also has to come before the skip button, as it puts the black bars on the same
        // canvas.
        scene.theEndSceneAnimation = BuildFlyOver().GetComponent<MM::TheEndSceneAnimation>();
        // Over the black bars.
        scene.skipButton = ui.Button("Skip", Canvas(), "EndSkip", "SkipIntro", {});
    }
}

}  // namespace scenes
