#pragma once

#include <cstdint>
#include <map>

#include "engine/input/KeyCode.h"

namespace engine {

class Input;

// One game controller in the input model. Its buttons and its left stick
// stand in for the keys a keyboard player uses, so every screen takes it
// without knowing of it: the D-pad and the stick are the arrow keys (the
// focus moves in the menus, the four slide directions in a level), A is
// Enter (press), B is Escape (back; pause and continue in a level), Start is
// Escape as well. The keys go through the input model's event queue, so a
// recording holds them like a keyboard's.
class GameController {
public:
    enum class Button : int32_t {
        A,
        B,
        X,
        Y,
        Back,
        Start,
        LeftShoulder,
        RightShoulder,
        DPadUp,
        DPadDown,
        DPadLeft,
        DPadRight,
    };
    // A stick pushed past this (of its full travel) presses its arrow; it
    // lets go below the second, so a stick held near the edge does not flicker.
    static constexpr float kStickPress = 0.5f;
    static constexpr float kStickRelease = 0.3f;

    explicit GameController(Input& input) : input_(input) {}
    // Lets go of every key it holds: a controller unplugged mid-press must
    // not leave the shopper walking.
    ~GameController();
    GameController(const GameController&) = delete;
    GameController& operator=(const GameController&) = delete;

    // The key a button stands for (None: the button does nothing).
    static KeyCode KeyFor(Button button);

    void Press(Button button);
    void Release(Button button);
    // The left stick, each axis -1..1, y upwards.
    void MoveStick(float x, float y);

private:
    void Hold(KeyCode key);
    void LetGo(KeyCode key);

    Input& input_;
    // Keys held, with how many of the controller's inputs hold each (the
    // D-pad and the stick may hold the same arrow).
    std::map<KeyCode, int> held_;
    std::map<Button, bool> pressed_;
    KeyCode stick_ = KeyCode::None;
};

}  // namespace engine
