#pragma once

#include "scenes/menus/MenuSceneBuilder.h"

namespace scenes {

// The first scene: the start-up tasks prepare the run behind the logo, then
// the language selection or the main menu follows.
class InitialSceneBuilder : public MenuSceneBuilder {
public:
    using MenuSceneBuilder::MenuSceneBuilder;

protected:
    void BuildMenus() override;
};

}  // namespace scenes
