/*
 * Checks moving, vanishing and accelerating platforms against fixed timetables. The conveyor is
 * ticked by hand with the physics step, so its motion is checked step by step, while platform
 * components run in a scene and are sampled at moments away from their changes. The cylinder setup
 * is checked without running a frame, because adding the component already writes the movement
 * into the platform beside it.
 */
#include <gmock/gmock.h>

#include "engine/character/scene_controller.h"
#include "engine/core/time.h"
#include "runner/race/platform_helpers.h"
#include "tests/support/foundation_fixture.h"

namespace zarn::test {
namespace {

using namespace runner;
using ::testing::ElementsAre;

// A step is 0.02 seconds, as a speed of 2 giving 0.04 a step shows, so 100 steps are two seconds.
constexpr float kStep = Time::kPhysicsStep;

class PlatformsTest : public FoundationFixture {
protected:
    SceneController& controller = GameObject::Create("Race").Add<SceneController>();
};

TEST_F(PlatformsTest, AConveyorCarriesOneWayRestsAndCarriesBack) {
    ShipmentAction belt;
    belt.enabled = true;
    belt.direction = {1, 0, 0};
    belt.speed = 2;
    std::vector<float> carried;
    // Two seconds out, the turn, a second's rest and the first step back.
    for (int step = 0; step < 153; ++step) {
        belt.Tick(kStep);
        carried.push_back(belt.actionVector.x);
    }
    for (int step = 0; step < 100; ++step) EXPECT_NEAR(carried[step], 0.04f, 1e-6f) << step;
    EXPECT_NEAR(carried[100], -0.04f, 1e-6f) << "the step that turns it still carries";
    // Steps 101 to 151 are 51, one more than the fifty that make up a second.
    for (int step = 101; step < 152; ++step) EXPECT_EQ(carried[step], 0) << step;
    EXPECT_NEAR(carried[152], -0.04f, 1e-6f);

    ShipmentAction still;
    still.enabled = true;
    // Without speed a tick does nothing: the clock stays at zero as well as the vector.
    still.speed = 0;
    for (int step = 0; step < 10; ++step) still.Tick(kStep);
    EXPECT_EQ(still.time, 0);
    EXPECT_EQ(still.actionVector, Vector3());
}

TEST_F(PlatformsTest, AVanishingPlatformStartsHiddenAndComesBackInItsCycle) {
    GameObject& tile = GameObject::Create("Tile");
    auto& platform = tile.Add<ActionBasedPlatform>();
    platform.visibilityAction.enabled = true;
    platform.visibilityAction.visibleOnStart = false;
    RunFrames(1);
    EXPECT_FALSE(tile.IsActive());
    controller.StartAutoSimulation();
    RunFor(0.25);  // Away from the turns.
    std::vector<bool> shown;
    // Samples fall at 0.75, 1.25 and so on up to 7.25 seconds. The tile shows from 2 to 5, so the
    // six samples from 2.25 to 4.75 are true.
    for (int halfSecond = 0; halfSecond < 14; ++halfSecond) {
        RunFor(0.5);
        // The platform sits on the tile it switches off, so its cycle has to run on while the tile
        // is inactive, or the tile would not return.
        shown.push_back(tile.IsActive());
    }
    // Hidden for two seconds, then shown through a rest of one and two more, then hidden again.
    EXPECT_THAT(
        shown, ElementsAre(false, false, false, true, true, true, true, true, true, false, false, false, false, false));
}

TEST_F(PlatformsTest, ASpeedModifierStartsThePlatformStillAndSpeedsItUpEverySecond) {
    GameObject& bridge = GameObject::Create("Bridge");
    auto& platform = bridge.Add<ActionBasedPlatform>();
    platform.movementAction.enabled = true;
    platform.movementAction.speed = 6;
    platform.rotationAction.speed = 30;  // Off, so left as it is by the increments.
    auto& modifier = bridge.Add<ActionBasedPlatformSpeedModifier>();
    modifier.initialDelay = 3;
    modifier.speedDelta = 0.5f;
    modifier.iterations = 2;
    controller.StartAutoSimulation();
    RunFrames(2);
    RunFor(0.5);
    std::vector<float> speeds, turns;
    for (int second = 0; second < 7; ++second) {
        speeds.push_back(platform.movementAction.speed);
        turns.push_back(platform.rotationAction.speed);
        RunFor(1);
    }
    // The delay is a ramp from zero that adds a third of the set speed each second, 6 / 3 = 2.
    // Then two iterations add speedDelta, giving 6.5 and 7, where it stays.
    EXPECT_THAT(speeds, ElementsAre(0, 2, 4, 6, 6.5f, 7, 7));
    EXPECT_THAT(turns, ElementsAre(0, 10, 20, 30, 30, 30, 30));
}

TEST_F(PlatformsTest, AMovingCylinderGoesToItsTargetOrAcrossItsRail) {
    GameObject& target = GameObject::Create("Target");
    target.SetPosition({0, 0, 12});
    GameObject& rail = GameObject::Create("Rail");
    rail.SetPosition({5, 0, 0});
    GameObject& toTarget = GameObject::Create("ToTarget");
    // The platform is added before the setup that writes to it. Its rotation is on so that the
    // test can see the setup turn it off.
    toTarget.Add<ActionBasedPlatform>().rotationAction.enabled = true;
    toTarget.Add<MovingCylinderAutoSetup>(rail, &target, 4.f);
    GameObject& alongRail = GameObject::Create("AlongRail");
    alongRail.Add<ActionBasedPlatform>();
    alongRail.Add<MovingCylinderAutoSetup>(rail, nullptr, 2.f);

    const MovementAction& there = toTarget.Get<ActionBasedPlatform>().movementAction;
    EXPECT_TRUE(there.enabled && !there.infiniteDuration);
    EXPECT_FALSE(toTarget.Get<ActionBasedPlatform>().rotationAction.enabled);
    // The way is 12 long at 4 a second, so one cycle lasts 3.
    EXPECT_FLOAT_EQ(there.cycleDuration, 3);
    EXPECT_EQ(there.direction, Vector3(0, 0, 1));
    const MovementAction& across = alongRail.Get<ActionBasedPlatform>().movementAction;
    EXPECT_FLOAT_EQ(across.cycleDuration, 5) << "twice the way to the rail's end, at 2 a second";
    EXPECT_EQ(across.direction, Vector3(1, 0, 0));
}

}  // namespace
}  // namespace zarn::test
