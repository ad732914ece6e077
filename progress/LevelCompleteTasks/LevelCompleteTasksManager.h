#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Required.h"
#include "progress/LevelCompleteTasks/ITask.h"
#include "progress/LevelCompleteTasks/LevelCompleteTasksResult.h"
#include "progress/LevelCompleteTasks/LevelPlayed.h"
#include "progress/LevelCompleteTasks/LevelScore.h"

namespace Assets::Scripts::Data {
class GameSessionSO;
}
namespace Assets::Scripts::Prizes {
class PrizeDataModelScriptableObject;
}
namespace Assets::Scripts::SavedData {
class SavedDataScriptableObject;
class ISaveDataWriter;
}  // namespace Assets::Scripts::SavedData
namespace Assets::Scripts::Theme {
class UIThemeDataScriptableObject;
}

namespace Assets::Scripts::LevelCompleteTasks {

// Turns a won level into lasting progress in one pass: achievements, score,
// prize, next level; saves once; then tells the win menu the way on.
class LevelCompleteTasksManager : public engine::Component {
public:
    LevelCompleteTasksManager();
    ~LevelCompleteTasksManager() override;

    // Set in the scene; the saved data, session, prize table and theme holder
    // are the run-long ones.
    engine::Required<LevelScore> scoreObserverManager{*this, "scoreObserverManager"};
    engine::Required<LevelPlayed> levelSceneData{*this, "levelSceneData"};
    engine::Required<Data::GameSessionSO> gameSessionData{*this, "gameSessionData"};
    engine::Required<SavedData::SavedDataScriptableObject> savedData{*this, "savedData"};
    engine::Required<const Prizes::PrizeDataModelScriptableObject> prizeDataModelScriptableObject{
        *this, "prizeDataModelScriptableObject"};
    engine::Ref<Theme::UIThemeDataScriptableObject> uiThemeDataScriptableObject;

    // Raised after the save, with the next step.
    engine::Event<const LevelCompleteTasksResult&> AllTasksCompletedEvent;

    // Replaces the save-file writer (tools and tests); by default the pass
    // writes through a SavedDataWriter over savedData. Set before the scene wakes.
    void SetSavedDataWriter(std::unique_ptr<SavedData::ISaveDataWriter> writer);

    void Run();
    const LevelCompleteTasksResult& Result() const { return result_; }

protected:
    void Awake() override;

private:
    LevelCompleteTasksResult result_;
    std::vector<std::unique_ptr<ITask>> tasks_;
    std::unique_ptr<SavedData::ISaveDataWriter> savedDataWriter_;
};

}  // namespace Assets::Scripts::LevelCompleteTasks
