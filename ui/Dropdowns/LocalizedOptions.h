#pragma once

#include <string>
#include <vector>

#include "engine/core/Context.h"
#include "engine/ui/Dropdown.h"

namespace Assets::Scripts::Dropdowns {

// The options of a drop-down from keys of the string table, in the player's
// language (the menus holding these are rebuilt on every visit).
inline std::vector<engine::Dropdown::OptionData> LocalizedOptions(
    engine::Context& context, const std::vector<std::string>& keys) {
    std::vector<engine::Dropdown::OptionData> options;
    for (const std::string& key : keys) {
        options.push_back({context.localization.GetLocalizedString(key), nullptr});
    }
    return options;
}

}  // namespace Assets::Scripts::Dropdowns
