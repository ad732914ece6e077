#pragma once

#include <cstdint>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {

class Graphic;

// Base of the interactive widgets: the interactable flag (combined with the
// canvas groups above), the pressed/highlighted state, and the colour tint
// of a target graphic for each state.
class Selectable : public Component,
                   public PointerDownHandler,
                   public PointerUpHandler,
                   public PointerEnterHandler,
                   public PointerExitHandler {
public:
    enum class State : int32_t { Normal = 0, Highlighted = 1, Pressed = 2, Disabled = 3 };

    struct ColorBlock {
        Color normalColor = Color::White();
        Color highlightedColor{0.96f, 0.96f, 0.96f, 1.0f};
        Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
        Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
        float colorMultiplier = 1.0f;
    };

    bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable);
    // Interactable here and in every canvas group above, and active and enabled.
    bool IsInteractable() const;

    const Ref<Graphic>& TargetGraphic() const { return targetGraphic_; }
    void SetTargetGraphic(Ref<Graphic> graphic);
    const ColorBlock& Colors() const { return colors_; }
    void SetColors(const ColorBlock& colors);

    State CurrentState() const;
    bool IsPressed() const { return pressed_; }
    // Keyboard focus: shown as highlighted, like a pointer over it.
    void SetFocused(bool focused);
    bool IsFocused() const { return focused_; }

    void OnPointerDown(const PointerEventData& event) override;
    void OnPointerUp(const PointerEventData& event) override;
    void OnPointerEnter(const PointerEventData& event) override;
    void OnPointerExit(const PointerEventData& event) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    // Applies the tint of the current state to the target graphic.
    void ApplyTransition();

private:
    bool interactable_ = true;
    Ref<Graphic> targetGraphic_;
    ColorBlock colors_;
    bool pressed_ = false;
    bool hovered_ = false;
    bool focused_ = false;
    State shownState_ = State::Normal;
    uint64_t groupsVersion_ = 0;
};

}  // namespace engine
