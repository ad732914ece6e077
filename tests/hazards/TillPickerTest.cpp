#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "actors/Camera_/LevelCameraManager.h"
#include "engine/animation/Animator.h"
#include "engine/camera/Camera.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "level/Character/Character.h"
#include "level/Checkouts/Till.h"
#include "level/Level/QuitLevelButton.h"
#include "level/RandomPicker/TillRandomPicker.h"
#include "tests/support/TestLevel.h"
#include "ui/Menus/QuitInGameMenu.h"

using Assets::Scripts::Camera_::LevelCameraManager;
using Assets::Scripts::Character::Character;
using Assets::Scripts::Checkouts::Till;
using Assets::Scripts::InputDetection::InputDirection;
using Assets::Scripts::RandomPickers::TillRandomPicker;
using levelsupport::Cell;
using levelsupport::GameStateEnum;
using levelsupport::LevelMapMaker;
using levelsupport::StandingPoint;
using levelsupport::TestLevel;

namespace {

// A 5x5 level: the shopper at the west end of the middle row, the one item on
// the way to the first till at its east end, candidate tills in the order
// given. The clock leaves minutes for every case.
LevelMapMaker Shop(const std::vector<Cell>& candidates,
                   const std::string& levelId = "TimerLevel1") {
    LevelMapMaker map(levelId);
    map.WalkableRectangle(5, 5)
        .Shopper({0, 2})
        .Item({2, 2})
        .Till({4, 2}, true)
        .ThreeStarTime(5, 0, 60)
        .MoveCounts(100, 100, 100);
    for (const Cell cell : candidates) {
        map.Till(cell).TillPickerCandidate(cell);
    }
    return map;
}

const std::vector<Cell> kThree = {{4, 0}, {4, 4}, {0, 0}};
// A show runs about twelve seconds; this leaves room for it.
constexpr int kShowFrames = 1800;

// A started level with a till picker, past its intro.
struct PickerLevel {
    explicit PickerLevel(const LevelMapMaker& map) : level(map) {
        level.Start();
        level.SkipIntro();
    }
    TillRandomPicker& Picker() { return level.Get<TillRandomPicker>(); }
    LevelCameraManager& Cameras() { return level.Get<LevelCameraManager>(); }
    engine::Camera& MainCamera() { return *Cameras().MainCamera(); }
    Till& TillAt(Cell cell) {
        for (Till* till : level.All<Till>()) {
            if (till->GetTransform().Position() == StandingPoint(cell)) {
                return *till;
            }
        }
        throw std::logic_error("no till on that cell");
    }
    std::vector<Till*> OpenTills() {
        std::vector<Till*> open;
        for (Till* till : level.All<Till>()) {
            if (till->IsOpen()) {
                open.push_back(till);
            }
        }
        return open;
    }
    // The walk with the item to the first till, which starts the show.
    void ArriveWithEverything() {
        level.Swipe(InputDirection::NE);
        ASSERT_TRUE(level.RunUntilState(GameStateEnum::RandomPicker, 300));
    }
    int LiveSecondaryCameras() {
        int live = 0;
        for (const auto& camera : Cameras().SecondaryCameras()) {
            live += camera ? 1 : 0;
        }
        return live;
    }
    int ShownSecondaryCameras() {
        int shown = 0;
        for (const auto& camera : Cameras().SecondaryCameras()) {
            shown += camera && camera->GetGameObject().ActiveInHierarchy() ? 1 : 0;
        }
        return shown;
    }
    // The direction from the shopper's cell along a column towards a cell.
    InputDirection Towards(Cell cell) {
        const engine::Vector3 offset =
            StandingPoint(cell) - level.Shopper().GetTransform().Position();
        const engine::Vector2 se = Character::SouthEast;
        return offset.x * se.x + offset.y * se.y > 0.0f ? InputDirection::SE : InputDirection::NW;
    }

    TestLevel level;
};

// A seed under which the run's first draw below `count` is `wanted`.
uint32_t SeedDrawing(int wanted, int count) {
    for (uint32_t seed = 1;; ++seed) {
        engine::Random random(seed);
        if (random.Range(0, count) == wanted) {
            return seed;
        }
    }
}

}  // namespace

