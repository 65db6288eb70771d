/*
 * Drives a character through small physical scenes and checks where it ends up. Hands supplies the
 * input and records collisions; the brain, the movement and the actor built on it turn that input
 * into motion against boxes, slopes and moving ground. Tests set up the geometry, let the runner
 * settle with Drop, then change the input or the ground and advance frames. Where a condition must
 * not come up, RunUntil is given a time limit and expected to return false.
 */
#include "engine/character/character_actor.h"
#include "engine/character/character_brain.h"
#include "engine/character/kinematic_platform.h"
#include "engine/character/normal_movement.h"
#include "engine/character/scene_controller.h"
#include "engine/physics/rigidbody.h"
#include "tests/support/engine_fixture.h"

namespace zarn::test {
namespace {

struct Hands : InputHandler, ContactListener {
    bool GetBool(std::string_view) const override { return jump; }
    float GetFloat(std::string_view) const override { return 0; }
    Vector2 GetVector2(std::string_view) const override { return stick; }
    void OnCollisionEnter(const Collision& collision) override { bumps.push_back(collision.other.Node().Name()); }

    Vector2 stick;
    bool jump = false;
    std::vector<std::string> bumps;
};

struct Mover : KinematicPlatform {
    // The belt is a speed in units per second, while the shift is the distance for one physics
    // step.
    Vector3 SurfaceShift() const override { return belt * Time::kPhysicsStep; }
    // Rotation is ticked after movement and gets the position too, so it starts from where the
    // movement has just put the platform. The node is written once both are done.
    void Tick(float dt) override {
        Vector3 position = Node().Position();
        Quaternion turn = Node().Rotation();
        movement.Tick(dt, position);
        rotation.Tick(dt, position, turn);
        Node().SetPosition(position);
        Node().SetRotation(turn);
    }

    MovementAction movement;
    RotationAction rotation;
    Vector3 belt;
};

class CharacterTest : public EngineFixture {
protected:
    CharacterTest() { GameObject::Create("Scene").Add<SceneController>().StartAutoSimulation(); }

    static GameObject& Box(Vector3 center, Vector3 size, Vector3 degrees = {}, std::string name = "box") {
        GameObject& box = GameObject::Create(std::move(name));
        box.SetPosition(center);
        box.SetLocalEulerAngles(degrees);
        box.Add<BoxCollider>(size);
        return box;
    }

    // The top face lies at y = 0: centre -0.5 plus half the height of 1.
    static GameObject& Floor() { return Box({0, -0.5f, 0}, {60, 1, 60}, {}, "floor"); }

    void Drop(Vector3 position) {
        actor.Teleport(position);
        RunFor(0.5);
    }

    void PressJump() {
        hands.jump = true;
        RunFrames();
        hands.jump = false;
    }

    Vector3 Position() const { return runner.Position(); }

