/*
 * Checks that links declared as required are set before their owner wakes. The fixture builds a
 * component with two such links, and each test sets some of them and then activates the scene,
 * wakes an object late or loads a scene. An unset link makes activation throw and a load fail,
 * while an object woken later is only logged and left asleep.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Required.h"
#include "engine/scenes/SceneBuilder.h"
#include "engine/scenes/SceneCatalog.h"
#include "engine/scenes/SceneManager.h"
#include "tests/engine/TestScene.h"

namespace {

struct RunLongHolder {
    // Awake adds 1 when the target link is set, so 8 afterwards shows that both links could be
    // used inside Awake.
    int value = 7;
};

class Target : public engine::Component {};

// A component with one link into the scene and one to a run-long holder.
class Linked : public engine::Component {
public:
    // The link is given its owner and its own name, the parts a message needs to say which link is
    // unset and on which object.
    engine::Required<Target> target{*this, "target"};
    engine::Required<RunLongHolder> holder{*this, "holder"};
    // No test sets this one. A plain Ref may stay empty without being reported as missing.
    engine::Ref<Target> optionalTarget;
    int awakenings = 0;

protected:
    void Awake() override {
        ++awakenings;
        holder->value += target ? 1 : 0;
    }
};

// Members are initialised in the order they are declared, and the later ones use the earlier: the
// world must come first, and each object before the component added to it.
struct Fixture {
    enginetest::TestWorld world;
    RunLongHolder holder;
    engine::GameObject& targetObject = world.scene->CreateGameObject("Target");
    Target& target = targetObject.AddComponent<Target>();
    engine::GameObject& linkedObject = world.scene->CreateGameObject("Game State");
    Linked& linked = linkedObject.AddComponent<Linked>();
};

TEST(RequiredLinkTest, SetLinksWakeAndReadTheirTargets) {
    Fixture f;
    f.linked.target = f.target;
    f.linked.holder = f.holder;
    EXPECT_TRUE(f.world.scene->MissingRequiredLinks().empty());
    f.world.Frames(1);
    EXPECT_EQ(f.linked.awakenings, 1);
    EXPECT_EQ(f.holder.value, 8);
}

TEST(RequiredLinkTest, ActivationNamesEveryUnsetLinkBeforeAnythingWakes) {
    Fixture f;
    f.linked.holder = f.holder;
    try {
        // Activates directly instead of running a frame, so that the exception reaches the test.
        f.world.scene->Activate();
        FAIL() << "activation should have been refused";
    } catch (const engine::MissingLinkError& error) {
        EXPECT_NE(std::string(error.what())
                      .find("Linked on 'Game State': required link 'target' is not set"),
                  std::string::npos)
            << error.what();
    }
    EXPECT_FALSE(f.world.scene->IsActivated());
    EXPECT_EQ(f.linked.awakenings, 0);
}

// A target the game destroys is gone, but the link was set: an owner that
// wakes later is no wiring fault.
TEST(RequiredLinkTest, ALinkToADestroyedTargetReadsAsEmptyButCountsAsSet) {
    Fixture f;
    f.linked.target = f.target;
    f.linked.holder = f.holder;
    engine::GameObject& late = f.world.scene->CreateGameObject("Late");
    // Inactive during the first frame, so this owner has not woken yet when the target it links to
    // is destroyed.
    late.SetActive(false);
    Linked& later = late.AddComponent<Linked>();
    later.target = f.target;
    later.holder = f.holder;
    f.world.Frames(1);
    f.world.scene->Destroy(f.targetObject);
    // The link to the destroyed object now reads as empty, while the holder, which is no scene
    // object, is still reached.
    EXPECT_FALSE(f.linked.target);
    EXPECT_TRUE(f.linked.holder);
    late.SetActive(true);
    f.world.Frames(1);
    EXPECT_EQ(later.awakenings, 1);
}

TEST(RequiredLinkTest, ACopyWokenLaterWithAnUnsetLinkStaysAsleepAndIsLogged) {
    Fixture f;
    f.linked.target = f.target;
    f.linked.holder = f.holder;
    // The scene is activated while all its links are set, so the unset links below are met by an
    // object waking in a running scene and not by activation.
    f.world.Frames(1);
    engine::LogCapture log;
    engine::GameObject& late = f.world.scene->CreateGameObject("Late");
    late.SetActive(false);
    Linked& unwired = late.AddComponent<Linked>();
    late.SetActive(true);
    f.world.Frames(1);
    // The first Awake would have read through the unset holder link, so the component must be held
    // back before it runs.
    EXPECT_EQ(unwired.awakenings, 0);
    EXPECT_FALSE(unwired.IsActiveAndEnabled());
    EXPECT_TRUE(log.Contains("Linked on 'Late': required link 'target' is not set"));
}

// A scene load with unset links fails like any other build error, and the
// current scene stays.
TEST(RequiredLinkTest, ALoadWithUnsetLinksFailsAndNamesThem) {
    engine::Context context;
    engine::FrameLoop loop(context);
    engine::SceneManager manager(context);
    manager.Catalog().Add(0, "Broken", [] {
        return engine::SceneBuilder::FromFunction([](engine::Scene& scene) {
            scene.CreateGameObject("Game State").AddComponent<Linked>();
        });
    });
    manager.Attach(loop);
    engine::LogCapture log;
    // The builder itself succeeds; the load fails over the links it left unset. The failure comes
    // back as false and a log entry, not as an exception.
    EXPECT_FALSE(manager.LoadScene(0));
    EXPECT_EQ(loop.CurrentScene(), nullptr);
    EXPECT_TRUE(log.Contains("required link 'holder' is not set"));
}

}  // namespace
