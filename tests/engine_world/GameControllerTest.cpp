// A game controller's buttons and stick as the keys they stand for, through
// the input model alone (no SDL).
#include <gtest/gtest.h>

#include <vector>

#include "engine/input/GameController.h"
#include "engine/input/Input.h"
#include "engine/input/KeyNames.h"

namespace engine {
namespace {

using Button = GameController::Button;

// The keys held after the input model applied what was queued.
std::vector<KeyCode> Held(Input& input) {
    input.Step();
    std::vector<KeyCode> held;
    for (const KeyCode key : {KeyCode::UpArrow, KeyCode::DownArrow, KeyCode::LeftArrow,
                              KeyCode::RightArrow, KeyCode::Return, KeyCode::Escape}) {
        if (input.GetKey(key)) {
            held.push_back(key);
        }
    }
    return held;
}

TEST(GameController, EachButtonHoldsItsKeyWhilePressed) {
    const struct {
        Button button;
        std::vector<KeyCode> keys;
    } buttons[] = {
        {Button::DPadUp, {KeyCode::UpArrow}},
        {Button::DPadDown, {KeyCode::DownArrow}},
        {Button::DPadLeft, {KeyCode::LeftArrow}},
        {Button::DPadRight, {KeyCode::RightArrow}},
        {Button::A, {KeyCode::Return}},
        {Button::B, {KeyCode::Escape}},
        {Button::Start, {KeyCode::Escape}},
        {Button::X, {}},
        {Button::Y, {}},
        {Button::Back, {}},
    };
    for (const auto& entry : buttons) {
        Input input;
        GameController controller(input);
        controller.Press(entry.button);
        EXPECT_EQ(Held(input), entry.keys) << static_cast<int>(entry.button);
        if (!entry.keys.empty()) {
            EXPECT_TRUE(input.GetKeyDown(entry.keys.front())) << "down in the frame it was pressed";
        }
        controller.Release(entry.button);
        EXPECT_EQ(Held(input), std::vector<KeyCode>{}) << static_cast<int>(entry.button);
    }
}

// The stick presses the arrow of the axis pushed furthest past half way, and
// lets go only below a third, so a hand near the edge does not flicker.
TEST(GameController, TheStickIsTheArrowOfItsFurthestAxisWithSomeHold) {
    Input input;
    GameController controller(input);
    const struct {
        float x;
        float y;
        std::vector<KeyCode> held;
    } moves[] = {
        {0.4f, 0.0f, {}},                     // not far enough yet
        {0.6f, 0.2f, {KeyCode::RightArrow}},  // right
        {0.4f, 0.1f, {KeyCode::RightArrow}},  // eased back, still held
        {0.2f, 0.0f, {}},                     // let go
        {-0.3f, 0.8f, {KeyCode::UpArrow}},    // up wins over a little left
        {-0.7f, 0.5f, {KeyCode::LeftArrow}},  // turned to the left without letting go
        {0.0f, -0.9f, {KeyCode::DownArrow}},
        {0.0f, 0.0f, {}},
    };
    for (const auto& move : moves) {
        controller.MoveStick(move.x, move.y);
        EXPECT_EQ(Held(input), move.held) << move.x << ", " << move.y;
    }
}

TEST(GameController, TheDPadAndTheStickShareAnArrowAndUnpluggingLetsGo) {
    Input input;
    {
        GameController controller(input);
        controller.Press(Button::DPadUp);
        controller.MoveStick(0.0f, 1.0f);
        EXPECT_EQ(Held(input), std::vector<KeyCode>{KeyCode::UpArrow});
        controller.Release(Button::DPadUp);
        EXPECT_EQ(Held(input), std::vector<KeyCode>{KeyCode::UpArrow})
            << "the stick still holds it";
        controller.Press(Button::A);
        EXPECT_EQ(Held(input), (std::vector<KeyCode>{KeyCode::UpArrow, KeyCode::Return}));
    }
    EXPECT_EQ(Held(input), std::vector<KeyCode>{}) << "an unplugged controller holds nothing";
}

}  // namespace
}  // namespace engine
