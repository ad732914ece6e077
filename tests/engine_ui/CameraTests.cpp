/*
 * Tests the camera's projection arithmetic and the rig in which a brain moves the rendering camera
 * to match a virtual camera. The model tests need a scene but no frame loop. The rig tests set up
 * damping, follow target and positions first, then call Start and run frames of 0.02 s, after
 * which they read the rendering camera's transform. Priority, time scale and the loss of the
 * target are checked through that same transform.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Context.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Scene.h"
#include "engine/headless/HeadlessDriver.h"

namespace engine {
namespace {

class CameraRigTest : public ::testing::Test {
protected:
    // The scene is built but kept in pending, so a test can still configure the rig before the
    // loop receives it.
    CameraRigTest() {
        context.app.SetScreenSize(1280, 720);
        auto owned = std::make_unique<Scene>(context, "Rig");
        scene = owned.get();
        GameObject& main = scene->CreateGameObject("Main Camera");
        camera = &main.AddComponent<Camera>();
        brain = &main.AddComponent<CameraBrain>();
        GameObject& rig = scene->CreateGameObject("Virtual Camera");
        virtualCamera = &rig.AddComponent<VirtualCamera>();
        target = &scene->CreateGameObject("Target");
        pending = std::move(owned);
    }

    // Meant for one call per test, since it moves pending away.
    void Start() { loop.SetScene(std::move(pending)); }

    Context context;
    FrameLoop loop{context};
    HeadlessDriver driver{loop, 0.02f};
    std::unique_ptr<Scene> pending;
    Scene* scene = nullptr;
    Camera* camera = nullptr;
    CameraBrain* brain = nullptr;
    VirtualCamera* virtualCamera = nullptr;
    GameObject* target = nullptr;
};

TEST(CameraModel, VisibleHeightFollowsDistanceAndFieldOfView) {
    Context context;
    Scene scene(context, "Model");
    Camera& camera = scene.CreateGameObject("Camera").AddComponent<Camera>();
    // The height is 2 * distance * tan(angle / 2): 20 * tan(12.5 degrees) is about 4.434. At 15
    // degrees it is 2.633, and doubling the distance doubles that to 5.266.
    EXPECT_NEAR(camera.VisibleHeight(), 4.4338f, 1e-3f);  // distance 10, 25 degrees
    camera.SetFieldOfView(15.0f);
    EXPECT_NEAR(camera.VisibleHeight(), 2.6330f, 1e-3f);
    camera.SetDistance(20.0f);
    EXPECT_NEAR(camera.VisibleHeight(), 5.2660f, 1e-3f);
}

TEST(CameraModel, ScreenAndWorldPointsRoundTripInsideASplitViewport) {
    Context context;
    Scene scene(context, "Model");
    GameObject& object = scene.CreateGameObject("Camera");
    object.GetTransform().SetPosition({3.0f, -2.0f, -10.0f});
    Camera& camera = object.AddComponent<Camera>();
    camera.SetViewportRect({0.5f, 0.0f, 0.5f, 1.0f});  // right half
    const Vector2 screen{1000.0f, 500.0f};

    // The viewport is given in fractions of the screen: 0.5 * 1000 puts the left edge at 500 and
    // makes it 500 wide. With a height of 500 the aspect is 1, not the 2 of the full screen.
    EXPECT_EQ(camera.PixelRect(screen), (Rect{500.0f, 0.0f, 500.0f, 500.0f}));
    EXPECT_FLOAT_EQ(camera.Aspect(screen), 1.0f);
    // The camera's position lands in the middle of its own viewport.
    const Vector2 centre = camera.WorldToScreenPoint({3.0f, -2.0f, 0.0f}, screen);
    // The middle is offset by the viewport's left edge: 500 + 500 / 2 = 750.
    EXPECT_FLOAT_EQ(centre.x, 750.0f);
    EXPECT_FLOAT_EQ(centre.y, 250.0f);
    // The top edge of the viewport is half the visible height above the centre.
    const Vector3 top = camera.ScreenToWorldPoint({750.0f, 500.0f}, screen);
    // Screen y grows upwards, so 500 is the top edge and the world point lies above the camera's y
    // of -2.
    EXPECT_NEAR(top.y, -2.0f + camera.VisibleHeight() / 2.0f, 1e-4f);
    const Vector3 world{4.25f, -1.5f, 0.0f};
    const Vector3 back =
        camera.ScreenToWorldPoint(camera.WorldToScreenPoint(world, screen), screen);
    // A screen point carries no depth, so the comparison is limited to x and y.
    EXPECT_NEAR(back.x, world.x, 1e-4f);
    EXPECT_NEAR(back.y, world.y, 1e-4f);
}

TEST(CameraModel, SceneCamerasComeInDepthOrderAndSkipDisabledOnes) {
    Context context;
    Scene scene(context, "Model");
    Camera& front = scene.CreateGameObject("Front").AddComponent<Camera>();
    front.SetDepth(5.0f);
    Camera& back = scene.CreateGameObject("Back").AddComponent<Camera>();
    back.SetDepth(-1.0f);
    Camera& off = scene.CreateGameObject("Off").AddComponent<Camera>();
    off.SetEnabled(false);
    // No loop runs here, so the scene is activated by hand before its cameras are listed.
    scene.Activate();
    // Lower depth comes first: -1 precedes 5, although the front camera was created earlier.
    EXPECT_EQ(Camera::SceneCameras(scene), (std::vector<Camera*>{&back, &front}));
}

TEST_F(CameraRigTest, WithoutDampingTheCameraSitsOnTheTargetAtTheCameraDistance) {
    virtualCamera->SetDamping({0.0f, 0.0f, 0.0f});
    virtualCamera->SetCameraDistance(12.0f);
    virtualCamera->SetFieldOfView(15.0f);
    virtualCamera->SetFollow(target);
    target->GetTransform().SetPosition({2.0f, 1.5f, 0.0f});
    Start();
    driver.RunFrames(1);
    // The camera stands back along negative z: target z 0 less the distance 12 gives -12. The lens
    // settings are carried over to the rendering camera as well.
    EXPECT_EQ(camera->GetTransform().Position(), (Vector3{2.0f, 1.5f, -12.0f}));
    EXPECT_FLOAT_EQ(camera->FieldOfView(), 15.0f);
    EXPECT_FLOAT_EQ(camera->Distance(), 12.0f);
}

TEST_F(CameraRigTest, DampingApproachesTheTargetGraduallyAndPerAxis) {
    virtualCamera->SetDamping({1.0f, 0.0f, 0.0f});
    virtualCamera->SetFollow(target);
    target->GetTransform().SetPosition({4.0f, 4.0f, 0.0f});
    Start();
    driver.RunFrames(1);
    const Vector3 first = camera->GetTransform().Position();
    // One step of 0.02 s against a damping time of 1 s moves x off 0 but covers less than a
    // quarter of the way to 4.
    EXPECT_GT(first.x, 0.0f);
    EXPECT_LT(first.x, 1.0f);
    EXPECT_FLOAT_EQ(first.y, 4.0f);  // y has no damping
    driver.RunSeconds(1.0f);
    // About 99% of the way after the damping time.
    EXPECT_NEAR(camera->GetTransform().Position().x, 4.0f, 0.05f);
}

TEST_F(CameraRigTest, FramingStandsStillAtTimeScaleZeroUnlessTheBrainIgnoresIt) {
    virtualCamera->SetDamping({0.5f, 0.5f, 0.5f});
    virtualCamera->SetFollow(target);
    Start();
    // This frame settles the camera on the target at x 0, so later movement can come only from the
    // new target position.
    driver.RunFrames(1);
    target->GetTransform().SetPosition({3.0f, 0.0f, 0.0f});
    context.time.SetTimeScale(0.0f);
    driver.RunFrames(10);
    EXPECT_FLOAT_EQ(camera->GetTransform().Position().x, 0.0f);
    // Ten frames are 0.2 s of unscaled time. If 1% of the gap is left after 0.5 s, about 16% is
    // left after 0.2 s, which puts x near 2.53, just over the limit.
    brain->SetIgnoreTimeScale(true);
    driver.RunFrames(10);
    EXPECT_GT(camera->GetTransform().Position().x, 2.5f);
}

TEST_F(CameraRigTest, TheLiveCameraIsTheEnabledOneOfHighestPriority) {
    GameObject& other = scene->CreateGameObject("Close Up");
    other.GetTransform().SetPosition({9.0f, 9.0f, -10.0f});
    VirtualCamera& closeUp = other.AddComponent<VirtualCamera>();
    // Set relative to the other camera, so the test does not depend on the default priority.
    closeUp.SetPriority(virtualCamera->Priority() + 1);
    Start();
    driver.RunFrames(1);
    EXPECT_EQ(brain->LiveCamera(), &closeUp);
    // Without a follow target the live camera supplies its own position, and the switch is
    // complete within one frame.
    EXPECT_EQ(camera->GetTransform().Position().x, 9.0f);

    closeUp.SetEnabled(false);
    driver.RunFrames(1);
    EXPECT_EQ(brain->LiveCamera(), virtualCamera);
    EXPECT_EQ(camera->GetTransform().Position().x, 0.0f);
}

TEST_F(CameraRigTest, ADisabledRigLeavesTheRenderingCameraWhereItIs) {
    Start();
    // Disabled before the first frame, so the brain has had no live camera to copy from and must
    // not touch the position set next.
    virtualCamera->SetEnabled(false);
    camera->GetTransform().SetPosition({5.0f, 5.0f, -10.0f});
    driver.RunFrames(3);
    EXPECT_EQ(camera->GetTransform().Position(), (Vector3{5.0f, 5.0f, -10.0f}));
}

TEST_F(CameraRigTest, AFollowTargetThatDiesLeavesTheCameraInPlace) {
    virtualCamera->SetDamping({0.0f, 0.0f, 0.0f});
    virtualCamera->SetFollow(target);
    target->GetTransform().SetPosition({1.0f, 2.0f, 0.0f});
    Start();
    driver.RunFrames(1);
    scene->Destroy(*target);
    driver.RunFrames(2);
    // The follow reference reads as empty once the target is destroyed, and the camera keeps the
    // last framed position. Its z of -10 comes from the default camera distance.
    EXPECT_FALSE(virtualCamera->Follow());
    EXPECT_EQ(camera->GetTransform().Position(), (Vector3{1.0f, 2.0f, -10.0f}));
}

}  // namespace
}  // namespace engine
