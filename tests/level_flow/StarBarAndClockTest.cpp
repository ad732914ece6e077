/*
 * Tests the star bar, the countdown clock and the timer mode that joins them. The bar turns
 * progress into a rating, a fill and lit star icons; the clock adds up frame time during play and
 * switches the state machine to Lose at the limit. The tests drive the timer mode by calling its
 * state handlers directly, intro first and then play or pause, while the machine is there to
 * receive the loss. A frame is 1/60 second, so 60 of them read as 1.0 on the clock.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Scene.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "level/GameModes/GameModeManager.h"
#include "level/GameModes/MoveCountData.h"
#include "level/GameModes/TimerData.h"
#include "level/GameModes/TimerGameMode.h"
#include "level/GameState/BaseState.h"
#include "level/GameState/GameStateMachine.h"
#include "level/ScoreObserver/StarRatingProgressBar.h"
#include "level/Timer/CountdownTimer.h"
#include "tests/engine/TestScene.h"

using Assets::Scripts::GameModes::TimerData;
using Assets::Scripts::GameModes::TimerGameMode;
using Assets::Scripts::GameState::BaseState;
using Assets::Scripts::GameState::GameStateEnum;
using Assets::Scripts::GameState::GameStateMachine;
using Assets::Scripts::ScoreObserver::StarRatingEnum;
using Assets::Scripts::ScoreObserver::StarRatingProgressBar;
using Assets::Scripts::Timer::CountdownTimer;

namespace {

// A star bar with three star images and a fill image, as the HUD has it.
struct StarBar {
    explicit StarBar(engine::Scene& scene) {
        engine::GameObject& root = scene.CreateGameObject("star bar");
        bar = &root.AddComponent<StarRatingProgressBar>();
        bar->progressBar = &scene.CreateGameObject("fill", &root).AddComponent<engine::Image>();
        bar->star1 = &scene.CreateGameObject("star1", &root).AddComponent<engine::Image>();
        bar->star2 = &scene.CreateGameObject("star2", &root).AddComponent<engine::Image>();
        bar->star3 = &scene.CreateGameObject("star3", &root).AddComponent<engine::Image>();
        bar->starAchievedIcon = achieved;
        bar->starNotAchievedIcon = notAchieved;
    }

    // Which stars a player sees lit, as "111", "110", ...
    std::string LitStars() const {
        std::string lit;
        for (const auto* star : {&bar->star1, &bar->star2, &bar->star3}) {
            // Lit means any sprite other than the not-achieved one, so a star that was never given
            // a sprite would also read as '1'.
            lit += (*star)->GetSprite() == notAchieved ? '0' : '1';
        }
        return lit;
    }

    std::shared_ptr<const engine::Sprite> achieved = std::make_shared<engine::Sprite>();
    std::shared_ptr<const engine::Sprite> notAchieved = std::make_shared<engine::Sprite>();
    StarRatingProgressBar* bar = nullptr;
};

}  // namespace

TEST(StarRatingProgressBar, ProgressLowersTheRatingStarByStarAndFillsEachSegmentFromEmpty) {
    struct Case {
        float progress;
        StarRatingEnum rating;
        // The share of the current star's segment, not of the whole bar. Segments end at 30/50 =
        // 0.6, 40/50 = 0.8 and 1.0, so 0.62 gives (0.62 - 0.6) / 0.2 = 0.1. Progress of exactly
        // 0.6 or 0.8 still belongs to the higher rating, but 1.0 already means zero stars.
        float fill;
        const char* lit;
    };
    // Thresholds 30/40/50: three stars up to 0.6, two up to 0.8.
    const Case cases[] = {
        {0.3f, StarRatingEnum::Three, 0.5f, "111"}, {0.6f, StarRatingEnum::Three, 1.0f, "111"},
        {0.62f, StarRatingEnum::Two, 0.1f, "110"},  {0.8f, StarRatingEnum::Two, 1.0f, "110"},
        {0.82f, StarRatingEnum::One, 0.1f, "100"},  {1.0f, StarRatingEnum::Zero, 1.0f, "000"},
        {1.2f, StarRatingEnum::Zero, 1.0f, "000"},
    };
    for (const Case& c : cases) {
        // Each case needs a fresh bar, because progress can only lower the rating and a shared bar
        // would carry a low one into the next case.
        enginetest::TestWorld world;
        StarBar stars(*world.scene);
        world.Frames(1);
        stars.bar->Initialise(30, 40, 50);
        stars.bar->SetProgress(c.progress);
        EXPECT_EQ(stars.bar->StarRating(), c.rating) << c.progress;
        EXPECT_NEAR(stars.bar->progressBar->FillAmount(), c.fill, 1e-4) << c.progress;
        EXPECT_EQ(stars.LitStars(), c.lit) << c.progress;
    }
}

TEST(StarRatingProgressBar, TheRatingNeverRisesThroughProgressAndAWinLiftsZeroToOne) {
    enginetest::TestWorld world;
    StarBar stars(*world.scene);
    world.Frames(1);
    stars.bar->Initialise(30, 40, 50);
    stars.bar->SetProgress(0.7f);
    // 0.1 alone would mean three stars, but 0.7 has already taken one away and going back does not
    // return it.
    stars.bar->SetProgress(0.1f);
    EXPECT_EQ(stars.bar->StarRating(), StarRatingEnum::Two);

    stars.bar->PlayLevelCompleteAnimation();
    EXPECT_EQ(stars.bar->StarRating(), StarRatingEnum::Two) << "a two-star win keeps two";

    stars.bar->SetProgress(1.0f);
    stars.bar->PlayLevelCompleteAnimation();
    EXPECT_EQ(stars.bar->StarRating(), StarRatingEnum::One);
    EXPECT_EQ(stars.LitStars(), "100");
    EXPECT_EQ(stars.bar->progressBar->FillAmount(), 0.0f);

    stars.bar->ResetProgress();
    // After the reset the rating is three again. The failed animation changes what is seen but not
    // the rating: star1 is dark and the bar full at once, with no frame run in between.
    stars.bar->PlayLevelFailedAnimation();
    EXPECT_EQ(stars.bar->StarRating(), StarRatingEnum::Three) << "a loss keeps the rating";
    EXPECT_EQ(stars.LitStars(), "011");
    EXPECT_EQ(stars.bar->progressBar->FillAmount(), 1.0f);
}

TEST(CountdownTimer, FormatsElapsedTimeInTenthsAgainstTheLimit) {
    EXPECT_EQ(CountdownTimer::FormatTimer(0.0, 50.0), "0:00.0 / 0:50");
    // Elapsed time is cut, not rounded, to tenths, so 49.98 does not show as 50.0 early. The
    // tolerance that lifts 12.399999 to 12.4 must stay below the 0.02 missing here.
    EXPECT_EQ(CountdownTimer::FormatTimer(49.98, 50.0), "0:49.9 / 0:50");
    // A sum of frame steps a hair below a tenth still reads as that tenth.
    EXPECT_EQ(CountdownTimer::FormatTimer(12.399999, 50.0), "0:12.4 / 0:50");
    EXPECT_EQ(CountdownTimer::FormatTimer(65.25, 90.0), "1:05.2 / 1:30");
    EXPECT_EQ(TimerGameMode::GetSecondsAsTimeFormattedString(30), "0:30");
    EXPECT_EQ(TimerGameMode::GetSecondsAsTimeFormattedString(65), "1:05");
}

namespace {

class LoseState : public BaseState {
public:
    LoseState() : BaseState(GameStateEnum::Lose) {}
    int entries = 0;
    void OnStateEntered() override { ++entries; }
};

class PlayState : public BaseState {
public:
    PlayState() : BaseState(GameStateEnum::Playing) {}
    void OnStateEntered() override {}
};

// A timer mode with its clock, text, star bar and a machine that can lose.
struct TimerLevel {
    TimerLevel() {
        engine::Scene& scene = *world.scene;
        engine::GameObject& states = scene.CreateGameObject("states");
        machine = &states.AddComponent<GameStateMachine>();
        lose = &states.AddComponent<LoseState>();
        auto& play = states.AddComponent<PlayState>();
        auto& modes = states.AddComponent<Assets::Scripts::GameModes::GameModeManager>();
        lose->gameModeManager = modes;
        play.gameModeManager = modes;
        machine->states = {&play, lose};

        engine::GameObject& clockObject = scene.CreateGameObject("clock");
        // The clock's object stays inactive while its text, machine and bar are set; the mode's
        // intro handler switches it on.
        clockObject.SetActive(false);
        clock = &clockObject.AddComponent<CountdownTimer>();
        clock->timerText = &clockObject.AddComponent<engine::Text>();
        clock->gameStateMachine = machine;
        clock->progressBar = stars.bar;

        engine::GameObject& modeObject = scene.CreateGameObject("timer mode");
        data = &modeObject.AddComponent<TimerData>();
        mode = &modeObject.AddComponent<TimerGameMode>();
        // No star times are set on the data, so the 30, 40 and 50 seconds the tests expect are its
        // defaults.
        mode->timerData = data;
        mode->timer = clock;
        mode->starRatingProgressBar = stars.bar;
    }

    const std::string& ClockText() const { return clock->timerText->GetText(); }

    enginetest::TestWorld world;
    // Needs world.scene, so it must stay declared below world: members are built in declaration
    // order.
    StarBar stars{*world.scene};
    GameStateMachine* machine = nullptr;
    LoseState* lose = nullptr;
    CountdownTimer* clock = nullptr;
    TimerData* data = nullptr;
    TimerGameMode* mode = nullptr;
};

}  // namespace

TEST(TimerGameMode, ShowsTheStarTimesAndTheClockOnlyRunsInPlay) {
    TimerLevel level;
    level.world.Frames(1);
    level.mode->OnLevelIntroStateEntered();
    EXPECT_TRUE(level.clock->GetGameObject().ActiveSelf());
    EXPECT_EQ(level.ClockText(), "0:00.0 / 0:50");
    EXPECT_EQ(level.mode->GetThreeStarRating(), "0:30");
    EXPECT_EQ(level.mode->GetTwoStarRating(), "0:40");
    EXPECT_EQ(level.mode->GetOneStarRating(), "0:50");

    level.world.Frames(30);
    EXPECT_EQ(level.ClockText(), "0:00.0 / 0:50") << "the clock waits for play";
    level.mode->OnPlayingStateEntered();
    level.world.Frames(60);
    EXPECT_EQ(level.ClockText(), "0:01.0 / 0:50");
    level.mode->OnPausedStateEntered();
    // 600 frames are ten seconds of pause, and none of it counts: the 30 frames of play that
    // follow move the clock from 1.0 to 1.5.
    level.world.Frames(600);
    EXPECT_EQ(level.ClockText(), "0:01.0 / 0:50");
    level.mode->OnPlayingStateEntered();
    level.world.Frames(30);
    EXPECT_EQ(level.ClockText(), "0:01.5 / 0:50");
}

TEST(TimerGameMode, TheFirstFrameThatWouldPassTheOneStarTimeLosesWithDashes) {
    TimerLevel level;
    level.world.Frames(1);
    level.mode->OnLevelIntroStateEntered();
    level.mode->OnPlayingStateEntered();
    // 2990 frames are 2990 / 60 = 49.83 seconds, ten frames short of the limit. Progress is then
    // about 0.997, in the one-star segment between 0.8 and 1.0.
    level.world.Frames(2990);
    EXPECT_EQ(level.ClockText(), "0:49.8 / 0:50");
    EXPECT_EQ(level.lose->entries, 0);
    EXPECT_EQ(level.stars.bar->StarRating(), StarRatingEnum::One);

    // The limit falls around frame 3000. The cap of 20 reaches 3010, which leaves room for
    // rounding in the summed steps instead of fixing the exact frame.
    const bool lost = level.world.driver.RunUntil([&] { return level.lose->entries > 0; }, 20);
    ASSERT_TRUE(lost);
    EXPECT_EQ(level.machine->GetGameState(), GameStateEnum::Lose);
    EXPECT_EQ(level.ClockText(), "---- / ----");
    EXPECT_LE(level.clock->TimeTakenInSeconds(), 50.0) << "never shows a time past the limit";
    level.world.Frames(60);
    EXPECT_EQ(level.lose->entries, 1) << "the stopped clock loses once";
}
