#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Required.h"
#include "engine/localization/LocalizationService.h"
#include "ui/Buttons/ToggleButton.h"

namespace engine {
class Text;
}

namespace Assets::Scripts::Buttons {

// A toggle that shows its value as one of two localised words ("ON", "OFF").
class ToggleLabelButton : public ToggleButton {
public:
    // Set in the scene.
    engine::Required<engine::Text> textLabel{*this, "textLabel"};
    std::string trueLocalizedStringId;
    std::string falseLocalizedStringId;

protected:
    void Awake() override;
    // A word whose look-up has not completed shows as empty.
    void OnValueUpdated(bool value) override;

private:
    engine::LocalizationService::StringOperation getTrueLocalizedString_;
    engine::LocalizationService::StringOperation getFalseLocalizedString_;
};

}  // namespace Assets::Scripts::Buttons
