#include "level/Checkouts/Till.h"

#include "app/Audio/AudioManager.h"
#include "engine/animation/Animator.h"
#include "level/Checkouts/TillsManager.h"

namespace Assets::Scripts::Checkouts {

void Till::SetAnimator(engine::Animator* animator) {
    animator_ = animator;
}
void Till::SetAudioManager(Audio::AudioManager* audioManager) {
    audioManager_ = audioManager;
}
void Till::SetTillManager(TillsManager* tillManager) {
    tillManager_ = tillManager;
}

void Till::Awake() {
    audioManager_->LoadSound(Audio::SoundId::TillUnavailable);
}

void Till::SetIsOpen(bool value) {
    open_ = value;
    if (animator_) {
        animator_->Play(value ? openAnimation : closeAnimation);
    }
}

// The till does not check what entered: only the shopper reaches tills.
void Till::OnTriggerEnter2D(engine::Collider2D& /*other*/) {
    if (!open_) {
        audioManager_->Play(Audio::SoundId::TillUnavailable);
        return;
    }
    if (tillManager_) {
        tillManager_->OnPlayerAtTill();
    }
}

}  // namespace Assets::Scripts::Checkouts
