/*
 * Tests the level's camera manager in a small scene with a main camera, a virtual camera and a
 * track of two waypoints. Zooms, moves, track rides and the full-screen transition are routines:
 * the fixture's Ride starts one on the manager, runs frames until it ends and collects the main
 * camera's position per frame. The split-screen test mostly calls the manager directly and reads
 * viewport rectangles. Several tests set the time scale to zero first, to show that a camera
 * routine runs on while the game is frozen.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "actors/Camera_/CameraTrack.h"
#include "actors/Camera_/CameraWaypoint.h"
#include "actors/Camera_/LevelCameraManager.h"
#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Context.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/headless/HeadlessDriver.h"
#include "level/Character/CharacterManager.h"

using Assets::Scripts::Camera_::CameraManager;
using Assets::Scripts::Camera_::CameraTrack;
using Assets::Scripts::Camera_::CameraWaypoint;
using Assets::Scripts::Camera_::LevelCameraManager;
using Assets::Scripts::Character::CharacterManager;
using engine::Rect;
using engine::Vector2;

namespace {

class Cameras : public ::testing::Test {
protected:
    // The manager's fields and the rig's field of view and damping are set before the scene enters
    // the loop, because the manager takes over those values as its defaults; later tests expect 20
    // and (0.5, 0.25, 0) back.
    void SetUp() override {
        auto owned = std::make_unique<engine::Scene>(context, "Cameras");
        scene = owned.get();
        engine::GameObject& cameraObject = scene->CreateGameObject("Main Camera");
        mainCamera = &cameraObject.AddComponent<engine::Camera>();
        cameraObject.AddComponent<engine::CameraBrain>();
        engine::GameObject& virtualObject = scene->CreateGameObject("Virtual Camera");
        virtualCamera = &virtualObject.AddComponent<engine::VirtualCamera>();
        virtualCamera->SetFieldOfView(20.0f);
        virtualCamera->SetDamping({0.5f, 0.25f, 0.0f});
        engine::GameObject& managerObject = scene->CreateGameObject("Cameras");
        manager = &managerObject.AddComponent<LevelCameraManager>();
        manager->mainCamera = mainCamera;
        manager->virtualCamera = virtualCamera;
        // The shopper's manager is only followed, never woken, in these cases.
        engine::GameObject& shopper = scene->CreateGameObject("Characters");
        // Deactivated before the component is added, so that adding the CharacterManager does not
        // wake it.
        shopper.SetActive(false);
        manager->characterManager = shopper.AddComponent<CharacterManager>();
        manager->SetSecondaryCameraPrefab(
            engine::Prefab([](engine::Scene& s, engine::GameObject* parent) -> engine::GameObject& {
                engine::GameObject& camera = s.CreateGameObject("Secondary", parent);
                camera.AddComponent<engine::Camera>();
                return camera;
            }));
        engine::GameObject& trackObject = scene->CreateGameObject("Track");
        track = &trackObject.AddComponent<CameraTrack>();
        for (Vector2 point : {Vector2{1.0f, 1.0f}, Vector2{4.0f, 3.0f}}) {
            engine::GameObject& waypoint = scene->CreateGameObject("Waypoint", &trackObject);
            waypoint.GetTransform().SetLocalPosition(point);
            waypoint.AddComponent<CameraWaypoint>();
        }
        mainCamera->SetBackgroundColor({0.2f, 0.3f, 0.4f, 1.0f});
        loop.SetScene(std::move(owned));
        driver.RunFrames(1);
    }
    // Runs a routine on the manager to its end; returns the camera path, one point a frame.
    std::vector<Vector2> Ride(engine::Routine routine) {
        engine::RoutineHandle handle = manager->StartRoutine(std::move(routine));
        std::vector<Vector2> path;
        // The cap makes a routine that never ends fail the check below and not hang the test.
        for (int frame = 0; frame < 2000 && handle.IsRunning(); ++frame) {
            driver.RunFrames(1);
            path.push_back(manager->GetMainCameraPosition());
        }
        EXPECT_FALSE(handle.IsRunning());
        return path;
    }

    engine::Context context;
    engine::FrameLoop loop{context};
    engine::HeadlessDriver driver{loop};
    // Borrowed pointers into the scene that was handed to the loop; they are valid only as long as
    // that scene.
    engine::Scene* scene = nullptr;
    engine::Camera* mainCamera = nullptr;
    engine::VirtualCamera* virtualCamera = nullptr;
    LevelCameraManager* manager = nullptr;
    CameraTrack* track = nullptr;
};

}  // namespace

TEST(CameraDistance, FitsTheScreensShape) {
    // The distance goes in steps: 10 for the ratios from 1.6 up, then farther as the screen gets
    // squarer, to 16 at 1.0. The last two pairs pin the edge of one step, 1.595 still giving 10
    // and 1.594 giving 10.5.
    const struct {
        double aspect;
        float distance;
    } cases[] = {{1.775, 10.0f}, {2.165, 10.0f}, {1.6, 10.0f},   {1.5, 10.5f},
                 {1.45, 11.0f},  {1.333, 12.0f}, {1.25, 12.5f},  {1.2, 13.0f},
                 {1.1, 14.25f},  {1.0, 16.0f},   {1.595, 10.0f}, {1.594, 10.5f}};
    for (const auto& c : cases) {
        EXPECT_EQ(CameraManager::CameraDistanceForAspect(c.aspect), c.distance) << c.aspect;
    }
}

TEST_F(Cameras, CreationTakesTheRigSettingsAndFitsTheDistance) {
    EXPECT_FLOAT_EQ(manager->DefaultFieldOfView(), 20.0f);
    EXPECT_FLOAT_EQ(virtualCamera->CameraDistance(), 10.0f) << "1280 x 720";
    // 1024 / 768 is 1.333, the 12.0 row of the table above. No frame is run before the check, so
    // the refit has to happen within this call.
    context.app.SetScreenSize(1024, 768);
    EXPECT_FLOAT_EQ(virtualCamera->CameraDistance(), 12.0f)
        << "4:3 refits as soon as the window does";
}

TEST_F(Cameras, DampingSwitchesBetweenTheSceneValuesAndNone) {
    manager->SetDampingOn(false);
    EXPECT_EQ(virtualCamera->Damping(), (engine::Vector3{0.0f, 0.0f, 0.0f}));
    manager->SetDampingOn(true);
    EXPECT_EQ(virtualCamera->Damping(), (engine::Vector3{0.5f, 0.25f, 0.0f}));
}

TEST_F(Cameras, ZoomReachesItsTargetExactlyOnUnscaledTime) {
    context.time.SetTimeScale(0.0f);
    virtualCamera->SetFieldOfView(25.0f);
    const std::vector<Vector2> frames = Ride(manager->Zoom(15, 100));
    // Compared exactly, so the last step must land on the target and not merely stop close to it.
    EXPECT_EQ(virtualCamera->FieldOfView(), 15.0f);
    EXPECT_LE(frames.size(), 6u) << "0.1 s of real time at 60 frames a second";
    const std::vector<Vector2> again = Ride(manager->Zoom(15, 100));
    EXPECT_TRUE(again.size() <= 1u) << "already there: ends at once";
}

TEST_F(Cameras, ASmoothMoveGlidesWhileFrozenAndClearsTheFollowTarget) {
    // Gives the move a follow target to clear.
    virtualCamera->SetFollow(&track->GetGameObject());
    context.time.SetTimeScale(0.0f);
    const std::vector<Vector2> path = Ride(manager->SmoothMoveMainCameraTowards(3.0f, -2.0f));
    EXPECT_FALSE(virtualCamera->Follow());
    EXPECT_LT(Vector2::Distance(manager->GetMainCameraPosition(), {3.0f, -2.0f}), 0.001f);
    EXPECT_GT(path.size(), 30u) << "a glide, not a jump";
}

TEST_F(Cameras, RidingATrackTwiceGivesTheSamePathAndEndsOnTheLastWaypoint) {
    // Without damping the camera sits exactly on the point it follows, so paths and end points can
    // be compared for equality.
    manager->SetDampingOn(false);
    const std::vector<Vector2> first = Ride(manager->MoveMainCameraAlongCameraTrack(track, 2, {}));
    // The first ride left the camera at (4, 3), yet this path must match it frame by frame. The
    // ride may therefore not depend on where the camera stood, and the waypoint it moves must be
    // back at (1, 1).
    const std::vector<Vector2> second = Ride(manager->MoveMainCameraAlongCameraTrack(track, 2, {}));
    EXPECT_EQ(first, second);
    EXPECT_EQ(manager->GetMainCameraPosition(), (Vector2{4.0f, 3.0f}));
    EXPECT_EQ(track->Waypoints()[0]->GetTransform().LocalPosition(),
              (engine::Vector3{1.0f, 1.0f, 0.0f}))
        << "the moving waypoint is put back";
    EXPECT_FALSE(virtualCamera->Follow());

    const std::vector<Vector2> moved =
        Ride(manager->MoveMainCameraAlongCameraTrack(track, 2, Vector2{-2.0f, 0.0f}));
    EXPECT_EQ(manager->GetMainCameraPosition(), (Vector2{4.0f, 3.0f}));
    EXPECT_GT(moved.size(), first.size()) << "a longer way from the new start";
}

TEST_F(Cameras, SideBySideViewsSplitTheScreenIntoEqualColumns) {
    manager->SpawnSecondaryCameras(2);
    ASSERT_EQ(manager->SecondaryCameras().size(), 2u);
    EXPECT_FALSE(manager->SecondaryCameras()[0]->GetGameObject().ActiveSelf());
    EXPECT_EQ(manager->SecondaryCameras()[1]->BackgroundColor(), mainCamera->BackgroundColor());

    // Index 0 is the main camera and index n is SecondaryCameras()[n - 1]. Moving camera n divides
    // the screen into n + 1 columns: halves for 1, thirds for 2.
    manager->MoveCameraTo(1.0f, 1.0f, 0);
    EXPECT_EQ(mainCamera->ViewportRect(), (Rect{0, 0, 1, 1})) << "index 0 only moves";
    manager->MoveCameraTo(2.0f, 2.0f, 1);
    EXPECT_EQ(mainCamera->ViewportRect(), (Rect{0, 0, 0.5f, 1}));
    EXPECT_EQ(manager->SecondaryCameras()[0]->ViewportRect(), (Rect{0.5f, 0, 0.5f, 1}));
    manager->MoveCameraTo(3.0f, 3.0f, 2);
    const float third = 1.0f / 3.0f;
    EXPECT_EQ(mainCamera->ViewportRect(), (Rect{0, 0, third, 1}));
    EXPECT_EQ(manager->SecondaryCameras()[0]->ViewportRect(), (Rect{third, 0, third, 1}));
    EXPECT_EQ(manager->SecondaryCameras()[1]->ViewportRect(), (Rect{2 * third, 0, third, 1}));
    manager->MoveCameraTo(9.0f, 9.0f, 7);  // beyond the spawned cameras: nothing

    // Despite its name the call returns the camera itself, or null if none stands there; 3.1
    // against 3.0 is already a miss.
    engine::Camera* atTwo = manager->GetSecondaryCameraIndexAtPosition(3.0f, 3.0f);
    ASSERT_EQ(atTwo, manager->SecondaryCameras()[1].Get());
    EXPECT_EQ(manager->GetSecondaryCameraIndexAtPosition(3.1f, 3.0f), nullptr);

    // Exchanges both place and column: the main camera takes (3, 3) and the right-hand third, the
    // other camera (1, 1) and the left-hand one.
    manager->SwapPositionsWithMainCamera(*atTwo);
    EXPECT_EQ(manager->GetMainCameraPosition(), (Vector2{3.0f, 3.0f}));
    EXPECT_EQ(atTwo->GetTransform().Position().XY(), (Vector2{1.0f, 1.0f}));
    EXPECT_EQ(mainCamera->ViewportRect(), (Rect{2 * third, 0, third, 1}));
    EXPECT_EQ(atTwo->ViewportRect(), (Rect{0, 0, third, 1}));

    context.time.SetTimeScale(0.0f);
    Ride(manager->TransitionMainCameraViewportRectToFullScreen());
    EXPECT_EQ(mainCamera->ViewportRect(), (Rect{0, 0, 1, 1}));
    EXPECT_TRUE(manager->SecondaryCameras().empty());
    // The list is already empty, but the camera objects are counted only after one more frame, by
    // which time they must be destroyed.
    driver.RunFrames(1);
    EXPECT_EQ(engine::Camera::SceneCameras(*scene).size(), 1u) << "the extra cameras are gone";
}

TEST_F(Cameras, TheFullScreenTransitionOfAFullScreenCameraEndsAtOnce) {
    engine::RoutineHandle handle =
        manager->StartRoutine(manager->TransitionMainCameraViewportRectToFullScreen());
    // Read with no frame in between: StartRoutine runs the routine up to its first wait, and this
    // one must finish before reaching any.
    EXPECT_FALSE(handle.IsRunning());
}
