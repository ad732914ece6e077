#include "level/Trolley/Trolley.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteRenderer.h"

namespace Assets::Scripts::Trolley {

namespace {

constexpr const char* kDestroyAnimatorParameter = "DestroyAnimator";

}  // namespace

void Trolley::SetAnimator(engine::Animator* animator) {
    animator_ = animator;
}
void Trolley::SetAudioSource(engine::AudioSource* audioSource) {
    audioSource_ = audioSource;
}
void Trolley::SetSpriteRenderer(engine::SpriteRenderer* spriteRenderer) {
    spriteRenderer_ = spriteRenderer;
}

void Trolley::Initialise(bool isPreviewMode, bool animate) {
    if (!animate && animator_) {
        animator_->SetBool(kDestroyAnimatorParameter, true);
    }
    if (isPreviewMode) {
        if (audioSource_) {
            GetScene().Destroy(*audioSource_);
        }
        audioSource_.Reset();
        crashingAudioClips_.clear();
        totalAudioClips_ = 0;
        return;
    }
    totalAudioClips_ = static_cast<int32_t>(crashingAudioClips_.size());
}

void Trolley::SetDirection(InputDetection::InputDirection actionDirection) {
    if (InputDetection::IsValid(actionDirection) && animator_) {
        animator_->Play(InputDetection::ToString(actionDirection));
    }
}

void Trolley::PlayTrolleyCrashAudio() {
    if (totalAudioClips_ <= 0 || !audioSource_) {
        return;
    }
    const int index = GetRandom().Range(0, totalAudioClips_);
    audioSource_->SetClip(crashingAudioClips_[static_cast<size_t>(index)]);
    audioSource_->Play();
}

void Trolley::Show(bool value, bool affectAnimator) {
    if (spriteRenderer_) {
        spriteRenderer_->SetEnabled(value);
    }
    if (affectAnimator && animator_) {
        animator_->SetEnabled(value);
    }
}

}  // namespace Assets::Scripts::Trolley
