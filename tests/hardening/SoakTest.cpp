#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "HardeningFolder.h"
#include "LevelSoak.h"

namespace hardening {
namespace {

int64_t FromEnvironment(const char* name, int64_t fallback) {
    const char* value = std::getenv(name);
    return value != nullptr ? std::atoll(value) : fallback;
}

// The short soak in the test command shares one budget of frames among the
// shipped levels, so adding levels does not lengthen it: 180000 frames (50
// minutes of game time) in all, but never fewer than 1800 a level (30 seconds:
// the intro, skipped or watched, and a few walks, pauses and restarts).
constexpr int64_t kTotalFrameBudget = 180000;
constexpr int64_t kFloorFramesPerLevel = 1800;

std::vector<std::string> ShippedLevels() {
    std::vector<std::string> levels;
    for (const auto& entry : std::filesystem::directory_iterator(
             std::string(PLENKOR_DEFAULT_CONTENT_DIR) + "/levels")) {
        if (entry.path().extension() == ".tmj") {
            levels.push_back(entry.path().stem().string());
        }
    }
    return levels;
}

}  // namespace

// Every shipped level, played by a restless seeded player. The test command
// runs the short soak above; scripts/soak.sh sets PLENKOR_SOAK_FRAMES (frames
// per level) for a long one and PLENKOR_SOAK_SEED to vary or repeat it.
TEST(Soak, EveryShippedLevelKeepsItsRulesUnderRandomPlay) {
    const std::vector<std::string> scenes = ShippedLevels();
    ASSERT_FALSE(scenes.empty());
    const int64_t share =
        std::max(kFloorFramesPerLevel, kTotalFrameBudget / static_cast<int64_t>(scenes.size()));
    const int64_t frames = FromEnvironment("PLENKOR_SOAK_FRAMES", share);
    const auto seed = static_cast<uint32_t>(FromEnvironment("PLENKOR_SOAK_SEED", 20261225));
    const HardeningFolder folder;
    int64_t total = 0;
    int levels = 0;
    int restarts = 0;
    uint32_t seen = 0;
    for (const std::string& scene : scenes) {
        LevelSoak soak(scene, seed + static_cast<uint32_t>(levels), folder.Path() / scene);
        soak.Run(frames);
        for (const std::string& fault : soak.Faults()) {
            ADD_FAILURE() << fault << " (seed " << seed << ")";
        }
        total += soak.FramesRun();
        restarts += soak.Restarts();
        seen |= soak.StatesSeen();
        ++levels;
    }
    EXPECT_GE(levels, 6);
    using Assets::Scripts::GameState::GameStateEnum;
    for (const GameStateEnum state : {GameStateEnum::Playing, GameStateEnum::Paused}) {
        EXPECT_TRUE(seen & (1u << static_cast<uint32_t>(state))) << "never reached " << int(state);
    }
    EXPECT_GT(restarts, 0);
    std::printf("soak: %lld frames over %d levels, %d restarts, states seen 0x%x\n",
                static_cast<long long>(total), levels, restarts, seen);
}

}  // namespace hardening
