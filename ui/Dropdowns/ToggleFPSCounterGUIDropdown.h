/*
 * Declares the drop-down that links the frame counter's manager with the preferences that keep the
 * choice.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Required.h"
#include "engine/core/Subscription.h"

namespace engine {
class Dropdown;
}
namespace Assets::Scripts::FPS {
class FPSCounterManager;
}

namespace Assets::Scripts::Dropdowns {

// The frame counter OFF or ON: shown at once and stored.
class ToggleFPSCounterGUIDropdown : public engine::Component {
public:
    engine::Required<engine::Dropdown> dropdown{*this, "dropdown"};

    // Until this is called, Set only stores the choice.
    void Initialise(FPS::FPSCounterManager& fPSCounterManager);
    // Takes an option index: 1 means on, any other value off.
    void Set(int index);

protected:
    // Selects the stored choice without raising a change.
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Ref<FPS::FPSCounterManager> fpsCounterManager;
    engine::Subscription changed_;
};

}  // namespace Assets::Scripts::Dropdowns
