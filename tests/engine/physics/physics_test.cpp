/*
 * Runs small scenes through the physics step and checks what bodies do, what contacts and triggers
 * report, and what rays and bounds return. A listener component on the objects under test writes
 * down each event with its frame, and the tests compare that record with the expected order.
 * Helpers build boxes without a body and balls with one; gravity is off for the balls, so a given
 * velocity carries them predictably. Objects are often moved by hand between steps, since overlaps
 * have to be found however they came about.
 */
#include "engine/physics/physics.h"

#include <gmock/gmock.h>

#include "engine/physics/pose_smoother.h"
#include "engine/physics/rigidbody.h"
#include "tests/support/engine_fixture.h"

namespace zarn::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Pair;

// Records enter, exit and hit events as text in order of arrival, but only counts stays. The
// contact fields keep the values of the latest collision.
struct Witness : Component, ContactListener {
    void OnTriggerEnter(Collider& other) override { Note("enter " + other.Node().Name()); }
    void OnTriggerStay(Collider&) override { ++stays; }
    void OnTriggerExit(Collider& other) override { Note("exit " + other.Node().Name()); }
    void OnCollisionEnter(const Collision& collision) override {
        normal = collision.normal;
        point = collision.point;
        relativeVelocity = collision.relativeVelocity;
        Note("hit " + collision.other.Node().Name());
    }
    void Note(std::string what) {
        heard.push_back(std::move(what));
        frames.push_back(Time::FrameCount());
        // Switches the object off from inside the callback, so the physics has to cope with a
        // listener that disappears while contacts are being reported.
        if (hideAtContact) Node().SetActive(false);
    }

    std::vector<std::string> heard;
    std::vector<int64_t> frames;  ///< When each was heard.
    int stays = 0;
    Vector3 normal, point, relativeVelocity;
    bool hideAtContact = false;
};

class PhysicsTest : public EngineFixture {
protected:
    static BoxCollider& Box(std::string name, Vector3 position, Vector3 size) {
        GameObject& object = GameObject::Create(std::move(name));
        object.SetPosition(position);
        return object.Add<BoxCollider>(size);
    }

    // Builds a ball of radius 0.2 whose collider, body and listener are all in place before the
    // first step. The velocity is set directly, not through an impulse.
    static GameObject& Ball(Vector3 position, BodyType type, Vector3 velocity = {}) {
        GameObject& ball = GameObject::Create("ball");
        ball.SetPosition(position);
        ball.Add<SphereCollider>(0.2f);
        auto& body = ball.Add<Rigidbody>(type);
        body.velocity = velocity;
        body.useGravity = false;
        ball.Add<Witness>();
        return ball;
    }
};

TEST_F(PhysicsTest, AThrownBodyFallsAndComesToAFullStop) {
    Box("ground", {0, -0.5f, 0}, {40, 1, 40});
    GameObject& coin = Ball({0, 1, 0}, BodyType::Dynamic);
    auto& body = coin.Get<Rigidbody>();
    body.useGravity = body.freezeRotation = body.continuous = true;
    // A quarter of gravity on top of the normal pull makes the coin fall at 1.25 g.
    body.constantForce = kGravity * 0.25f;
    body.AddImpulse({1, 10, 0});
    // The impulse shows up as the same velocity at once, before any step, because the body's mass
    // is 1.
    EXPECT_EQ(body.velocity, Vector3(1, 10, 0));

    RunFor(0.8);
    // The rise is v² / 2a = 100 / 24.5, about 4.1 above the start at 1. The top comes after 10 /
    // 12.26, about 0.82 seconds, so 0.8 seconds is close to it.
    EXPECT_NEAR(coin.Position().y, 1 + 100 / (2 * 9.81f * 1.25f), 0.15f);
    // The velocity has to become exactly zero, not merely small. The coin then lies with its
    // centre one radius, 0.2, above the ground's top at y = 0.
    ASSERT_TRUE(RunUntil([&] { return body.velocity == Vector3(); }));
    RunFor(0.5);
    EXPECT_NEAR(coin.Position().y, 0.2f, 0.02f);
    EXPECT_THAT(coin.Get<Witness>().heard, ElementsAre("hit ground"));
}

