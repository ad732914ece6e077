#pragma once

#include "level/Menus/InGameMenuId.h"

namespace Assets::Scripts::Menus {

// What the level's game states ask of the in-game menus: to open one. The
// menus themselves are interface code above the level, so the states reach
// them through this.
class InGameMenus {
public:
    virtual void OpenMenu(InGameMenuId id) = 0;

protected:
    ~InGameMenus() = default;
};

}  // namespace Assets::Scripts::Menus
