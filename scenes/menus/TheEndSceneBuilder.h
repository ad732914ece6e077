#pragma once

#include "scenes/menus/MenuSceneBuilder.h"

namespace scenes {

// The end of a mode: a thank-you and the ways on.
class TheEndSceneBuilder : public MenuSceneBuilder {
public:
    using MenuSceneBuilder::MenuSceneBuilder;

protected:
    void BuildMenus() override;
};

}  // namespace scenes
