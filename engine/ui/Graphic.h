#pragma once

#include <cstdint>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Vector2.h"

namespace engine {

class RectTransform;

// Something an interface draws in its RectTransform's rectangle. The colour
// is the designer's; selectables tint it separately (TintColor), so a theme
// that recolours an image and a button that tints it do not fight. Raycast
// targets take pointer hits.
class Graphic : public Component {
public:
    Color GetColor() const { return color_; }
    void SetColor(Color color);
    // Multiplied with the colour when drawing; set by selectables' transitions.
    Color TintColor() const { return tint_; }
    void SetTintColor(Color tint);
    bool RaycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool target) { raycastTarget_ = target; }

    RectTransform* GetRectTransform() const;
    // Colour times tint times the alpha of the canvas groups above.
    Color DrawColor() const;
    // Does a hit at this screen point count? The rectangle test is the event
    // system's; subclasses may refine it (the default accepts).
    virtual bool IsRaycastLocationValid(Vector2 /*screenPoint*/) const { return true; }

    // Bumped on every visible change, so renderers can cache.
    uint64_t Version() const { return version_; }

protected:
    void MarkChanged() { ++version_; }

private:
    Color color_ = Color::White();
    Color tint_ = Color::White();
    bool raycastTarget_ = true;
    uint64_t version_ = 0;
};

}  // namespace engine
