#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ui/Theme/UITheme.h"

namespace Assets::Scripts::Theme {

// The themes of the game, as the designers set them in content/config/uiThemes.json:
//   {"entries": [{"id": "<supermarket PrizeId name>", "BackgroundColor": "#rrggbb",
//                 "MenuColor": "#rrggbb"}]}
class UIThemeFactory {
public:
    UIThemeFactory() = default;
    explicit UIThemeFactory(std::vector<UITheme> themes) : themes(std::move(themes)) {}

    // The first theme of this prize, or none.
    std::optional<UITheme> Get(SavedData::PrizeId id) const;

    // Reads a theme table; none (with a message naming the file) when it cannot
    // be read, an id is not a prize, or a theme lacks one of its two colours.
    static std::optional<UIThemeFactory> Load(const std::string& path, std::string& error);

    std::vector<UITheme> themes;
};

}  // namespace Assets::Scripts::Theme
