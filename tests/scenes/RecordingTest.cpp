#include <gtest/gtest.h>

#include "level/GameState/GameStateEnum.h"
#include "scenes/Replay.h"
#include "tests/scenes/LevelScenario.h"

namespace scenestest {
namespace {

using Assets::Scripts::GameState::GameStateEnum;
using D = InputDirection;
using Hand = LevelScenario::Hand;

// A play that skips the intro by pressing Skip on the screen, then wins; its
// recording, written out and read back, is played in a fresh run.
class RecordedPlay : public testing::TestWithParam<Hand> {};

TEST_P(RecordedPlay, ThatSkipsTheIntroReplaysToTheSameResult) {
    LevelScenario played("TimerLevel1");
    played.Session().Record(played.Runtime().Settings().seed);
    played.Seconds(0.5f);
    ASSERT_EQ(played.State(), GameStateEnum::LevelIntro);
    played.PressOnScreen("Skip Button", GetParam());
    played.Frames(3);
    ASSERT_EQ(played.State(), GameStateEnum::ReadyToStartLevel) << "the press skipped the intro";
    played.Swipes({D::SE, D::SW, D::NW, D::SW});
    ASSERT_TRUE(played.Session().RunUntilEnded(600));
    const scenes::LevelResult result = played.Session().Result();
    ASSERT_EQ(result.state, GameStateEnum::Win);

    const auto file =
        scenes::ParseReplay(scenes::SerializeReplay(played.Session().Recording()), "play.json");
    ASSERT_TRUE(file.replay) << file.error;
    LevelScenario replayed("TimerLevel1");
    replayed.Session().PlayReplay(*file.replay);
    ASSERT_TRUE(replayed.Session().RunToEnd(600));
    EXPECT_EQ(replayed.Session().Result().Line(), result.Line());
}

INSTANTIATE_TEST_SUITE_P(Hands, RecordedPlay, testing::Values(Hand::Mouse, Hand::Finger),
                         [](const auto& info) {
                             return info.param == Hand::Mouse ? "Mouse" : "Finger";
                         });

}  // namespace
}  // namespace scenestest
