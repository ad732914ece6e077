#pragma once

#include <string>

namespace engine {

// A language of the game: its code ("en", "fr", "pt-BR") and display name.
struct Locale {
    std::string code;
    std::string name;

    bool operator==(const Locale&) const = default;
};

}  // namespace engine
