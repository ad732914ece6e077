#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"

namespace engine {
class Button;
}

namespace Assets::Scripts::Buttons {

// A two-state button: each click flips its value, and subclasses show it.
class ToggleButton : public engine::Component {
public:
    bool Value() const { return value_; }
    // Stores the value and shows it, without a click.
    void SetValue(bool value);
    virtual void Toggle();

protected:
    virtual void OnValueUpdated(bool value) = 0;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Ref<engine::Button> button_;
    engine::Subscription click_;
    bool value_ = false;
};

}  // namespace Assets::Scripts::Buttons
