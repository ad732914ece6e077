#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "HardeningFolder.h"
#include "LevelSoak.h"

namespace hardening {
namespace {

int64_t FromEnvironment(const char* name, int64_t fallback) {
    const char* value = std::getenv(name);
    return value != nullptr ? std::atoll(value) : fallback;
}

// Every shipped level, played by a restless seeded player. The test command
// runs a short soak; scripts/soak.sh sets PLENKOR_SOAK_FRAMES for a long one
// and PLENKOR_SOAK_SEED to vary or repeat it.
TEST(Soak, EveryShippedLevelKeepsItsRulesUnderRandomPlay) {
    const int64_t frames = FromEnvironment("PLENKOR_SOAK_FRAMES", 7200);
    const auto seed = static_cast<uint32_t>(FromEnvironment("PLENKOR_SOAK_SEED", 20261225));
    const HardeningFolder folder;
    int64_t total = 0;
    int levels = 0;
    int restarts = 0;
    uint32_t seen = 0;
    for (const auto& entry : std::filesystem::directory_iterator(
             std::string(PLENKOR_DEFAULT_CONTENT_DIR) + "/levels")) {
        if (entry.path().extension() != ".tmj") {
            continue;
        }
        const std::string scene = entry.path().stem().string();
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

}  // namespace
}  // namespace hardening
