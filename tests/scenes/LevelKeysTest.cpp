/*
 * Plays whole levels without a window through key presses and controller buttons, and checks where
 * the level ends up. Each test builds its own LevelScenario, brings it to the state it needs,
 * sends input, and then compares the level state, the focused button or whether an object is
 * shown. Scenario calls such as PressKey and Swipe run frames themselves, so the outcome can be
 * read right after them. Conditions that later steps build on are ASSERTs, so a test stops there
 * instead of piling up follow-up failures.
 */
#include <gtest/gtest.h>

#include "app/SceneLoading/SceneLoader.h"
#include "engine/core/GameObject.h"
#include "engine/input/GameController.h"
#include "engine/input/KeyCode.h"
#include "engine/input/KeyNames.h"
#include "engine/ui/Button.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/Text.h"
#include "level/GameState/GameStateEnum.h"
#include "tests/scenes/LevelScenario.h"
#include "ui/Menus/LevelKeyboardControls.h"

namespace scenestest {
namespace {

using Assets::Scripts::GameState::GameStateEnum;
using engine::KeyCode;
using D = InputDirection;

// The focused button, which must also be the one drawn highlighted.
std::string FocusedButton(LevelScenario& level) {
    const auto* keys = level.Component<Assets::Scripts::Menus::LevelKeyboardControls>();
    const engine::Selectable* focused = keys->focusNavigator->Focused();
    if (focused == nullptr) {
        // An empty name means that nothing has the focus; the test without an open menu compares
        // against it.
        return "";
    }
    EXPECT_TRUE(focused->IsFocused()) << "the focus shows";
    return focused->GetGameObject().Name();
}

TEST(LevelKeys, AnyKeyButTheWindowsOwnSkipsTheIntro) {
    const struct {
        KeyCode key;
        // True where the key has to end the intro; F11 and F12 must leave it running.
        bool skips;
    } cases[] = {{KeyCode::Space, true},  {KeyCode::W, true},    {KeyCode::Escape, true},
                 {KeyCode::Return, true}, {KeyCode::F12, false}, {KeyCode::F11, false}};
    for (const auto& c : cases) {
        // A fresh level for each key, because an intro that one key has ended is no longer there
        // for the next.
        LevelScenario level("TimerLevel2");
        level.Seconds(0.5f);
        // Proves the intro is still running before the key goes down. Otherwise a case with skips
        // set could pass because the intro had ended by itself.
        ASSERT_EQ(level.State(), GameStateEnum::LevelIntro);
        level.PressKey(c.key);
        level.Frames(3);
        EXPECT_EQ(level.State(),
                  c.skips ? GameStateEnum::ReadyToStartLevel : GameStateEnum::LevelIntro)
            << engine::KeyName(c.key);
    }
}

// Continuing has to return to the state that was left, so the pause is tried twice: once from
// ReadyToStartLevel and once from Playing.
TEST(LevelKeys, EscapePausesWhereThePauseButtonWouldAndContinuesFromThePauseMenu) {
    LevelScenario level("TimerLevel1");
    ASSERT_TRUE(level.WaitUntilReady());
    level.PressKey(KeyCode::Escape);
    EXPECT_EQ(level.State(), GameStateEnum::Paused);
    // Looked up once while the menu is open and asked again after it closes, so closing must hide
    // the object and not destroy it.
    const engine::GameObject* menu = level.Find("Quit Menu");
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->ActiveInHierarchy());
    level.PressKey(KeyCode::Escape);
    EXPECT_EQ(level.State(), GameStateEnum::ReadyToStartLevel);
    EXPECT_FALSE(menu->ActiveInHierarchy()) << "the pause menu closed";

