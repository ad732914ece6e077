/*
 * Plays a level whose map is patched to hold one item more than the item list supports, from a
 * temporary content folder that links to the shipped one for everything except the levels.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "level/Items/ItemManager.h"
#include "level/Items/ItemsManagerUI.h"
#include "tests/scenes/LevelScenario.h"

namespace scenestest {
namespace {

namespace fs = std::filesystem;

// A content folder that is the shipped one except for one level map.
class PatchedContent {
public:
    // The process id in the folder name keeps test processes that run at the same time apart.
    PatchedContent(const std::string& scene, const std::function<void(nlohmann::json&)>& patch)
        : dir_(fs::temp_directory_path() / ("plenkor_content_" + std::to_string(getpid()))) {
        const fs::path shipped = PLENKOR_DEFAULT_CONTENT_DIR;
        // Clears what an aborted run with the same id may have left.
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "levels");
        for (const auto& entry : fs::directory_iterator(shipped)) {
            // The levels folder is a real one, so the patched map is not written through a link
            // into the shipped content.
            if (entry.path().filename() != "levels") {
                fs::create_directory_symlink(entry.path(), dir_ / entry.path().filename());
            }
        }
        std::ifstream in(shipped / "levels" / (scene + ".tmj"));
        nlohmann::json map = nlohmann::json::parse(in);
        patch(map);
        std::ofstream(dir_ / "levels" / (scene + ".tmj")) << map.dump(1);
    }
    // Removes the links themselves, not the folders they point to.
    ~PatchedContent() { fs::remove_all(dir_); }
    const fs::path& Dir() const { return dir_; }

private:
    fs::path dir_;
};

TEST(ManyItems, ASixthItemIsLoggedAndTheLevelStaysPlayable) {
    PatchedContent content("MoveCountLevel3", [](nlohmann::json& map) {
        for (auto& layer : map["layers"]) {
            if (layer["name"] == "Items") {
                nlohmann::json extra = layer["objects"][0];
                extra["id"] = 999;
                extra["x"] = 48;  // the middle of tile (1, 1), a cell of the path
                extra["y"] = 48;
                layer["objects"].push_back(extra);
            }
        }
    });
    // Starts capturing before the scenario is built, because the message is logged during its
    // start.
    engine::LogCapture log;
    LevelScenario level("MoveCountLevel3", content.Dir());
    EXPECT_TRUE(log.Contains("ItemsManagerUI : More than 5 spawned items is not supported."));
    const auto* items = level.Component<Assets::Scripts::Items::ItemManager>();
    ASSERT_NE(items, nullptr);
    EXPECT_EQ(items->TotalItems(), 6);
    // With too many items the list shows no slots at all, yet all six items are in the level.
    EXPECT_TRUE(
        level.Component<Assets::Scripts::Items::ItemsManagerUI>()->ItemImageHolders().empty());
    ASSERT_TRUE(level.WaitUntilReady());
    level.Swipe(InputDirection::SW);  // walks over the first item of the shipped level
    EXPECT_EQ(items->TotalItemsCollected(), 1);
    EXPECT_EQ(level.State(), Assets::Scripts::GameState::GameStateEnum::Playing);
}

}  // namespace
}  // namespace scenestest
