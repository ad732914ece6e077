/*
 * Drives the whole game without a window for the menu tests. A test first makes a data folder, may
 * store a language in it, and then builds a run on it; the runtime holds the services and saved
 * data, while Start creates the session that steps the frames. Start has to come before anything
 * that runs frames or looks into a scene. Lookups go by path in the current scene, and clicks pass
 * through that scene's event system and are followed by a few frames. Both runtime and session
 * belong to the run.
 */
#include "tests/menus/MenuRun.h"

#include <unistd.h>

#include <atomic>

#include "engine/core/Context.h"
#include "engine/core/FrameLoop.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "level/GameState/GameStateEnum.h"
#include "progress/SavedData/PlayerPrefsWrapper.h"
#include "scenes/Replay.h"

namespace menustest {

DataFolder::DataFolder() {
    static std::atomic<int> counter{0};
    // The process id keeps test programs that run side by side apart, and the counter does so for
    // folders within one program.
    path_ = std::filesystem::temp_directory_path() /
            ("plenkor_menus_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
    // Process ids come round again, so a folder left by an earlier program could bear this name; a
    // test must start with no saved data.
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
}

DataFolder::~DataFolder() {
    std::error_code ignored;
    // The form with an error code does not throw, which a destructor must not do.
    std::filesystem::remove_all(path_, ignored);
}

void LinkContentWithoutMap(const std::filesystem::path& folder, const std::string& map) {
    const std::filesystem::path shipped = PLENKOR_DEFAULT_CONTENT_DIR;
    for (const auto& entry : std::filesystem::directory_iterator(shipped)) {
        if (entry.path().filename() != "levels") {
            std::filesystem::create_symlink(entry.path(), folder / entry.path().filename());
        }
    }
    // A real folder and not a link, so that its entries can be chosen one by one.
    std::filesystem::create_directory(folder / "levels");
    for (const auto& entry : std::filesystem::directory_iterator(shipped / "levels")) {
        if (entry.path().filename() != map + ".tmj") {
            std::filesystem::create_symlink(entry.path(),
                                            folder / "levels" / entry.path().filename());
        }
    }
}

MenuRun::MenuRun(const std::filesystem::path& dataDir, const std::string& systemLanguage) {
    scenes::RuntimeSettings settings;
    settings.contentDir = PLENKOR_DEFAULT_CONTENT_DIR;
    settings.dataDir = dataDir;
    runtime_ = std::make_unique<scenes::GameRuntime>(settings);
    // Set before Start, so that the first scene already finds the language the machine reports.
    runtime_->Context().app.SetSystemLanguage(systemLanguage);
}

MenuRun::MenuRun(const std::filesystem::path& dataDir, const std::filesystem::path& contentDir) {
    scenes::RuntimeSettings settings;
    settings.contentDir = contentDir;
    settings.dataDir = dataDir;
    runtime_ = std::make_unique<scenes::GameRuntime>(settings);
    runtime_->Context().app.SetSystemLanguage("en");
}

MenuRun::~MenuRun() {
    // The session was built on a reference to the runtime, so it has to go first.
    session_.reset();
    runtime_.reset();
}

void MenuRun::Start(const std::string& scene) {
    // A level on its own needs what the start-up tasks of a menu scene do.
    if (scene.find("Level") != std::string::npos) {
        runtime_->StartUp();
    } else {
        runtime_->StartServices();
    }
    // A second call replaces the session but keeps the runtime, so one run can go from scene to
    // scene with the same saved data.
    session_ = std::make_unique<scenes::HeadlessSession>(*runtime_, scene, kStep);
    Frames(1);
}

void MenuRun::Frames(int count) {
    for (int i = 0; i < count; ++i) {
        session_->Frame();
    }
}

void MenuRun::StoreLocale(const std::filesystem::path& dataDir, const std::string& locale) {
    // Writes the file through preferences of its own, so it has to be called before the run on
    // this folder starts and reads them.
    engine::Preferences preferences;
    preferences.Open(dataDir / engine::Preferences::kFileName);
    Assets::Scripts::SavedData::PlayerPrefsWrapper wrapper(preferences);
    wrapper.SetSelectedLocale(locale);
    wrapper.Save();
}

bool MenuRun::StartInMainMenu() {
    Start();
    return RunUntilScene("MainMenu");
}

engine::Scene& MenuRun::Scene() {
    // Needs a current scene; CurrentSceneName is the one that copes with none and gives an empty
    // name.
    return *runtime_->Loop().CurrentScene();
}

std::string MenuRun::CurrentSceneName() {
    engine::Scene* scene = runtime_->Loop().CurrentScene();
    return scene != nullptr ? scene->Name() : std::string();
}

bool MenuRun::RunUntilScene(const std::string& name, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (CurrentSceneName() == name) {
            // The extra second is not counted in maxFrames. The name is compared again after it,
            // so a scene that is only passed through gives false.
            Frames(60);
            return CurrentSceneName() == name;
        }
        Frames(1);
    }
    return false;
}

engine::GameObject* MenuRun::Find(const std::string& path) {
    return Scene().FindActiveByPath(path);
}

bool MenuRun::Click(const std::string& path) {
    engine::GameObject* object = Find(path);
    if (object == nullptr) {
        return false;
    }
    auto& events = Scene().System<engine::EventSystem>();
    const bool clicked = events.ClickObject(*object);
    // The click may start a change of scene, so neither the object nor the event system is used
    // after these frames.
    Frames(3);
    return clicked;
}

std::string MenuRun::TextAt(const std::string& path) {
    engine::GameObject* object = Find(path);
    const engine::Text* text = object != nullptr ? object->GetComponent<engine::Text>() : nullptr;
    return text != nullptr ? text->GetText() : std::string();
}

bool MenuRun::WinWithReplayMoves(const std::string& level) {
    const auto read = scenes::ReadReplayFile(
        (runtime_->Settings().contentDir / "levels" / "replays" / (level + ".replay.json"))
            .string());
    if (!read.replay) {
        return false;
    }
    std::vector<Assets::Scripts::InputDetection::InputDirection> moves;
    for (const scenes::ReplayInput& input : read.replay->inputs) {
        // Inputs without a direction are dropped; only the order of the swipes is kept, not their
        // timing.
        if (input.direction) {
            moves.push_back(
                static_cast<Assets::Scripts::InputDetection::InputDirection>(*input.direction));
        }
    }
    session_->PlayMoves(std::move(moves));
    session_->RunScriptedMoves(60 * 60);
    session_->RunUntilEnded(60 * 60);
    // A level that ends in any state but a win gives false, as does a replay that could not be
    // read.
    return session_->Watcher().State() == Assets::Scripts::GameState::GameStateEnum::Win;
}

}  // namespace menustest
