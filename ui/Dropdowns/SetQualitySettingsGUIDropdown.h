#pragma once

#include "engine/core/Component.h"
#include "engine/core/Required.h"
#include "engine/core/Subscription.h"

namespace engine {
class Dropdown;
}

namespace Assets::Scripts::Dropdowns {

// Low, medium or high picture quality, applied at once.
class SetQualitySettingsGUIDropdown : public engine::Component {
public:
    engine::Required<engine::Dropdown> dropdown{*this, "dropdown"};

    void SetQuality(int index);

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Subscription changed_;
};

}  // namespace Assets::Scripts::Dropdowns
