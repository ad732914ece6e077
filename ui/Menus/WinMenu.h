#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "engine/core/Required.h"
#include "engine/core/Subscription.h"
#include "ui/Menus/FinalGameStateMenu.h"

namespace Assets::Scripts::Buttons {
class OnClickDisableButton;
}
namespace Assets::Scripts::Canvas {
class OnClickDisableCanvasGroup;
}
namespace Assets::Scripts::Data {
class LevelDataSO;
}
namespace Assets::Scripts::SavedData {
class GameModesModelController;
class SavedDataScriptableObject;
}  // namespace Assets::Scripts::SavedData
namespace Assets::Scripts::LevelCompleteTasks {
class LevelCompleteTasksManager;
struct LevelCompleteTasksResult;
}  // namespace Assets::Scripts::LevelCompleteTasks

namespace Assets::Scripts::Menus {

class InGameMenusManager;

// Waits for the level-complete tasks, then offers the way on: the next level,
// a look at a newly won prize, or the end scene.
class WinMenu : public FinalGameStateMenu {
public:
    static constexpr const char* prizeUnlockedTitleKey = "PrizeUnlockedTitle";
    static constexpr const char* prizeUnlockedInfoKey = "PrizeUnlockedInfo";
    // The title of a win without a prize, so the menu never opens with an empty heading.
    static constexpr const char* levelCompleteTitleKey = "LevelComplete";

    WinMenu();
    ~WinMenu() override;

    // Set in the scene; the level table and the saved data are the run-long ones.
    engine::Required<Buttons::OnClickDisableButton> playNextLevelButton{*this,
                                                                        "playNextLevelButton"};
    engine::Required<Buttons::OnClickDisableButton> prizeUnlockedButton{*this,
                                                                        "prizeUnlockedButton"};
    engine::Required<Buttons::OnClickDisableButton> theEndSceneButton{*this, "theEndSceneButton"};
    engine::Required<Canvas::OnClickDisableCanvasGroup> optionButtons{*this, "optionButtons"};
    engine::Required<LevelCompleteTasks::LevelCompleteTasksManager> levelCompleteTasksManager{
        *this, "levelCompleteTasksManager"};
    engine::Required<InGameMenusManager> inGameMenusManager{*this, "inGameMenusManager"};
    engine::Required<const Data::LevelDataSO> levelDataSO{*this, "levelDataSO"};
    engine::Required<SavedData::SavedDataScriptableObject> savedDataScriptableObject{
        *this, "savedDataScriptableObject"};

    void Initialise() override;
    void Open() override;

    // Buttons.
    void GoToNextLevel();
    void OnPrizeUnlockedButtonClicked();
    void OnTheEndSceneButtonClicked();

protected:
    void OnDisable() override;

private:
    void AllTasksCompletedEvent(const LevelCompleteTasks::LevelCompleteTasksResult& result);
    void ShowPrizeUnlockedUI();
    void SetOptionsInteractable(bool value);

    std::unique_ptr<SavedData::GameModesModelController> gameModesModelController_;
    engine::Subscription tasksCompleted_;
};

}  // namespace Assets::Scripts::Menus
