#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Required.h"
#include "engine/ui/Button.h"

namespace Assets::Scripts::Menus {

// A language button, known by its locale code.
class LocaleButtonComponent : public engine::Component {
public:
    std::string localeCode;
    engine::Required<engine::Button> button{*this, "button"};

    const std::string& GetLocaleCode() const { return localeCode; }
    void SetIsInteractable(bool value) { button->SetInteractable(value); }
};

}  // namespace Assets::Scripts::Menus
