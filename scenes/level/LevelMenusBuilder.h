#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/ui/Text.h"
#include "scenes/level/LevelParts.h"

namespace engine {
class Button;
class LocalizeStringEvent;
}  // namespace engine

namespace Assets::Scripts::Menus {
class FinalGameStateMenu;
class InGameMenu;
class QuitInGameMenu;
class WinMenu;
}  // namespace Assets::Scripts::Menus

namespace scenes {

class GameRuntime;
class UiKit;

// The three in-game menus (quit, win, lose) on a shared dimmed background,
// managed by the level's in-game menus manager.
class LevelMenusBuilder {
public:
    LevelMenusBuilder(GameRuntime& runtime, engine::Scene& scene, LevelParts& parts);
    ~LevelMenusBuilder();

    void Build();

private:
    engine::GameObject& Panel(const std::string& name, const std::string& badge);
    void StarTargets(engine::GameObject& panel, Assets::Scripts::Menus::InGameMenu& menu);
    // The title and wrapped info line of the win and lose menus.
    void FinalTexts(engine::GameObject& panel, Assets::Scripts::Menus::FinalGameStateMenu& menu);
    engine::Button& MenuButton(engine::GameObject& row, const std::string& name,
                               const std::string& icon, int index, std::function<void()> click,
                               bool disableOnClick);
    void BuildQuitMenu();
    void PlayerResult(engine::GameObject& panel, S::Menus::WinMenu& menu);
    engine::LocalizeStringEvent& LocalizedText(engine::GameObject& parent, const std::string& name,
                                               const std::string& layout, float fontSize,
                                               engine::Text::Alignment alignment);
    void BuildKeyboardControls(S::Menus::QuitInGameMenu& quitMenu);
    void BuildWinMenu();
    void BuildLoseMenu();
    void BuildLoadingScreen();

    GameRuntime& runtime_;
    engine::Scene& scene_;
    LevelParts& parts_;
    std::unique_ptr<UiKit> ui_;
    engine::GameObject* canvas_ = nullptr;
};

}  // namespace scenes
