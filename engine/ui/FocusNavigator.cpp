/*
 * Steers an interface by keyboard: it keeps one focused control, moves it with arrows and Tab, and
 * works it with Return or Space. Update reads the keys and changes the focus; LateUpdate then
 * places the frame and passes the highlight on, so both follow the frame's final state.
 * EnsureFocus stands before most uses and replaces a focus that was lost. The search covers this
 * object's branch, or just one menu once FocusWithin has been called, and visible_ decides whether
 * the focus is shown.
 */
#include "engine/ui/FocusNavigator.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

namespace engine {

namespace {

Vector2 CentreOf(const Selectable& selectable) {
    const auto* rect = selectable.GetGameObject().GetComponent<RectTransform>();
    if (rect == nullptr) {
        return {};
    }
    const Rect area = rect->CanvasRectangle();
    return {area.x + area.width * 0.5f, area.y + area.height * 0.5f};
}

// Controls whose centres lie within this many canvas units count as one row.
constexpr float kRowTolerance = 24.0f;

bool ReadsBefore(Vector2 a, Vector2 b) {
    if (std::fabs(a.y - b.y) > kRowTolerance) {
        return a.y > b.y;  // y grows upwards: the top row first
    }
    return a.x < b.x;
}

// Unit steps, so that the products in Move and WrapAround come out as distances in canvas units.
Vector2 StepOf(FocusNavigator::Direction direction) {
    switch (direction) {
        case FocusNavigator::Direction::Up:
            return {0.0f, 1.0f};
        case FocusNavigator::Direction::Down:
            return {0.0f, -1.0f};
        case FocusNavigator::Direction::Left:
            return {-1.0f, 0.0f};
        case FocusNavigator::Direction::Right:
            return {1.0f, 0.0f};
    }
    return {};
}

bool Usable(const Selectable& selectable) {
    return selectable.IsInteractable() &&
           selectable.GetGameObject().GetComponent<RectTransform>() != nullptr;
}

}  // namespace

GameObject* FocusNavigator::Root() const {
    // Null once a menu was set and is gone; callers then find no controls instead of falling back
    // to the whole interface.
    return withinMenu_ ? menu_.Get() : &GetGameObject();
}

std::vector<Selectable*> FocusNavigator::Candidates() const {
    std::vector<Selectable*> found;
    GameObject* root = Root();
    if (root == nullptr) {
        return found;
    }
    for (Selectable* selectable : root->GetComponentsInChildren<Selectable>()) {
        if (Usable(*selectable)) {
            found.push_back(selectable);
        }
    }
    std::stable_sort(found.begin(), found.end(), [](const Selectable* a, const Selectable* b) {
        return ReadsBefore(CentreOf(*a), CentreOf(*b));
    });
    return found;
}

void FocusNavigator::Focus(Selectable* selectable) {
    // Leaves visible_ as it was, so a hidden focus stays hidden until a key is pressed.
    focused_ = selectable;
}

void FocusNavigator::FocusWithin(GameObject* menu) {
    // Naming the same menu again keeps the player's place in it.
    if (withinMenu_ && menu == menu_.Get()) {
        return;
    }
    // Stays set even for a null menu. That leaves nothing to steer, and Update then ignores the
    // keys.
    withinMenu_ = true;
    menu_ = menu;
    focused_ = Leading();
    visible_ = focused_.Get() != nullptr;
}

// The first usable control in the order of the object tree, whatever its place on screen.
Selectable* FocusNavigator::Leading() const {
    GameObject* root = Root();
    if (root == nullptr) {
        return nullptr;
    }
    for (Selectable* selectable : root->GetComponentsInChildren<Selectable>()) {
        if (Usable(*selectable)) {
            return selectable;
        }
    }
    return nullptr;
}

// The focus that was lost (its menu closed, its button locked) goes to the
// first control in reading order, or within a menu to its leading one (its
// buttons come and go as it decides its way on, as the win menu does).
Selectable* FocusNavigator::EnsureFocus() {
    Selectable* current = focused_.Get();
    // A focused control that can no longer be used counts as lost, just like a destroyed one.
    if (current != nullptr && current->IsInteractable()) {
        return current;
    }
    if (withinMenu_) {
        focused_ = Leading();
        return focused_.Get();
    }
    const std::vector<Selectable*> candidates = Candidates();
    focused_ = candidates.empty() ? nullptr : candidates.front();
    return focused_.Get();
}

// Past the end of a row, the farthest control back in the same line.
Selectable* FocusNavigator::WrapAround(Vector2 from, Vector2 step) const {
    Selectable* best = nullptr;
    // Starting at zero admits just controls behind the current one and leaves out the current one
    // itself. With centres at x = 100, 200 and 300, going right from 300 gives -200, -100 and 0,
    // so 100 is chosen.
    float farthest = 0.0f;
    for (Selectable* candidate : Candidates()) {
        const Vector2 to = CentreOf(*candidate);
        const float along = (to.x - from.x) * step.x + (to.y - from.y) * step.y;
        const float across = std::fabs((to.x - from.x) * step.y - (to.y - from.y) * step.x);
        if (across <= kRowTolerance && along < farthest) {
            farthest = along;
            best = candidate;
        }
    }
    return best;
}

// Picks the best control ahead in the given direction. Each centre is split into a distance along
// the step and one across it, and the lowest score wins. With nothing ahead, the focus wraps
// within a menu and otherwise stays where it is.
void FocusNavigator::Move(Direction direction) {
    Selectable* current = EnsureFocus();
    if (current == nullptr) {
        return;
    }
    const Vector2 from = CentreOf(*current);
    const Vector2 step = StepOf(direction);
    Selectable* best = nullptr;
    float bestScore = std::numeric_limits<float>::max();
    for (Selectable* candidate : Candidates()) {
        if (candidate == current) {
            continue;
        }
        const Vector2 to = CentreOf(*candidate);
        const float along = (to.x - from.x) * step.x + (to.y - from.y) * step.y;
        const float across = std::fabs((to.x - from.x) * step.y - (to.y - from.y) * step.x);
        // Level with the current control or behind it is not ahead.
        if (along <= 0.0f) {
            continue;
        }
        // Straight ahead wins over a nearer control off to the side.
        const float score = along + across * 2.0f;
        if (score < bestScore) {
            bestScore = score;
            best = candidate;
        }
    }
    if (best == nullptr && withinMenu_) {
        best = WrapAround(from, step);
    }
    if (best != nullptr) {
        focused_ = best;
    }
}

void FocusNavigator::Next() {
    Selectable* current = EnsureFocus();
    const std::vector<Selectable*> candidates = Candidates();
    if (candidates.empty()) {
        return;
    }
    const auto at = std::find(candidates.begin(), candidates.end(), current);
    // The last control leads back to the first, as does a focus that is not among the candidates.
    focused_ =
        (at == candidates.end() || at + 1 == candidates.end()) ? candidates.front() : *(at + 1);
}

void FocusNavigator::PressFocused() {
    Selectable* current = EnsureFocus();
    // A cast of null gives null, so without a focus none of the branches runs.
    if (auto* button = dynamic_cast<Button*>(current)) {
        button->Press();
    } else if (auto* toggle = dynamic_cast<Toggle*>(current)) {
        toggle->SetIsOn(!toggle->IsOn());
    } else if (auto* dropdown = dynamic_cast<Dropdown*>(current)) {
        const int count = static_cast<int>(dropdown->Options().size());
        // Guards the remainder against division by zero. The value steps round without opening the
        // list: with three options, 2 goes to 0.
        if (count > 0) {
            dropdown->SetValue((dropdown->Value() + 1) % count);
        }
    }
}

// The first key after the focus was hidden or lost only shows where it is.
bool FocusNavigator::LandFirst() {
    Selectable* current = focused_.Get();
    // Must be worked out before EnsureFocus, which would repair the focus and hide that it was
    // lost.
    const bool lost = current == nullptr || !current->IsInteractable();
    const bool land = !visible_ || lost;
    visible_ = true;
    if (land) {
        EnsureFocus();
    }
    return land;
}

void FocusNavigator::Update() {
    if (withinMenu_ && !menu_) {
        return;  // the keys steer the game
    }
    const Input& input = GetContext().input;
    const struct {
        KeyCode key;
        Direction direction;
    } arrows[] = {{KeyCode::UpArrow, Direction::Up},
                  {KeyCode::DownArrow, Direction::Down},
                  {KeyCode::LeftArrow, Direction::Left},
                  {KeyCode::RightArrow, Direction::Right}};
    // One arrow is handled per frame, the first pressed in the table's order, and it keeps Tab and
    // the other keys from being read.
    for (const auto& arrow : arrows) {
        if (!input.GetKeyDown(arrow.key)) {
            continue;
        }
        if (LandFirst()) {
            return;
        }
        auto* slider = dynamic_cast<Slider*>(EnsureFocus());
        // Left and right change a slider's value, so it is left with up, down or Tab.
        if (slider != nullptr &&
            (arrow.direction == Direction::Left || arrow.direction == Direction::Right)) {
            slider->SetValue(slider->Value() +
                             (arrow.direction == Direction::Right ? kSliderStep : -kSliderStep));
        } else {
            Move(arrow.direction);
        }
        return;
    }
    if (input.GetKeyDown(KeyCode::Tab)) {
        if (!LandFirst()) {
            Next();
        }
    } else if (input.GetKeyDown(KeyCode::Return) || input.GetKeyDown(KeyCode::Space)) {
        if (!LandFirst()) {
            PressFocused();
        }
    } else if (input.GetKeyDown(KeyCode::Escape)) {
        // Does not pass through LandFirst, so cancelling works at once even while the focus is
        // hidden.
        onCancel_.Invoke();
    }
}

void FocusNavigator::LateUpdate() {
    if (withinMenu_ && !menu_) {
        // Cleared before the two calls below, which both read it to decide whether anything is
        // shown.
        visible_ = false;
    }
    ShowFrame();
    Highlight();
}

void FocusNavigator::Highlight() {
    Selectable* shown = visible_ ? EnsureFocus() : nullptr;
    Selectable* previous = highlighted_.Get();
    // Unchanged focus ends here, so SetFocused is called on a change and not in each frame.
    if (previous == shown) {
        return;
    }
    // Null if the old control was destroyed, which leaves nothing to switch off.
    if (previous != nullptr) {
        previous->SetFocused(false);
    }
    if (shown != nullptr) {
        shown->SetFocused(true);
    }
    highlighted_ = shown;
}

// After the frame's changes: a control that went away takes the frame along.
void FocusNavigator::ShowFrame() {
    GameObject* frameObject = frame.Get();
    // The frame is optional; without one, Highlight alone shows the focus.
    if (frameObject == nullptr) {
        return;
    }
    Selectable* current = visible_ ? EnsureFocus() : nullptr;
    auto* target =
        current != nullptr ? current->GetGameObject().GetComponent<RectTransform>() : nullptr;
    auto* rect = frameObject->GetComponent<RectTransform>();
    if (target == nullptr || rect == nullptr) {
        frameObject->SetActive(false);
        return;
    }
    const Rect area = target->CanvasRectangle();
    // Anchors and pivot at the lower left make the position match the canvas coordinates of the
    // target's rectangle.
    rect->SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
    rect->SetPivot({0.0f, 0.0f});
    rect->SetAnchoredPosition({area.x - kFramePadding, area.y - kFramePadding});
    // The padding counts twice, once for each side; the shifted position covers the left and
    // bottom part.
    rect->SetSizeDelta({area.width + 2.0f * kFramePadding, area.height + 2.0f * kFramePadding});
    frameObject->SetActive(true);
    // Last among its siblings, the frame is drawn over them.
    frameObject->SetAsLastSibling();
}

}  // namespace engine
