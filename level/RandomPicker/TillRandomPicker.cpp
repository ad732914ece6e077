/*
 * Runs the show in which one till closes and another opens. The opening step shows a caption with
 * a sound for a while, and the reveal opens the drawn till. Each override also runs its base
 * version and adds only the till's own part.
 */
#include "level/RandomPicker/TillRandomPicker.h"

#include "app/Audio/AudioManager.h"
#include "engine/core/GameObject.h"
#include "level/Checkouts/Till.h"

namespace Assets::Scripts::RandomPickers {

void TillRandomPicker::Awake() {
    RandomPicker::Awake();
    audioManager->LoadSound(Audio::SoundId::TillUnavailable);
    audioManager->LoadSound(Audio::SoundId::TillBelp);
    tillClosedText->SetActive(false);
}

void TillRandomPicker::Play() {
    // Set ahead of the base call, so PlayedOnce is already true while the show is still running.
    playedOnce_ = true;
    RandomPicker::Play();
}

// A skip during the announcement would otherwise leave the caption on screen
// for the rest of the level.
void TillRandomPicker::Skip() {
    if (IsPlaying() && tillClosedText) {
        tillClosedText->SetActive(false);
    }
    RandomPicker::Skip();
}

engine::Routine TillRandomPicker::PlayInitialRandomPickerAnimation() {
    co_await RandomPicker::PlayInitialRandomPickerAnimation();
    tillClosedText->SetActive(true);
    audioManager->Play(Audio::SoundId::TillUnavailable);
    co_await WaitShowSeconds(tillClosedTextDelay);
    tillClosedText->SetActive(false);
}

void TillRandomPicker::RevealWinner(engine::GameObject& winner) {
    RandomPicker::RevealWinner(winner);
    // A winner without a Till opens nothing, but the sound below still plays.
    if (Checkouts::Till* till = winner.GetComponent<Checkouts::Till>()) {
        till->SetIsOpen(true);
    }
    audioManager->Play(Audio::SoundId::TillBelp);
}

}  // namespace Assets::Scripts::RandomPickers
