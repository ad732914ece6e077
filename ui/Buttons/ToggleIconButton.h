#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "engine/core/Required.h"
#include "ui/Buttons/ToggleButton.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

namespace Assets::Scripts::Buttons {

// A toggle that shows its value as one of two pictures.
class ToggleIconButton : public ToggleButton {
public:
    // Set in the scene.
    engine::Required<engine::Image> icon{*this, "icon"};
    std::shared_ptr<const engine::Sprite> trueSprite;
    std::shared_ptr<const engine::Sprite> falseSprite;

protected:
    void OnValueUpdated(bool value) override;
};

}  // namespace Assets::Scripts::Buttons
