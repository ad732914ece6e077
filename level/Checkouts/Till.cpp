#include "level/Checkouts/Till.h"

#include "app/Audio/AudioManager.h"
#include "engine/animation/Animator.h"
#include "level/Checkouts/TillsManager.h"

namespace Assets::Scripts::Checkouts {

void Till::Awake() {
    audioManager->LoadSound(Audio::SoundId::TillUnavailable);
}

void Till::SetIsOpen(bool value) {
    open_ = value;
    if (animator) {
        animator->Play(value ? openAnimation : closeAnimation);
    }
}

// The till does not check what entered: its trigger meets only the shopper's layer.
void Till::OnTriggerEnter2D(engine::Collider2D& /*other*/) {
    if (!open_) {
        audioManager->Play(Audio::SoundId::TillUnavailable);
        return;
    }
    if (tillManager) {
        tillManager->OnPlayerAtTill();
    }
}

}  // namespace Assets::Scripts::Checkouts
