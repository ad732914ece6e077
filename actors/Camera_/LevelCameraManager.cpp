/*
 * Adds level views to the base camera manager: it follows a supplied target and shows extra
 * cameras in columns beside the main one. Spawning makes inactive copies, MoveCameraTo places and
 * activates one and lays out the columns again, and the full-screen transition widens the main
 * view and then destroys the copies. Methods that take a camera index treat zero or less as the
 * main camera and count the extra cameras from one, so index 1 is the first list entry.
 */
#include "actors/Camera_/LevelCameraManager.h"

#include "actors/Camera_/SmoothDamp.h"
#include "engine/camera/Camera.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

namespace Assets::Scripts::Camera_ {

namespace {

// The engine's vector tolerance: a squared distance below this is "equal".
constexpr float kSamePositionSquared = 9.9999994e-11f;
constexpr float kArrivalDistance = 0.001f;

}  // namespace

void LevelCameraManager::FollowCharacter() {
    Follow(characterManager->FollowedObject());
    VirtualCamera()->SetFieldOfView(DefaultFieldOfView());
}

engine::Routine LevelCameraManager::SmoothMoveMainCameraTowardsCharacter() {
    const engine::Vector3 target = characterManager->FollowedObject()->GetTransform().Position();
    engine::Routine move = SmoothMoveMainCameraTowards(target.x, target.y);
    co_await move;
}

void LevelCameraManager::SpawnSecondaryCameras(int totalSecondaryCameras) {
    for (int i = 0; i < totalSecondaryCameras; ++i) {
        engine::GameObject& copy = GetScene().Instantiate(secondaryCameraPrefab_, &GetGameObject());
        engine::Camera* camera = copy.GetComponent<engine::Camera>();
        if (camera != nullptr) {
            camera->SetBackgroundColor(MainCamera()->BackgroundColor());
        }
        copy.SetActive(false);
        // The entry is added even when the copy has no camera, so that later copies keep the index
        // that matches their creation order. The methods that use the list skip empty entries.
        secondaryCameras_.emplace_back(camera);
    }
}

void LevelCameraManager::MoveCameraTo(float x, float y, int cameraIndex) {
    if (cameraIndex <= 0) {
        MoveMainCameraTo(x, y);
        return;
    }
    const auto entry = static_cast<size_t>(cameraIndex - 1);
    if (entry >= secondaryCameras_.size() || !secondaryCameras_[entry]) {
        return;
    }
    engine::Camera& camera = *secondaryCameras_[entry];
    camera.GetTransform().SetPosition({x, y, camera.GetTransform().Position().z});
    // The same scale as the main view, whatever distance the screen's shape gave it.
    camera.SetDistance(MainCamera()->Distance());
    camera.GetGameObject().SetActive(true);

    // The count runs after the activation above, so it includes the camera just placed. With two
    // extra cameras active there are three columns of width 1/3: the main view starts at 0, the
    // first entry at 1/3 and the second at 2/3. The height is taken from the main view and shared.
    int active = 0;
    for (const auto& secondary : secondaryCameras_) {
        if (secondary && secondary->GetGameObject().ActiveInHierarchy()) {
            ++active;
        }
    }
    const int columns = active + 1;
    const float width = 1.0f / static_cast<float>(columns);
    const float height = MainCamera()->ViewportRect().height;
    MainCamera()->SetViewportRect({0.0f, 0.0f, width, height});
    for (int column = 1; column < columns; ++column) {
        const auto index = static_cast<size_t>(column - 1);
        if (index < secondaryCameras_.size() && secondaryCameras_[index]) {
            secondaryCameras_[index]->SetViewportRect(
                {static_cast<float>(column) * width, 0.0f, width, height});
        }
    }
}

void LevelCameraManager::ImmediatelyZoom(float zoom, int cameraIndex) {
    if (cameraIndex <= 0) {
        ImmediatelyZoom(zoom);
        return;
    }
    const auto entry = static_cast<size_t>(cameraIndex - 1);
    if (entry < secondaryCameras_.size() && secondaryCameras_[entry]) {
        secondaryCameras_[entry]->SetFieldOfView(zoom);
    }
}

engine::Camera* LevelCameraManager::GetSecondaryCameraIndexAtPosition(float x, float y) const {
    for (const auto& camera : secondaryCameras_) {
        if (!camera) {
            continue;
        }
        const engine::Vector2 offset =
            camera->GetTransform().Position().XY() - engine::Vector2{x, y};
        // Comparing squares avoids a square root; the limit corresponds to a distance of about
        // 0.00001, so this finds a camera placed at these coordinates, not the nearest one.
        if (offset.x * offset.x + offset.y * offset.y < kSamePositionSquared) {
            return camera.Get();
        }
    }
    return nullptr;
}

void LevelCameraManager::SwapPositionsWithMainCamera(engine::Camera& cameraB) {
    // Both positions and viewports are read before anything is written, since each write
    // overwrites a value the other camera needs. Exchanging the two together keeps each picture in
    // its place on the screen while the main camera takes over the other column. Each camera keeps
    // its own depth.
    const engine::Vector2 mainPosition = GetMainCameraPosition();
    const engine::Rect mainViewport = MainCamera()->ViewportRect();
    engine::Transform& bTransform = cameraB.GetTransform();
    const engine::Vector3 bPosition = bTransform.Position();
    const engine::Rect bViewport = cameraB.ViewportRect();
    MoveMainCameraTo(bPosition.x, bPosition.y);
    bTransform.SetPosition({mainPosition.x, mainPosition.y, bPosition.z});
    MainCamera()->SetViewportRect(bViewport);
    cameraB.SetViewportRect(mainViewport);
}

engine::Routine LevelCameraManager::TransitionMainCameraViewportRectToFullScreen() {
    const engine::Vector2 fullScreen{0.0f, 1.0f};
    engine::Rect rect = MainCamera()->ViewportRect();
    // The vector is not a point: it packs the left edge and the width, so that one damped motion
    // brings both to 0 and 1 together. A main view in the middle of three columns starts from
    // (1/3, 1/3).
    engine::Vector2 current{rect.x, rect.width};
    if (current == fullScreen) {
        co_return;
    }
    engine::Vector2 velocity;
    while (engine::Vector2::Distance(current, fullScreen) > kArrivalDistance) {
        current =
            SmoothDamp(current, fullScreen, velocity, smoothTime, GetTime().UnscaledDeltaTime());
        rect.x = current.x;
        rect.width = current.y;
        MainCamera()->SetViewportRect(rect);
        co_await engine::NextFrame{};
    }
    // The loop stops just short of the goal, so this sets the exact full rectangle, including the
    // bottom edge and height that the loop leaves alone.
    SetMainCameraAsOnlyCameraInScene();
    co_await engine::NextFrame{};
}

void LevelCameraManager::SetMainCameraAsOnlyCameraInScene() {
    MainCamera()->SetViewportRect({0.0f, 0.0f, 1.0f, 1.0f});
    DestroyAllSecondaryCameras();
}

void LevelCameraManager::DestroyAllSecondaryCameras() {
    for (const auto& camera : secondaryCameras_) {
        if (camera) {
            GetScene().Destroy(camera->GetGameObject());
        }
    }
    // Emptying the list makes the next spawned camera index 1 again.
    secondaryCameras_.clear();
}

}  // namespace Assets::Scripts::Camera_
