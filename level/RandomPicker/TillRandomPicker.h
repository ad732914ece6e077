#pragma once

#include "engine/core/Required.h"
#include "level/RandomPicker/RandomPicker.h"

namespace engine {
class GameObject;
}

namespace Assets::Scripts::RandomPickers {

// The show that closes the till the shopper reached and opens another one,
// drawn from the candidate tills (each candidate object carries a Till).
class TillRandomPicker : public RandomPicker {
public:
    static constexpr float tillClosedTextDelay = 2.0f;

    // Set in the scene: the caption that tells the player the till closed.
    engine::Required<engine::GameObject> tillClosedText{*this, "tillClosedText"};

    // Set by Play: the tills manager plays the picker only once and lets the
    // shopper win at a till after it has played.
    bool PlayedOnce() const { return playedOnce_; }

    void Play() override;
    void Skip() override;

protected:
    void Awake() override;
    engine::Routine PlayInitialRandomPickerAnimation() override;
    void RevealWinner(engine::GameObject& winner) override;

private:
    bool playedOnce_ = false;
};

}  // namespace Assets::Scripts::RandomPickers
