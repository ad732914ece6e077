#pragma once

#include <utility>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace engine {

class Scene;

// A rendering camera. The model is orthographic: the camera looks down the z
// axis at its transform's x and y, and shows a world height of
// 2 x distance x tan(fieldOfView / 2) in its viewport; the width follows from
// the viewport's aspect ratio. Screen coordinates are pixels with the origin
// at the lower-left corner of the screen and y growing upwards.
class Camera : public Component {
public:
    static constexpr float kDefaultFieldOfView = 25.0f;
    static constexpr float kDefaultDistance = 10.0f;

    float FieldOfView() const { return fieldOfView_; }
    void SetFieldOfView(float degrees) { fieldOfView_ = degrees; }
    float Distance() const { return distance_; }
    void SetDistance(float distance) { distance_ = distance; }
    // World units from the bottom to the top of the viewport.
    float VisibleHeight() const;
    // The height of the world seen through a field of view (degrees) from a distance.
    static float VisibleHeightFor(float fieldOfView, float distance);

    // Part of the screen the camera draws into, in normalised coordinates
    // (0,0 lower left, 1,1 upper right); the whole screen by default.
    Rect ViewportRect() const { return viewport_; }
    void SetViewportRect(Rect rect) { viewport_ = rect; }
    Color BackgroundColor() const { return background_; }
    void SetBackgroundColor(Color color) { background_ = color; }
    // Cameras draw in rising depth order; a later camera draws over an earlier one.
    float Depth() const { return depth_; }
    void SetDepth(float depth) { depth_ = depth; }
    // The camera goes back and forth between a few views (a showroom's
    // close-ups and the view it left for them): while this holds, the
    // renderer keeps the scenery of the views it left, packed, so that going
    // back unpacks it instead of painting it again.
    bool RevisitsViews() const { return revisitsViews_; }
    void SetRevisitsViews(bool value) { revisitsViews_ = value; }
    // Closer fields of view the camera may cut to at once from where it
    // stands (a showroom's close-up): the renderer keeps the pictures its
    // view would show at them at hand, so that the cut finds them made.
    const std::vector<float>& CloseUpsAhead() const { return closeUpsAhead_; }
    void SetCloseUpsAhead(std::vector<float> fieldsOfView) {
        closeUpsAhead_ = std::move(fieldsOfView);
    }

    // The screen size of the run (from AppServices) and conversions over it.
    Vector2 ScreenSize() const;
    Rect PixelRect() const { return PixelRect(ScreenSize()); }
    Rect PixelRect(Vector2 screenSize) const;
    // Width over height of the viewport in pixels.
    float Aspect() const { return Aspect(ScreenSize()); }
    float Aspect(Vector2 screenSize) const;
    float PixelsPerUnit(Vector2 screenSize) const;
    Vector2 WorldToScreenPoint(Vector3 world) const {
        return WorldToScreenPoint(world, ScreenSize());
    }
    Vector2 WorldToScreenPoint(Vector3 world, Vector2 screenSize) const;
    // The world point (z 0) under a screen point.
    Vector3 ScreenToWorldPoint(Vector2 screen) const {
        return ScreenToWorldPoint(screen, ScreenSize());
    }
    Vector3 ScreenToWorldPoint(Vector2 screen, Vector2 screenSize) const;
    // The world rectangle the camera shows.
    Rect WorldRect(Vector2 screenSize) const;

    // Active and enabled cameras of a scene in drawing order: rising depth,
    // then hierarchy order.
    static std::vector<Camera*> SceneCameras(const Scene& scene);

private:
    float fieldOfView_ = kDefaultFieldOfView;
    float distance_ = kDefaultDistance;
    Rect viewport_{0.0f, 0.0f, 1.0f, 1.0f};
    Color background_ = Color::Black();
    float depth_ = 0.0f;
    bool revisitsViews_ = false;
    std::vector<float> closeUpsAhead_;
};

}  // namespace engine
