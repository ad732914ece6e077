#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Required.h"
#include "engine/core/Subscription.h"
#include "ui/Menus/FinalGameStateMenu.h"

namespace engine {
class GameObject;
class Image;
class LocalizeStringEvent;
struct Sprite;
}  // namespace engine
namespace Assets::Scripts::GameState {
class LevelSceneData;
}
namespace Assets::Scripts::ScoreObserver {
class ScoreObserverManager;
}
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

// Shows what the player did (the stars earned, the time or the moves, and
// whether that beat their best), waits for the level-complete tasks, then
// offers the way on: the next level, a look at a newly won prize, or the end
// scene.
class WinMenu : public FinalGameStateMenu {
public:
    static constexpr const char* prizeUnlockedTitleKey = "PrizeUnlockedTitle";
    static constexpr const char* prizeUnlockedInfoKey = "PrizeUnlockedInfo";
    // The title of a win without a prize, so the menu never opens with an empty heading.
    static constexpr const char* levelCompleteTitleKey = "LevelComplete";
    // The line under the result: more stars than ever before on this level,
    // as many as the best, or fewer (its "{0}" shows the best as stars).
    static constexpr const char* newBestKey = "WinNewBest";
    static constexpr const char* bestEqualledKey = "WinBestEqualled";
    static constexpr const char* bestKeptKey = "WinBestKept";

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
    // Set in the scene: what the player did.
    engine::Required<ScoreObserver::ScoreObserverManager> scoreObserverManager{
        *this, "scoreObserverManager"};
    engine::Required<GameState::LevelSceneData> levelSceneData{*this, "levelSceneData"};
    engine::Ref<engine::GameObject> playerResult;  // the row below, hidden for a prize message
    engine::Ref<engine::Image> earnedStarsImage;
    std::array<std::shared_ptr<const engine::Sprite>, 4> earnedStarsSprites;  // by stars, 0 to 3
    engine::Ref<engine::LocalizeStringEvent> playerResultText;
    engine::Ref<engine::LocalizeStringEvent> bestResultText;

    // What the open menu shows: the stars of this win and the best before it.
    int StarsEarned() const { return starsEarned_; }
    int PreviousBestStars() const { return previousBestStars_; }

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
    // Reads the best before this win: the tasks that run next save the new one.
    void ShowWhatThePlayerDid();
    void ShowBest();
    void SetOptionsInteractable(bool value);

    std::unique_ptr<SavedData::GameModesModelController> gameModesModelController_;
    engine::Subscription tasksCompleted_;
    int starsEarned_ = 0;
    int previousBestStars_ = 0;
};

}  // namespace Assets::Scripts::Menus