// Whatever the draw, the show closes the first till, opens exactly the winner
// with the bell, and gives the level back; a single candidate needs no
// split view, three need two extra cameras.
TEST(TillPicker, TheFirstFullArrivalClosesThatTillAndOpensExactlyTheDrawnOne) {
    const struct {
        std::vector<Cell> candidates;
        int secondaryCameras;
    } cases[] = {{{{4, 4}}, 0}, {kThree, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.candidates.size());
        PickerLevel shop(Shop(c.candidates));
        EXPECT_EQ(shop.LiveSecondaryCameras(), c.secondaryCameras);
        shop.ArriveWithEverything();
        const int bells = shop.level.PlayCount("TillBelp.wav");  // the item's ping came first
        EXPECT_TRUE(shop.Picker().PlayedOnce());
        EXPECT_TRUE(shop.OpenTills().empty()) << "the first till closed, none opened yet";
        EXPECT_EQ(shop.level.TimeScale(), 0.0f);
        EXPECT_FALSE(shop.level.Object("Star Bar").ActiveSelf()) << "the banner steps aside";
        EXPECT_TRUE(shop.level.Object("Till Picker Canvas").ActiveSelf());

        int mostColumns = 1;
        ASSERT_TRUE(shop.level.RunUntil(
            [&] {
                mostColumns = std::max(mostColumns, 1 + shop.LiveSecondaryCameras());
                return shop.Picker().IsWinnerRevealed();
            },
            kShowFrames));
        // The signs turn while the level stands still.
        shop.level.Frames(60);
        const auto* sign = shop.Picker().Winner()->GetComponentInChildren<engine::Animator>();
        ASSERT_NE(sign, nullptr);
        EXPECT_TRUE(sign->IsInState(Till::openAnimation));
        EXPECT_GE(sign->NormalizedTime(), 1.0f);
        EXPECT_TRUE(shop.TillAt({4, 2}).animator->IsInState(Till::closeAnimation));
        EXPECT_GE(shop.TillAt({4, 2}).animator->NormalizedTime(), 1.0f);
        ASSERT_TRUE(shop.level.RunUntil(
            [&] {
                mostColumns = std::max(mostColumns, 1 + shop.LiveSecondaryCameras());
                return shop.level.State() != GameStateEnum::RandomPicker;
            },
            kShowFrames));
        EXPECT_EQ(shop.level.State(), GameStateEnum::Playing);
        EXPECT_EQ(mostColumns, static_cast<int>(c.candidates.size()));
        ASSERT_EQ(shop.OpenTills().size(), 1u);
        EXPECT_EQ(&shop.OpenTills().front()->GetGameObject(), shop.Picker().Winner());
        EXPECT_EQ(shop.level.PlayCount("TillBelp.wav"), bells + 1);
        EXPECT_EQ(shop.level.PlayCount("TillUnavailable.wav"), 1) << "the announcement";
        EXPECT_EQ(shop.LiveSecondaryCameras(), 0);
        EXPECT_EQ(shop.MainCamera().ViewportRect().width, 1.0f);
        EXPECT_TRUE(shop.level.Object("Star Bar").ActiveSelf());
        EXPECT_FALSE(shop.level.Object("Till Picker Canvas").ActiveSelf());
        EXPECT_EQ(shop.level.TimeScale(), 1.0f);
    }
}

// After the show the closed first till only complains; the till it opened wins.
TEST(TillPicker, TheSecondFullArrivalWinsOnlyAtTheOpenedTill) {
    PickerLevel shop(Shop({{4, 4}}));
    shop.ArriveWithEverything();
    ASSERT_TRUE(shop.level.RunUntilState(GameStateEnum::Playing, kShowFrames));
    ASSERT_TRUE(shop.level.RunUntilStill());  // the frozen step ends at the closed till
    ASSERT_TRUE(shop.level.Move(InputDirection::SW));
    ASSERT_TRUE(shop.level.Move(InputDirection::NE));
    EXPECT_EQ(shop.level.PlayCount("TillUnavailable.wav"), 2) << "announcement, closed till";
    EXPECT_EQ(shop.level.State(), GameStateEnum::Playing);

    shop.level.Swipe(shop.Towards({4, 4}));
    EXPECT_TRUE(shop.level.RunUntilState(GameStateEnum::Win, 300));
}

// The zoom of the show runs on real time while the level is frozen: from the
// default 25 degrees to 15 in a tenth of a second.
TEST(TillPicker, TheZoomInTakesATenthOfASecondOfRealTime) {
    PickerLevel shop(Shop({{4, 4}}));
    shop.ArriveWithEverything();
    const engine::VirtualCamera& lens = *shop.Cameras().VirtualCamera();
    ASSERT_EQ(lens.FieldOfView(), 25.0f);
    float lastAtDefault = 0.0f;
    ASSERT_TRUE(shop.level.RunUntil(
        [&] {
            if (lens.FieldOfView() == 25.0f) {
                lastAtDefault = shop.level.Context().time.RealTime();
            }
            return lens.FieldOfView() == 15.0f;
        },
        kShowFrames));
    const float took = shop.level.Context().time.RealTime() - lastAtDefault;
    EXPECT_NEAR(took, 0.1f, 0.25f / 60.0f);
    EXPECT_EQ(shop.level.TimeScale(), 0.0f);
}

