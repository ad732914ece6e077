/*
 * Prepares a spawned item, switches its animation between two states and finds its picture;
 * without an animator the two animation calls do nothing.
 */
#include "level/Items/Item.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/SpriteRenderer.h"

namespace Assets::Scripts::Items {

void Item::Initialize(bool isPreviewMode, bool destroyAnimator) {
    if (destroyAnimator && animator) {
        GetScene().Destroy(*animator);
        // Emptied at once, so that Animate, SetToIdle and GetAnimator find no animator from here
        // on.
        animator.Reset();
    }
    if (isPreviewMode) {
        if (auto* collider = GetGameObject().GetComponent<engine::CircleCollider2D>()) {
            GetScene().Destroy(*collider);
        }
    }
}

void Item::Animate() {
    if (animator) {
        animator->Play(animateAnimation);
    }
}

void Item::SetToIdle() {
    if (animator) {
        animator->Play(idleAnimation);
    }
}

std::shared_ptr<const engine::Sprite> Item::GetSprite() const {
    // Inactive objects are searched too, so a hidden renderer still gives its picture.
    const auto* renderer =
        GetGameObject().GetComponentInChildren<engine::SpriteRenderer>(/*includeInactive=*/true);
    return renderer != nullptr ? renderer->GetSprite() : nullptr;
}

}  // namespace Assets::Scripts::Items
