#pragma once

#include <string>

namespace Assets::Scripts::Menus {

// The game's outside addresses, configuration of the build (config/links.json).
struct OutsideLinks {
    std::string privacyPolicy;
    std::string appStore;
    std::string googlePlay;
    std::string facebook;
    std::string instagram;
    std::string twitter;
};

}  // namespace Assets::Scripts::Menus
