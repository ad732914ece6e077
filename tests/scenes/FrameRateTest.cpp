#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "scenes/GameRuntime.h"
#include "scenes/HeadlessSession.h"
#include "scenes/Replay.h"
#include "scenes/ReplaySwipes.h"

namespace {

namespace fs = std::filesystem;

scenes::RuntimeSettings Settings(uint32_t seed) {
    scenes::RuntimeSettings settings;
    settings.contentDir = PLENKOR_DEFAULT_CONTENT_DIR;
    settings.seed = seed;
    return settings;
}

scenes::LevelResult Play(const scenes::Replay& replay,
                         const std::vector<scenes::HeadlessSession::TimedSwipe>* swipes,
                         float step) {
    scenes::GameRuntime runtime(Settings(replay.seed));
    runtime.StartUp();
    scenes::HeadlessSession session(runtime, replay.scene, step);
    EXPECT_TRUE(session.Loaded()) << replay.scene;
    if (!session.Loaded()) {
        return {};
    }
    if (swipes != nullptr) {
        session.PlaySwipes(*swipes);
    } else {
        session.PlayReplay(replay);
    }
    session.RunToEnd(static_cast<int64_t>(120.0f / step));
    return session.Result();
}

// Every committed replay's swipes, played at 30 and at 144 frames a second,
// end the level as the replay does at its own step: the same state, stars and
// moves. The time may differ by the rounding of each swipe and of the end to
// whole frames, at most a frame at 30 a second for each.
TEST(FrameRates, EveryReplayEndsTheSameAtThirtyAndAHundredAndFortyFourFramesASecond) {
    const fs::path folder = fs::path(PLENKOR_DEFAULT_CONTENT_DIR) / "levels" / "replays";
    size_t played = 0;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const auto read = scenes::ReadReplayFile(entry.path().string());
        ASSERT_TRUE(read.replay) << read.error;
        const scenes::Replay& replay = *read.replay;
        const auto swipes = scenes::ReplaySwipes(replay, Settings(replay.seed));
        ASSERT_FALSE(swipes.empty()) << replay.scene;
        const scenes::LevelResult own = Play(replay, nullptr, replay.fixedStep);
        ASSERT_TRUE(own.Ended()) << replay.scene;
        for (const int fps : {30, 144}) {
            const scenes::LevelResult other = Play(replay, &swipes, 1.0f / static_cast<float>(fps));
            const std::string what = replay.scene + " at " + std::to_string(fps);
            EXPECT_EQ(other.state, own.state) << what;
            EXPECT_EQ(other.stars, own.stars) << what;
            EXPECT_EQ(other.moves, own.moves) << what;
            EXPECT_NEAR(other.playTime, own.playTime, (own.moves + 1) / 30.0) << what;
        }
        ++played;
    }
    EXPECT_GT(played, 0u);
}

}  // namespace
