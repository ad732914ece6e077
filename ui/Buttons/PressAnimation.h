#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Required.h"
#include "engine/core/Subscription.h"

namespace engine {
class Animator;
class Button;
}  // namespace engine

namespace Assets::Scripts::Buttons {

// Plays a button's drawn press on every click, so a press is felt even when
// the button's menu takes a moment to appear.
class PressAnimation : public engine::Component {
public:
    static constexpr const char* pressAnimationName = "Tab Press";

    // Set in the scene.
    engine::Required<engine::Button> button{*this, "button"};
    engine::Required<engine::Animator> animator{*this, "animator"};

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Subscription click_;
};

}  // namespace Assets::Scripts::Buttons
