#pragma once

#include <string>

namespace engine {

// One display mode of the screen.
struct Resolution {
    int width = 0;
    int height = 0;
    int refreshRate = 60;

    bool operator==(const Resolution&) const = default;
    // The text form that settings menus show, for example "1280 x 720 @ 60Hz".
    std::string ToString() const;
};

}  // namespace engine
