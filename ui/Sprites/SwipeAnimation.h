#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
}

namespace Assets::Scripts::Sprites {

// An animation (the swipe hint) that stands still while its object is hidden.
class SwipeAnimation : public engine::Component {
protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Ref<engine::Animator> animator_;
};

}  // namespace Assets::Scripts::Sprites
