/*
 * Shows the logo with the game title in it, and adds the component that runs this scene, handing
 * it the game session and the scene loader.
 */
#include "scenes/menus/InitialSceneBuilder.h"

#include "app/Audio/AudioManager.h"
#include "app/SceneLoading/SceneLoader.h"
#include "app/Scenes/InitialScene.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "scenes/GameRuntime.h"
#include "scenes/menus/MenuWidgets.h"

namespace scenes {

void InitialSceneBuilder::BuildMenus() {
    MenuWidgets& ui = Widgets();
    engine::Image& logo = ui.Image("Logo", Canvas(), "Logo");
    // A child of the logo at 1.3 times the title size, so 40 would become 52.
    ui.Label("Title", logo.GetGameObject(), "LogoText", "GameTitle",
             ui.Config().titleFontSize * 1.3f)
        .SetColor(ui.Config().lightTextColor);
    auto& initial = Canvas().AddComponent<Assets::Scripts::Scenes::InitialScene>();
    initial.gameSessionSO = Runtime().Session();
    initial.sceneLoader = Loader();
}

}  // namespace scenes