TEST_F(PhysicsTest, AMissileOfAnySpeedBouncesOffAThinWall) {
    Box("wall", {0, 0, 5}, {10, 10, 0.05f});
    // The wall is 0.05 thick, so the faster balls could be in front of it in one step and behind
    // it in the next; continuous detection has to catch them.
    for (const float speed : {3.f, 11.f, 17.f, 60.f, 400.f}) {
        GameObject& ball = Ball({}, BodyType::Dynamic, {0, 0, speed});
        ball.Get<Rigidbody>().continuous = true;
        ball.Get<Collider>().bounciness = 1;
        const Witness& witness = ball.Get<Witness>();
        ASSERT_TRUE(RunUntil([&] { return !witness.heard.empty(); })) << speed;
        RunFor(0.1);

        EXPECT_LT(ball.Position().z, 5) << speed;
        EXPECT_NEAR(ball.Get<Rigidbody>().velocity.z, -speed, 0.1f * speed);
        // The normal points from the wall back to the ball. The contact lies near the front face,
        // 5 - 0.025 = 4.975, and the relative velocity is the wall's minus the ball's, hence
        // -speed.
        EXPECT_NEAR(witness.normal.z, -1, 0.01f);
        EXPECT_NEAR(witness.point.z, 4.975f, 0.1f);
        EXPECT_NEAR(witness.relativeVelocity.z, -speed, 0.01f);
        EXPECT_EQ(witness.heard.size(), 1u);
        // The ball goes before the next one starts from the same place.
        ball.Destroy();
    }
}

TEST_F(PhysicsTest, AKinematicMissileMeetsTheNearerOfTwoThingsItJumpedOver) {
    // The farther box is created first, so the order of creation can't give the right answer by
    // chance.
    Box("monster", {0, 0, 6}, Vector3(0.5f)).Node().Add<Rigidbody>(BodyType::Kinematic);
    Box("wall", {0, 0, 3}, {4, 4, 0.1f});
    GameObject& missile = Ball({}, BodyType::Kinematic);
    missile.Get<Rigidbody>().continuous = true;
    missile.Get<Witness>().hideAtContact = true;
    // Lets the physics see the missile at its start, so that the jump to z = 9 becomes a sweep
    // past both boxes. Hiding at the first contact must keep the second from being reported.
    RunFor(0.1);
    missile.SetPosition({0, 0, 9});
    RunFor(0.1);
    EXPECT_THAT(missile.Get<Witness>().heard, ElementsAre("hit wall"));
}

TEST_F(PhysicsTest, ATriggerReportsEnterStayAndExitAndAFreshEnterWhenEnabledAgain) {
    BoxCollider& zone = Box("zone", {0, 0, 2}, Vector3(2));
    zone.SetTrigger(true);
    const Witness& witness = zone.Node().Add<Witness>();
    // This box has no body and lies inside the zone, which has none either, so the pair must stay
    // silent.
    Box("scenery", {0, 0, 2}, Vector3(0.1f)).Node().SetPosition({0.8f, 0, 2});
    GameObject& ball = Ball({}, BodyType::Dynamic, {0, 0, 2});

    RunFor(1);
    // By now the ball is at z = 2, inside the zone. Switching off and on without a step between
    // must still give an exit and a new enter.
    zone.SetEnabled(false);
    zone.SetEnabled(true);
    RunFor(1);
    EXPECT_THAT(witness.heard, ElementsAre("enter ball", "exit ball", "enter ball", "exit ball"));
    // The ball overlaps from z = 0.8 to 3.2, which is 2.4 units at speed 2, or 1.2 seconds; at
    // fifty steps a second that is 60 stays.
    EXPECT_NEAR(witness.stays, 60, 2);
    EXPECT_EQ(ball.Get<Witness>().heard.front(), "enter zone");
    // A trigger reports the ball but doesn't slow it.
    EXPECT_EQ(ball.Get<Rigidbody>().velocity.z, 2);
}

