#pragma once

#include "scenes/menus/MenuSceneBuilder.h"

namespace scenes {

// One button per locale of the localisation set-up, three to a page, and the
// confirm button.
class SelectLanguageSceneBuilder : public MenuSceneBuilder {
public:
    using MenuSceneBuilder::MenuSceneBuilder;

protected:
    void BuildMenus() override;
};

}  // namespace scenes
