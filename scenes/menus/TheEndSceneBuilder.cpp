#include "scenes/menus/TheEndSceneBuilder.h"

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

void TheEndSceneBuilder::BuildMenus() {
    MenuWidgets& ui = Widgets();
    ui.Image("Dim", Canvas(), "Dim");
    engine::GameObject& root = ui.Fill("The End", Canvas());
    ui.Label("Title", root, "EndTitle", "ThanksForPlaying", ui.Config().titleFontSize * 1.4f)
        .SetColor(ui.Config().lightTextColor);
    ui.Label("Info", root, "EndInfo", "TheEndInfo", ui.Config().fontSize)
        .SetColor(ui.Config().lightTextColor);
    engine::GameObject& menuObject = ui.Fill("The End Menu", root);
    auto& menu = menuObject.AddComponent<M::TheEndSceneMenu>();
    menu.sceneLoader = Loader();
    menu.gameSessionSO = Runtime().Session();
    menu.links = Runtime().Content().Links();
    M::TheEndSceneMenu* end = &menu;
    ui.Button(
        "Credits", menuObject, "EndButton", "Credits", [end] { end->ViewCreditsAttribution(); }, 0);
    ui.Button(
        "Achievements", menuObject, "EndButton", "Achievements",
        [end] { end->OpenAchievementsMenu(); }, 1);
    ui.Button(
        "Game Modes", menuObject, "EndButton", "GameModes", [end] { end->OpenGameModesMenu(); }, 2);
    ui.Button("Rate", menuObject, "EndRate", "Rate", [end] { end->Rate(); });
    OnEscape([end] { end->OpenGameModesMenu(); });
    auto& scene = root.AddComponent<Assets::Scripts::Scenes::TheEndScene>();
    scene.theEndMenuSceneMenu = menuObject;
    scene.savedDataScriptableObject = Runtime().SavedData();
    scene.SetSavedDataWriter(Runtime().MakeSaveWriter());
    scene.audioManager = Audio();
}

}  // namespace scenes