// Whichever of the two moves, or neither while the other is put in place, and however far: what overlaps is found.
TEST_F(PhysicsTest, AnOverlapBeginsAndEndsHoweverTheTwoGotThere) {
    // The three scenes lie at heights 0, 10 and 20, so that they can't touch one another.
    const auto zone = [](Vector3 at) -> Collider& {
        BoxCollider& box = Box("zone", at, Vector3(1));
        box.SetTrigger(true);
        return box;
    };
    // A body at rest, and a zone without a body put on it and taken away again.
    Collider& moved = zone({0, 0, 5});
    const Witness& still = Ball({}, BodyType::Kinematic).Get<Witness>();
    // A body that turns back into what lay behind where it set out, a body too, which finds it by its place.
    zone({0, 10, -1.5f}).Node().Add<Rigidbody>(BodyType::Kinematic);
    GameObject& turner = Ball({0, 10, 0}, BodyType::Kinematic);
    // A body teleported through a wall, into a zone and out of it.
    Box("wall", {0, 20, 1}, {4, 4, 0.1f});
    zone({0, 20, 3});
    GameObject& jumper = Ball({0, 20, 0}, BodyType::Kinematic);

    RunFor(0.1);
    moved.Node().SetPosition({0, 0, 0.4f});
    // At z = 2 the ball is past the wall but still 0.3 short of the zone's face at 2.5. The wall
    // stays unheard because this body isn't continuous.
    jumper.SetPosition({0, 20, 2});
    RunFor(0.1);
    jumper.SetPosition({0, 20, 3});
    RunFor(0.1);
    moved.Node().SetPosition({0, 0, 5});
    jumper.SetPosition({0, 20, 8});
    for (int frame = 0; frame < 30; ++frame) {
        // Fifteen frames forward reach z = 1.5, and fifteen back end at -2.25. The zone spans -2
        // to -1, so the ball of radius 0.2 leaves it on the last frame.
        turner.Translate({0, 0, frame < 15 ? 0.1f : -0.25f});
        RunFrames();
    }

    EXPECT_THAT(still.heard, ElementsAre("enter zone", "exit zone"));
    EXPECT_THAT(jumper.Get<Witness>().heard, ElementsAre("enter zone", "exit zone"));
    EXPECT_THAT(turner.Get<Witness>().heard, ElementsAre("enter zone", "exit zone"));
}

// The hero's shields: a volume with a body of its own on a child of a dynamic body goes where the body's step takes
// it in that same step, so that it enters and leaves with the body and not a step behind.
TEST_F(PhysicsTest, AVolumeCarriedByAMovingBodyEntersAndLeavesWithIt) {
    Box("zone", {0, 0, 1}, {2, 2, 0.3f}).SetTrigger(true);
    // Without this the shield, which sits inside the ball, would report the ball and be reported
    // by it.
    Physics::SetLayersCollide(8, 9, false);
    GameObject& ball = Ball({}, BodyType::Dynamic, {0, 0, 5});
    ball.SetLayer(8);
    GameObject& shield = ball.AddChild("shield");
    shield.SetLayer(9);
    shield.Add<Rigidbody>(BodyType::Kinematic);
    shield.Add<SphereCollider>(0.2f).SetTrigger(true);
    const Witness& carried = shield.Add<Witness>();

    RunFor(1);
    EXPECT_THAT(ball.Get<Witness>().heard, ElementsAre("enter zone", "exit zone"));
    EXPECT_EQ(carried.heard, ball.Get<Witness>().heard);
    // Equal texts wouldn't show a delay; equal frame numbers do.
    EXPECT_EQ(carried.frames, ball.Get<Witness>().frames);
}

