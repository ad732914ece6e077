/*
 * Turns a field of view and a distance into a visible world height, and from that into a single
 * pixels-per-unit scale used on both axes. The two point conversions are inverses built on that
 * scale, the viewport's centre in pixels and the transform's position, so a round trip needs the
 * same screen size both ways. The scene query at the end picks the cameras to draw and puts them
 * in order.
 */
#include "engine/camera/Camera.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace engine {

float Camera::VisibleHeight() const {
    return VisibleHeightFor(fieldOfView_, distance_);
}

float Camera::VisibleHeightFor(float fieldOfView, float distance) {
    // Half the angle, in the radians std::tan takes. At 25 degrees and distance 10 the half angle
    // is about 0.218, which gives a height of about 4.43 units.
    const float halfAngle = fieldOfView * 0.5f * std::numbers::pi_v<float> / 180.0f;
    return 2.0f * distance * std::tan(halfAngle);
}

Vector2 Camera::ScreenSize() const {
    const AppServices& app = GetContext().app;
    return {static_cast<float>(app.ScreenWidth()), static_cast<float>(app.ScreenHeight())};
}

Rect Camera::PixelRect(Vector2 screenSize) const {
    return {viewport_.x * screenSize.x, viewport_.y * screenSize.y, viewport_.width * screenSize.x,
            viewport_.height * screenSize.y};
}

float Camera::Aspect(Vector2 screenSize) const {
    const Rect pixels = PixelRect(screenSize);
    // A viewport without height counts as square, which avoids a division by zero.
    return pixels.height <= 0.0f ? 1.0f : pixels.width / pixels.height;
}

float Camera::PixelsPerUnit(Vector2 screenSize) const {
    const float height = VisibleHeight();
    return height <= 0.0f ? 0.0f : PixelRect(screenSize).height / height;
}

Rect Camera::WorldRect(Vector2 screenSize) const {
    const float height = VisibleHeight();
    const float width = height * Aspect(screenSize);
    const Vector3 centre = GetTransform().Position();
    return {centre.x - width * 0.5f, centre.y - height * 0.5f, width, height};
}

Vector2 Camera::WorldToScreenPoint(Vector3 world, Vector2 screenSize) const {
    const Rect pixels = PixelRect(screenSize);
    const float scale = PixelsPerUnit(screenSize);
    const Vector3 centre = GetTransform().Position();
    return {pixels.Center().x + (world.x - centre.x) * scale,
            pixels.Center().y + (world.y - centre.y) * scale};
}

Vector3 Camera::ScreenToWorldPoint(Vector2 screen, Vector2 screenSize) const {
    const Rect pixels = PixelRect(screenSize);
    const float scale = PixelsPerUnit(screenSize);
    const Vector3 centre = GetTransform().Position();
    // The scale is zero when the view or the viewport has no height; every screen point then maps
    // to the camera's own x and y.
    if (scale <= 0.0f) {
        return {centre.x, centre.y, 0.0f};
    }
    return {centre.x + (screen.x - pixels.Center().x) / scale,
            centre.y + (screen.y - pixels.Center().y) / scale, 0.0f};
}

std::vector<Camera*> Camera::SceneCameras(const Scene& scene) {
    std::vector<Camera*> cameras;
    for (Camera* camera : scene.FindComponents<Camera>()) {
        if (camera->IsActiveAndEnabled()) {
            cameras.push_back(camera);
        }
    }
    // The sort has to be stable: cameras of equal depth keep the order in which FindComponents
    // listed them.
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->Depth() < b->Depth(); });
    return cameras;
}

}  // namespace engine
