/*
 * Turns button and stick changes into key presses and releases on Input. Press, Release and
 * MoveStick filter out repeats, then go through Hold and LetGo, which count the holders of each
 * key so that Input hears only of the first hold and the last release.
 */
#include "engine/input/GameController.h"

#include <algorithm>
#include <cmath>

#include "engine/input/Input.h"

namespace engine {

GameController::~GameController() {
    // One release per key, however many inputs held it; input_ must still be alive here.
    for (const auto& [key, count] : held_) {
        if (count > 0) {
            input_.ReleaseKey(key);
        }
    }
}

KeyCode GameController::KeyFor(Button button) {
    switch (button) {
        case Button::A:
            return KeyCode::Return;
        case Button::B:
        case Button::Start:
            return KeyCode::Escape;
        case Button::DPadUp:
            return KeyCode::UpArrow;
        case Button::DPadDown:
            return KeyCode::DownArrow;
        case Button::DPadLeft:
            return KeyCode::LeftArrow;
        case Button::DPadRight:
            return KeyCode::RightArrow;
        default:
            return KeyCode::None;
    }
}

void GameController::Press(Button button) {
    bool& pressed = pressed_[button];
    // A repeated press must not count twice, or one release would leave the key held.
    if (!pressed) {
        pressed = true;
        Hold(KeyFor(button));
    }
}

void GameController::Release(Button button) {
    bool& pressed = pressed_[button];
    if (pressed) {
        pressed = false;
        LetGo(KeyFor(button));
    }
}

void GameController::MoveStick(float x, float y) {
    const float along = std::max(std::fabs(x), std::fabs(y));
    KeyCode wanted = stick_;
    // At 0.4 an idle stick stays idle, while one already holding an arrow keeps holding and may
    // change direction.
    if (along < kStickRelease) {
        wanted = KeyCode::None;
    } else if (along >= kStickPress || stick_ != KeyCode::None) {
        // The axis pushed furthest decides, so a diagonal push is one direction.
        if (std::fabs(x) >= std::fabs(y)) {
            wanted = x > 0.0f ? KeyCode::RightArrow : KeyCode::LeftArrow;
        } else {
            wanted = y > 0.0f ? KeyCode::UpArrow : KeyCode::DownArrow;
        }
    }
    if (wanted == stick_) {
        return;
    }
    // The old arrow goes first, so the stick never holds two directions at once.
    LetGo(stick_);
    stick_ = wanted;
    Hold(stick_);
}

void GameController::Hold(KeyCode key) {
    if (key != KeyCode::None && held_[key]++ == 0) {
        input_.PressKey(key);
    }
}

void GameController::LetGo(KeyCode key) {
    if (key == KeyCode::None) {
        return;
    }
    int& count = held_[key];
    // With B and Start both down, Escape has a count of 2 and is released when the second goes up.
    if (count > 0 && --count == 0) {
        input_.ReleaseKey(key);
    }
}

}  // namespace engine