    // The first move starts the level, which turns ReadyToStartLevel into Playing for the second
    // round.
    level.Swipe(D::SE);
    ASSERT_EQ(level.State(), GameStateEnum::Playing);
    level.PressKey(KeyCode::Escape);
    EXPECT_EQ(level.State(), GameStateEnum::Paused);
    level.PressKey(KeyCode::Escape);
    EXPECT_EQ(level.State(), GameStateEnum::Playing);
}

TEST(LevelKeys, TheArrowsMoveTheFocusAndSpaceOrEnterPressIt) {
    LevelScenario level("TimerLevel1");
    ASSERT_TRUE(level.WaitUntilReady());
    level.PressKey(KeyCode::Escape);
    ASSERT_EQ(level.State(), GameStateEnum::Paused);
    EXPECT_EQ(FocusedButton(level), "Continue") << "the menu's leading button";
    // Each row starts from the focus the row before it left, so the order matters. The buttons run
    // Continue, Replay, Main Menu and wrap at both ends: right from Main Menu gives Continue, left
    // from Continue gives Main Menu. Tab steps forward like the right arrow.
    const struct {
        KeyCode key;
        const char* focused;
    } moves[] = {{KeyCode::RightArrow, "Replay"},   {KeyCode::Tab, "Main Menu"},
                 {KeyCode::RightArrow, "Continue"}, {KeyCode::LeftArrow, "Main Menu"},
                 {KeyCode::LeftArrow, "Replay"},    {KeyCode::LeftArrow, "Continue"}};
    for (const auto& move : moves) {
        level.PressKey(move.key);
        EXPECT_EQ(FocusedButton(level), move.focused) << engine::KeyName(move.key);
    }
    level.PressKey(KeyCode::Return);
    EXPECT_EQ(level.State(), GameStateEnum::ReadyToStartLevel) << "Enter pressed Continue";
    // Pauses again and presses Space without moving, so the reopened menu must have its focus on
    // Continue once more.
    level.PressKey(KeyCode::Escape);
    level.PressKey(KeyCode::Space);
    EXPECT_EQ(level.State(), GameStateEnum::ReadyToStartLevel) << "Space pressed Continue";
}

// With no menu open the keys belong to the shopper: nothing on the screen
// (the pause button, the skip button) takes the focus or is pressed.
TEST(LevelKeys, WithoutAnOpenMenuTheMenuKeysPressNothing) {
    LevelScenario level("TimerLevel1");
    ASSERT_TRUE(level.WaitUntilReady());
    // Tab goes first: if it gave a button the focus, the Return after it could press that button.
    for (const KeyCode key : {KeyCode::Tab, KeyCode::Return, KeyCode::Space, KeyCode::Return}) {
        level.PressKey(key);
        EXPECT_EQ(level.State(), GameStateEnum::ReadyToStartLevel) << engine::KeyName(key);
        EXPECT_EQ(FocusedButton(level), "") << engine::KeyName(key);
    }
    level.Swipe(D::SE);
    EXPECT_EQ(level.State(), GameStateEnum::Playing) << "the arrows still steer";
}

// A game controller plays a level: the D-pad steers the shopper in the four
// slide directions, B pauses and continues, A presses the focused button.
TEST(LevelKeys, AGameControllerSteersPausesAndPresses) {
    LevelScenario level("TimerLevel1");
    ASSERT_TRUE(level.WaitUntilReady());
    // Built on the runtime's own Input, the same object that PressKey writes to.
    engine::GameController pad(level.Runtime().Context().input);
    using Button = engine::GameController::Button;
    // Holds the button for one frame and runs two more after the release, so the level sees the
    // press and the release in separate frames.
    const auto tap = [&](Button button) {
        pad.Press(button);
        level.Frames(1);
        pad.Release(button);
        level.Frames(2);
    };
    tap(Button::B);
    ASSERT_EQ(level.State(), GameStateEnum::Paused);
    EXPECT_EQ(FocusedButton(level), "Continue");
    tap(Button::A);
    ASSERT_EQ(level.State(), GameStateEnum::ReadyToStartLevel) << "A pressed Continue";
    // The winning moves of the first level: SE, SW, NW, SW.
    for (const Button move :
         {Button::DPadRight, Button::DPadDown, Button::DPadLeft, Button::DPadDown}) {
        tap(move);
        // Swipe waits until the shopper stands still but tap does not, so these frames let the
        // slide finish before the next direction.
        level.Frames(60);
    }
    EXPECT_EQ(level.State(), GameStateEnum::Win);
}

TEST(LevelKeys, EnterOnTheWinMenuGoesOnToTheNextLevel) {
    LevelScenario level("TimerLevel1");
    ASSERT_TRUE(level.WaitUntilReady());
    level.Swipes({D::SE, D::SW, D::NW, D::SW});
    ASSERT_EQ(level.State(), GameStateEnum::Win);
    EXPECT_EQ(FocusedButton(level), "Next Level");
    level.PressKey(KeyCode::Escape);
    EXPECT_EQ(level.State(), GameStateEnum::Win) << "the win menu is not closed by Escape";
    const auto* loader = level.Component<Assets::Scripts::SceneLoading::SceneLoader>();
    // Not loading yet, after the win and after Escape, so the load seen below was started by
    // Return.
    ASSERT_FALSE(loader->IsLoading());
    level.PressKey(KeyCode::Return);
    EXPECT_TRUE(loader->IsLoading()) << "Enter pressed Next Level";
}

TEST(LevelKeys, TheControlsHintShowsTheKeysOnADesktop) {
    LevelScenario level("TimerLevel1");
    ASSERT_TRUE(level.WaitUntilReady());
    const engine::GameObject* keys = level.Find("Keys Hint");
    ASSERT_NE(keys, nullptr);
    EXPECT_TRUE(keys->ActiveInHierarchy());
    EXPECT_EQ(level.Find("Swipe Hint"), nullptr);
    const auto* text = keys->GetComponentInChildren<engine::Text>();
    ASSERT_NE(text, nullptr);
    level.Frames(2);  // the text arrives once the hint is shown
    EXPECT_EQ(text->GetText(), "Q W A S or the arrows to walk · Esc to pause");
    level.Swipe(D::SE);
    EXPECT_FALSE(keys->ActiveInHierarchy()) << "gone at the first move";
}

}  // namespace
}  // namespace scenestest