// The winner's view comes to the main camera, which takes over its column;
// when the winner is the first candidate it is there already and nothing swaps.
TEST(TillPicker, TheWinnersViewSwapsIntoTheMainCameraUnlessItIsTheFirst) {
    for (int winner = 0; winner < 3; ++winner) {
        SCOPED_TRACE(winner);
        PickerLevel shop(Shop(kThree));
        shop.level.Context().random.Seed(SeedDrawing(winner, 3));
        shop.ArriveWithEverything();
        const Cell at = kThree[static_cast<size_t>(winner)];
        ASSERT_EQ(shop.Picker().Winner(), &shop.TillAt(at).GetGameObject());

        // The main view's column is the winner's from the swap until it widens.
        float mainColumnX = 0.0f;
        ASSERT_TRUE(shop.level.RunUntil(
            [&] {
                mainColumnX = std::max(mainColumnX, shop.MainCamera().ViewportRect().x);
                return shop.Picker().IsWinnerRevealed();
            },
            kShowFrames));
        EXPECT_EQ(shop.LiveSecondaryCameras(), 2);
        EXPECT_NEAR(mainColumnX, static_cast<float>(winner) / 3.0f, 1e-5f);
        EXPECT_EQ(shop.Cameras().GetMainCameraPosition(), StandingPoint(at).XY());
        // Every candidate is still on screen, each in one column.
        for (size_t i = 1; i < kThree.size(); ++i) {
            const engine::Camera& view = *shop.Cameras().SecondaryCameras()[i - 1];
            const size_t shows = winner != 0 && static_cast<int>(i) == winner ? 0 : i;
            EXPECT_EQ(view.GetTransform().Position().XY(), StandingPoint(kThree[shows]).XY());
        }
    }
}

