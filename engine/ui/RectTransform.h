#pragma once

#include "engine/core/Component.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"

namespace engine {

class Canvas;

// Layout of an interface object inside its parent's rectangle: anchors (0..1
// of the parent) at min and max, a pivot (0..1 of itself), a position of the
// pivot relative to the anchors, and a size added to the anchors' span. An
// object whose parent has no RectTransform is laid out in its canvas's rectangle.
class RectTransform : public Component {
public:
    Vector2 AnchorMin() const { return anchorMin_; }
    void SetAnchorMin(Vector2 anchor) { anchorMin_ = anchor; }
    Vector2 AnchorMax() const { return anchorMax_; }
    void SetAnchorMax(Vector2 anchor) { anchorMax_ = anchor; }
    void SetAnchors(Vector2 min, Vector2 max) {
        anchorMin_ = min;
        anchorMax_ = max;
    }
    Vector2 Pivot() const { return pivot_; }
    void SetPivot(Vector2 pivot) { pivot_ = pivot; }
    Vector2 AnchoredPosition() const { return anchoredPosition_; }
    void SetAnchoredPosition(Vector2 position) { anchoredPosition_ = position; }
    Vector2 SizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vector2 size) { sizeDelta_ = size; }
    // Makes the rectangle fill its parent exactly.
    void StretchToParent();

    // The rectangle in the local space of the parent rectangle's origin would
    // be awkward to use; these are in canvas units from the canvas's lower
    // left corner, and in screen pixels.
    Rect CanvasRectangle(Vector2 screenSize) const;
    Rect CanvasRectangle() const;
    Rect ScreenRect(Vector2 screenSize) const;
    Rect ScreenRect() const;
    // The rectangle given the parent's rectangle (same units).
    Rect RectInParent(const Rect& parent) const;

    // The canvas this object is drawn on (nearest in its parents), or null.
    Canvas* GetCanvas() const;
    RectTransform* ParentRect() const;
    // Size of the rectangle in canvas units.
    Vector2 Size() const { return CanvasRectangle().Size(); }

private:
    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 anchoredPosition_;
    Vector2 sizeDelta_{100.0f, 100.0f};
};

}  // namespace engine
