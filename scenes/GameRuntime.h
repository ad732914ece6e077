#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Context.h"
#include "engine/core/FrameLoop.h"
#include "level/InputDetection/InputDetectedEvent.h"
#include "progress/Data/GameSessionSO.h"
#include "progress/Data/LevelDataSO.h"
#include "progress/Prizes/PrizeDataModelScriptableObject.h"
#include "progress/SavedData/ISaveDataWriter.h"
#include "progress/SavedData/SavedDataScriptableObject.h"
#include "ui/Theme/UIThemeDataScriptableObject.h"

namespace scenes {

class GameContent;

// Where a run reads its content and keeps the player's files.
struct RuntimeSettings {
    std::filesystem::path contentDir;
    // Empty: nothing is read from or written to disk (tests, benchmarks).
    std::filesystem::path dataDir;
    uint32_t seed = 5489u;
    // Desktop runs keep the keyboard detector next to the swipe detector.
    bool keyboardInput = true;
};

// The run-long objects of one run of the game: the platform's services, the
// frame loop, and the game's shared holders (saved data, session, input
// event) that every scene is handed by its builder. Created before the first
// scene and destroyed after the last.
class GameRuntime {
public:
    explicit GameRuntime(RuntimeSettings settings);
    ~GameRuntime();
    GameRuntime(const GameRuntime&) = delete;
    GameRuntime& operator=(const GameRuntime&) = delete;

    const RuntimeSettings& Settings() const { return settings_; }
    engine::Context& Context() { return context_; }
    engine::FrameLoop& Loop() { return loop_; }
    Assets::Scripts::InputDetection::InputDetectedEvent& OnInputDetected() {
        return onInputDetected_;
    }
    Assets::Scripts::SavedData::SavedDataScriptableObject& SavedData() { return *savedData_; }
    Assets::Scripts::Data::GameSessionSO& Session() { return session_; }
    // The interface theme of the run (content/config/uiThemes.json).
    Assets::Scripts::Theme::UIThemeDataScriptableObject& UITheme() { return *uiTheme_; }
    const Assets::Scripts::Data::LevelDataSO& LevelData() const { return levelData_; }
    const Assets::Scripts::Prizes::PrizeDataModelScriptableObject& PrizeData() const {
        return prizeData_;
    }
    // The writer each save point uses (tests count the saves through it).
    using SaveWriterFactory =
        std::function<std::unique_ptr<Assets::Scripts::SavedData::ISaveDataWriter>()>;
    void SetSaveWriterFactory(SaveWriterFactory factory) {
        saveWriterFactory_ = std::move(factory);
    }
    // Every writer it makes reports to LastSaveFailed.
    std::unique_ptr<Assets::Scripts::SavedData::ISaveDataWriter> MakeSaveWriter();
    // True when the latest save of the run could not be written.
    bool LastSaveFailed() const { return lastSaveFailed_; }
    // The configuration assets and templates, read from the content folder on first use.
    GameContent& Content();

    // What the initial scene does for a run that starts elsewhere: loads the
    // save file and the preferences, reads the strings, applies the theme of
    // the selected supermarket, sets the time scale and frame rate.
    void StartUp();
    // Only the platform's services: the preferences, the analytics service
    // (waiting for its start-up task) and the strings. Runs that start in a
    // scene with start-up tasks (every scene outside the levels) leave the
    // rest to those tasks.
    void StartServices();
    // Loads a scene by name now (no loading screen); false if there is none.
    bool LoadSceneNow(const std::string& sceneName);

private:
    RuntimeSettings settings_;
    engine::Context context_;
    engine::FrameLoop loop_;
    Assets::Scripts::InputDetection::InputDetectedEvent onInputDetected_;
    std::unique_ptr<Assets::Scripts::SavedData::SavedDataScriptableObject> savedData_;
    Assets::Scripts::Data::GameSessionSO session_;
    std::unique_ptr<Assets::Scripts::Theme::UIThemeDataScriptableObject> uiTheme_;
    Assets::Scripts::Data::LevelDataSO levelData_;
    Assets::Scripts::Prizes::PrizeDataModelScriptableObject prizeData_;
    SaveWriterFactory saveWriterFactory_;
    bool lastSaveFailed_ = false;
    std::unique_ptr<GameContent> content_;
};

}  // namespace scenes
