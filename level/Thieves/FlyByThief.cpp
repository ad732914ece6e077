/*
 * Flies a thief past the shopper once per call and reports when the flight is over. Awake hides
 * the thief and ties the end of both flight states to one handler. FlyPastCharacter shows it and
 * starts the state that suits the shopper's facing. The handler hides it again and tells the owner
 * through the callback given to Initialise.
 */
#include "level/Thieves/FlyByThief.h"

#include "app/Audio/AudioManager.h"
#include "engine/animation/Animator.h"
#include "level/Thieves/ThiefConstants.h"

namespace Assets::Scripts::Thieves {

void FlyByThief::Awake() {
    SetVisible(false);
    if (!animator) {
        return;
    }
    const auto done = [this] { OnFlyByComplete(); };
    // A flight plays just one of the two states, so both ends need the handler.
    eastEnd_ = animator->AddStateEndCallback(ThiefConstants::FlySWToSEAnimation, done);
    westEnd_ = animator->AddStateEndCallback(ThiefConstants::FlySEToSWAnimation, done);
}

void FlyByThief::Initialise(Audio::AudioManager& audioManager,
                            Character::CharacterManager& characterManager,
                            FlyByFinishedCallback onFlyByFinishedCallback) {
    BaseInitialise(audioManager, characterManager);
    onFlyByFinishedCallback_ = std::move(onFlyByFinishedCallback);
    audioManager.LoadSound(Audio::SoundId::Seagull);
}

void FlyByThief::FlyPastCharacter() {
    flying_ = true;
    SetVisible(true);
    Idle();
    MoveNextToTheShopper([this] { FlySWToSE(); }, [this] { FlySEToSW(); });
    if (audioManager_) {
        audioManager_->Play(Audio::SoundId::Seagull);
    }
}

// A thief back in the pool must not be handed back twice, so only the end
// of a flight that was started releases it.
void FlyByThief::OnFlyByComplete() {
    if (!flying_) {
        return;
    }
    // Cleared before the callback, so a second end of the same flight stops at the check above.
    flying_ = false;
    SetVisible(false);
    if (onFlyByFinishedCallback_) {
        onFlyByFinishedCallback_(*this);
    }
}

void FlyByThief::OnDestroy() {
    // The callbacks capture this thief, so they must not outlast it.
    if (animator) {
        animator->RemoveCallback(eastEnd_);
        animator->RemoveCallback(westEnd_);
    }
}

}  // namespace Assets::Scripts::Thieves
