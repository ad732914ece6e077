/*
 * Turns a colour table file into a list of themes and finds them by prize. Load takes each entry
 * through the same steps: name to id, lookup of both colours, then the append. The first bad entry
 * ends the load with no factory at all, so a caller never gets a half-filled one.
 */
#include "ui/Theme/UIThemeFactory.h"

#include <cstring>

#include "engine/ui/ColorTableFile.h"
#include "progress/SavedData/EnumFromName.h"

namespace Assets::Scripts::Theme {
namespace {

std::optional<SavedData::PrizeId> PrizeIdNamed(const std::string& name) {
    return SavedData::EnumFromName<SavedData::PrizeId>(name, SavedData::kPrizeIdCount);
}

}  // namespace

std::optional<UITheme> UIThemeFactory::Get(SavedData::PrizeId id) const {
    // Load accepts a repeated id, but the search stops at the first match, so a later duplicate is
    // never returned.
    for (const UITheme& theme : themes) {
        if (theme.Id == id) {
            return theme;
        }
    }
    return std::nullopt;
}

std::optional<UIThemeFactory> UIThemeFactory::Load(const std::string& path, std::string& error) {
    const auto entries = engine::ColorTableFile::Read(path, error);
    if (!entries) {
        return std::nullopt;
    }
    UIThemeFactory factory;
    for (const auto& entry : *entries) {
        const auto id = PrizeIdNamed(entry.id);
        if (!id) {
            error = path + ": \"" + entry.id + "\" is not a prize";
            return std::nullopt;
        }
        const auto background = entry.colors.find("BackgroundColor");
        const auto menu = entry.colors.find("MenuColor");
        // Both lookups must have succeeded before the iterators are dereferenced below.
        if (background == entry.colors.end() || menu == entry.colors.end()) {
            error =
                path + ": the theme of \"" + entry.id + "\" needs BackgroundColor and MenuColor";
            return std::nullopt;
        }
        // The values follow UITheme's member order; both colours have the same type, so swapping
        // them would still compile.
        factory.themes.push_back({*id, background->second, menu->second});
    }
    return factory;
}

}  // namespace Assets::Scripts::Theme
