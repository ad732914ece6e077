#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"

namespace engine {

class Scene;

// The root of an interface drawn over the screen (screen-space overlay). Its
// RectTransform children are laid out in canvas units: with ScaleWithScreenSize
// the canvas is as big as the reference resolution, stretched to the screen
// by ScaleFactor by its match rule: blending the width and height ratios by
// MatchWidthOrHeight (0 = width, 1 = height), Expand (the smaller ratio: the
// canvas holds the whole reference resolution on any screen, so a layout that
// fits the reference fits every shape of window) or Shrink (the larger ratio:
// the canvas never exceeds the reference); otherwise one unit is one pixel. Canvases draw in
// rising SortOrder (then the order they were created); higher ones are on top. A canvas
// below another canvas is part of it.
class Canvas : public Component {
public:
    enum class ScaleMode : int32_t { ConstantPixelSize = 0, ScaleWithScreenSize = 1 };
    enum class Match : int32_t { WidthOrHeight = 0, Expand = 1, Shrink = 2 };

    int SortOrder() const { return sortOrder_; }
    void SetSortOrder(int order) { sortOrder_ = order; }
    ScaleMode GetScaleMode() const { return scaleMode_; }
    void SetScaleMode(ScaleMode mode) { scaleMode_ = mode; }
    Vector2 ReferenceResolution() const { return referenceResolution_; }
    void SetReferenceResolution(Vector2 resolution) { referenceResolution_ = resolution; }
    float MatchWidthOrHeight() const { return match_; }
    void SetMatchWidthOrHeight(float match) { match_ = match; }
    Match GetMatch() const { return matchRule_; }
    void SetMatch(Match rule) { matchRule_ = rule; }

    // Screen pixels per canvas unit for a screen size.
    float ScaleFactor(Vector2 screenSize) const;
    float ScaleFactor() const { return ScaleFactor(ScreenSize()); }
    // The canvas's own rectangle in canvas units (origin 0,0).
    Rect CanvasRect(Vector2 screenSize) const;
    Vector2 ScreenSize() const;  // the run's screen (AppServices)
    // The root canvas of this one (itself when it is a root).
    const Canvas& RootCanvas() const;
    bool IsRootCanvas() const;

    // Active and enabled root canvases of a scene in drawing order.
    // (Scene::System makes the scene's event system on first use, hence the
    // const_cast inside; nothing of the scene itself changes.)
    static std::vector<Canvas*> SceneCanvases(const Scene& scene);

protected:
    // Makes sure the scene dispatches pointers to its interfaces, and makes
    // the canvas known to it.
    void Awake() override;
    void OnDestroy() override;

private:
    int sortOrder_ = 0;
    ScaleMode scaleMode_ = ScaleMode::ConstantPixelSize;
    Vector2 referenceResolution_{800.0f, 600.0f};
    float match_ = 0.0f;
    Match matchRule_ = Match::WidthOrHeight;
};

}  // namespace engine
