#pragma once

#include "scenes/menus/MenuSceneBuilder.h"

namespace engine {
class ScrollRect;
}

namespace scenes {

// The credits and attributions: four scrolling panels behind four tabs.
class CreditsSceneBuilder : public MenuSceneBuilder {
public:
    using MenuSceneBuilder::MenuSceneBuilder;

protected:
    void BuildMenus() override;

private:
    engine::ScrollRect& Panel(engine::GameObject& root, const std::string& name,
                              const std::string& key);
};

}  // namespace scenes
