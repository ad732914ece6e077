#pragma once

#include <cstdint>

namespace Assets::Scripts::Menus {

// The three menus of a level scene.
enum class InGameMenuId : int32_t {
    Win = 0,
    Lose = 1,
    Quit = 2,
};

}  // namespace Assets::Scripts::Menus
