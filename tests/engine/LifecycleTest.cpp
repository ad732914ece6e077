/*
 * Pins down the order in which objects and components wake, start, update and end. Most tests
 * build a small scene in a TestWorld, hang Recorder components on it that write "name.Step" into a
 * journal, run some frames and compare the journal. The first frame activates the scene, so what
 * is built before it stays asleep until then. Others cover prefab copies, look-up in children,
 * transforms and sibling order.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "tests/engine/TestScene.h"

using engine::GameObject;
using enginetest::Recorder;
using enginetest::TestWorld;
using Journal = std::vector<std::string>;

namespace {

// An entry that was never written gives journal.size(), which the tests compare against to tell
// absent from present.
size_t IndexOf(const Journal& journal, const std::string& entry) {
    return static_cast<size_t>(std::find(journal.begin(), journal.end(), entry) - journal.begin());
}

}  // namespace

TEST(Lifecycle, EveryCreationStepRunsBeforeAnyStart) {
    Journal journal;  // outlives the world, whose end is journalled too
    TestWorld world;
    for (const char* name : {"a", "b", "c"}) {
        world.scene->CreateGameObject(name).AddComponent<Recorder>(journal, name);
    }
    EXPECT_TRUE(journal.empty()) << "nothing wakes while the scene is being built";
    world.Frames(1);
    // Awake and OnEnable come as a pair for each object, in creation order; only when the last
    // object is enabled does the first Start run.
    const Journal expected = {"a.Awake",    "a.OnEnable", "b.Awake", "b.OnEnable", "c.Awake",
                              "c.OnEnable", "a.Start",    "b.Start", "c.Start"};
    EXPECT_EQ(journal, expected);
}

TEST(Lifecycle, FrameOrderIsStartUpdateLateUpdate) {
    Journal journal;  // outlives the world, whose end is journalled too
    TestWorld world;
    auto& recorder = world.scene->CreateGameObject("a").AddComponent<Recorder>(journal, "a");
    // Update and LateUpdate are journalled only on request, so the other tests can compare
    // journals without an entry for each frame.
    recorder.recordFrames = true;
    world.Frames(2);
    const Journal expected = {"a.Awake",      "a.OnEnable", "a.Start",     "a.Update",
                              "a.LateUpdate", "a.Update",   "a.LateUpdate"};
    EXPECT_EQ(journal, expected);
}

TEST(Lifecycle, InactiveObjectWakesOnlyWhenFirstActivated) {
    Journal journal;  // outlives the world, whose end is journalled too
    TestWorld world;
    GameObject& parent = world.scene->CreateGameObject("parent");
    GameObject& child = world.scene->CreateGameObject("child", &parent);
    child.AddComponent<Recorder>(journal, "child");
    // The child's own flag stays active; its parent alone keeps it asleep, so activating the
    // parent is enough to wake it.
    parent.SetActive(false);
    world.Frames(3);
    EXPECT_TRUE(journal.empty());
    parent.SetActive(true);
    // Awake and OnEnable run inside SetActive, before it returns, while Start waits for the next
    // frame.
    EXPECT_EQ(journal, (Journal{"child.Awake", "child.OnEnable"}));
    world.Frames(1);
    EXPECT_EQ(journal.back(), "child.Start");
}

TEST(Lifecycle, DeactivatingParentDisablesEveryEnabledComponentBelow) {
    Journal journal;  // outlives the world, whose end is journalled too
    TestWorld world;
    GameObject& parent = world.scene->CreateGameObject("p");
    GameObject& child = world.scene->CreateGameObject("c", &parent);
    auto& disabled =
        world.scene->CreateGameObject("d", &parent).AddComponent<Recorder>(journal, "d");
    child.AddComponent<Recorder>(journal, "c");
    disabled.SetEnabled(false);
    world.Frames(1);
    // Drops the entries from waking up, so that only what the two SetActive calls cause is
    // compared.
    journal.clear();
    parent.SetActive(false);
    EXPECT_EQ(journal, (Journal{"c.OnDisable"})) << "a disabled component gets no second OnDisable";
    parent.SetActive(true);
    EXPECT_EQ(journal, (Journal{"c.OnDisable", "c.OnEnable"}));
    // The component's own enabled flag outlasts the parent's switch off and on, so it is not
    // turned on along with its object.
    EXPECT_FALSE(disabled.IsActiveAndEnabled());
}

TEST(Lifecycle, DestroyIsDeferredButRefsEmptyAtOnce) {
    Journal journal;  // outlives the world, whose end is journalled too
    TestWorld world;
    GameObject& object = world.scene->CreateGameObject("victim");
    auto& recorder = object.AddComponent<Recorder>(journal, "v");
    world.Frames(1);
    // Both refs are taken while the object is alive. Destroying the object must empty the ref to
    // its component too, not only the one to the object itself.
    engine::Ref<GameObject> objectRef(object);
    engine::Ref<Recorder> componentRef(recorder);
    world.scene->Destroy(object);
    EXPECT_FALSE(objectRef);
    EXPECT_FALSE(componentRef);
    EXPECT_EQ(object.Name(), "victim") << "the object still answers until the frame ends";
    EXPECT_EQ(IndexOf(journal, "v.OnDisable"), journal.size())
        << "no callback before the frame ends";
    // The end of this frame carries out the destruction. From here on the plain references object
    // and recorder must not be used, which is why the checks go through the journal and the scene.
    world.Frames(1);
    EXPECT_LT(IndexOf(journal, "v.OnDisable"), IndexOf(journal, "v.OnDestroy"));
    EXPECT_EQ(world.scene->FindByName("victim"), nullptr);
}

namespace {

// Destroys a target (or itself) during its Update.
class Destroyer : public engine::Component {
public:
    GameObject* target = nullptr;
    int updates = 0;

protected:
    void Update() override {
        ++updates;
        if (target != nullptr) {
            GetScene().Destroy(*target);
        }
    }
};

class Counter : public engine::Component {
public:
    int updates = 0;
    // The victim's component is gone once the frame ends, so its own counter could not be read
    // afterwards; this points to an int owned by the test.
    int* alsoCountInto = nullptr;  // survives the component

protected:
    void Update() override {
        ++updates;
        if (alsoCountInto != nullptr) {
            ++*alsoCountInto;
        }
    }
};

}  // namespace

TEST(Lifecycle, DestroyingDuringIterationSkipsTheDestroyedAndKeepsTheRest) {
    TestWorld world;
    // Objects update in creation order, so the destroyer has to be created before the victim for
    // the victim to lose its Update in that same frame.
    auto& destroyer = world.scene->CreateGameObject("destroyer").AddComponent<Destroyer>();
    GameObject& victim = world.scene->CreateGameObject("victim");
    int victimUpdates = 0;
    victim.AddComponent<Counter>().alsoCountInto = &victimUpdates;
    auto& bystander = world.scene->CreateGameObject("bystander").AddComponent<Counter>();
    destroyer.target = &victim;
    world.Frames(1);
    EXPECT_EQ(victimUpdates, 0) << "destroyed earlier in the same frame: no Update";
    // The victim no longer exists after the first frame. Left set, the pointer would dangle and
    // the next Update would pass a dead object to Destroy.
    destroyer.target = nullptr;
    world.Frames(2);
    // One frame with the destruction and two after it make three: neither neighbour of the
    // destroyed object lost an update.
    EXPECT_EQ(bystander.updates, 3);
    EXPECT_EQ(destroyer.updates, 3);
}

TEST(Lifecycle, DestroyingAParentEndsTheWholeTree) {
    Journal journal;  // outlives the world, whose end is journalled too
    TestWorld world;
    GameObject& parent = world.scene->CreateGameObject("p");
    world.scene->CreateGameObject("c", &parent).AddComponent<Recorder>(journal, "c");
    world.Frames(1);
    // Compared as a difference, so the test does not depend on what else the scene counts: the
    // parent and its child make two.
    const size_t before = world.scene->ObjectCount();
    world.scene->Destroy(parent);
    world.Frames(1);
    EXPECT_EQ(world.scene->ObjectCount(), before - 2);
    EXPECT_NE(IndexOf(journal, "c.OnDestroy"), journal.size());
}

namespace {

// A template whose copy reports its steps and holds a reference set after copying.
engine::Prefab MakeRecorderPrefab(Journal& journal, bool active) {
    // The journal is captured by reference and must outlive the prefab, while the flag is copied.
    // The flag is set on the root alone, after the whole tree is built; the child follows through
    // its parent.
    return engine::Prefab(
        [&journal, active](engine::Scene& scene, GameObject* parent) -> GameObject& {
            GameObject& root = scene.CreateGameObject("copy", parent);
            root.AddComponent<Recorder>(journal, "copy");
            scene.CreateGameObject("copyChild", &root).AddComponent<Recorder>(journal, "copyChild");
            root.SetActive(active);
            return root;
        });
}

}  // namespace

TEST(Lifecycle, CopyingAnActiveTemplateWakesTheCopyBeforeReturning) {
    Journal journal;  // outlives the world, whose end is journalled too
    TestWorld world;
    // Activates the scene first. In a scene still being built, the copy would not wake until the
    // first frame.
    world.Frames(1);
    GameObject& copy =
        world.scene->Instantiate(MakeRecorderPrefab(journal, true), nullptr, engine::Vector3{2, 3});
    // Checked without running another frame, so there is no Start yet; the copy woke within
    // Instantiate.
    EXPECT_EQ(journal,
              (Journal{"copy.Awake", "copy.OnEnable", "copyChild.Awake", "copyChild.OnEnable"}));
    EXPECT_EQ(copy.GetTransform().Position(), (engine::Vector3{2, 3}));
}

TEST(Lifecycle, CopyingAnInactiveTemplateWaitsForActivation) {
    Journal journal;  // outlives the world, whose end is journalled too
    TestWorld world;
    world.Frames(1);
    GameObject& copy = world.scene->Instantiate(MakeRecorderPrefab(journal, false), nullptr);
    EXPECT_TRUE(journal.empty());
    copy.SetActive(true);
    EXPECT_EQ(journal.front(), "copy.Awake");
    // Awake and OnEnable for the root and for its child, all from the one SetActive call.
    EXPECT_EQ(journal.size(), 4u);
}

namespace {

class Thrower : public engine::Component {
protected:
    void Update() override { throw std::runtime_error("boom"); }
};

}  // namespace

TEST(Lifecycle, ExceptionInAStepIsLoggedWithTheObjectNameAndTheFrameGoesOn) {
    TestWorld world;
    engine::LogCapture log;
    world.scene->CreateGameObject("faulty").AddComponent<Thrower>();
    auto& after = world.scene->CreateGameObject("after").AddComponent<Counter>();
    world.Frames(2);
    // The counter was created after the faulty object and so updates after it. Two updates in two
    // frames show that the exception cut neither frame short.
    EXPECT_EQ(after.updates, 2);
    EXPECT_TRUE(log.Contains("'faulty'"));
    EXPECT_TRUE(log.Contains("boom"));
}

TEST(Lifecycle, ComponentLookUpInChildrenHonoursInactiveFlag) {
    Journal journal;  // outlives the world, whose end is journalled too
    TestWorld world;
    GameObject& root = world.scene->CreateGameObject("root");
    GameObject& hidden = world.scene->CreateGameObject("hidden", &root);
    hidden.AddComponent<Recorder>(journal, "h");
    hidden.SetActive(false);
    // Without the flag, inactive objects are passed over, even though the component is there.
    EXPECT_EQ(root.GetComponentInChildren<Recorder>(), nullptr);
    EXPECT_NE(root.GetComponentInChildren<Recorder>(true), nullptr);
    EXPECT_EQ(root.GetComponentsInChildren<Recorder>(true).size(), 1u);
}

TEST(Lifecycle, WorldPositionComposesThroughParents) {
    TestWorld world;
    GameObject& parent = world.scene->CreateGameObject("p");
    GameObject& child = world.scene->CreateGameObject("c", &parent);
    parent.GetTransform().SetLocalPosition({1, 2});
    parent.GetTransform().SetLocalScale({2, 2, 1});
    child.GetTransform().SetLocalPosition({1, 1});
    // Each axis is the parent's position plus its scale times the local position: 1 + 2 * 1 = 3
    // and 2 + 2 * 1 = 4.
    EXPECT_EQ(child.GetTransform().Position(), (engine::Vector3{3, 4}));
    child.GetTransform().SetPosition({0, 0});
    // The way back divides by the scale: (0 - 1) / 2 = -0.5 and (0 - 2) / 2 = -1.
    EXPECT_EQ(child.GetTransform().LocalPosition(), (engine::Vector3{-0.5f, -1.0f}));
    child.SetParent(nullptr);
    // Leaving the parent keeps the world position, so the local one has to change from (-0.5, -1)
    // to (0, 0).
    EXPECT_EQ(child.GetTransform().Position(), (engine::Vector3{0, 0}));
}

TEST(Lifecycle, SiblingIndexReordersChildrenAndClamps) {
    TestWorld world;
    GameObject& parent = world.scene->CreateGameObject("p");
    GameObject& a = world.scene->CreateGameObject("a", &parent);
    GameObject& b = world.scene->CreateGameObject("b", &parent);
    GameObject& c = world.scene->CreateGameObject("c", &parent);
    c.SetAsFirstSibling();
    a.SetSiblingIndex(99);
    // From a, b, c, moving c to the front gives c, a, b. Index 99 is then clamped to the last
    // place, which gives c, b, a.
    EXPECT_EQ(parent.Children(), (std::vector<GameObject*>{&c, &b, &a}));
    EXPECT_EQ(b.SiblingIndex(), 1);
}
