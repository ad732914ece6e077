/*
 * Drives SceneLoader and its LoadingScreen frame by frame with a headless driver, from a request
 * through the slide-in and progress texts to the new scene. The fixture registers three small
 * scenes in the catalog and starts in InitialScene, which carries the loader. Each test then
 * requests, repeats or stops a load and watches the current scene's name or address. The loader
 * and progress pointers belong to that first scene, so they may be used only while it is alive.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/Audio/AudioManager.h"
#include "app/SceneLoading/LoadingScreen.h"
#include "app/SceneLoading/SceneLoader.h"
#include "engine/core/Context.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/headless/HeadlessDriver.h"
#include "engine/ui/Text.h"

namespace Assets::Scripts::SceneLoading {
namespace {

struct ProgressCase {
    float value;
    const char* text;
};

class ProgressTexts : public ::testing::TestWithParam<ProgressCase> {};

TEST_P(ProgressTexts, AreWholePercentagesWithHalvesToEven) {
    EXPECT_EQ(LoadingScreen::ProgressText(GetParam().value), GetParam().text);
}

// 0.125 and 0.375 are exact in binary, so they are true ties: 12.5 goes down to the even 12 and
// 37.5 goes up to the even 38. Rounding halves up would give 13% for the first.
INSTANTIATE_TEST_SUITE_P(Cases, ProgressTexts,
                         ::testing::Values(ProgressCase{0.0f, "0%"}, ProgressCase{0.5f, "50%"},
                                           ProgressCase{0.95f, "95%"}, ProgressCase{1.0f, "100%"},
                                           ProgressCase{0.125f, "12%"},
                                           ProgressCase{0.375f, "38%"}));

// A run with a scene list: the current scene carries the loader, its screen
// and an audio manager; MainMenu builds in four steps.
class SceneLoaderTest : public ::testing::Test {
protected:
    SceneLoaderTest() {
        context.localization.SetContentFolder(PLENKOR_DEFAULT_CONTENT_DIR);
        context.scenes.Attach(loop);
        auto& catalog = context.scenes.Catalog();
        catalog.AddFunction(static_cast<int>(SceneId::InitialScene), "InitialScene",
                            [this](engine::Scene& scene) { BuildLoaderScene(scene); });
        catalog.Add(static_cast<int>(SceneId::MainMenu), "MainMenu", [] {
            // Each step creates one object, which is where the count of 4 expected after the
            // handover comes from.
            std::vector<engine::SceneBuilder::Step> steps(
                4, [](engine::Scene& scene) { scene.CreateGameObject("Menu Part"); });
            return engine::SceneBuilder::FromSteps(std::move(steps));
        });
        catalog.AddFunction(static_cast<int>(SceneId::TheEnd), "TheEnd",
                            [](engine::Scene& scene) { scene.CreateGameObject("End"); });
        // The catalog must be filled before this load. The pointers below are taken from the scene
        // it makes current.
        EXPECT_TRUE(context.scenes.LoadScene(static_cast<int>(SceneId::InitialScene)));
        loader = loop.CurrentScene()->FindComponents<SceneLoader>().front();
        progressText = loop.CurrentScene()->FindComponents<engine::Text>().front();
    }

    void BuildLoaderScene(engine::Scene& scene) {
        engine::GameObject& object = scene.CreateGameObject("Scene Loader");
        auto& screen = object.AddComponent<LoadingScreen>();
        object.AddComponent<SceneLoader>();
        screen.progressText =
            &scene.CreateGameObject("Progress", &object).AddComponent<engine::Text>();
        screen.audioManager = &scene.CreateGameObject("Audio").AddComponent<Audio::AudioManager>();
    }

    std::string Shown() const { return progressText->GetText(); }
    std::string Current() const { return loop.CurrentScene()->Name(); }

    engine::Context context;
    engine::FrameLoop loop{context};
    // Each frame advances 0.05 seconds, so RunSeconds(1.0f) is about 20 frames.
    engine::HeadlessDriver driver{loop, 0.05f};
    SceneLoader* loader = nullptr;
    engine::Text* progressText = nullptr;
};

TEST_F(SceneLoaderTest, SlidesInForRealTimeThenCountsUpAndHandsOver) {
    // With game time stopped, the slide-in can finish only if it runs on real time, while the
    // volume fade must not move.
    context.time.SetTimeScale(0.0f);  // a won level
    context.audio.SetMasterVolume(0.8f);
    loader->LoadSceneAsync(SceneId::MainMenu);
    EXPECT_EQ(Shown(), "0%");
    // About 29 frames, chosen to end just short of the handover work.
    driver.RunSeconds(1.45f);
    EXPECT_EQ(Current(), "InitialScene");
    EXPECT_FLOAT_EQ(context.audio.MasterVolume(), 0.8f);  // the fade runs on game time
    EXPECT_FALSE(context.localization.IsInitialized());   // not asked before the slide ends

    // What each drawn frame of the old scene showed.
    std::vector<std::string> shown;
    const engine::Scene* old = loop.CurrentScene();
    // The address check matters because Shown reads a text owned by the old scene, which must not
    // be touched once another scene is being drawn.
    loop.SetRenderStep([&](engine::Scene& scene) {
        if (&scene == old) {
            shown.push_back(Shown());
        }
    });
    ASSERT_TRUE(driver.RunUntil([&] { return Current() != "InitialScene"; }, 40));
    EXPECT_EQ(Current(), "MainMenu");
    EXPECT_EQ(loop.CurrentScene()->ObjectCount(), 4u);
    EXPECT_EQ(context.scenes.ActiveSceneIndex(), static_cast<int>(SceneId::MainMenu));
    EXPECT_TRUE(context.localization.IsInitialized());
    ASSERT_FALSE(shown.empty());
    // Through 50% (texts ready) to 95% (built, held), never backwards.
    EXPECT_NE(std::find(shown.begin(), shown.end(), "50%"), shown.end());
    // 95% is the last text drawn, so the old scene is replaced before a frame could show 100%.
    EXPECT_EQ(shown.back(), "95%");
    for (size_t i = 1; i < shown.size(); ++i) {
        // stoi stops at the percent sign, so "50%" compares as 50.
        EXPECT_LE(std::stoi(shown[i - 1]), std::stoi(shown[i])) << i;
    }
}

TEST_F(SceneLoaderTest, ASecondRequestRestartsFromTheSlideInForTheNewScene) {
    loader->LoadSceneAsync(SceneId::MainMenu);
    driver.RunSeconds(1.0f);
    loader->LoadSceneAsync(SceneId::TheEnd);
    // Two seconds have passed since the first request but only one since the second. Had the first
    // slide-in carried on, the scene could already have changed.
    driver.RunSeconds(1.0f);  // the new slide-in is not over yet
    EXPECT_EQ(Current(), "InitialScene");
    EXPECT_TRUE(driver.RunUntil([&] { return Current() != "InitialScene"; }, 40));
    EXPECT_EQ(Current(), "TheEnd");
}

TEST_F(SceneLoaderTest, ReloadingBuildsTheActiveSceneAgain) {
    engine::Scene* before = loop.CurrentScene();
    loader->ReloadCurrentScene();
    // Both scenes are named InitialScene, so only the address tells the rebuilt one from the old.
    EXPECT_TRUE(driver.RunUntil([&] { return loop.CurrentScene() != before; }, 80));
    EXPECT_EQ(Current(), "InitialScene");
}

TEST_F(SceneLoaderTest, AMissingSceneIsLoggedAndThePlayerStaysWhereTheyAre) {
    engine::LogCapture log;
    // This id is not in the fixture's catalog. The load must end by itself: IsLoading goes back to
    // false and the log names the scene by its build index.
    loader->LoadSceneAsync(SceneId::TimerLevel40);
    driver.RunSeconds(3.0f);
    EXPECT_EQ(Current(), "InitialScene");
    EXPECT_FALSE(loader->IsLoading());
    EXPECT_TRUE(log.Contains("build index 44"));
}

TEST_F(SceneLoaderTest, StoppingTheLoadLeavesTheSceneAlone) {
    loader->LoadSceneAsync(SceneId::MainMenu);
    driver.RunSeconds(1.0f);
    loader->DestroyLoadSceneAsyncCoroutine();
    // Three more seconds outlast the rest of the slide-in, so a load that was still running would
    // have had time to show itself.
    driver.RunSeconds(3.0f);
    EXPECT_EQ(Current(), "InitialScene");
    EXPECT_FALSE(context.scenes.IsLoading());
}

}  // namespace
}  // namespace Assets::Scripts::SceneLoading
