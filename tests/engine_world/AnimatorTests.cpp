/*
 * Plays small sprite clips through an Animator and checks which picture is shown, which state is
 * current and which callbacks have run. The fixture puts the animator on a parent object and the
 * sprite renderer on its child, and shares one controller set-up between the tests. A test
 * activates the scene, calls Play and then advances time, either with Frame, which runs a whole
 * 0.1 s scene frame, or with Update on the animator alone. The sprites are told apart by name
 * only, which Shown reads from the renderer.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "WorldTestScene.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorSystem.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {
namespace {

SpritePtr MakeSprite(const std::string& name) {
    auto sprite = std::make_shared<Sprite>();
    sprite->name = name;
    return sprite;
}

// Frames are 0.1 s long: "Walk" loops over w0..w3, "Swing" plays s0..s4 once.
AnimatorControllerPtr MakeController() {
    auto controller = std::make_shared<AnimatorController>();
    AnimationClip stand{"Stand", {MakeSprite("stand")}, 0.1f, true, {}, {}};
    // Event times are fractions of the clip: 0.5 raises "Step" 0.2 s into the 0.4 s walk.
    AnimationClip walk{"Walk", {}, 0.1f, true, {{0.5f, "Step"}}, {}};
    for (const char* name : {"w0", "w1", "w2", "w3"}) {
        walk.frames.push_back(MakeSprite(name));
    }
    AnimationClip swing{"Swing", {}, 0.1f, false, {}, {}};
    for (const char* name : {"s0", "s1", "s2", "s3", "s4"}) {
        swing.frames.push_back(MakeSprite(name));
    }
    controller->AddState(std::move(stand));
    controller->AddState(std::move(walk));
    controller->AddState(std::move(swing));
    // The last value says whether the transition waits for the end of the state. With false, Walk
    // is left as soon as "Stopped" is true.
    controller->AddTransition({"Walk", "Stand", {{"Stopped", true}}, false});
    controller->SetDefaultState("Stand");
    return controller;
}

class AnimatorTest : public ::testing::Test {
protected:
    AnimatorTest() {
        GameObject& figure = world.Make("figure");
        // The renderer sits on a child of the animated object, so the animator has to find it
        // below itself.
        renderer = &world.Make("picture", {}, &figure).AddComponent<SpriteRenderer>();
        animator = &figure.AddComponent<Animator>();
        animator->SetController(MakeController());
    }

    std::string Shown() const {
        return renderer->GetSprite() ? renderer->GetSprite()->name : std::string("(none)");
    }

    // A 0.1 s frame, the length of one animation frame.
    void Frame() { world.Frame(0.1f); }

    testing::WorldTestScene world;
    SpriteRenderer* renderer = nullptr;
    Animator* animator = nullptr;
};

TEST_F(AnimatorTest, DefaultStateAndImmediateEvaluation) {
    world.scene->Activate();
    // Activating the scene does not yet enter the default state. The first evaluation does, even
    // one of zero seconds.
    EXPECT_EQ(animator->CurrentStateName(), "");
    animator->Update(0.0f);
    EXPECT_EQ(animator->CurrentStateName(), "Stand");
    EXPECT_EQ(Shown(), "stand");
    // The start time is a fraction of the clip: 0.5 of five frames is 2.5, which falls in the
    // third one, "s2".
    animator->Play("Swing", 0.5f);
    EXPECT_EQ(Shown(), "stand");  // nothing shows before an evaluation
    animator->Update(0.0f);
    EXPECT_EQ(Shown(), "s2");
}

// Without a default state the object keeps the sprite its template gave it.
TEST_F(AnimatorTest, WithoutADefaultStateNothingPlaysByItself) {
    auto controller = std::make_shared<AnimatorController>(*MakeController());
    controller->SetDefaultState("");
    animator->SetController(controller);
    renderer->SetSprite(MakeSprite("template"));
    world.scene->Activate();
    LogCapture capture;
    Frame();
    EXPECT_EQ(animator->CurrentStateName(), "");
    EXPECT_EQ(Shown(), "template");
    // Having no default state is a valid set-up and must not be logged, unlike playing an unknown
    // state.
    EXPECT_TRUE(capture.Lines().empty());
}

TEST_F(AnimatorTest, FramesAdvanceWithTimeAndSpeed) {
    world.scene->Activate();
    animator->Play("Walk");
    Frame();  // the frame a state starts shows its first picture
    EXPECT_EQ(Shown(), "w0");
    Frame();
    EXPECT_EQ(Shown(), "w1");
    // Each frame now adds 0.2 s. From 0.1 s the walk goes to 0.3 s, "w3", and then to 0.5 s, which
    // is 0.1 s into the second pass, "w1". The normalized time keeps counting passes: 0.5 / 0.4 =
    // 1.25.
    animator->SetSpeed(2.0f);
    Frame();
    EXPECT_EQ(Shown(), "w3");
    Frame();
    EXPECT_EQ(Shown(), "w1");  // looped
    EXPECT_NEAR(animator->NormalizedTime(), 1.25f, 1e-4f);
    // Playing the current state again goes on; with a time it jumps.
    animator->Play("Walk");
    Frame();
    EXPECT_EQ(Shown(), "w3");
    animator->Play("Walk", 0.0f);
    Frame();
    EXPECT_EQ(Shown(), "w0");
}

TEST_F(AnimatorTest, NonLoopingStateHoldsItsLastFrameAndEndsOnce) {
    world.scene->Activate();
    int ends = 0;
    animator->AddStateEndCallback("Swing", [&] { ++ends; });
    animator->Play("Swing");
    // The first frame shows time 0, so ten frames play 0.9 s of the 0.5 s clip. The end callback
    // must run once although the time goes on past 1.
    for (int i = 0; i < 10; ++i) {
        Frame();
    }
    EXPECT_EQ(Shown(), "s4");
    EXPECT_EQ(ends, 1);
    EXPECT_GT(animator->NormalizedTime(), 1.0f);
    // Playing the current state again would only go on, so another state is played in between to
    // restart Swing. No frame is needed for that.
    animator->Play("Stand");
    animator->Play("Swing");
    for (int i = 0; i < 6; ++i) {
        Frame();
    }
    EXPECT_EQ(ends, 2);
}

TEST_F(AnimatorTest, TimedCallbacksAndEventsFireOncePerPass) {
    world.scene->Activate();
    std::vector<std::string> heard;
    const Subscription subscription = animator->AnimationEventRaised.Subscribe(
        [&](const std::string& state, const std::string& event) {
            heard.push_back(state + ":" + event);
        });
    int quarter = 0;
    int passes = 0;
    const int quarterId = animator->AddStateCallback("Walk", 0.25f, [&] { ++quarter; });
    animator->AddStateEndCallback("Walk", [&] { ++passes; });
    animator->Play("Walk");
    // The quarter callback is due at 0.1 s and 0.5 s, "Step" at 0.2 s and 0.6 s, and the passes
    // end at 0.4 s and 0.8 s.
    for (int i = 0; i < 9; ++i) {  // 0.8 s of walking: two passes
        Frame();
    }
    EXPECT_EQ(heard, (std::vector<std::string>{"Walk:Step", "Walk:Step"}));
    EXPECT_EQ(quarter, 2);
    EXPECT_EQ(passes, 2);
    animator->RemoveCallback(quarterId);
    // These frames finish a third pass at 1.2 s. The quarter callback would have been due at 0.9 s
    // but has been removed.
    for (int i = 0; i < 4; ++i) {
        Frame();
    }
    EXPECT_EQ(quarter, 2);
    EXPECT_EQ(passes, 3);
}

TEST_F(AnimatorTest, ScaledAndUnscaledTime) {
    world.scene->Activate();
    animator->Play("Walk");
    Frame();
    world.context.time.SetTimeScale(0.0f);
    Frame();
    EXPECT_EQ(Shown(), "w0");
    // Unscaled time goes on from where the walk stood: one frame adds 0.1 s, and the frame that
    // passed at time scale 0 is not made up for.
    animator->SetUpdateMode(AnimatorUpdateMode::UnscaledTime);
    Frame();
    EXPECT_EQ(Shown(), "w1");
}

TEST_F(AnimatorTest, BoolTransitionsAndDisabledAnimatorsStandStill) {
    world.scene->Activate();
    animator->Play("Walk");
    Frame();
    animator->SetBool("Stopped", true);
    EXPECT_TRUE(animator->GetBool("Stopped"));
    // A bool that was never set reads as false.
    EXPECT_FALSE(animator->GetBool("Unknown"));
    Frame();
    EXPECT_EQ(animator->CurrentStateName(), "Stand");
    EXPECT_EQ(Shown(), "stand");
    // Code transitions, here at the end of a non-looping state.
    animator->AddTransition({"Swing", "Walk", {}, true});
    // Without this the controller's own transition would leave Walk for Stand again as soon as
    // Swing had handed over to it.
    animator->SetBool("Stopped", false);
    animator->Play("Swing");
    animator->SetEnabled(false);
    for (int i = 0; i < 8; ++i) {
        Frame();
    }
    EXPECT_EQ(animator->CurrentStateName(), "Swing");
    // Eight frames passed while the animator was disabled, and none of them may count.
    EXPECT_EQ(animator->NormalizedTime(), 0.0f);
    animator->SetEnabled(true);
    // The first frame shows time 0 and the sixth reaches 0.5 s, the end of Swing, where the added
    // transition is taken.
    for (int i = 0; i < 6; ++i) {
        Frame();
    }
    EXPECT_EQ(animator->CurrentStateName(), "Walk");
}

// Removes its animator once a bool says so, leaving the last picture shown.
class RemoveAnimatorWhenAsked : public StateMachineBehaviour {
public:
    void OnStateUpdate(Animator& animator, const AnimatorStateInfo&) override {
        if (animator.GetBool("DestroyAnimator")) {
            // The animator is destroyed from inside its own update, so its system has to cope with
            // losing it in the middle of a frame.
            animator.GetScene().Destroy(animator);
        }
    }
};

// Writes what happens to a state into a log owned by the test. Recorders for different states
// share that log, so the order between leaving one state and entering the next can be checked.
class Recorder : public StateMachineBehaviour {
public:
    explicit Recorder(std::vector<std::string>& log) : log_(log) {}
    void OnStateEnter(Animator&, const AnimatorStateInfo& state) override {
        log_.push_back("enter " + state.name);
    }
    void OnStateUpdate(Animator&, const AnimatorStateInfo& state) override {
        log_.push_back("update " + state.name);
    }
    void OnStateExit(Animator&, const AnimatorStateInfo& state) override {
        log_.push_back("exit " + state.name);
    }

private:
    std::vector<std::string>& log_;
};

TEST_F(AnimatorTest, StateBehaviours) {
    std::vector<std::string> log;
    animator->AddStateBehaviour("Stand", std::make_shared<Recorder>(log));
    animator->AddStateBehaviour("Walk", std::make_shared<Recorder>(log));
    animator->AddStateBehaviour("Stand", std::make_shared<RemoveAnimatorWhenAsked>());
    world.scene->Activate();
    animator->Play("Walk");
    Frame();
    animator->Play("Stand");
    Frame();
    // Play came before the first frame, so the default state is never entered on the way to Walk.
    // The old state is left before the new one is entered, and the new one gets its first update
    // in the same frame.
    EXPECT_EQ(log, (std::vector<std::string>{"enter Walk", "update Walk", "exit Walk",
                                             "enter Stand", "update Stand"}));
    animator->SetBool("DestroyAnimator", true);
    Frame();
    EXPECT_EQ(world.scene->FindByName("figure")->GetComponent<Animator>(), nullptr);
    EXPECT_EQ(Shown(), "stand");
    // One more frame checks that the scene still runs after the animator is gone.
    Frame();
}

TEST_F(AnimatorTest, ACallbackThatPlaysAnotherStateWins) {
    world.scene->Activate();
    animator->AddStateEndCallback("Swing", [this] { animator->Play("Walk"); });
    animator->Play("Swing");
    for (int i = 0; i < 6; ++i) {
        Frame();
    }
    // The callback ran in the sixth frame, where Swing ends. Walk is current at once, but its
    // first picture is shown by the next frame.
    EXPECT_EQ(animator->CurrentStateName(), "Walk");
    Frame();
    EXPECT_EQ(Shown(), "w0");
}

TEST_F(AnimatorTest, UnknownStatesAreLoggedAndChangeNothing) {
    world.scene->Activate();
    animator->Play("Walk");
    // The capture starts after the valid Play. Play changes the state's name at once, so "Walk" is
    // already expected without a frame.
    LogCapture capture;
    animator->Play("Jump");
    EXPECT_TRUE(capture.Contains("no state 'Jump'"));
    EXPECT_EQ(animator->CurrentStateName(), "Walk");
    EXPECT_FALSE(animator->HasState("Jump"));
}

// Poses set in LateUpdate show in the same frame: animators run after it.
class PlaysInLateUpdate : public Component {
public:
    Animator* animator = nullptr;

protected:
    // The start time makes each call jump back to 0.8, and 0.8 of five frames is the last one,
    // "s4". An animator that ran before this would still show "stand" after the first frame.
    void LateUpdate() override { animator->Play("Swing", 0.8f); }
};

TEST_F(AnimatorTest, AnimatorsRunAfterLateUpdate) {
    auto& player = world.Make("player").AddComponent<PlaysInLateUpdate>();
    player.animator = animator;
    world.scene->Activate();
    Frame();
    EXPECT_EQ(Shown(), "s4");
    EXPECT_EQ(world.scene->System<AnimatorSystem>().Animators().size(), 1u);
}

// A clip with a path moves its object between the keys, holds the ends, and
// leaves the object where it is in a state without a path.
TEST_F(AnimatorTest, APathMovesTheObjectAlongItsKeys) {
    auto controller = std::make_shared<AnimatorController>(*MakeController());
    AnimationClip fly{"Fly", {MakeSprite("f0")}, 0.1f, false, {}, {}};
    fly.frames.push_back(MakeSprite("f1"));  // 0.2 s in all
    // Key times are fractions of the clip, so the middle key is reached after 0.1 s.
    fly.path = {{0.0f, {-2.0f, 1.0f}}, {0.5f, {0.0f, 0.0f}}, {1.0f, {2.0f, 1.0f}}};
    controller->AddState(std::move(fly));
    animator->SetController(controller);
    Transform& figure = animator->GetTransform();
    // The path has only x and y: the z of 3 set here must survive every step.
    figure.SetLocalPosition({5.0f, 5.0f, 3.0f});
    world.scene->Activate();
    animator->Play("Fly");
    const struct {
        float seconds;
        Vector3 at;
    } steps[] = {{0.0f, {-2.0f, 1.0f, 3.0f}},
                 {0.05f, {-1.0f, 0.5f, 3.0f}},
                 {0.05f, {0.0f, 0.0f, 3.0f}},
                 {0.1f, {2.0f, 1.0f, 3.0f}},
                 {0.5f, {2.0f, 1.0f, 3.0f}}};
    for (const auto& step : steps) {
        animator->Update(step.seconds);
        EXPECT_NEAR(figure.LocalPosition().x, step.at.x, 1e-4f) << step.seconds;
        EXPECT_NEAR(figure.LocalPosition().y, step.at.y, 1e-4f) << step.seconds;
        EXPECT_EQ(figure.LocalPosition().z, step.at.z);
    }
    animator->Play("Stand");
    animator->Update(0.1f);
    EXPECT_EQ(figure.LocalPosition(), Vector3(2.0f, 1.0f, 3.0f));
}

}  // namespace
}  // namespace engine
