/*
 * Moves, scales and turns one box with tweens and sequences, and checks its state after set spans
 * of simulated time. Callbacks append to a shared list of notes, which shows which of them ran and
 * in what order. Many cases concern tweens that are killed, completed or added while callbacks are
 * running, or whose target is destroyed.
 */
#include <gmock/gmock.h>

#include "engine/core/color.h"
#include "engine/core/error.h"
#include "engine/core/game_object.h"
#include "engine/tween/tweens.h"
#include "tests/support/engine_fixture.h"

namespace zarn {
namespace {

using testing::ElementsAre;

struct TweenTest : test::EngineFixture {
    // Takes the text by value, since the callback runs long after the caller's argument is gone.
    Action Note(std::string text) {
        return {Owner::Forever(), [this, text] { notes.push_back(text); }};
    }

    float X() const { return box.LocalPosition().x; }
    // Linear, so that the expected positions are plain proportions of the time.
    Tween SlideTo(float x, float seconds) {
        return Tweens::LocalMove(box, Tweens::kX, x, seconds).SetEase(Ease::Linear);
    }

    GameObject& box = GameObject::Create("Box");
    std::vector<std::string> notes;
};

TEST(Ease, NamesGiveTheirCurves) {
    const std::pair<const char*, float> atOneQuarter[] = {
        {"Linear", 0.25f},     {"InQuad", 0.0625f},     {"OutQuad", 0.4375f},    {"InOutCubic", 0.0625f},
        {"OutBack", 0.81741f}, {"OutBounce", 0.47266f}, {"OutElastic", 0.91161f}};
    for (const auto& [name, expected] : atOneQuarter)
        EXPECT_NEAR(Evaluate(*ParseEase(name), 0.25f), expected, 1e-4) << name;
    EXPECT_FALSE(ParseEase("Wobbly"));
}

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndRunsOnAnInactiveObject) {
    SlideTo(10, 1).SetDelay(0.5f);
    box.SetActive(false);
    RunFor(0.25);
    // Moved during the delay, so the tween starts from 4: half a second after the delay it is
    // halfway to 10, at 7.
    box.SetLocalPosition({4, 0, 0});
    RunFor(0.75);
    EXPECT_NEAR(X(), 7, 0.01);
    RunFor(1);
    EXPECT_EQ(X(), 10);
}

TEST_F(TweenTest, OnlyUnscaledTweensRunWhilePaused) {
    Time::SetScale(0);
    SlideTo(10, 0.1f);
    Tweens::Scale(box, 2, 0.1f).Unscaled();
    RunFor(0.5);
    EXPECT_EQ(X(), 0);
    EXPECT_EQ(box.LocalScale(), Vector3(2));
}

TEST_F(TweenTest, KillSkipsTheCallbackAndCompleteRunsItOnce) {
    SlideTo(10, 1).OnComplete(Note("killed"));
    RunFor(0.5);
    // Leaves the box where it is, at x = 5, while Complete below takes the scale to its end and
    // runs the callback at once.
    Tweens::Kill(box);
    Tweens::Scale(box, 3, 1).OnComplete(Note("completed"));
    Tweens::Complete(box);
    EXPECT_EQ(box.LocalScale(), Vector3(3));
    // Long enough for both tweens to have ended by themselves, had either still been alive.
    RunFor(2);
    EXPECT_NEAR(X(), 5, 0.01);
    EXPECT_THAT(notes, ElementsAre("completed"));
}

TEST_F(TweenTest, TargetsKnowTheirTweensThroughKillsInCallbacksAndNewLives) {
    GameObject& other = GameObject::Create("Other");
    Tweens::Scale(other, 2, 1);
    // Killed in its own callback, which starts the next on the same target.
    Tween first = SlideTo(10, 1);
    first.OnUpdate({box, [&] {
                        // The slide covers 10 units a second, so this passes after about 0.2 s.
                        // The replacement then starts near 2, and its entry must survive the
                        // removal of the killed one.
                        if (X() < 2) return;
                        first.Kill();
                        SlideTo(-10, 1).OnComplete(Note("second"));
                    }});
    RunFor(0.3);
    EXPECT_FALSE(first.IsActive());
    EXPECT_TRUE(Tweens::IsTweening(box));
    Tweens::Complete(box);
    EXPECT_EQ(X(), -10);
    EXPECT_THAT(notes, ElementsAre("second"));
    EXPECT_FALSE(Tweens::IsTweening(box));
    EXPECT_TRUE(Tweens::IsTweening(other));

    // A tween that kills every tween on its target, itself among them, from its completion.
    SlideTo(1, 0.1f).OnComplete({box, [&] { Tweens::Kill(box); }});
    // Still under way when the short slide ends at 0.1 s, so it is killed along with it.
    SlideTo(5, 1);
    RunFor(0.2);
    EXPECT_FALSE(Tweens::IsTweening(box));

    // A new object may live where a destroyed one did, and has no tweens of the old one's.
    other.Destroy();
    RunFrames();
    // Several are made to raise the chance that one takes the freed address.
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(Tweens::IsTweening(GameObject::Create("Next")));
}

TEST_F(TweenTest, SameFrameCompletionsKeepTheirOrderAndDieWithTheirTarget) {
    // All four end between the frames at 0.1 s and 0.117 s, and so in one frame. They complete in
    // the order they were made, not by their durations, which here run the other way.
    Tweens::Delay(Owner::Forever(), 0.108f).OnComplete(Note("first"));
    // Destroying the box drops the slide's completion, due next in this same frame. The exception
    // goes to the console and does not hold up the last one.
    Tweens::Delay(Owner::Forever(), 0.104f).OnComplete({box, [&] { box.Destroy(), throw Error("second"); }});
    SlideTo(1, 0.104f).OnComplete(Note("destroyed"));
    Tweens::Delay(Owner::Forever(), 0.102f).OnComplete(Note("last"));
    RunFor(1);
    EXPECT_THAT(notes, ElementsAre("first", "last"));
    EXPECT_THAT(console.TakeErrors(), ElementsAre("second"));
}

TEST_F(TweenTest, SequenceBuiltPausedPlaysInOrderAndGrowsWhilePlaying) {
    const Sequence sequence(box);
    sequence.Pause().OnComplete(Note("done"));
    sequence.Append(SlideTo(10, 1)).Join(Tweens::Scale(box, 2, 0.5f).OnComplete(Note("joined")));
    // This callback is the last step, so the sequence must notice the slide added here instead of
    // finishing.
    sequence.AppendCallback({box, [&] { sequence.Append(SlideTo(0, 1).OnStart(Note("late"))); }});
    // Pushes the steps already there back by 1 s: the slide to 10 runs from 1 to 2 s, the joined
    // scale ends at 1.5 s, and the late slide runs from 2 to 3 s.
    sequence.Prepend(Tweens::Delay(box, 1).OnComplete(Note("prepended")));
    RunFor(5);
    EXPECT_TRUE(notes.empty());

    sequence.Play();
    RunFor(2.5);
    // Halfway through the late slide from 10 to 0.
    EXPECT_NEAR(X(), 5, 0.01);
    RunFor(0.6);
    EXPECT_THAT(notes, ElementsAre("prepended", "joined", "late", "done"));
}

TEST_F(TweenTest, LoopsRestartOrReturn) {
    for (const auto& [loop, expected] : {std::pair{Loop::Restart, 1.f}, {Loop::Yoyo, 3.f}}) {
        box.SetLocalPosition({});
        Sequence(box).Append(SlideTo(2, 0.5f)).Append(SlideTo(4, 0.5f)).SetLoops(kLoopForever, loop);
        // Three rounds of 1 s and a quarter of the fourth. Restart is halfway from 0 to 2, at 1;
        // Yoyo runs the fourth round backwards and is halfway from 4 to 2, at 3.
        RunFor(3.25);
        EXPECT_NEAR(X(), expected, 0.01);
        // An endless sequence would otherwise go on moving the box in the next case.
        Tweens::Kill(box);
    }
}

TEST_F(TweenTest, ShapedTweensPeakAndLandExactly) {
    // Samples the value each frame until the tween's handle turns false, and returns the greatest
    // seen.
    const auto highest = [&](Tween tween, const std::function<float()>& value) {
        float peak = 0;
        EXPECT_TRUE(RunUntil([&] { return peak = std::max(peak, value()), !tween; }));
        return peak;
    };
    EXPECT_NEAR(highest(Tweens::PunchScale(box, Vector3(0.5f), 1, 4), [&] { return box.LocalScale().x; }), 1.5f, 0.02);
    EXPECT_EQ(box.LocalScale(), Vector3(1));
    EXPECT_NEAR(highest(Tweens::Jump(box, {4, 0, 0}, 2, 1, 1), [&] { return box.Position().y; }), 2, 0.01);
    // The path ends at x = 6, which is the resting place the shakes below are measured from.
    EXPECT_NEAR(highest(Tweens::Path(box, {{5, 3, 0}, {6, 0, 0}}, 2), [&] { return box.Position().y; }), 3, 0.05);
    EXPECT_GT(highest(Tweens::ShakePosition(box, Vector3(1), 1), [&] { return std::abs(X() - 6); }), 0.1f);
    EXPECT_EQ(box.Position(), Vector3(6, 0, 0));
    EXPECT_GT(highest(Tweens::ShakeScale(box, Vector3(0.5f), 1), [&] { return glm::length(box.LocalScale() - 1.f); }),
              0.1f);
    EXPECT_EQ(box.LocalScale(), Vector3(1));

    // Without randomness every jolt heads straight back, so the shake stays on one line through the start.
    const Tween line = Tweens::ShakePosition(box, Vector3(1), 1, 10, 0);
    Vector3 first(0);
    float offLine = 0;
    EXPECT_TRUE(RunUntil([&] {
        const Vector3 offset = box.Position() - Vector3(6, 0, 0);
        if (first == Vector3(0) && glm::length(offset) > 0.05f) first = Normalized(offset);
        // The cross product with a unit vector gives the distance from the line; it stays 0 until
        // a first direction is known.
        offLine = std::max(offLine, glm::length(glm::cross(first, offset)));
        return !line;
    }));
    EXPECT_LT(offLine, 1e-3f);

    Tweens::LocalRotate(box, {0, 0, 900}, 1).SetEase(Ease::Linear);
    RunFor(0.5);
    // Half of 900 is 450 degrees, which is one full turn and 90.
    EXPECT_NEAR(box.LocalEulerAngles().z, 90, 0.1);
}

}  // namespace
}  // namespace zarn
