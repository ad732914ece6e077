#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
struct Sprite;
}  // namespace engine

namespace Assets::Scripts::Items {

// One item of the shopping list lying on the path. Its object carries the tag
// "I", a circle trigger the shopper's trigger meets, and a sprite renderer
// (on itself or a child) showing its picture.
class Item : public engine::Component {
public:
    static constexpr const char* animateAnimation = "Animate";
    static constexpr const char* idleAnimation = "Idle";
    static constexpr const char* ITEM_TAG = "I";

    // Set on the template.
    engine::Ref<engine::Animator> animator;
    engine::Animator* GetAnimator() const { return animator.Get(); }

    // Drops the animator when asked; in preview mode also the collider, so
    // the item cannot be collected.
    void Initialize(bool isPreviewMode, bool destroyAnimator);
    void Animate();
    void SetToIdle();
    // The picture of the first sprite renderer on the item or below it.
    std::shared_ptr<const engine::Sprite> GetSprite() const;

private:
};

}  // namespace Assets::Scripts::Items
