/*
 * Runs the desktop app one step at a time and checks how window, input, screenshot, sound and
 * frame rate behaviour reach the engine's context. A test puts events into SDL's queue, steps the
 * app once so that it takes them in, and then reads the context's input and app models or the
 * step's result. Most tests share a fixture with a 640 by 360 window, no sound and a data folder
 * of their own. Tests that need other options build their own app, and those using the fixture
 * drop its app first, since SDL's event queue belongs to the whole process.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/backends/sdl/DesktopApp.h"
#include "engine/backends/sdl/EventInjector.h"
#include "engine/backends/sdl/Image.h"
#include "engine/backends/sdl/SceneRenderer.h"
#include "engine/camera/Camera.h"
#include "engine/core/Context.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/FrameStats.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/sdl/RenderFixture.h"

namespace sdltest {
namespace {

using engine::KeyCode;
using engine::sdl::EventInjector;

// The desktop app on SDL's dummy video driver (the test environment names
// it, which the app accepts in place of a display).
class DesktopAppTest : public ::testing::Test {
protected:
    DesktopAppTest() : loop_(context_) {
        // The folder carries the test's name, so tests run side by side in separate processes do
        // not write into each other's.
        folder_ = std::filesystem::temp_directory_path() /
                  (std::string("plenkor-desktop-") +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an interrupted run may have left behind; the screenshot test counts the
        // files in here and expects exactly one.
        std::filesystem::remove_all(folder_);
        engine::sdl::DesktopApp::Options options;
        options.window.width = 640;
        options.window.height = 360;
        options.contentFolder = PLENKOR_TEST_DATA_DIR;
        options.dataFolder = folder_;
        options.sound = false;
        app_ = std::make_unique<engine::sdl::DesktopApp>(context_, options);
    }
    ~DesktopAppTest() override {
        // The app goes first, while the context and loop it works on still exist and before its
        // data folder is deleted.
        app_.reset();
        std::filesystem::remove_all(folder_);
    }

    // Passes on the step's answer: true to go on, false once the run should end. Injected events
    // show in the models only after this call.
    bool Frame() { return app_->Step(loop_, 1.0f / 60.0f); }
    // The scene holds nothing, but its being there matters: with a scene loaded, Escape goes to
    // the game instead of closing the window.
    void LoadEmptyScene() { loop_.SetScene(std::make_unique<engine::Scene>(context_, "Level")); }
    const engine::Input& Input() const { return context_.input; }

    // The order of these members counts. The loop is built on the context and the app on both
    // uses, so they are declared first and destroyed last.
    engine::Context context_;
    engine::FrameLoop loop_;
    std::filesystem::path folder_;
    std::unique_ptr<engine::sdl::DesktopApp> app_;
};

TEST_F(DesktopAppTest, TheScreenModelFollowsTheWindow) {
    EXPECT_EQ(context_.app.ScreenWidth(), 640);
    EXPECT_EQ(context_.app.ScreenHeight(), 360);
    EXPECT_EQ(Input().ScreenWidth(), 640);
    // The size is asked of the app model, not of the window. The step after it must resize the
    // window and bring the new size back to both the app and the input model.
    context_.app.SetResolution(800, 600, false, 60);
    Frame();
    EXPECT_EQ(app_->Window().DrawableSize(), (engine::sdl::PixelSize{800, 600}));
    EXPECT_EQ(context_.app.ScreenWidth(), 800);
    EXPECT_EQ(Input().ScreenHeight(), 600);
}

TEST_F(DesktopAppTest, MouseDragsBecomeTouchesAndTheirSyntheticMouseEventsAreIgnored) {
    // SDL reports a mouse drag as a finger of the mouse, plus a made-up mouse event.
    EventInjector::Finger(EventInjector::Phase::Down, 0.25f, 0.25f, 0, true);
    // The same point as the finger's: 0.25 * 640 = 160 and 0.25 * 360 = 90. The last argument
    // marks the event as made up for a touch, so the button must stay up below.
    EventInjector::MouseButton(true, 160, 90, true);
    Frame();
    ASSERT_EQ(Input().TouchCount(), 1);
    EXPECT_EQ(Input().GetTouch(0).phase, engine::TouchPhase::Began);
    EXPECT_EQ(Input().GetTouch(0).source, engine::TouchSource::Mouse);
    // Pixels from the lower left: a quarter across, three quarters up.
    EXPECT_FLOAT_EQ(Input().GetTouch(0).position.x, 160.0f);
    // SDL counts y from the top and the engine from the bottom: 360 - 0.25 * 360 = 270.
    EXPECT_FLOAT_EQ(Input().GetTouch(0).position.y, 270.0f);
    EXPECT_FALSE(Input().GetMouseButton(0));

    EventInjector::Finger(EventInjector::Phase::Move, 0.5f, 0.25f, 0, true);
    Frame();
    ASSERT_EQ(Input().TouchCount(), 1);
    EXPECT_EQ(Input().GetTouch(0).phase, engine::TouchPhase::Moved);
    // The finger went from 0.25 to 0.5 of the width, and 0.25 * 640 = 160 pixels.
    EXPECT_FLOAT_EQ(Input().GetTouch(0).deltaPosition.x, 160.0f);
    EventInjector::Finger(EventInjector::Phase::Up, 0.5f, 0.25f, 0, true);
    EventInjector::MouseButton(false, 320, 90, true);
    Frame();
    ASSERT_EQ(Input().TouchCount(), 1);
    EXPECT_EQ(Input().GetTouch(0).phase, engine::TouchPhase::Ended);
    // An ended touch is still listed in the step that reports it and is gone one step later.
    Frame();
    EXPECT_EQ(Input().TouchCount(), 0);

    // A real mouse button (not made up for a touch) is a mouse button.
    EventInjector::MouseButton(true, 10, 20);
    Frame();
    EXPECT_TRUE(Input().GetMouseButtonDown(0));
    // Flipped like the touches: 360 - 20 = 340.
    EXPECT_FLOAT_EQ(Input().MousePosition().y, 340.0f);
}

// The engine numbers fingers itself, from 0 up, whatever ids SDL gives: here 7 becomes 0 and 9
// becomes 1.
TEST_F(DesktopAppTest, SecondFingerGetsTheNextIdAndTheFirstIdIsReused) {
    EventInjector::Finger(EventInjector::Phase::Down, 0.1f, 0.1f, 7);
    EventInjector::Finger(EventInjector::Phase::Down, 0.9f, 0.9f, 9);
    Frame();
    ASSERT_EQ(Input().TouchCount(), 2);
    EXPECT_EQ(Input().GetTouch(0).fingerId, 0);
    EXPECT_EQ(Input().GetTouch(1).fingerId, 1);
    EXPECT_EQ(Input().GetTouch(0).source, engine::TouchSource::Finger);
    EventInjector::Finger(EventInjector::Phase::Up, 0.1f, 0.1f, 7);
    // Two steps are needed: the first reports the touch as ended, the second drops it from the
    // list and frees its id.
    Frame();
    Frame();
    EventInjector::Finger(EventInjector::Phase::Down, 0.5f, 0.5f, 11);
    Frame();
    ASSERT_EQ(Input().TouchCount(), 2);
    // The new finger, 11 to SDL, takes the freed id 0 yet stands second in the list, behind the
    // finger still held. A touch's place in the list is therefore not its id.
    EXPECT_EQ(Input().GetTouch(1).fingerId, 0);
}

TEST_F(DesktopAppTest, KeysFeedTheKeyState) {
    EventInjector::Key(KeyCode::Q, true);
    EventInjector::Key(KeyCode::UpArrow, true);
    Frame();
    EXPECT_TRUE(Input().GetKeyDown(KeyCode::Q));
    EXPECT_TRUE(Input().GetKey(KeyCode::UpArrow));
    EventInjector::Key(KeyCode::Q, false);
    Frame();
    EXPECT_TRUE(Input().GetKeyUp(KeyCode::Q));
    // No event came for this key in the second step; a key counts as held until its release
    // arrives.
    EXPECT_TRUE(Input().GetKey(KeyCode::UpArrow));
}

TEST_F(DesktopAppTest, LosingTheWindowIsReportedOnceAndGettingItBackToo) {
    std::vector<bool> changes;
    engine::Subscription subscription =
        context_.app.FocusChanged.Subscribe([&](bool focused) { changes.push_back(focused); });
    EventInjector::Finger(EventInjector::Phase::Down, 0.5f, 0.5f);
    Frame();
    EventInjector::Window(EventInjector::WindowChange::FocusLost);
    // Both events arrive in the same step and each means the window is away, but listeners must
    // hear of it once.
    EventInjector::Window(EventInjector::WindowChange::Minimized);
    Frame();
    EXPECT_FALSE(context_.app.HasFocus());
    // A finger held while the window went away is cancelled, not left hanging.
    ASSERT_EQ(Input().TouchCount(), 1);
    EXPECT_EQ(Input().GetTouch(0).phase, engine::TouchPhase::Canceled);
    EventInjector::Window(EventInjector::WindowChange::Restored);
    EventInjector::Window(EventInjector::WindowChange::FocusGained);
    Frame();
    EXPECT_TRUE(context_.app.HasFocus());
    // Four window events made two reports, one for going and one for coming back. The comparison
    // stands before the Hidden event below, which is checked through HasFocus alone.
    EXPECT_EQ(changes, (std::vector<bool>{false, true}));
    EventInjector::Window(EventInjector::WindowChange::Hidden);
    Frame();
    EXPECT_FALSE(context_.app.HasFocus());
}

TEST_F(DesktopAppTest, EscapeClosesTheEmptyWindowButBelongsToTheGameInAScene) {
    LoadEmptyScene();
    EventInjector::Key(KeyCode::Escape, true);
    EXPECT_TRUE(Frame());
    EXPECT_TRUE(Input().GetKeyDown(KeyCode::Escape));

    // A new context and a loop without a scene, for the other half of the rule: here Escape ends
    // the run.
    engine::Context context;
    engine::FrameLoop empty(context);
    // The fixture's app must be gone before the second one is made, or two apps would share SDL's
    // one event queue.
    app_.reset();
    engine::sdl::DesktopApp::Options options;
    options.sound = false;
    engine::sdl::DesktopApp app(context, options);
    // Shows that an app without a scene keeps running by itself, so the false below is Escape's
    // doing.
    EXPECT_TRUE(app.Step(empty, 0.016f));
    EventInjector::Key(KeyCode::Escape, true);
    EXPECT_FALSE(app.Step(empty, 0.016f));
}

TEST_F(DesktopAppTest, ClosingTheWindowOrQuittingEndsTheRun) {
    LoadEmptyScene();
    EXPECT_TRUE(Frame());
    // Unlike Escape, a quit event ends the run even with a scene loaded.
    EventInjector::Quit();
    EXPECT_FALSE(Frame());
}

TEST_F(DesktopAppTest, GameQuitEndsTheRun) {
    EXPECT_TRUE(Frame());
    // Asked for between steps; the next step is the one that answers false.
    context_.app.Quit();
    EXPECT_FALSE(Frame());
}

TEST_F(DesktopAppTest, FullScreenTogglesWithF11AndAltEnterAndTheModelKnows) {
    std::vector<std::pair<int, int>> sizes;
    engine::Subscription subscription = context_.app.ScreenSizeChanged.Subscribe(
        [&](int width, int height) { sizes.emplace_back(width, height); });
    EventInjector::Key(KeyCode::F11, true);
    Frame();
    EXPECT_TRUE(app_->Window().IsFullScreen());
    EXPECT_TRUE(context_.app.FullScreen());
    // The screen takes the display's shape, and cameras are told.
    const engine::sdl::PixelSize full = app_->Window().DrawableSize();
    EXPECT_EQ(context_.app.ScreenWidth(), full.width);
    // Calling back() on an empty vector is undefined, so the test must stop here if no size change
    // was reported.
    ASSERT_FALSE(sizes.empty());
    EXPECT_EQ(sizes.back(), std::make_pair(full.width, full.height));
    // The third argument holds Alt down with the key.
    EventInjector::Key(KeyCode::Return, true, true);
    Frame();
    EXPECT_FALSE(app_->Window().IsFullScreen());
    EXPECT_FALSE(context_.app.FullScreen());
    EXPECT_FALSE(Input().GetKey(KeyCode::Return));  // Alt+Enter is not an Enter
}

TEST_F(DesktopAppTest, F12SavesAScreenshotIntoTheDataFolder) {
    EventInjector::Key(KeyCode::F12, true);
    Frame();
    std::vector<std::filesystem::path> shots;
    // Iterating over a missing folder throws. With this check, a screenshot that was never written
    // fails as a count of 0 instead.
    if (std::filesystem::exists(folder_)) {
        for (const auto& entry : std::filesystem::directory_iterator(folder_)) {
            shots.push_back(entry.path());
        }
    }
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_EQ(shots[0].extension(), ".png");
    EXPECT_NE(shots[0].filename().string().find("640x360"), std::string::npos);
    EXPECT_GT(std::filesystem::file_size(shots[0]), 100u);
}

// A run starts with its scene's pictures made, before its first frame: that
// frame already shows the scene whole, where one held back for the pictures
// would leave the window plain.
TEST_F(DesktopAppTest, TheFirstFrameOfARunShowsItsSceneWhole) {
    // Dropped by hand first: assigning the new app directly would build it while the old one still
    // lived.
    app_.reset();
    engine::FrameStats stats;
    engine::sdl::DesktopApp::Options options;
    options.window.width = 640;
    options.window.height = 360;
    options.contentFolder = PLENKOR_TEST_DATA_DIR;
    options.dataFolder = folder_;
    options.sound = false;
    // Run returns after a single frame, so the window's pixels read at the end can come from no
    // later one.
    options.quitAfterFrames = 1;
    options.frameStats = &stats;
    app_ = std::make_unique<engine::sdl::DesktopApp>(context_, options);
    // The frames' budget could make nothing: only the run's start does.
    app_->Renderer().Textures().SetBudget({0.0, 0, 0.0, 0.0});
    auto scene = std::make_unique<engine::Scene>(context_, "Level");
    engine::GameObject& camera = scene->CreateGameObject("Camera");
    camera.GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
    camera.AddComponent<engine::Camera>().SetBackgroundColor(engine::Color::Black());
    scene->CreateGameObject("Figure").AddComponent<engine::SpriteRenderer>().SetSprite(
        SolidSprite("red.svg", {4.0f, 4.0f}));
    loop_.SetScene(std::move(scene));

    EXPECT_EQ(app_->Run(loop_), 0);
    EXPECT_EQ(stats.Count(), 1u);
    EXPECT_EQ(stats.FirstShownLines().size(), 2u) << "no frame showed the scene";
    const engine::sdl::PixelSize size = app_->Window().DrawableSize();
    // Figure and camera both stand at x and y 0, so the red square covers the middle of the
    // window. The background is black, so red there means the picture was drawn.
    EXPECT_TRUE(PixelIs(engine::sdl::Image::ReadFrom(app_->Window().Renderer()), size.width / 2,
                        size.height / 2, kRed));
}

// The mixer is opened while the window starts: with it the sounds go to the
// mixer; without it the window runs all the same, on the silent model, and
// the log says why.
TEST(DesktopAppSound, TheMixerIsUsedWhenItsLibraryOpensAndTheGameGoesOnSilentlyWithout) {
    struct Case {
        const char* library;  // empty: the system's mixer
        bool mixer;
    };
    const Case cases[] = {{"", true}, {"libplenkor-no-such-mixer.so.0", false}};
    for (const Case& c : cases) {
        // Made before the app, so that what is logged while the mixer opens is caught.
        engine::LogCapture log;
        engine::Context context;
        engine::FrameLoop loop(context);
        engine::sdl::DesktopApp::Options options;
        options.window.width = 320;
        options.window.height = 180;
        options.contentFolder = PLENKOR_TEST_DATA_DIR;
        options.dataFolder = std::filesystem::temp_directory_path() / "plenkor-desktop-sound";
        options.soundLibrary = c.library;
        {
            // The inner block ends the app before the log is read and its data folder removed, and
            // while the context and loop still exist.
            engine::sdl::DesktopApp app(context, options);
            EXPECT_EQ(app.Audio() != nullptr, c.mixer) << c.library;
            // The reverse of the line above: the context has a silent model exactly when the app
            // has no mixer.
            EXPECT_EQ(context.audio.SilentModel() == nullptr, c.mixer) << c.library;
            loop.SetScene(std::make_unique<engine::Scene>(context, "Level"));
            EXPECT_TRUE(app.Step(loop, 1.0f / 60.0f));
            // The loop outlives the app, so without this the scene would too.
            loop.SetScene(nullptr);
        }
        if (!c.mixer) {
            EXPECT_TRUE(log.Contains(c.library));
            EXPECT_TRUE(log.Contains("without sound"));
        }
        std::filesystem::remove_all(options.dataFolder);
    }
}

// The lower idle rate is for a scene only its cameras keep moving (the main
// menu's preview): a menu filled in or animated while nobody touches
// anything, or a camera alone, decide it.
TEST_F(DesktopAppTest, TheIdleRateWaitsWhileTheInterfaceChanges) {
    struct Case {
        const char* name;
        bool interfaceMoves;
        bool cameraMoves;
        // Follows the interface alone: in the table it is true just where interfaceMoves is false,
        // whatever the camera does.
        bool idle;
    };
    const Case cases[] = {
        {"nothing changes", false, false, true},
        {"only the camera pans", false, true, true},
        {"a menu moves", true, false, false},
        {"a menu moves under a panning camera", true, true, false},
    };
    for (const Case& test : cases) {
        auto scene = std::make_unique<engine::Scene>(context_, "Menu");
        engine::GameObject& camera = scene->CreateGameObject("Camera");
        camera.GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
        camera.AddComponent<engine::Camera>().SetBackgroundColor(engine::Color::Black());
        scene->CreateGameObject("Figure").AddComponent<engine::SpriteRenderer>().SetSprite(
            SolidSprite("red.svg", {1.0f, 1.0f}));
        engine::GameObject& canvas = scene->CreateGameObject("Canvas");
        canvas.AddComponent<engine::Canvas>();
        engine::GameObject& panel = scene->CreateGameObject("Panel", &canvas);
        auto& rect = panel.AddComponent<engine::RectTransform>();
        rect.SetSizeDelta({40.0f, 20.0f});
        panel.AddComponent<engine::Image>().SetColor(engine::Color::White());
        // Moving the pointer leaves the scene's objects where they are, so the camera and rect
        // references stay usable in the loop below. The scene of the case before is replaced here.
        loop_.SetScene(std::move(scene));
        context_.time.SetIdleFrameRate(20);
        const int full = context_.time.FrameRateFor(0.0);
        // With a full rate of 20 or less, the check at the end could not tell the two rates apart.
        ASSERT_GT(full, 20) << test.name;

        // Three seconds of steps, 180 in all, during which no input event is injected.
        const int frames = static_cast<int>(3.0 * 60.0);
        for (int i = 0; i < frames; ++i) {
            if (test.interfaceMoves) {
                // Runs from 0 to 49 and starts again, so the panel's place differs from the step
                // before each time while it stays near the middle.
                rect.SetAnchoredPosition({static_cast<float>(i % 50), 0.0f});
            }
            if (test.cameraMoves) {
                // A slow pan of 0.01 units a step, reaching 1.79 at the last one, so the camera is
                // still moving when the rate is read.
                camera.GetTransform().SetPosition({0.01f * static_cast<float>(i), 0.0f, -10.0f});
            }
            Frame();
        }
        EXPECT_EQ(app_->FrameRate(), test.idle ? 20 : full) << test.name;
    }
}

}  // namespace
}  // namespace sdltest
