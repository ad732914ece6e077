/*
 * Drives the trolley's animator, sprite and crash sound, skipping whichever component is absent.
 * Initialise has to run before a crash can be heard, because the clip count stays zero until then.
 */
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

void Trolley::Initialise(bool isPreviewMode, bool animate) {
    if (!animate && animator) {
        animator->SetBool(kDestroyAnimatorParameter, true);
    }
    if (isPreviewMode) {
        if (audioSource) {
            GetScene().Destroy(*audioSource);
        }
        // The reference is emptied along with the destroyed source, and the zero count below makes
        // PlayTrolleyCrashAudio return early in the preview.
        audioSource.Reset();
        crashingAudioClips_.clear();
        totalAudioClips_ = 0;
        return;
    }
    totalAudioClips_ = static_cast<int32_t>(crashingAudioClips_.size());
}

void Trolley::SetDirection(InputDetection::InputDirection actionDirection) {
    // An invalid direction leaves the current animation playing.
    if (InputDetection::IsValid(actionDirection) && animator) {
        animator->Play(InputDetection::ToString(actionDirection));
    }
}

void Trolley::PlayTrolleyCrashAudio() {
    if (totalAudioClips_ <= 0 || !audioSource) {
        return;
    }
    // The range comes from the count taken in Initialise, so clips set later are not counted until
    // it runs again.
    const int index = GetRandom().Range(0, totalAudioClips_);
    audioSource->SetClip(crashingAudioClips_[static_cast<size_t>(index)]);
    audioSource->Play();
}

void Trolley::Show(bool value, bool affectAnimator) {
    if (spriteRenderer) {
        spriteRenderer->SetEnabled(value);
    }
    if (affectAnimator && animator) {
        animator->SetEnabled(value);
    }
}

}  // namespace Assets::Scripts::Trolley
