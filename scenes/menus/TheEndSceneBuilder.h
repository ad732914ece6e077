#pragma once

#include <memory>

#include "scenes/menus/MenuSceneBuilder.h"

namespace engine {
class GameObject;
}

namespace scenes {

struct PreviewParts;

// The end of a mode: the fly-over over the player's own supermarket, with
// its black bars and skip button, then a thank-you and the ways on.
class TheEndSceneBuilder : public MenuSceneBuilder {
public:
    explicit TheEndSceneBuilder(GameRuntime& runtime);
    ~TheEndSceneBuilder() override;

protected:
    void BuildMenus() override;
    // The supermarket the fly-over films; the still picture when its map
    // cannot be read (the menu then comes without a show).
    bool BuildLiveBackdrop() override;

private:
    engine::GameObject& BuildFlyOver();

    std::unique_ptr<PreviewParts> preview_;
};

}  // namespace scenes
