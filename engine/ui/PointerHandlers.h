#pragma once

#include "engine/ui/PointerEventData.h"

namespace engine {

// Interfaces a component implements (next to deriving from Component) to take
// pointer events. The event system sends each event to the nearest object,
// from the hit raycast target up through its parents, that has a component
// implementing the matching interface.
class PointerDownHandler {
public:
    virtual ~PointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& event) = 0;
};

class PointerUpHandler {
public:
    virtual ~PointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& event) = 0;
};

// A click: press and release over the same handler, without a drag taken by another.
class PointerClickHandler {
public:
    virtual ~PointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& event) = 0;
};

class PointerEnterHandler {
public:
    virtual ~PointerEnterHandler() = default;
    virtual void OnPointerEnter(const PointerEventData& event) = 0;
};

class PointerExitHandler {
public:
    virtual ~PointerExitHandler() = default;
    virtual void OnPointerExit(const PointerEventData& event) = 0;
};

// Drags start once a pressed pointer moves beyond the event system's threshold.
class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void OnBeginDrag(const PointerEventData& /*event*/) {}
    virtual void OnDrag(const PointerEventData& event) = 0;
    virtual void OnEndDrag(const PointerEventData& /*event*/) {}
};

}  // namespace engine
