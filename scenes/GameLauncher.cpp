#include "scenes/GameLauncher.h"

#include <iostream>

#include "engine/storage/DataFolder.h"
#include "progress/SavedData/PrintProgress.h"
#include "scenes/LevelMap.h"
#include "scenes/SceneNames.h"

namespace scenes {

GameLauncher::GameLauncher(CommandLineOptions options) : options_(std::move(options)) {
    contentDir_ = options_.contentDir.empty() ? std::filesystem::path(PLENKOR_DEFAULT_CONTENT_DIR)
                                              : std::filesystem::path(options_.contentDir);
    dataDir_ = engine::DataFolder::Resolve(
        options_.dataDir.empty() ? std::nullopt
                                 : std::optional<std::filesystem::path>(options_.dataDir));
}

int GameLauncher::Run() {
    if (options_.printProgress) {
        return Assets::Scripts::SavedData::PrintProgress(dataDir_, std::cout);
    }
    if (!options_.replay.empty()) {
        return RunReplay();
    }
    if (!options_.screenshot.empty()) {
        return RunScreenshot();
    }
    if (options_.headless) {
        return RunHeadless();
    }
    return RunWindow();
}

RuntimeSettings GameLauncher::SettingsFor(const std::string& /*scene*/) const {
    RuntimeSettings settings;
    settings.contentDir = contentDir_;
    settings.dataDir = dataDir_;
    if (options_.seed) {
        settings.seed = *options_.seed;
    }
    return settings;
}

// A scene is checked before anything starts, so a bad name or a refused map
// is one clear line instead of a half-started game.
bool GameLauncher::CheckScene(const std::string& scene) const {
    const int index = SceneIndexOf(scene);
    if (index < 0) {
        std::cerr << "plenkor: there is no scene called \"" << scene << "\"\n";
        return false;
    }
    if (!IsLevelScene(index)) {
        std::cerr << "plenkor: the scene " << scene << " is not built yet\n";
        return false;
    }
    const LevelMapResult map =
        LevelMapReader::Read(LevelMapReader::PathOf(contentDir_.string(), scene), scene);
    if (!map.level) {
        std::cerr << "plenkor: " << map.error << "\n";
        return false;
    }
    return true;
}

int GameLauncher::RunReplay() {
    std::cerr << "plenkor: replays are not built yet\n";
    return kCannotStart;
}

int GameLauncher::RunHeadless() {
    if (!CheckScene(options_.scene)) {
        return kCannotStart;
    }
    std::cerr << "plenkor: headless runs are not built yet\n";
    return kCannotStart;
}

int GameLauncher::RunScreenshot() {
    if (!CheckScene(options_.scene)) {
        return kCannotStart;
    }
    std::cerr << "plenkor: screenshots are not built yet\n";
    return kCannotStart;
}

int GameLauncher::RunWindow() {
    if (!CheckScene(options_.scene)) {
        return kCannotStart;
    }
    std::cerr << "plenkor: the window is not built yet\n";
    return kCannotStart;
}

}  // namespace scenes
