#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

// A push button: a click (press and release over it) while interactable
// raises OnClick. Press() does the same for keyboard use and tests.
class Button : public Selectable, public PointerClickHandler {
public:
    Event<>& OnClick() { return onClick_; }
    void Press();

    void OnPointerClick(const PointerEventData& event) override;

private:
    Event<> onClick_;
};

}  // namespace engine