    // Declaration order matters: the hands and the actor have to exist before the movement is
    // built from them. These members are also initialised before the constructor body adds the
    // scene controller.
    GameObject& runner = GameObject::Create("runner");
    Hands& hands = runner.Add<Hands>();
    CharacterActor& actor = runner.Add<CharacterActor>();
    NormalMovement& movement = runner.Add<NormalMovement>(actor, runner.Add<CharacterBrain>(hands));
};

TEST_F(CharacterTest, APressOfOneFrameAlwaysJumpsToTheApexHeight) {
    Floor();
    movement.parameters.jumpApexHeight = 2.2f;
    // One frame in six has no physics step.
    for (int phase = 0; phase < 6; ++phase) {
        Drop({});
        while (Time::FrameCount() % 6 != phase) RunFrames();
        PressJump();
        float apex = 0;
        // Sixty frames are one second, enough to rise, land and be stable again for the check
        // below.
        for (int frame = 0; frame < 60; ++frame, RunFrames()) apex = std::max(apex, Position().y);
        EXPECT_NEAR(apex, 2.2f, 0.03f) << phase;
        EXPECT_TRUE(actor.IsStable());
    }
}

TEST_F(CharacterTest, AHeldButtonJumpsOnceAndALongStickIsNoFaster) {
    Floor();
    Drop({});
    int jumps = 0;
    movement.jumpPerformed.Subscribe(runner, [&](bool, bool) { ++jumps; });
    hands.jump = true;
    // This stick has length 5, yet the speed must stop at the limit.
    hands.stick = {3, 4};
    RunFor(2);
    EXPECT_EQ(jumps, 1);
    EXPECT_NEAR(Length(actor.Velocity()), movement.parameters.baseSpeedLimit, 1e-3f);
}

TEST_F(CharacterTest, HoldsAndRunsOnASlopeButSlidesOffASteepOne) {
    GameObject& slope = Box({0, -0.5f, 0}, {20, 1, 40}, {-35, 0, 0});
    Drop({0, 1, 0});
    const Vector3 rest = Position();
    RunFor(2);
    EXPECT_LT(Distance(Position(), rest), 0.005f);
    for (const float way : {1.f, -1.f}) {
        hands.stick = {0, way};
        EXPECT_FALSE(RunUntil([&] { return !actor.IsStable(); }, 1));
        // The speed of 7 is horizontal, not along the surface: measured along the 35 degree slope,
        // its z part would be only about 5.7.
        EXPECT_NEAR(actor.Velocity().z, way * 7, 0.01f);
    }

    slope.SetLocalEulerAngles({-60, 0, 0});
    hands.stick = {};
    Drop({0, 1.5f, 0});
    RunFor(0.5);
    EXPECT_FALSE(actor.IsStable());
    EXPECT_LT(Position().y, -2);
}

TEST_F(CharacterTest, ClimbsAStepButNotALedge) {
    Floor();
    // The step's top is at 0.35 and it spans z from 2 to 10. The ledge rises to 1.25 with its
    // front at z = 7, so the runner is stopped at 6.6, 0.4 short of it.
    Box({0, 0, 6}, {4, 0.7f, 8});
    Box({0, 0, 8}, {4, 2.5f, 2}, {}, "ledge");
    Drop({});
    hands.stick = {0, 1};
    EXPECT_FALSE(RunUntil([&] { return !actor.IsStable(); }, 2));
    EXPECT_NEAR(Position().y, 0.35f, 0.01f);
    EXPECT_NEAR(Position().z, 6.6f, 0.05f);
    EXPECT_EQ(hands.bumps.back(), "ledge");
}

TEST_F(CharacterTest, SlidesAlongAWallRestsInACornerAndWalksOut) {
    Floor();
    Box({0, 1, 2.5f}, {40, 2, 1});
    Box({6, 1, 0}, {1, 2, 20}, {0, 30, 0});
    Drop({});
    hands.stick = {0.8f, 0.6f};
    RunFor(0.9);
    EXPECT_NEAR(Position().z, 1.6f, 0.03f);
    EXPECT_GT(actor.Velocity().x, 5);

    RunFor(1.5);
    const Vector3 corner = Position();
    EXPECT_FALSE(RunUntil([&] { return Distance(Position(), corner) > 0.005f; }, 1));

    hands.stick = {-1, 0};
    RunFor(0.5);
    EXPECT_LT(Position().x, corner.x - 2.5f);
}

TEST_F(CharacterTest, RidesMovingRotatingAndConveyorGround) {
    auto& mover = Box({0, -0.5f, 0}, {12, 1, 12}).Add<Mover>();
    Drop({3, 0, 0});

    mover.movement = {{.enabled = true, .cycleDuration = 1, .waitDuration = 0.5f, .direction = {0, 2, 1}}};
    // After one second of travel the platform waits half a second, so 1.2 seconds falls into the
    // wait, (0, 4, 2) from the start. The next 1.5 seconds cover the way back and end in the
    // following wait.
    RunFor(1.2);
    EXPECT_LT(Distance(Position(), {3, 4, 2}), 0.01f);
    EXPECT_FALSE(RunUntil([&] { return !actor.IsStable(); }, 1.5));
    EXPECT_LT(Distance(Position(), {3, 0, 0}), 0.01f);
    mover.movement.enabled = false;

    mover.rotation = {{.enabled = true, .cycleDuration = 1, .speed = 90}};
    // A quarter turn about the platform's centre takes (3, 0, 0) to (0, 0, -3) and turns forward
    // from z to x. The belt then carries the runner 2 units, to z = -1.
    RunFor(1.2);
    EXPECT_LT(Distance(Position(), {0, 0, -3}), 0.02f);
    EXPECT_NEAR(actor.Forward().x, 1, 1e-3f);
    mover.rotation.enabled = false;

    mover.belt = {0, 0, 2};
    RunFor(1);
    EXPECT_LT(Distance(Position(), {0, 0, -1}), 0.06f);
}

TEST_F(CharacterTest, FallsWhenItsGroundIsHiddenWhileThePlatformGoesOn) {
    auto& mover = Floor().Add<Mover>();
    Drop({});
    mover.movement = {{.enabled = true, .infiniteDuration = true, .direction = kRight}};
    // Hiding the node takes the ground from under the runner, but the platform keeps ticking, as
    // its travel of 2 units shows.
    mover.Node().SetActive(false);
    RunFor(1);
    EXPECT_LT(Position().y, -5);
    EXPECT_NEAR(mover.Node().Position().x, 2, 0.05f);
}

TEST_F(CharacterTest, RecoversFromAnOverlap) {
    Floor();
    Box({0, 2, 0}, {2, 4, 6});
    // Starts inside the box, whose side is at x = 1, and 0.2 below the floor. It has to be pushed
    // out to about x = 1.4 and up to y = 0.
    Drop({0.7f, -0.2f, 0});
    EXPECT_GT(Position().x, 1.39f);
    EXPECT_NEAR(Position().y, 0, 0.01f);
    EXPECT_TRUE(actor.IsStable());
}

TEST_F(CharacterTest, IsKnockedBackByAMissileThatFliesOnAndPassesThroughOtherCharacters) {
    Floor();
    GameObject::Create("other").Add<CharacterActor>().Teleport({0, 0, -1});
    Drop({});
    GameObject& ball = GameObject::Create("ball");
    ball.SetPosition({0, 0.8f, 3});
    ball.Add<SphereCollider>();
    auto& body = ball.Add<Rigidbody>();
    body.useGravity = false;
    body.velocity = {0, 0, -10};
    RunFor(1.5);
    EXPECT_LT(Position().z, -3);
    EXPECT_EQ(body.velocity, Vector3(0, 0, -10));
    EXPECT_EQ(hands.bumps.at(1), "ball");
    // The runner is thrown beyond z = -3 and so through the other character at z = -1, without a
    // recorded bump.
    EXPECT_EQ(std::ranges::count(hands.bumps, "other"), 0);
}

TEST_F(CharacterTest, TheSameInputsGiveTheSamePath) {
    Floor();
    Box({1, 0, 4}, {3, 2, 3}, {20, 30, 0});
    const auto run = [&] {
        // Both runs must begin alike: no input left from the last one, and the same place in the
        // six-frame pattern of physics steps.
        hands.stick = {};
        Drop({});
        while (Time::FrameCount() % 6 != 0) RunFrames();
        for (int frame = 0; frame < 120; ++frame, RunFrames()) {
            hands.stick = {std::sin(frame / 9.f), 1};
            hands.jump = frame == 40;
        }
        return Position();
    };
    EXPECT_LT(Distance(run(), run()), 0.01f);
}

}  // namespace
}  // namespace zarn::test
