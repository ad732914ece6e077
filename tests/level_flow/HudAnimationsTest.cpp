// The heads-up display's drawn animations play on its interface pictures:
// the list's slot flashes at a missing item, the star bar flashes at the end,
// the phone buzzes with a message and dims as it fades.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "level/Items/ItemImageHolder.h"
#include "level/Phone/Phone.h"
#include "level/ScoreObserver/StarRatingProgressBar.h"
#include "tests/support/LevelMapMaker.h"
#include "tests/support/TestLevel.h"

namespace {

using levelsupport::Cell;
using levelsupport::GameStateEnum;
using levelsupport::InputDirection;
using levelsupport::LevelMapMaker;
namespace S = Assets::Scripts;

// A row running north-east from the start, the open till north-west of its
// end; `items` may lie off the row, so the shopper reaches the till without them.
LevelMapMaker Row(const std::vector<Cell>& items, int threeStarSeconds = 30) {
    LevelMapMaker map("TimerLevel1");
    // Sliding NE from {0, 0} passes {1, 0} and {2, 0} and stops at {3, 0}; NW from there enters
    // the till's cell {3, 1}. The cell {1, 1} is floor beside the row, so that route never crosses
    // an item placed there.
    map.Walkable({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {3, 1}, {1, 1}})
        .Shopper({0, 0})
        .Till({3, 1}, true)
        .ThreeStarTime(0, threeStarSeconds, 1)
        .MoveCounts(30, 40, 50)
        .CameraTrack({0.0f, 0.0f}, {2.0f, 0.0f}, 0.5f, 15);
    for (const Cell item : items) {
        map.Item(item);
    }
    return map;
}

// The pictures an image showed, each once in the order they came.
class PicturesSeen {
public:
    // Keeps a reference, so the image must outlive this object. Nothing is recorded until the
    // first Look.
    explicit PicturesSeen(const engine::Image& image) : image_(image) {}
    void Look() {
        // An image without a sprite is recorded under an empty name instead of being dereferenced.
        const std::string name = image_.GetSprite() ? image_.GetSprite()->name : "";
        // Compares with the last entry only, so a picture that comes back is listed again: frames
        // A, A, B, A give A, B, A.
        if (seen_.empty() || seen_.back() != name) {
            seen_.push_back(name);
        }
    }
    const std::vector<std::string>& Seen() const { return seen_; }

private:
    const engine::Image& image_;
    std::vector<std::string> seen_;
};

// Looks after each frame, so a picture shown only before the first of them is missed; a test that
// needs it calls Look beforehand.
void Watch(levelsupport::TestLevel& level, PicturesSeen& pictures, int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        level.Frames(1);
        pictures.Look();
    }
}

// The component's own game object must carry an Image, as the result is dereferenced without a
// check.
const engine::Image& ImageOf(const engine::Component& component) {
    return *component.GetGameObject().GetComponent<engine::Image>();
}

TEST(HudAnimations, TheSlotOfAMissingItemFlashesWhenTheShopperReachesTheTill) {
    levelsupport::TestLevel level(Row({{1, 1}}));
    level.Start();
    ASSERT_TRUE(level.RunIntro());
    const auto slots = level.All<S::Items::ItemImageHolder>();
    ASSERT_FALSE(slots.empty());
    PicturesSeen slot(ImageOf(*slots.front()));
    ASSERT_TRUE(level.Move(InputDirection::NE));
    // Each round enters the till from {3, 0} and then moves back there, so the second NW swipe is
    // a new visit. Frames run inside Move are not looked at, so a flash has to finish within the
    // 60 watched frames.
    for (int error = 0; error < 2; ++error) {
        level.Swipe(InputDirection::NW);
        Watch(level, slot, 60);
        ASSERT_TRUE(level.Move(InputDirection::SE));
    }
    const std::vector<std::string> once = {"Hud_ListSlotError1", "Hud_ListSlotError2",
                                           "Hud_ListSlotError1", "Hud_ListSlotError2",
                                           "Hud_ListSlotError3", "Hud_ListSlot"};
    // The plain slot comes first because it still shows while the shopper slides to the till. The
    // first flash ends on the plain slot too, and the second round's opening frames merge with it,
    // so the whole list is 1 + 6 + 6 = 13 entries.
    std::vector<std::string> twice = {"Hud_ListSlot"};
    twice.insert(twice.end(), once.begin(), once.end());
    twice.insert(twice.end(), once.begin(), once.end());
    EXPECT_EQ(slot.Seen(), twice) << "each visit flashes from the start";
}

TEST(HudAnimations, TheStarBarFlashesGoldAtAWinAndRedAtALoss) {
    const struct {
        const char* end;
        int threeStarSeconds;
        std::function<void(levelsupport::TestLevel&)> play;
        GameStateEnum state;
        const char* flash;
    } cases[] = {
        {"win", 30,
         [](levelsupport::TestLevel& level) {
             // The slide to {3, 0} passes the item at {2, 0}, so the till is then entered with
             // nothing missing.
             level.Move(InputDirection::NE);
             level.Swipe(InputDirection::NW);
         },
         GameStateEnum::Win, "Hud_StarBarFrameGold"},
        {"loss", 1,
         [](levelsupport::TestLevel& level) {
             level.Move(InputDirection::NE);  // then the clock runs out
         },
         GameStateEnum::Lose, "Hud_StarBarFrameRed"},
    };
    for (const auto& ending : cases) {
        SCOPED_TRACE(ending.end);
        levelsupport::TestLevel level(Row({{2, 0}}, ending.threeStarSeconds));
        level.Start();
        ASSERT_TRUE(level.RunIntro());
        PicturesSeen bar(ImageOf(level.Get<S::ScoreObserver::StarRatingProgressBar>()));
        // Records the resting frame now, because the frames run by play and RunUntilState are not
        // looked at.
        bar.Look();
        ending.play(level);
        ASSERT_TRUE(level.RunUntilState(ending.state, 60 * 5));
        Watch(level, bar, 90);
        // Three flashes with the bar still in the flash colour at the last watched frame; a return
        // to the plain frame would add a seventh entry.
        const std::vector<std::string> flashes = {"Hud_StarBarFrame", ending.flash,
                                                  "Hud_StarBarFrame", ending.flash,
                                                  "Hud_StarBarFrame", ending.flash};
        EXPECT_EQ(bar.Seen(), flashes);
    }
}

