#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Graphic;

// An on/off switch; a click flips it. The check graphic is shown while on.
class Toggle : public Selectable, public PointerClickHandler {
public:
    bool IsOn() const { return isOn_; }
    void SetIsOn(bool on);  // raises OnValueChanged when it changes
    void SetIsOnWithoutNotify(bool on);
    const Ref<Graphic>& CheckGraphic() const { return checkGraphic_; }
    void SetCheckGraphic(Ref<Graphic> graphic);
    Event<bool>& OnValueChanged() { return onValueChanged_; }

    void OnPointerClick(const PointerEventData& event) override;

protected:
    void Awake() override;

private:
    void ShowCheck();

    bool isOn_ = false;
    Ref<Graphic> checkGraphic_;
    Event<bool> onValueChanged_;
};

}  // namespace engine
