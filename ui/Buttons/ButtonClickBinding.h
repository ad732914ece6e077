#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Required.h"
#include "engine/core/Subscription.h"

namespace engine {
class Button;
}

namespace Assets::Scripts::Buttons {

// Binds a button's click to an operation chosen by the scene (replay, main
// menu, continue ...), listening while the binding is enabled.
class ButtonClickBinding : public engine::Component {
public:
    // Set in the scene.
    engine::Required<engine::Button> button{*this, "button"};
    std::function<void()> onClick;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Subscription click_;
};

}  // namespace Assets::Scripts::Buttons
