// --watch: a designer saves the map of the running level and sees the change;
// a save the game refuses leaves the last good level running with the refusal
// on screen and in the log.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "level/Character/Character.h"
#include "scenes/LevelMap.h"
#include "scenes/MapFileWatcher.h"
#include "tests/scenes/LevelScenario.h"

namespace scenestest {
namespace {

namespace fs = std::filesystem;
constexpr const char* kScene = "TimerLevel1";

// The shipped content with a level folder of its own, holding a copy of the
// one map the test edits.
class EditableContent {
public:
    EditableContent()
        : dir_(fs::temp_directory_path() / ("plenkor_watch_" + std::to_string(getpid()))) {
        const fs::path shipped = PLENKOR_DEFAULT_CONTENT_DIR;
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "levels");
        for (const auto& entry : fs::directory_iterator(shipped)) {
            if (entry.path().filename() != "levels") {
                fs::create_directory_symlink(entry.path(), dir_ / entry.path().filename());
            }
        }
        std::ifstream in(shipped / "levels" / (std::string(kScene) + ".tmj"));
        map_ = nlohmann::json::parse(in);
        Save(map_.dump(1));
    }
    ~EditableContent() { fs::remove_all(dir_); }
    const fs::path& Dir() const { return dir_; }
    nlohmann::json Map() const { return map_; }

    // Written the way an editor saves, and stamped later than the last save
    // (a file system may keep coarse times).
    void Save(const std::string& text) {
        const fs::path path = dir_ / "levels" / (std::string(kScene) + ".tmj");
        std::ofstream(path, std::ios::trunc) << text;
        stamp_ = stamp_ ? *stamp_ + std::chrono::seconds(2) : fs::last_write_time(path);
        fs::last_write_time(path, *stamp_);
    }

private:
    fs::path dir_;
    nlohmann::json map_;
    std::optional<fs::file_time_type> stamp_;
};

// The shopper's start moved one cell along the map's x axis.
std::string WithShopperMoved(nlohmann::json map) {
    for (auto& layer : map["layers"]) {
        if (layer["name"] == "Shopper") {
            layer["objects"][0]["x"] = layer["objects"][0]["x"].get<double>() + 32.0;
        }
    }
    return map.dump(1);
}

std::vector<std::string> TextsOf(engine::Scene& scene) {
    std::vector<std::string> texts;
    for (const engine::Text* text : scene.FindComponents<engine::Text>()) {
        texts.push_back(text->GetText());
    }
    return texts;
}

bool Shows(engine::Scene& scene, const std::string& fragment) {
    for (const std::string& text : TextsOf(scene)) {
        if (text.find(fragment) != std::string::npos) {
            return true;
        }
    }
    return false;
}

TEST(MapWatch, AGoodSaveRebuildsTheLevelAndARefusedOneKeepsItWithTheRefusalShown) {
    EditableContent content;
    LevelScenario level(kScene, content.Dir());
    scenes::MapFileWatcher watcher(level.Runtime(), kScene);
    level.Frames(30);
    EXPECT_EQ(watcher.Rebuilds(), 0) << "nothing was saved yet";
    const engine::Scene* first = &level.Scene();
    const auto start =
        level.Component<Assets::Scripts::Character::Character>()->GetTransform().Position();

    content.Save(WithShopperMoved(content.Map()));
    level.Frames(30);
    ASSERT_EQ(watcher.Rebuilds(), 1);
    EXPECT_NE(&level.Scene(), first);
    const auto moved =
        level.Component<Assets::Scripts::Character::Character>()->GetTransform().Position();
    EXPECT_NE(moved.x, start.x) << "the rebuilt level starts the shopper where the save put it";

    engine::LogCapture log;
    const engine::Scene* good = &level.Scene();
    nlohmann::json broken = content.Map();
    broken["properties"] = nlohmann::json::array();  // no levelId, no gameMode
    content.Save(broken.dump(1));
    level.Frames(30);
    EXPECT_EQ(watcher.Rebuilds(), 1);
    EXPECT_EQ(&level.Scene(), good) << "the last good level goes on";
    ASSERT_FALSE(watcher.Refusal().empty());
    EXPECT_TRUE(log.Contains(watcher.Refusal()));
    EXPECT_TRUE(Shows(level.Scene(), watcher.Refusal()))
        << testing::PrintToString(TextsOf(level.Scene()));

    content.Save("{\"half\": ");  // a save caught half written
    level.Frames(30);
    EXPECT_EQ(&level.Scene(), good);
    EXPECT_TRUE(Shows(level.Scene(), watcher.Refusal()));

    content.Save(content.Map().dump(1));
    level.Frames(30);
    EXPECT_EQ(watcher.Rebuilds(), 2);
    EXPECT_TRUE(watcher.Refusal().empty());
    EXPECT_EQ(level.Find("Refused Map"), nullptr);
    EXPECT_EQ(level.State(), Assets::Scripts::GameState::GameStateEnum::LevelIntro);
}

}  // namespace
}  // namespace scenestest
