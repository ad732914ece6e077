#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Button.h"

namespace Assets::Scripts::Buttons {

// A button that also reports when it is pressed and when it is let go.
class HoldDownButton : public engine::Button {
public:
    engine::Event<> OnDown;
    engine::Event<> OnUp;

    void OnPointerDown(const engine::PointerEventData& event) override;
    void OnPointerUp(const engine::PointerEventData& event) override;
};

}  // namespace Assets::Scripts::Buttons
