/*
 * Steers the virtual camera's position, follow target, field of view and distance, and uses the
 * rendering camera for its aspect and background colour. Awake stores the scene's damping and
 * field of view; switching damping on or resetting the zoom later returns to those values, so
 * Awake has to run first. Placing the camera by hand drops its follow target, and the routines
 * build on that: the glide writes positions itself, whereas the track ride moves a waypoint that
 * the camera follows. Each routine takes one step per frame.
 */
#include "actors/Camera_/CameraManager.h"

#include "engine/core/Context.h"

#include <array>
#include <cmath>
#include <utility>

#include "actors/Camera_/CameraTrack.h"
#include "actors/Camera_/CameraWaypoint.h"
#include "actors/Camera_/SmoothDamp.h"
#include "engine/camera/Camera.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "ui/Theme/UIThemeDataScriptableObject.h"

namespace Assets::Scripts::Camera_ {

namespace {

// A field of view this close to the zoom's target is the target.
constexpr float kZoomArrival = 1e-3f;

// Screens at least this wide (width over height) get this camera distance.
constexpr std::array<std::pair<double, float>, 7> kDistanceByAspect = {{
    {1.6, 10.0f},
    {1.5, 10.5f},
    {1.4, 11.0f},
    {1.3, 12.0f},
    {1.25, 12.5f},
    {1.2, 13.0f},
    {1.1, 14.25f},
}};
constexpr float kNarrowestDistance = 16.0f;
// Glides and track rides end within this distance of their goal. Damped steps shrink as they near
// it, so waiting for exact equality could cost many more frames.
constexpr float kArrivalDistance = 0.001f;

}  // namespace

float CameraManager::CameraDistanceForAspect(double aspectRatio) {
    // Two decimal places, midpoints to the even digit (nearbyint's default mode).
    const double rounded = std::nearbyint(aspectRatio * 100.0) / 100.0;
    // Entries run from widest to narrowest, so the first match is the tightest bound. A 4:3 screen
    // rounds to 1.33, fails 1.6, 1.5 and 1.4, and gets 12.0 from the 1.3 entry; 1.598 rounds up to
    // 1.6 and gets 10.0 instead of 10.5.
    for (const auto& [atLeast, distance] : kDistanceByAspect) {
        if (rounded >= atLeast) {
            return distance;
        }
    }
    return kNarrowestDistance;
}

void CameraManager::Awake() {
    damping_ = virtualCamera->Damping();
    defaultFieldOfView_ = virtualCamera->FieldOfView();
    UpdateCameraDistance();
}

void CameraManager::OnEnable() {
    // The callback captures this manager, so OnDisable drops the subscription to stop calls while
    // it is disabled.
    screenSizeChanged_ = GetContext().app.ScreenSizeChanged.Subscribe(
        [this](int /*width*/, int /*height*/) { UpdateCameraDistance(); });
}

void CameraManager::OnDisable() {
    screenSizeChanged_.Reset();
}

void CameraManager::OnDestroy() {
    StopAllRoutines();
}

void CameraManager::Follow(engine::GameObject* target) {
    virtualCamera->SetFollow(target);
}

engine::Vector2 CameraManager::GetMainCameraPosition() const {
    return virtualCamera->GetTransform().Position().XY();
}

void CameraManager::MoveMainCameraTo(float x, float y) {
    // A follow target left in place would go on steering the camera away from the position set
    // here.
    virtualCamera->SetFollow(nullptr);
    engine::Transform& transform = virtualCamera->GetTransform();
    transform.SetPosition({x, y, transform.Position().z});
}

void CameraManager::ImmediatelyZoom(float fieldOfView) {
    virtualCamera->SetFieldOfView(fieldOfView);
}

void CameraManager::ResetZoomToDefault() {
    virtualCamera->SetFieldOfView(defaultFieldOfView_);
}

void CameraManager::SetDampingOn(bool value) {
    virtualCamera->SetDamping(value ? damping_ : engine::Vector3{noDamping, noDamping, noDamping});
}

void CameraManager::TurnOnVirtualCamera(bool value) {
    virtualCamera->SetEnabled(value);
}

void CameraManager::SetMainCameraBackgroundColour(SavedData::PrizeId /*newTheme*/) {
    if (uIThemeDataScriptableObject != nullptr) {
        mainCamera->SetBackgroundColor(uIThemeDataScriptableObject->Theme().BackgroundColor);
    }
}

void CameraManager::UpdateCameraDistance() {
    virtualCamera->SetCameraDistance(CameraDistanceForAspect(mainCamera->Aspect()));
}

engine::Routine CameraManager::Zoom(int zoom, int smoothness) {
    const auto target = static_cast<float>(zoom);
    while (virtualCamera && virtualCamera->FieldOfView() != target) {
        const float current = virtualCamera->FieldOfView();
        // Smoothness is the change in field of view per second, so a larger value zooms faster: 25
        // to 13 at smoothness 12 takes about one second.
        const float step = static_cast<float>(smoothness) * GetTime().UnscaledDeltaTime();
        float next =
            current < target ? std::min(current + step, target) : std::max(current - step, target);
        // Steps of a sixtieth of a second add up to a hair short of the
        // target; that hair would cost the zoom a whole extra frame.
        if (std::abs(next - target) < kZoomArrival) {
            next = target;
        }
        virtualCamera->SetFieldOfView(next);
        // Leaving here ends the routine in the frame that reaches the target, without one more
        // wait.
        if (next == target) {
            break;
        }
        co_await engine::NextFrame{};
    }
}

engine::Routine CameraManager::SmoothMoveMainCameraTowards(float x, float y) {
    const engine::Vector2 start = GetMainCameraPosition();
    // The camera already stands here; the call matters because it clears the follow target, which
    // would compete with the positions written below.
    MoveMainCameraTo(start.x, start.y);
    const engine::Vector2 target{x, y};
    engine::Vector2 velocity;
    while (virtualCamera &&
           engine::Vector2::Distance(GetMainCameraPosition(), target) > kArrivalDistance) {
        const engine::Vector2 next = SmoothDamp(GetMainCameraPosition(), target, velocity,
                                                smoothTime, GetTime().UnscaledDeltaTime());
        engine::Transform& transform = virtualCamera->GetTransform();
        transform.SetPosition({next.x, next.y, transform.Position().z});
        co_await engine::NextFrame{};
    }
}

engine::Routine CameraManager::MoveMainCameraAlongCameraTrack(
    CameraTrack* track, int speed, std::optional<engine::Vector2> startPosition) {
    if (track == nullptr || track->Waypoints().size() < 2) {
        engine::Log::Error("CameraManager : a camera track needs two waypoints.");
        co_return;
    }
    CameraWaypoint* start = track->Waypoints()[0];
    CameraWaypoint* end = track->Waypoints()[1];
    engine::Transform& startTransform = start->GetTransform();
    if (startPosition) {
        startTransform.SetPosition({startPosition->x, startPosition->y, 0.0f});
    }
    const engine::Vector3 from = startTransform.Position();
    // The jump comes before Follow because it clears the follow target.
    MoveMainCameraTo(from.x, from.y);
    Follow(&start->GetGameObject());
    const engine::Vector3 endLocal = end->GetTransform().LocalPosition();
    while (engine::Vector3::Distance(startTransform.LocalPosition(), endLocal) > kArrivalDistance) {
        const float maxStep = static_cast<float>(speed) * GetTime().DeltaTime();
        startTransform.SetLocalPosition(
            engine::Vector3::MoveTowards(startTransform.LocalPosition(), endLocal, maxStep));
        co_await engine::NextFrame{};
    }
    const engine::Vector3 to = end->GetTransform().Position();
    // This also releases the waypoint before it is put back. In the other order the camera would
    // still be following it as it returns to the start.
    MoveMainCameraTo(to.x, to.y);
    start->RestoreOriginalPosition();
}

}  // namespace Assets::Scripts::Camera_