TEST_F(PhysicsTest, BodiesSwitchTypeAndLayerWhileRunning) {
    Box("wall", {0, 0, 1}, {4, 4, 0.5f}).Node().SetLayer(8);
    GameObject& ball = Ball({}, BodyType::Kinematic, {0, 0, 2});
    RunFor(0.2);
    // A kinematic body keeps its velocity but isn't moved by it.
    EXPECT_EQ(ball.Position().z, 0);

    auto& body = ball.Get<Rigidbody>();
    body.kinematic = false;
    RunFor(1);
    // The wall's face is at 1 - 0.25 = 0.75, and the ball rests against it one radius short, at
    // 0.55.
    EXPECT_NEAR(ball.Position().z, 0.55f, 0.02f);

    Physics::SetLayersCollide(8, 9, false);
    ball.SetLayer(9);
    for (int frame = 0; frame < 60; ++frame) {
        // Set again each frame, because the wall had taken the speed away and the ball must now
        // push on through.
        body.velocity.z = 2;
        RunFrames();
    }
    EXPECT_GT(ball.Position().z, 2);
}

// A shot of the battle: a kinematic trigger that flies through a crowd on a layer that it doesn't meet, and stops at a
// wall behind it. Neither is known to the solver, so only the overlap search can find them.
TEST_F(PhysicsTest, AShotMeetsWhatItsLayerMeetsAndPassesTheRestEvenAfterChangingLayer) {
    constexpr int kWall = 8, kCrowd = 9, kShot = 10;
    Physics::SetLayersCollide(kCrowd, kShot, false);
    Box("wall", {0, 0, 6}, {4, 4, 0.3f}).Node().SetLayer(kWall);
    for (int i = 0; i < 40; ++i) {
        // Eight columns by five rows: x from -1.4 to 1.4 and z from 1 to 4.2, so the shot along x
        // = 0 passes through every row.
        BoxCollider& monster = Box("monster", {(i % 8 - 3.5f) * 0.4f, 0, 1 + (i / 8) * 0.8f}, Vector3(0.5f));
        monster.SetTrigger(true);
        monster.Node().SetLayer(kCrowd);
        monster.Node().Add<Rigidbody>(BodyType::Kinematic);
    }
    // What it entered before and after it took the shot's layer in the middle of the crowd.
    const auto fly = [&](int layer) {
        GameObject& shot = Ball({}, BodyType::Kinematic);
        shot.Get<Collider>().SetTrigger(true);
        shot.SetLayer(layer);
        const std::vector<std::string>& heard = shot.Get<Witness>().heard;
        size_t switched = 0;
        for (int frame = 0; frame < 45; ++frame) {
            shot.Translate({0, 0, 0.2f});
            RunFrames();
            // After eleven moves of 0.2 the shot is at z = 2.2, with rows of the crowd both behind
            // and ahead.
            if (frame == 10) {
                shot.SetLayer(kShot);
                switched = heard.size();
            }
        }
        std::pair<std::vector<std::string>, std::vector<std::string>> entered;
        for (size_t i = 0; i < heard.size(); ++i) {
            auto& list = i < switched ? entered.first : entered.second;
            // Exits are left out and repeats in a row count once, so the many monsters entered
            // make a single entry.
            if (heard[i].starts_with("enter") && (list.empty() || list.back() != heard[i])) list.push_back(heard[i]);
        }
        shot.Destroy();
        return entered;
    };

    EXPECT_THAT(fly(kShot), Pair(IsEmpty(), ElementsAre("enter wall")));
    EXPECT_THAT(fly(kCrowd), Pair(ElementsAre("enter monster"), ElementsAre("enter wall")));
}