// A skip at any step leaves the level as the whole show does, with the
// winner revealed exactly once and nothing of the show left running.
TEST(TillPicker, ASkipAtAnyStepCompletesTheShowOnce) {
    const struct {
        const char* when;
        bool (*reached)(PickerLevel&);
    } cases[] = {
        {"right after the start", [](PickerLevel&) { return true; }},
        {"during the announcement",
         [](PickerLevel& shop) { return shop.level.Object("Till Closed").ActiveSelf(); }},
        {"among the split views",
         [](PickerLevel& shop) { return shop.LiveSecondaryCameras() > 0; }},
        {"after the reveal", [](PickerLevel& shop) { return shop.Picker().IsWinnerRevealed(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.when);
        PickerLevel shop(Shop(kThree));
        shop.ArriveWithEverything();
        ASSERT_TRUE(shop.level.RunUntil([&] { return c.reached(shop); }, kShowFrames));
        ASSERT_TRUE(shop.Picker().IsPlaying());
        const int bells =
            shop.level.PlayCount("TillBelp.wav") + (shop.Picker().IsWinnerRevealed() ? 0 : 1);
        shop.Picker().skipButton->Press();

        EXPECT_FALSE(shop.Picker().IsPlaying());
        EXPECT_EQ(shop.level.State(), GameStateEnum::Playing);
        ASSERT_EQ(shop.OpenTills().size(), 1u);
        EXPECT_EQ(&shop.OpenTills().front()->GetGameObject(), shop.Picker().Winner());
        EXPECT_EQ(shop.MainCamera().ViewportRect().width, 1.0f);
        EXPECT_FALSE(shop.level.Object("Till Picker Canvas").ActiveSelf());
        EXPECT_FALSE(shop.level.Object("Till Closed").ActiveSelf());
        shop.level.Frames(kShowFrames);
        EXPECT_EQ(shop.level.PlayCount("TillBelp.wav"), bells);
        EXPECT_EQ(shop.LiveSecondaryCameras(), 0);
        EXPECT_EQ(shop.level.State(), GameStateEnum::Playing);
        EXPECT_EQ(shop.Picker().skipButton->OnClick().ListenerCount(), 0u);
    }
}

// The walk that triggered the show used the last move: the show ends in a loss.
TEST(TillPicker, AMoveCountLevelOutOfMovesLosesAtTheEndOfTheShow) {
    LevelMapMaker map = Shop({{4, 4}}, "MoveCountLevel1");
    map.MoveCounts(1, 1, 1);
    PickerLevel shop(map);
    shop.ArriveWithEverything();
    ASSERT_TRUE(shop.level.RunUntil(
        [&] { return shop.level.State() != GameStateEnum::RandomPicker; }, kShowFrames));
    EXPECT_FALSE(shop.Picker().IsPlaying()) << "the show decides, at its end";
    EXPECT_EQ(shop.level.State(), GameStateEnum::Lose);
    shop.level.Frames(120);
    EXPECT_EQ(shop.level.PlayCount("LevelFailed.wav"), 1);
}

// Paused during the show: the show holds behind the menu. Continued: the
// show goes on with its sound and can be paused again, then plays on.
TEST(TillPicker, APauseHoldsTheShowAndContinuingBringsBackItsSound) {
    PickerLevel shop(Shop(kThree));
    shop.ArriveWithEverything();
    const int bells = shop.level.PlayCount("TillBelp.wav");
    shop.level.Frames(30);
    auto& pause = shop.level.Get<Assets::Scripts::Level::QuitLevelButton>();
    ASSERT_TRUE(pause.IsInteractable());
    pause.Pause();
    ASSERT_EQ(shop.level.State(), GameStateEnum::Paused);
    shop.level.Frames(kShowFrames);
    EXPECT_TRUE(shop.Picker().IsPlaying());
    EXPECT_FALSE(shop.Picker().IsWinnerRevealed());
    EXPECT_EQ(shop.level.State(), GameStateEnum::Paused);
    EXPECT_TRUE(shop.level.Context().audio.Paused());
    shop.Picker().skipButton->Press();  // under the menu: not for the show
    EXPECT_TRUE(shop.Picker().IsPlaying());
    EXPECT_EQ(shop.level.State(), GameStateEnum::Paused);

    shop.level.Get<Assets::Scripts::Menus::QuitInGameMenu>().ContinueGame();
    EXPECT_EQ(shop.level.State(), GameStateEnum::RandomPicker);
    EXPECT_FALSE(shop.level.Context().audio.Paused());
    EXPECT_TRUE(pause.IsInteractable());
    ASSERT_TRUE(shop.level.RunUntilState(GameStateEnum::Playing, kShowFrames));
    EXPECT_EQ(shop.level.PlayCount("TillBelp.wav"), bells + 1);
}

// The map names the candidates by standing on tills other than the first.
TEST(TillPickerMap, RefusesAPickerWithoutProperCandidates) {
    const struct {
        const char* fault;
        LevelMapMaker map;
    } cases[] = {
        {"has no candidate tills", Shop({}).TillPickerLayer()},
        {"stands on no till", Shop({{4, 4}}).TillPickerCandidate({1, 1})},
        {"stands on the first till", Shop({{4, 4}}).TillPickerCandidate({4, 2})},
        {"names a till twice", Shop({{4, 4}}).TillPickerCandidate({4, 4})},
    };
    for (const auto& c : cases) {
        const std::string refusal = c.map.Refusal();
        EXPECT_NE(refusal.find("TimerLevel1"), std::string::npos) << refusal;
        EXPECT_NE(refusal.find(c.fault), std::string::npos) << refusal;
    }
    EXPECT_EQ(Shop(kThree).Refusal(), "");
    EXPECT_EQ(Shop({}).Refusal(), "") << "a level without a picker";
}

// A picker destroyed during its show (its scene ending) stops the show and
// lets go of the skip button, which outlives it.
TEST(TillPicker, DestroyedMidShowItStopsAndLetsGoOfTheSkipButton) {
    PickerLevel shop(Shop(kThree));
    shop.ArriveWithEverything();
    shop.level.Frames(30);
    engine::Button& skip = *shop.Picker().skipButton;
    ASSERT_EQ(skip.OnClick().ListenerCount(), 1u);
    const int bells = shop.level.PlayCount("TillBelp.wav");
    shop.level.Scene().Destroy(shop.Picker().GetGameObject());
    shop.level.Frames(kShowFrames);
    EXPECT_EQ(skip.OnClick().ListenerCount(), 0u);
    skip.Press();
    EXPECT_EQ(shop.level.PlayCount("TillBelp.wav"), bells);
    EXPECT_TRUE(shop.OpenTills().empty());
}

// Played again in the middle of its split views, the show starts over from a
// single view and still opens exactly one till, once.
TEST(TillPicker, PlayedAgainMidShowItStartsOverFromOneView) {
    PickerLevel shop(Shop(kThree));
    shop.ArriveWithEverything();
    const int bells = shop.level.PlayCount("TillBelp.wav");
    ASSERT_TRUE(
        shop.level.RunUntil([&] { return shop.ShownSecondaryCameras() == 2; }, kShowFrames));
    shop.Picker().Play();
    shop.level.Frames(1);
    EXPECT_EQ(shop.ShownSecondaryCameras(), 0) << "the new show has shown no candidate yet";
    EXPECT_EQ(shop.LiveSecondaryCameras(), 2) << "ready for it";
    EXPECT_EQ(shop.MainCamera().ViewportRect().width, 1.0f);
    EXPECT_EQ(shop.Picker().skipButton->OnClick().ListenerCount(), 1u);
    ASSERT_TRUE(shop.level.RunUntilState(GameStateEnum::Playing, kShowFrames));
    EXPECT_EQ(shop.OpenTills().size(), 1u);
    EXPECT_EQ(shop.level.PlayCount("TillBelp.wav"), bells + 1);
}
