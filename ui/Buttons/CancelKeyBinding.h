#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Required.h"
#include "engine/core/Subscription.h"

namespace engine {
class FocusNavigator;
}

namespace Assets::Scripts::Buttons {

// What Escape does on a screen, chosen by the scene (back to the main menu,
// on to the game modes ...), listening while the binding is enabled.
class CancelKeyBinding : public engine::Component {
public:
    engine::Required<engine::FocusNavigator> navigator{*this, "navigator"};
    std::function<void()> onCancel;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Subscription cancel_;
};

}  // namespace Assets::Scripts::Buttons
