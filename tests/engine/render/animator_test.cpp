/*
 * Builds a small walking figure and drives its animator through parameters and triggers, then
 * reads back the current clip, the joints' poses and the clip events raised. The fixture's
 * listener appends event names to a shared list, so a test can check both their order and their
 * number. Time moves only when a test runs frames, which makes each expected clip a matter of how
 * many seconds have been played.
 */
#include "engine/render/animator.h"

#include "engine/core/error.h"
#include "engine/render/figure.h"
#include "engine/render/figure_motions.h"
#include "tests/support/engine_fixture.h"

namespace zarn {
namespace {

class AnimatorTest : public test::EngineFixture {
protected:
    AnimatorTest() {
        animator.clipEvent.Subscribe(Owner::Forever(), [this](const std::string& name) { events.push_back(name); });
    }

    std::string ClipAfter(double seconds) {
        RunFor(seconds);
        return std::string(animator.CurrentClip());
    }

    // Declared before the animator, which is fetched from the built model during initialisation.
    GameObject& model = Figure()
                            .Joint("Body", {0, 1, 0}, Shape::Ball(0.4f).At(0, 1, 0))
                            .Pair("Arm", {0.5f, 1.2f, 0})
                            .Pair("Hand", {0.6f, 0.8f, 0}, {}, "Arm")
                            .Moves(FigureMotions(Gait::Walk))
                            .Build(GameObject::Create("Model"));
    Animator& animator = model.Get<Animator>();
    std::vector<std::string> events;
};

TEST_F(AnimatorTest, PairedJointsAreMirroredOntoTheirOwnSide) {
    const GameObject* hand = model.FindChild("Armature/Body/LeftArm/LeftHand");
    ASSERT_NE(hand, nullptr);
    // The pair was given at x = 0.6, so the left one stands at -0.6. Its position is the figure's,
    // not an offset from the arm.
    EXPECT_LT(Distance(hand->Position(), {-0.6f, 0.8f, 0}), 1e-5f);
    EXPECT_THROW(Figure().Add("Wing", {}), Error);
}

TEST_F(AnimatorTest, ARunnerJumpsFallsLandsAndRunsOn) {
    animator.SetFloat("Speed", 5);
    EXPECT_EQ(ClipAfter(0.1), "Run");
    animator.SetBool("Airborne", true);
    animator.SetFloat("VerticalSpeed", 6);
    EXPECT_EQ(ClipAfter(0.5), "Jump");
    animator.SetFloat("VerticalSpeed", -2);
    EXPECT_EQ(ClipAfter(0.1), "Fall");
    animator.SetBool("Airborne", false);
    EXPECT_EQ(ClipAfter(0.05), "Land");
    // Speed is still 5, so the landing gives way to running rather than to idling.
    EXPECT_EQ(ClipAfter(0.3), "Run");
    EXPECT_EQ(model.Position(), Vector3(0));
}

TEST_F(AnimatorTest, AnAttackStrikesOnceAtItsSpeedAndIgnoresAnEarlierStop) {
    // Raised with no attack under way and given a frame to lapse; if it lingered, it would cut
    // short the attack below.
    animator.SetTrigger("StopAttack");
    RunFrames();
    animator.SetTrigger("Attack");
    animator.speed = 0;
    EXPECT_EQ(ClipAfter(1), "Attack");
    EXPECT_TRUE(events.empty());
    // At double speed each 0.15 s plays 0.3 s of the clip: the attack still runs at 0.3 s and is
    // over by 0.6 s.
    animator.speed = 2;
    EXPECT_EQ(ClipAfter(0.15), "Attack");
    EXPECT_EQ(ClipAfter(0.15), "Idle");
    EXPECT_EQ(events, std::vector<std::string>{"Strike"});
}

TEST_F(AnimatorTest, TheDeadStayDownUntilReusedOrRestarted) {
    const GameObject& root = *model.FindChild("Armature");
    for (const bool pooled : {true, false}) {
        animator.SetTrigger("Death");
        RunFrames();
        animator.SetTrigger("Attack");
        EXPECT_EQ(ClipAfter(3), "Death");
        EXPECT_LT(root.Up().y, 0.2f);
        // Both ways back to life must also undo the fallen pose, not just change the clip.
        pooled ? (model.SetActive(false), model.SetActive(true)) : animator.Restart();
        EXPECT_EQ(ClipAfter(0.05), "Idle");
        EXPECT_GT(root.Up().y, 0.999f);
    }
}

TEST_F(AnimatorTest, ALoopRaisesEachEventOnceARoundAndAListenerMayDestroyTheFigure) {
    auto controller = std::make_shared<AnimatorController>();
    // Event times are fractions of the length: Start falls at 0, 0.33 and 0.66 s, Half at 0.165
    // and 0.495 s, which makes five within 0.8 s. The next Half is due at 0.825 s.
    controller->Set({.name = "Tick", .length = 0.33f, .loop = true, .events = {{0, "Start"}, {0.5f, "Half"}}});
    animator.SetController(controller);
    RunFor(0.8);
    EXPECT_EQ(events, (std::vector<std::string>{"Start", "Half", "Start", "Half", "Start"}));
    EXPECT_THROW(animator.Play("Tock"), Error);

    // The fixture's listener subscribed earlier and still notes the sixth event; the model then
    // goes in the middle of the animator's own call, and nothing more is raised.
    animator.clipEvent.Subscribe(Owner::Forever(), [this](const std::string&) { model.Destroy(); });
    RunFor(1);
    EXPECT_EQ(events.size(), 6u);
}

}  // namespace
}  // namespace zarn
