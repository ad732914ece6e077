/*
 * Turns pointer input into calls on the handler components of interface objects. A frame's touches
 * or mouse state become PointerDown, PointerMove, PointerUp or PointerCancel, and each of these
 * finds the topmost object under the point and climbs from it to the nearest handler. A record per
 * pointer id carries the press, click, drag and hover objects from one call to the next. The press
 * fixes these targets, moves may turn it into a drag, and Release ends it and drops the record.
 * Objects are held by Ref and looked up again before use, as a handler may have destroyed them.
 */
#include "engine/ui/EventSystem.h"

#include "engine/core/Context.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDrawList.h"

namespace engine {
namespace {

// The first live, enabled component on the object that implements Handler.
template <class Handler>
Handler* HandlerOn(const GameObject* object) {
    if (object == nullptr || !object->IsAlive()) {
        return nullptr;
    }
    for (const auto& component : object->Components()) {
        // A disabled handler counts as absent, so the climb in HandlerObject goes on to the
        // parent.
        if (!component->IsActiveAndEnabled()) {
            continue;
        }
        if (auto* handler = dynamic_cast<Handler*>(component.get())) {
            return handler;
        }
    }
    return nullptr;
}

// The nearest object from the hit upwards with a Handler.
template <class Handler>
GameObject* HandlerObject(GameObject* hit) {
    for (GameObject* object = hit; object != nullptr; object = object->Parent()) {
        if (HandlerOn<Handler>(object) != nullptr) {
            return object;
        }
    }
    return nullptr;
}

}  // namespace

Vector2 EventSystem::ScreenSize() const {
    // Both sides must be above zero for the override to count; the default of zero means the run's
    // own screen.
    if (screenOverride_.x > 0.0f && screenOverride_.y > 0.0f) {
        return screenOverride_;
    }
    const AppServices& app = GetScene().GetContext().app;
    return {static_cast<float>(app.ScreenWidth()), static_cast<float>(app.ScreenHeight())};
}

std::vector<EventSystem::RaycastResult> EventSystem::RaycastAll(Vector2 screenPoint) const {
    const std::vector<UiDrawItem> items = UiDrawList::Build(GetScene(), ScreenSize());
    std::vector<RaycastResult> hits;
    // The draw list runs from back to front, so walking it backwards puts the topmost hit first,
    // which HitTest relies on.
    for (auto item = items.rbegin(); item != items.rend(); ++item) {
        Graphic& graphic = *item->graphic;
        if (!graphic.RaycastTarget() || !item->screenRect.Contains(screenPoint) ||
            (item->clip && !item->clip->Contains(screenPoint)) || !item->blocksRaycasts ||
            !graphic.IsRaycastLocationValid(screenPoint)) {
            continue;
        }
        hits.push_back({&graphic, &graphic.GetGameObject()});
    }
    return hits;
}

GameObject* EventSystem::HitTest(Vector2 screenPoint) const {
    const std::vector<RaycastResult> hits = RaycastAll(screenPoint);
    return hits.empty() ? nullptr : hits.front().object;
}

// Moves the hover from one object to another and tells just the part of the tree that changed. If
// A and B share a panel, going from A to B exits A and enters B, while the panel hears nothing. A
// null hit exits the whole old branch up to the root.
void EventSystem::UpdateHover(Pointer& pointer, GameObject* hit) {
    GameObject* previous = pointer.hover.Get();
    if (previous == hit) {
        return;
    }
    // Exit the old branch where it is not shared with the new one, enter the new one.
    for (GameObject* object = previous; object != nullptr; object = object->Parent()) {
        // The first ancestor that also holds the new hit is still hovered, and so is everything
        // above it.
        if (hit != nullptr && (object == hit || hit->IsDescendantOf(*object))) {
            break;
        }
        if (auto* handler = HandlerOn<PointerExitHandler>(object)) {
            handler->OnPointerExit(pointer.data);
        }
    }
    for (GameObject* object = hit; object != nullptr; object = object->Parent()) {
        if (previous != nullptr && (object == previous || previous->IsDescendantOf(*object))) {
            break;
        }
        if (auto* handler = HandlerOn<PointerEnterHandler>(object)) {
            handler->OnPointerEnter(pointer.data);
        }
    }
    // Set after the calls, since both loops compare against the old object.
    pointer.hover = hit;
}

void EventSystem::PointerDown(Vector2 screenPoint, int pointerId) {
    Pointer& pointer = pointers_[pointerId];
    pointer = Pointer{};
    pointer.down = true;
    pointer.data.pointerId = pointerId;
    pointer.data.position = screenPoint;
    pointer.data.pressPosition = screenPoint;
    GameObject* hit = HitTest(screenPoint);
    pointer.data.hit = hit;
    UpdateHover(pointer, hit);

    // A hit is often a child, such as the label of a button, so each kind of handler is searched
    // for upwards and may sit on a different object.
    GameObject* downObject = HandlerObject<PointerDownHandler>(hit);
    GameObject* clickObject = HandlerObject<PointerClickHandler>(hit);
    // Without a down handler the click object counts as pressed, so a drag by another object can
    // still end its press.
    GameObject* pressObject = downObject != nullptr ? downObject : clickObject;
    pointer.press = pressObject;
    pointer.click = clickObject;
    pointer.drag = HandlerObject<DragHandler>(hit);
    pointer.eligibleForClick = clickObject != nullptr;
    pointer.data.pressed = pressObject;
    if (auto* handler = HandlerOn<PointerDownHandler>(downObject)) {
        handler->OnPointerDown(pointer.data);
    }
}

// Also serves a pointer that is not down, such as a hovering mouse: the record is made on first
// use and just the hover is updated.
void EventSystem::PointerMove(Vector2 screenPoint, int pointerId) {
    Pointer& pointer = pointers_[pointerId];
    const bool pressed = pointer.down;
    pointer.data.pointerId = pointerId;
    // Taken before the position is overwritten, as it is measured from the previous one.
    pointer.data.delta = screenPoint - pointer.data.position;
    pointer.data.position = screenPoint;
    GameObject* hit = HitTest(screenPoint);
    pointer.data.hit = hit;
    UpdateHover(pointer, hit);
    if (!pressed) {
        return;
    }
    GameObject* dragObject = pointer.drag.Get();
    // Measured from where the press began, not from the last move, so slow movement adds up. From
    // (100, 100) to (106, 108) is exactly 10 pixels and starts the drag.
    if (dragObject != nullptr && !pointer.data.dragging &&
        Vector2::Distance(screenPoint, pointer.data.pressPosition) >= kDragThreshold) {
        pointer.data.dragging = true;
        if (auto* handler = HandlerOn<DragHandler>(dragObject)) {
            handler->OnBeginDrag(pointer.data);
        }
        // A drag taken by another object (a scroll view under a button) ends the press.
        if (pointer.press.Get() != dragObject) {
            if (auto* up = HandlerOn<PointerUpHandler>(pointer.press.Get())) {
                up->OnPointerUp(pointer.data);
            }
            pointer.press.Reset();
            pointer.eligibleForClick = false;
        }
    }
    // The move that begins the drag falls through to here, so OnBeginDrag is followed by OnDrag in
    // the same call.
    if (pointer.data.dragging) {
        // Looked up again, as OnBeginDrag may have destroyed or disabled the target.
        if (auto* handler = HandlerOn<DragHandler>(pointer.drag.Get())) {
            handler->OnDrag(pointer.data);
        }
    }
}

void EventSystem::PointerUp(Vector2 screenPoint, int pointerId) {
    Release(screenPoint, pointerId, true);
}

void EventSystem::PointerCancel(int pointerId) {
    const auto found = pointers_.find(pointerId);
    if (found != pointers_.end()) {
        // A cancel brings no position of its own, so the last known one is used.
        Release(found->second.data.position, pointerId, false);
    }
}

// Shared end of a press. The order is pointer up, click, end of drag, then hover exit; a cancel
// skips just the click. A pointer that is unknown or not down is ignored.
void EventSystem::Release(Vector2 screenPoint, int pointerId, bool allowClick) {
    auto found = pointers_.find(pointerId);
    if (found == pointers_.end() || !found->second.down) {
        return;
    }
    // The record leaves the map before any handler runs: IsPointerDown is already false for them,
    // and a handler that starts a new press with this id gets a record of its own.
    Pointer pointer = std::move(found->second);
    pointers_.erase(found);
    pointer.data.delta = screenPoint - pointer.data.position;
    pointer.data.position = screenPoint;
    GameObject* hit = HitTest(screenPoint);
    pointer.data.hit = hit;
    // Null if a drag by another object took the press over; OnPointerUp was sent then and is not
    // repeated.
    pointer.data.pressed = pointer.press.Get();
    if (auto* up = HandlerOn<PointerUpHandler>(pointer.press.Get())) {
        up->OnPointerUp(pointer.data);
    }
    GameObject* releaseClick = HandlerObject<PointerClickHandler>(hit);
    // The release must climb to the same click object as the press. Sliding off a button and
    // letting go elsewhere clicks neither object.
    if (allowClick && pointer.eligibleForClick && releaseClick != nullptr &&
        pointer.click.Get() == releaseClick) {
        if (auto* click = HandlerOn<PointerClickHandler>(releaseClick)) {
            click->OnPointerClick(pointer.data);
        }
    }
    if (pointer.data.dragging) {
        if (auto* handler = HandlerOn<DragHandler>(pointer.drag.Get())) {
            handler->OnEndDrag(pointer.data);
        }
    }
    // A finger that lifts leaves whatever it was over.
    UpdateHover(pointer, nullptr);
}

void EventSystem::Click(Vector2 screenPoint, int pointerId) {
    PointerDown(screenPoint, pointerId);
    PointerUp(screenPoint, pointerId);
}

// Sends the click through the normal hit test, so an object lying on top receives it instead. True
// means that the click was sent, not that this object got it.
bool EventSystem::ClickObject(const GameObject& object) {
    const RectTransform* rect = object.GetComponent<RectTransform>();
    if (rect == nullptr || !object.ActiveInHierarchy()) {
        return false;
    }
    Click(rect->ScreenRect(ScreenSize()).Center());
    return true;
}

void EventSystem::OnPhysics() {
    if (!pollInput_) {
        return;
    }
    // Touches win over the mouse, so a frame with fingers down does not poll the mouse at all.
    if (GetScene().GetContext().input.TouchCount() > 0) {
        PollTouches();
    } else {
        PollMouse();
    }
}

void EventSystem::PollTouches() {
    // A copy: handlers may change the scene, never the frame's input.
    const std::vector<Touch> touches = GetScene().GetContext().input.Touches();
    for (const Touch& touch : touches) {
        switch (touch.phase) {
            case TouchPhase::Began:
                PointerDown(touch.position, touch.fingerId);
                break;
            case TouchPhase::Moved:
                PointerMove(touch.position, touch.fingerId);
                break;
            case TouchPhase::Ended:
                PointerUp(touch.position, touch.fingerId);
                break;
            case TouchPhase::Canceled:
                PointerCancel(touch.fingerId);
                break;
            // A resting finger changes nothing; its record waits for the next phase.
            case TouchPhase::Stationary:
                break;
        }
    }
}

void EventSystem::PollMouse() {
    const Input& input = GetScene().GetContext().input;
    const Vector2 mouse = input.MousePosition();
    if (!mouseSeen_) {
        // Where the mouse starts is no movement: nothing is hovered until it moves.
        mouseSeen_ = true;
        lastMouse_ = mouse;
    }
    // A press carries its own position and updates the hover itself, so a move in the same frame
    // needs no separate call.
    if (input.GetMouseButtonDown(0)) {
        PointerDown(mouse, kMousePointerId);
    } else if (mouse != lastMouse_) {
        PointerMove(mouse, kMousePointerId);
    }
    // Not an else branch: a quick click can go down and up within one frame, and both must be sent
    // in this order.
    if (input.GetMouseButtonUp(0)) {
        PointerUp(mouse, kMousePointerId);
    }
    lastMouse_ = mouse;
}

bool EventSystem::IsPointerDown(int pointerId) const {
    const auto found = pointers_.find(pointerId);
    // A record may exist for hover alone, so finding one is not enough.
    return found != pointers_.end() && found->second.down;
}

}  // namespace engine
