#pragma once

#include "engine/core/Component.h"

namespace Assets::Scripts::MainMenu {

// A bird that flies over the supermarket in the end scene's show. The
// level's stealing thief can stand in for it as soon as it offers these two.
class FlyingFigure : public engine::Component {
public:
    // Stays in the air where it is, rising and sinking a little.
    virtual void Hover() = 0;
    virtual void FlapSouthWest() = 0;
};

}  // namespace Assets::Scripts::MainMenu
