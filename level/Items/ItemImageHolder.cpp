/*
 * Shows one item's picture, its tick and its error shake. Whether the item is collected is not
 * stored apart: the active state of the tick object is the answer. The shake is a routine that
 * moves the slot around restPosition_, and cutting it short goes through EndShake, which puts the
 * slot back.
 */
#include "level/Items/ItemImageHolder.h"

#include <cmath>
#include <numbers>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Assets::Scripts::Items {

namespace {

constexpr float kShakesPerSecond = 10.0f;

}  // namespace

bool ItemImageHolder::IsItemCollected() const {
    return itemCollectedIcon && itemCollectedIcon->ActiveSelf();
}

void ItemImageHolder::SetIsItemCollected(bool value) {
    if (itemCollectedIcon) {
        itemCollectedIcon->SetActive(value);
    }
}

// Emptying is final: the picture's whole object and the tick are destroyed, and a later true does
// not recreate them.
void ItemImageHolder::SetIsInUse(bool value) {
    inUse_ = value;
    if (value) {
        SetIsItemCollected(false);
        return;
    }
    EndShake();
    if (itemIcon) {
        GetScene().Destroy(itemIcon->GetGameObject());
    }
    if (itemCollectedIcon) {
        GetScene().Destroy(*itemCollectedIcon);
    }
    if (animator) {
        GetScene().Destroy(*animator);
    }
}

void ItemImageHolder::SetItemImageSprite(std::shared_ptr<const engine::Sprite> sprite) {
    if (itemIcon) {
        itemIcon->SetSprite(std::move(sprite));
    }
}

void ItemImageHolder::PlayErrorAnimation() {
    if (animator && animator->HasState(errorAnimation)) {
        animator->Play(errorAnimation, 0.0f);  // again from the start at every error
    }
    if (!IsActiveAndEnabled()) {
        return;
    }
    // A running shake must be put back first, or the new one would record a shifted position as
    // its rest and the slot would drift.
    EndShake();
    shake_ = StartRoutine(Shake());
}

void ItemImageHolder::OnDisable() {
    EndShake();
}

void ItemImageHolder::EndShake() {
    // With no shake running the position is left alone, since restPosition_ may be unset or out of
    // date.
    if (!shake_.IsRunning()) {
        return;
    }
    shake_.Stop();
    if (auto* rect = GetGameObject().GetComponent<engine::RectTransform>()) {
        rect->SetAnchoredPosition(restPosition_);
    }
}

// A sideways wobble that dies away; on real time, so that it finishes even if
// the game is paused at once.
engine::Routine ItemImageHolder::Shake() {
    auto* rect = GetGameObject().GetComponent<engine::RectTransform>();
    if (rect == nullptr || shakeSeconds_ <= 0.0f) {
        co_return;
    }
    restPosition_ = rect->AnchoredPosition();
    float elapsed = 0.0f;
    while (elapsed < shakeSeconds_) {
        // With the default 12 units and 0.4 s, at 0.025 s the wave peaks at 1 and the fade is 1 -
        // 0.025 / 0.4 = 0.9375, so the slot sits 11.25 units off its rest.
        const float fade = 1.0f - elapsed / shakeSeconds_;
        const float wave = std::sin(elapsed * kShakesPerSecond * 2.0f * std::numbers::pi_v<float>);
        rect->SetAnchoredPosition(
            {restPosition_.x + shakeAmplitude_ * wave * fade, restPosition_.y});
        co_await engine::NextFrame{};
        elapsed += GetTime().UnscaledDeltaTime();
    }
    rect->SetAnchoredPosition(restPosition_);
}

}  // namespace Assets::Scripts::Items
