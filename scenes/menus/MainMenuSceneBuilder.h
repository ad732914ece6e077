#pragma once

#include <memory>
#include <string>
#include <vector>

#include "scenes/menus/MenuSceneBuilder.h"

namespace engine {
class AnimatorController;
class Button;
class GameObject;
}  // namespace engine
namespace Assets::Scripts::Menus {
class MainMenuNavigationTabsManager;
class MainMenuSceneMenuManager;
class SettingsMenu;
}  // namespace Assets::Scripts::Menus

namespace scenes {

class MainMenuTemplates;
struct PreviewParts;

// The main menu: the menu manager over the live supermarket, the tab bar, the four
// cached menus (play, game modes, prizes, settings), the templates of the
// menus made on demand, and the loading panel.
class MainMenuSceneBuilder : public MenuSceneBuilder {
public:
    explicit MainMenuSceneBuilder(GameRuntime& runtime);
    ~MainMenuSceneBuilder() override;

protected:
    void BuildMenus() override;
    // The live supermarket; the still picture when its map cannot be read.
    bool BuildLiveBackdrop() override;

private:
    void BuildTabBar();
    void BuildTabHighlight(engine::GameObject& bar);
    void AddPressAnimation(engine::Button& button);
    void KeepFramesAhead(engine::GameObject& object, const std::vector<std::string>& states);
    const engine::AnimatorController* MenuPictures();
    void BuildPlayMenu();
    void BuildSelectGameModeMenu();
    void BuildPrizesMainMenu();
    void BuildSettingsMenu();
    void BuildSoundAndHelpSettings(engine::GameObject& box);
    engine::GameObject& MenuRoot(const std::string& name, const std::string& titleKey);

    std::unique_ptr<MainMenuTemplates> templates_;
    std::unique_ptr<PreviewParts> preview_;
    engine::GameObject* menus_ = nullptr;
    engine::GameObject* loadingMenu_ = nullptr;
    Assets::Scripts::Menus::MainMenuSceneMenuManager* manager_ = nullptr;
    Assets::Scripts::Menus::MainMenuNavigationTabsManager* tabs_ = nullptr;
    Assets::Scripts::Menus::SettingsMenu* settings_ = nullptr;
};

}  // namespace scenes
