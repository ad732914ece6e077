#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"

namespace engine {

class GameObject;
class RectTransform;
class Selectable;

// Keyboard use of an interface: the arrow keys move a visible focus to the
// nearest control in their direction, Tab to the next one in reading order
// (rows from the top, each from the left), Enter or Space press the focused
// control, Escape raises OnCancel. A slider takes Left and Right itself. The
// controls are the active, interactable selectables below the navigator's
// object, looked up when a key arrives, so menus that come and go need no
// registration. The focus frame shows only once a key has been used, so the
// pointer's players never see it; the first key after the focus was hidden
// or lost only shows it, on the first control in reading order. The focused
// control is drawn highlighted while the focus shows.
//
// Where the same keys also steer the game (a level), the navigator works one
// menu at a time instead (FocusWithin): only that menu's controls count, its
// leading control (the first usable one in its hierarchy) takes the focus and
// shows it at once, so the first Enter already presses it, a lost focus goes
// back to it, and the moves wrap around at the ends of a row.
class FocusNavigator : public Component {
public:
    enum class Direction : int32_t { Up = 0, Down = 1, Left = 2, Right = 3 };
    static constexpr float kFramePadding = 8.0f;
    static constexpr float kSliderStep = 0.1f;

    // Set in the scene: an object with a rectangle directly under the root
    // canvas, drawn over the controls (optional).
    Ref<GameObject> frame;

    Event<>& OnCancel() { return onCancel_; }

    // The controls in reading order.
    std::vector<Selectable*> Candidates() const;
    Selectable* Focused() const { return focused_.Get(); }
    void Focus(Selectable* selectable);
    void Move(Direction direction);
    void Next();
    void PressFocused();
    bool FocusVisible() const { return visible_; }

    // Works the controls of this menu alone from now on, focused on its
    // leading control; null: no menu takes the keys. A call with the menu
    // already worked changes nothing.
    void FocusWithin(GameObject* menu);
    GameObject* Menu() const { return menu_.Get(); }

protected:
    void Update() override;
    void LateUpdate() override;

private:
    GameObject* Root() const;
    Selectable* Leading() const;
    Selectable* EnsureFocus();
    Selectable* WrapAround(Vector2 from, Vector2 step) const;
    bool LandFirst();
    void ShowFrame();
    void Highlight();

    Ref<Selectable> focused_;
    Ref<Selectable> highlighted_;
    bool visible_ = false;
    bool withinMenu_ = false;
    Ref<GameObject> menu_;
    Event<> onCancel_;
};

}  // namespace engine
