#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/localization/LocalizeStringEvent.h"
#include "engine/ui/Text.h"

namespace Assets::Scripts::Menus {

// Shows a string of the table on a label and keeps it in the player's
// language: the label's own localiser (placed by the template) takes the key.
inline void ShowLocalized(engine::Text& label, const std::string& key) {
    engine::GameObject& object = label.GetGameObject();
    auto* localized = object.GetComponent<engine::LocalizeStringEvent>();
    if (localized == nullptr) {
        localized = &object.AddComponent<engine::LocalizeStringEvent>();
        localized->SetTarget(&label);
    }
    localized->SetKey(key);
}

}  // namespace Assets::Scripts::Menus