TEST_F(PhysicsTest, ARayMeetsTheNearestOfACrowdWhateverTheOrderTheyCameIn) {
    std::vector<Collider*> row;
    for (const int at : {14, 3, 9, 20, 5, 2, 17, 11}) {
        row.push_back(&Box("box", {static_cast<float>(at), 0, 0}, Vector3(0.5f)));
        // Even places go on layer 3 and odd ones on layer 4, so a mask picks out every other box
        // of the sorted row.
        row.back()->Node().SetLayer(at % 2 == 0 ? 3 : 4);
    }
    const auto first = [](Vector3 from, Vector3 toward, LayerMask layers, float reach = INFINITY) {
        const auto hit = Physics::Raycast({from, toward}, reach, layers);
        // Answers with the box's centre, not the point of contact; -1 stands for a miss, as no box
        // is placed there.
        return hit ? hit->collider->Node().Position().x : -1;
    };

    EXPECT_EQ(first({}, kRight, kAllLayers), 2);
    EXPECT_EQ(first({}, kRight, LayerBit(4)), 3);
    EXPECT_EQ(first({9, 0, 0}, kRight, LayerBit(3)), 14);  // Starts in the one at 9.
    EXPECT_EQ(first({30, 0, 0}, -kRight, kAllLayers), 20);
    // The nearest box on this layer, at 2, begins at 1.75, beyond the reach of 1.5.
    EXPECT_EQ(first({}, kRight, LayerBit(3), 1.5f), -1);
    // This is the box that was at 2. No frame runs before the next rays, so they have to see the
    // new place, and later the new layer, at once.
    row[5]->Node().SetPosition({8, 0, 0});
    EXPECT_EQ(first({}, kRight, LayerBit(3)), 8);
    row[5]->Node().SetLayer(5);
    EXPECT_EQ(first({}, kRight, LayerBit(3)), 14);
    EXPECT_EQ(first({}, kRight, LayerBit(5)), 8);
}

TEST_F(PhysicsTest, ARaySkipsTheVolumeItStartsInAndOtherLayers) {
    Box("self", {}, Vector3(1));
    Box("pickup", {2, 0, 0}, Vector3(1)).Node().SetLayer(3);
    BoxCollider& wall = Box("wall", {50, 0, 0}, {1, 30, 30});
    wall.Node().SetPosition({5, 0, 0});

    const auto hit = Physics::Raycast({{}, kRight}, INFINITY, ~LayerBit(3));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, &wall);
    // The wall was moved to x = 5 and is 1 thick, so its face is 4.5 away. The pickup's face at
    // 1.5 explains why a reach of 1.4 finds nothing below.
    EXPECT_NEAR(hit->distance, 4.5f, 0.002f);
    EXPECT_EQ(hit->normal, -kRight);
    EXPECT_EQ(Physics::Raycast({{}, kRight})->collider->Node().Name(), "pickup");
    EXPECT_FALSE(Physics::Raycast({{}, kRight}, 1.4f));
    EXPECT_FALSE(wall.Raycast({{}, -kRight}, 400));
}

TEST_F(PhysicsTest, BoundsFollowCenterScaleAndTurn) {
    BoxCollider& box = Box("box", {1, 0, 0}, {2, 1, 4});
    box.SetCenter({0, 0, 1});
    box.Node().SetLocalScale(2);
    box.Node().SetLocalEulerAngles({0, 90, 0});
    // The centre offset of 1 doubles to 2 and turns from z to x, giving 1 + 2 = 3. The size
    // doubles to 4, 2, 8 and the turn swaps x with z.
    EXPECT_LT(Distance(box.WorldBounds().Center(), {3, 0, 0}), 1e-4f);
    EXPECT_LT(Distance(box.WorldBounds().Size(), {8, 2, 4}), 1e-4f);
}

TEST_F(PhysicsTest, ASmoothedBodyIsDrawnMovingEvenlyWithoutChangingItsPath) {
    engine.SetDrawing(true);
    GameObject& smooth = Ball({}, BodyType::Dynamic, {6, 0, 0});
    // The same motion without a smoother, 5 units higher so the two never meet, gives the true
    // path to compare with.
    const GameObject& plain = Ball({0, 5, 0}, BodyType::Dynamic, {6, 0, 0});
    smooth.Add<PoseSmoother>();
    RunFrames(5);
    for (int frame = 0; frame < 20; ++frame) {
        const float before = smooth.Position().x;
        RunFrames();
        // Even motion means that each drawn frame advances by the speed times that frame's own
        // length, whether or not a physics step fell into it.
        EXPECT_NEAR(smooth.Position().x - before, 6 * Time::DeltaTime(), 1e-3f);
    }
    engine.SetDrawing(false);
    RunFrames();
    // With drawing off the smoothed position must give way to the exact physical one, so the
    // comparison has no tolerance.
    EXPECT_EQ(smooth.Position().x, plain.Position().x);
}

}  // namespace
}  // namespace zarn::test
