/*
 * Shows one phone message at a time in a routine that sets the text, plays the sound and runs the
 * animations. NewMessage clears the phone first, so an interrupted message never reaches its
 * remaining steps.
 */
#include "level/Phone/Phone.h"

#include "app/Audio/AudioManager.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Text.h"

namespace Assets::Scripts::Phone {

void Phone::Awake() {
    audioManager->LoadSound(Audio::SoundId::TextMessage);
}

void Phone::OnDisable() {
    newMessageCoroutine_.Stop();
}

void Phone::NewMessage(const std::string& text) {
    if (!allowNewMessages_) {
        return;
    }
    ClearMessages();
    newMessageCoroutine_ = StartRoutine(ShowMessage(text));
}

void Phone::ClearMessages() {
    newMessageCoroutine_.Stop();
    Play(hideAnimation);
}

// Takes the text by value because the routine outlives the call that started it.
engine::Routine Phone::ShowMessage(std::string text) {
    // One frame, so that the bubble's hide plays before the new message.
    co_await engine::NextFrame{};
    if (message) {
        message->SetText(text);
    }
    audioManager->Play(Audio::SoundId::TextMessage);
    Play(newMessageAnimation);
    co_await engine::WaitForSeconds{showMessageDuration};
    Play(fadeOutMessage);
    // Keeps IsShowingMessage true through the fade, about 5 + 1 = 6 seconds in all.
    co_await engine::WaitForSeconds{fadeOutAnimationDelay};
}

void Phone::Play(const char* state) {
    if (animator) {
        animator->Play(state);
    }
}

}  // namespace Assets::Scripts::Phone