TEST(HudAnimations, ThePhoneBuzzesWithAMessageAndDimsAsItFades) {
    levelsupport::TestLevel level(Row({{2, 0}}));
    level.Start();
    ASSERT_TRUE(level.RunIntro());
    const auto& phone = level.Get<S::Phone::Phone>();
    PicturesSeen screen(ImageOf(phone));
    level.Swipe(InputDirection::NE);  // the first move brings the first message
    Watch(level, screen, 60);
    const std::vector<std::string> buzzing = {"Hud_PhoneBuzzLeft", "Hud_PhoneBuzzRight",
                                              "Hud_PhoneBuzzLeft", "Hud_PhoneBuzzRight",
                                              "Hud_PhoneLit"};
    // The range below starts five entries before the end, so at least five must exist.
    ASSERT_GE(screen.Seen().size(), buzzing.size());
    // Only the tail is compared, which leaves open what the phone showed before it buzzed. Ending
    // on the lit picture means it has not dimmed within the first 60 frames.
    EXPECT_EQ(std::vector<std::string>(screen.Seen().end() - 5, screen.Seen().end()), buzzing);
    Watch(level, screen, 60 * 8);
    EXPECT_EQ(screen.Seen().back(), "Hud_Phone") << "dimmed once the message faded";
    EXPECT_FALSE(phone.IsShowingMessage());
}

// Both bars close over the screen, open to a letterbox for the intro and
// slide away at its end, the bottom one in its own upside-down pictures.
TEST(HudAnimations, TheBlackBarsSlideInForTheIntroAndAwayAfterIt) {
    levelsupport::TestLevel level(Row({{2, 0}}));
    level.Start();
    engine::GameObject& top = level.Object("Top");
    engine::GameObject& bottom = level.Object("Bottom");
    PicturesSeen upper(*top.GetComponent<engine::Image>());
    PicturesSeen lower(*bottom.GetComponent<engine::Image>());
    // Takes in the picture Start left behind, before the loop runs another frame.
    upper.Look();
    lower.Look();
    // Through the intro and half a second of the ready level.
    int after = 30;
    // The countdown moves only outside the intro, so the loop ends 30 frames after it. The cap of
    // 1800 frames stops an intro that never ends, and the state check below then fails.
    for (int frame = 0; frame < 60 * 30 && after > 0; ++frame) {
        level.Frames(1);
        upper.Look();
        lower.Look();
        after -= level.State() == GameStateEnum::LevelIntro ? 0 : 1;
    }
    ASSERT_EQ(level.State(), GameStateEnum::ReadyToStartLevel);
    // Repeats are dropped, so the letterbox picture 060 stands once however long the intro holds
    // it.
    const std::vector<std::string> steps = {"040", "080", "100", "080", "060",
                                            "040", "020", "010", "000"};
    std::vector<std::string> above;
    std::vector<std::string> below;
    for (const std::string& step : steps) {
        above.push_back("Hud_CinematicBar" + step);
        below.push_back("Hud_CinematicBarBottom" + step);
    }
    EXPECT_EQ(upper.Seen(), above);
    EXPECT_EQ(lower.Seen(), below);
    EXPECT_FALSE(top.ActiveSelf()) << "gone once they slid away";
    EXPECT_FALSE(bottom.ActiveSelf());
}

TEST(HudAnimations, TheSwipeHintSwipesOverAndOverOnATouchScreen) {
    levelsupport::RunOptions touch;
    touch.keyboardInput = false;
    levelsupport::TestLevel level(Row({{2, 0}}), touch);
    level.Start();
    ASSERT_TRUE(level.RunIntro());
    const engine::GameObject& hint = level.Object("Swipe Hint");
    ASSERT_TRUE(hint.ActiveInHierarchy());
    PicturesSeen finger(*hint.GetComponent<engine::Image>());
    // At 60 frames a second this is 3 s, about 13 pictures. Up to three may go by before a round
    // begins, which still leaves the eight that two whole rounds need.
    Watch(level, finger, 60 * 3);  // 0.22 s a picture: more than two rounds
    const std::vector<std::string> round = {"Hud_SwipeHint1", "Hud_SwipeHint2", "Hud_SwipeHint3",
                                            "Hud_SwipeHint4"};
    ASSERT_GE(finger.Seen().size(), 8u);
    // Watching may begin in the middle of a round, so the comparison is lined up on the first
    // picture of one.
    const auto first = std::find(finger.Seen().begin(), finger.Seen().end(), "Hud_SwipeHint1");
    ASSERT_LE(first + 8, finger.Seen().end());
    EXPECT_EQ(std::vector<std::string>(first, first + 4), round);
    // The second round must follow directly on the first; any other picture between them would
    // shift this range and fail.
    EXPECT_EQ(std::vector<std::string>(first + 4, first + 8), round);
}

}  // namespace
