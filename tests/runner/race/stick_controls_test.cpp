/*
 * Turns touches on two on-screen joysticks into a movement direction and a camera turning rate.
 * Each test emits touch signals on a stick and reads the matching axis straight away, with no
 * frame in between. The controls find the movement stick by its node name when they are added, so
 * the sticks already exist by then and a rename has to come first.
 */
#include "runner/race/stick_controls.h"

#include <gmock/gmock.h>

#include "engine/core/format.h"
#include "engine/render/camera.h"
#include "tests/support/widget_fixture.h"

namespace zarn::test {
namespace {

using namespace runner;
using enum StickPhase;

void ExpectNear(Vector2 actual, Vector2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f) << "x";
    EXPECT_NEAR(actual.y, expected.y, 1e-5f) << "y";
}

class StickControlsTest : public WidgetFixture {
protected:
    /// The sticks of a race's overlay, seen by a camera turned about the vertical by `yaw` degrees.
    StickControls& Controls(float yaw = 0) {
        // The pitch of 20 degrees must not shorten or bend a move: the expected values depend on
        // yaw alone.
        eye.Node().SetLocalEulerAngles({20, yaw, 0});
        return GameObject::Create("Runner").Add<StickControls>();
    }

    Camera& eye = GameObject::Create("Eye").Add<Camera>();
    Joystick& moveStick = root.AddChild("MovementStick").Add<Joystick>();
    Joystick& camStick = root.AddChild("CameraStick").Add<Joystick>();
};

TEST_F(StickControlsTest, TheMoveStickGivesAUnitDirectionOnTheGroundInHundredths) {
    struct Case {
        float yaw;
        Vector2 stick;
        Vector2 move;
    };
    // (0.3, -0.4) has length 0.5 and scales to (0.6, -0.8). At yaw 90, pushing the stick up means
    // moving along x.
    for (const auto& [yaw, stick, move] :
         {Case{0, {0.5f, 0}, {1, 0}}, Case{0, {0.7071f, 0.7071f}, {0.71f, 0.71f}},
          Case{0, {0.3f, -0.4f}, {0.6f, -0.8f}}, Case{90, {0, 1}, {1, 0}}, Case{180, {1, 0}, {-1, 0}}}) {
        SCOPED_TRACE(Format("yaw {0}, stick ({1}, {2})", yaw, stick.x, stick.y));
        StickControls& controls = Controls(yaw);
        moveStick.touchedDown.Emit(stick.x, stick.y);
        ExpectNear(controls.GetMoveAxis(), move);
        controls.Node().Destroy();
        RunFrames(1);
    }
}

TEST_F(StickControlsTest, ATremblingThumbChangesNothingAndLettingGoStopsAtOnce) {
    StickControls& controls = Controls();
    moveStick.updated.Emit(1, 0, Began);
    // Squared, 0.0025 from where it was.
    moveStick.updated.Emit(0.99f, 0.05f, Moved);
    // (0.99, 0.05) scales and rounds to (1, 0.05), too near to (1, 0) to replace it.
    ExpectNear(controls.GetMoveAxis(), {1, 0});
    // This becomes (0.98, 0.22), 0.0488 away when squared, so it counts even though the touch is
    // reported as stationary.
    moveStick.updated.Emit(0.9f, 0.2f, Stationary);
    ExpectNear(controls.GetMoveAxis(), {0.98f, 0.22f});
    moveStick.updated.Emit(0.2f, 0.9f, NoTouch);
    ExpectNear(controls.GetMoveAxis(), {0.98f, 0.22f});
    // Nearly the held direction, yet the end of a touch is not held back by the tremble check.
    moveStick.updated.Emit(0.98f, 0.21f, Ended);
    ExpectNear(controls.GetMoveAxis(), {0, 0});
}

TEST_F(StickControlsTest, TheCameraTurnsFasterTheFurtherItsStickIsPushed) {
    StickControls& controls = Controls();
    struct Case {
        float length;
        float rate;
    };
    // Up to length 0.1 the rate is 0.1 and from 4 on it is 1, with a straight line between: length
    // 2 gives about 0.54.
    for (const auto& [length, rate] :
         {Case{0.05f, 0.1f}, Case{0.1f, 0.1f}, Case{2, 0.1f + 1.9f / 3.9f * 0.9f}, Case{4, 1}, Case{5, 1}}) {
        SCOPED_TRACE(length);
        camStick.updated.Emit(0, -length, Moved);
        ExpectNear(controls.GetCameraAxis(), {0, -rate});
    }
    // A centred stick gives zero, not the lowest rate of 0.1.
    camStick.updated.Emit(0, 0, Moved);
    ExpectNear(controls.GetCameraAxis(), {0, 0});
    camStick.updated.Emit(3, 3, Ended);
    ExpectNear(controls.GetCameraAxis(), {0, 0});
}

TEST_F(StickControlsTest, WithoutAMoveStickTheControlsStayIdle) {
    moveStick.Node().SetName("SomethingElse");
    StickControls& controls = Controls();
    moveStick.touchedDown.Emit(1, 0);
    ExpectNear(controls.GetMoveAxis(), {0, 0});
    EXPECT_THAT(console.Text(), ::testing::HasSubstr("the movement stick is missing"));
}

}  // namespace
}  // namespace zarn::test
