/*
 * Tests loading scenes through the scene manager, from the catalogue entry to the scene running in
 * the loop. The fixture registers four kinds of entry: built at once, built in steps, listed
 * without a builder, and failing. It then loads scene 0, so "First" is current when a test begins.
 * Tests start asynchronous loads, run frames to move them along, and check progress, failure and
 * which scene is active.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "engine/core/Context.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/headless/HeadlessDriver.h"
#include "engine/scenes/SceneManager.h"

namespace engine {
namespace {

class SceneLoadingTest : public ::testing::Test {
protected:
    SceneLoadingTest() {
        context.scenes.Attach(loop);
        Catalog().AddFunction(0, "First",
                              [](Scene& scene) { scene.CreateGameObject("First Object"); });
        // Four steps, one per frame; each leaves a mark.
        Catalog().Add(1, "Stepwise", [this] {
            std::vector<SceneBuilder::Step> steps;
            for (int i = 0; i < 4; ++i) {
                // The index is captured by value because the steps run after this loop has ended.
                steps.push_back([this, i](Scene& scene) {
                    ++stepsRun;
                    scene.CreateGameObject("Step " + std::to_string(i));
                });
            }
            return SceneBuilder::FromSteps(std::move(steps));
        });
        // Has a name and an index but no builder, so it can be found but not loaded.
        Catalog().Add(2, "Listed Only");
        Catalog().AddFunction(3, "Throws",
                              [](Scene&) { throw std::runtime_error("map has no till"); });
        EXPECT_TRUE(context.scenes.LoadScene(0));
    }

    SceneCatalog& Catalog() { return context.scenes.Catalog(); }

    Context context;
    FrameLoop loop{context};
    HeadlessDriver driver{loop};
    int stepsRun = 0;
};

TEST_F(SceneLoadingTest, AHeldLoadBuildsOverFramesAndWaitsAtNinetyPercent) {
    auto load = context.scenes.LoadSceneAsync(1);
    // Set before the first frame, so the load cannot activate however fast it builds.
    load->SetAllowSceneActivation(false);
    std::vector<float> progress;
    for (int frame = 0; frame < 6; ++frame) {
        driver.RunFrames(1);
        progress.push_back(load->Progress());
    }
    // Building fills the range up to 0.9: four steps of 0.9 / 4 = 0.225. The last two frames add
    // nothing while activation is held.
    const std::vector<float> expected{0.225f, 0.45f, 0.675f, 0.9f, 0.9f, 0.9f};
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(progress[i], expected[i], 1e-6f) << "frame " << i;
    }
    EXPECT_EQ(stepsRun, 4);
    EXPECT_FALSE(load->IsDone());
    EXPECT_EQ(loop.CurrentScene()->Name(), "First");

    int completed = 0;
    Subscription done = load->Completed().Subscribe([&completed](AsyncOperation&) { ++completed; });
    load->SetAllowSceneActivation(true);
    // One frame is enough to activate, since building finished earlier.
    driver.RunFrames(1);
    EXPECT_TRUE(load->IsDone());
    EXPECT_FLOAT_EQ(load->Progress(), 1.0f);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(loop.CurrentScene()->Name(), "Stepwise");
    EXPECT_NE(loop.CurrentScene()->FindByName("Step 3"), nullptr);
    EXPECT_TRUE(loop.CurrentScene()->IsActivated());
    EXPECT_EQ(context.scenes.ActiveSceneIndex(), 1);
}

TEST_F(SceneLoadingTest, ScenesWithoutABuilderAreReportedAndNothingChanges) {
    // Index 2 is listed without a builder and 42 is not listed; both loads fail at once, before a
    // frame runs.
    for (int index : {2, 42}) {
        LogCapture log;
        auto load = context.scenes.LoadSceneAsync(index);
        EXPECT_TRUE(load->IsDone());
        EXPECT_TRUE(load->Failed());
        EXPECT_TRUE(log.Contains("build index " + std::to_string(index))) << index;
        EXPECT_EQ(log.Count(LogLevel::Error), 1);
        // Further frames show that nothing is activated late.
        driver.RunFrames(2);
        EXPECT_EQ(context.scenes.ActiveSceneName(), "First");
    }
}

TEST_F(SceneLoadingTest, ABuildStepThatThrowsIsLoggedAndTheCurrentSceneStays) {
    LogCapture log;
    auto load = context.scenes.LoadSceneAsync(3);
    driver.RunFrames(3);
    // The exception does not leave RunFrames; it ends up as a failed load and a log entry with its
    // message.
    EXPECT_TRUE(load->Failed());
    EXPECT_TRUE(log.Contains("map has no till"));
    EXPECT_EQ(context.scenes.ActiveSceneName(), "First");
    EXPECT_FALSE(context.scenes.IsLoading());
}

TEST_F(SceneLoadingTest, ANewLoadGivesUpTheOneStillWaiting) {
    auto first = context.scenes.LoadSceneAsync(1);
    first->SetAllowSceneActivation(false);
    // Five frames finish the four build steps, leaving the first load waiting for activation.
    driver.RunFrames(5);
    auto second = context.scenes.LoadSceneAsync(0);
    // Starting another load fails the waiting one immediately.
    EXPECT_TRUE(first->Failed());
    driver.RunFrames(3);
    EXPECT_TRUE(second->IsDone());
    EXPECT_FALSE(second->Failed());
    // Allowing activation now must have no effect: the abandoned "Stepwise" scene must not replace
    // "First".
    first->SetAllowSceneActivation(true);
    driver.RunFrames(3);
    EXPECT_EQ(context.scenes.ActiveSceneName(), "First");
}

TEST_F(SceneLoadingTest, TheCatalogFindsScenesByNameAndIndex) {
    EXPECT_EQ(Catalog().IndexOf("Stepwise"), 1);
    EXPECT_EQ(Catalog().IndexOf("Nowhere"), -1);
    EXPECT_TRUE(Catalog().CanBuild(1));
    EXPECT_FALSE(Catalog().CanBuild(2));
    // The indices include entries that cannot be built.
    EXPECT_EQ(Catalog().Indices(), (std::vector<int>{0, 1, 2, 3}));
}

}  // namespace
}  // namespace engine
