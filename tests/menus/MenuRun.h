#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "scenes/GameRuntime.h"
#include "scenes/HeadlessSession.h"

namespace menustest {

// A data folder of its own for one test, removed afterwards.
class DataFolder {
public:
    DataFolder();
    ~DataFolder();
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

// Fills `folder` with the shipped content seen through links, but without
// one level's map, as if it had been lost from an installation.
void LinkContentWithoutMap(const std::filesystem::path& folder, const std::string& map);

// One run of the whole game without a window, from a scene outside the
// levels, driven the way a player drives it: pointer clicks at the centre of
// what the player sees, through the interface's hit testing.
class MenuRun {
public:
    static constexpr float kStep = 1.0f / 60.0f;

    // systemLanguage: what the machine reports (one the game lacks makes a
    // first start ask for the language).
    explicit MenuRun(const std::filesystem::path& dataDir,
                     const std::string& systemLanguage = "fi");
    // Reads the game's content from that folder instead of the shipped one.
    MenuRun(const std::filesystem::path& dataDir, const std::filesystem::path& contentDir);
    ~MenuRun();

    // Starts the game at a scene and runs its first frame.
    void Start(const std::string& scene = "InitialScene");
    void Frames(int count);
    // Runs until the named scene is current and has run a second (its menus
    // opened, its loading screen gone); false if it never comes.
    bool RunUntilScene(const std::string& name, int maxFrames = 60 * 30);
    std::string CurrentSceneName();

    // The active object at a path of names below the scene's roots
    // ("Menus/Tab Bar/Play"), or null.
    engine::GameObject* Find(const std::string& path);
    // Clicks the object at the path and runs a few frames; false when it is
    // not there or the click hits something else.
    bool Click(const std::string& path);
    // The text shown by the label at the path (empty if none).
    std::string TextAt(const std::string& path);

    // Plays the swipes of a committed replay (of the content read) as soon as
    // the shopper can take each, then runs until the level ends.
    bool WinWithReplayMoves(const std::string& level);

    // Main menu only: stores the language so the language screen is skipped.
    static void StoreLocale(const std::filesystem::path& dataDir, const std::string& locale);
    // Starts at the initial scene and runs on to the main menu.
    bool StartInMainMenu();

    engine::Scene& Scene();
    scenes::GameRuntime& Runtime() { return *runtime_; }
    scenes::HeadlessSession& Session() { return *session_; }

private:
    std::unique_ptr<scenes::GameRuntime> runtime_;
    std::unique_ptr<scenes::HeadlessSession> session_;
};

}  // namespace menustest
