/*
 * Plays a level by script while its session records, then plays the recording in a second
 * LevelScenario and expects the same outcome. Recording starts before the test's first input, so
 * nothing pressed is left out. One test passes the recording through the text format, the other
 * hands it over in memory and follows it across two levels.
 */
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/input/KeyCode.h"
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
    // The recording gets the seed this run already uses, so the replay can draw the same random
    // numbers.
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

// The recording goes on with the player from the win menu into the next
// level, and the replay follows it there.
TEST(RecordedPlay, FollowsThePlayerIntoTheNextLevel) {
    LevelScenario played("TimerLevel1");
    played.Session().Record(played.Runtime().Settings().seed);
    ASSERT_TRUE(played.WaitUntilReady());
    played.Swipes({D::SE, D::SW, D::NW, D::SW});
    ASSERT_TRUE(played.Session().RunUntilEnded(600));
    played.Frames(120);
    played.PressOnScreen("Next Level", Hand::Mouse);
    // The scene change may take several frames, so this steps one at a time. The limit of 600
    // keeps a press that missed the button from looping forever, and the assertion below then
    // reports it.
    for (int frame = 0; frame < 600 && played.Scene().Name() != "TimerLevel2"; ++frame) {
        played.Frames(1);
    }
    ASSERT_EQ(played.Scene().Name(), "TimerLevel2");
    ASSERT_TRUE(played.WaitUntilReady());
    played.PressKey(engine::KeyCode::Escape);
    ASSERT_EQ(played.State(), GameStateEnum::Paused);
    const scenes::Replay& recording = played.Session().Recording();
    EXPECT_EQ(recording.scene, "TimerLevel1") << "a replay names the scene it starts in";

    LevelScenario replayed("TimerLevel1");
    replayed.Session().PlayReplay(recording);
    // Exactly the recorded number of frames is played, which brings the replay to the moment the
    // player paused.
    replayed.Frames(static_cast<int>(recording.frames));
    EXPECT_EQ(replayed.Scene().Name(), "TimerLevel2");
    EXPECT_EQ(replayed.State(), GameStateEnum::Paused);
    EXPECT_FALSE(replayed.Session().RunToEnd(600)) << "the second level is still being played";
}

// Runs the parameterised test once with a mouse press and once with a finger; the plain TEST above
// takes no parameter.
INSTANTIATE_TEST_SUITE_P(Hands, RecordedPlay, testing::Values(Hand::Mouse, Hand::Finger),
                         [](const auto& info) {
                             return info.param == Hand::Mouse ? "Mouse" : "Finger";
                         });

}  // namespace
}  // namespace scenestest
