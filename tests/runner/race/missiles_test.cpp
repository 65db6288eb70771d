/*
 * Fires missiles from cannons, one by one or in volleys run by a manager, while simulated time
 * passes. Each missile comes from a template that logs its name, so the log tells which cannon or
 * prefab fired and how often. The children of a barrel point are the missiles still alive, with
 * their velocities. Volleys wait until the scene controller starts the simulation.
 */
#include <gmock/gmock.h>

#include "engine/character/scene_controller.h"
#include "engine/core/format.h"
#include "engine/physics/rigidbody.h"
#include "runner/race/cannon_manager.h"
#include "tests/support/foundation_fixture.h"

namespace zarn::test {
namespace {

using namespace runner;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

class MissilesTest : public FoundationFixture {
protected:
    /// A missile that notes where it was made.
    Template Shot(std::string name) {
        // Captures the name by value, since the builder runs at each launch, after this call has
        // returned.
        return {name, [this, name](GameObject& missile) {
                    missile.Add<Rigidbody>().useGravity = false;
                    missile.Add<MissileAutoDestroy>();
                    made.push_back(name);
                }};
    }

    MissileSpawner& Cannon(std::string name, int seed = 783957) {
        GameObject& cannon = GameObject::Create(name);
        auto& spawner = cannon.Add<MissileSpawner>(cannon.AddChild("BarrelPoint"));
        spawner.missilePrefab = Shot(std::move(name));
        spawner.seed = seed;
        return spawner;
    }

    static std::vector<Vector3> Velocities(const MissileSpawner& spawner) {
        std::vector<Vector3> velocities;
        for (GameObject* missile : spawner.BarrelPoint().Children())
            velocities.push_back(missile->Get<Rigidbody>().velocity);
        return velocities;
    }

    SceneController& controller = GameObject::Create("Race").Add<SceneController>();
    std::vector<std::string> made;
};

TEST_F(MissilesTest, VolleysLeaveOutFewerCannonsAsTheRaceGoesOn) {
    auto& volleys = GameObject::Create("Volleys").Add<CannonManager>();
    for (int i = 0; i < 8; ++i) volleys.cannons.emplace_back(Cannon(Format("Cannon{0}", i)));
    volleys.seed = 5;
    RunFrames(1);
    // Six seconds is more than the five between volleys, so a timer that was already running would
    // show.
    RunFor(6);
    EXPECT_TRUE(made.empty()) << "nothing fires before the race starts";
    controller.StartAutoSimulation();
    RunFrames(1);
    RunFor(2.5);  // Half-way to the first volley.
    std::vector<int> sizes;
    for (int volley = 0; volley < 12; ++volley) {
        made.clear();
        RunFor(5);
        sizes.push_back(static_cast<int>(made.size()));
        EXPECT_EQ(std::set(made.begin(), made.end()).size(), made.size()) << "a cannon fires once a volley";
    }
    // Eight cannons less the three skipped at first make 5; the number skipped falls to two after
    // five volleys and to one after ten, giving 6 and 7.
    EXPECT_THAT(sizes, ElementsAre(5, 5, 5, 5, 5, 6, 6, 6, 6, 6, 7, 7));
}

// Three cannons meet a default skip of three. The check is strict, so equality is refused, with a
// single error for the whole twelve seconds.
TEST_F(MissilesTest, AVolleyNeedsMoreCannonsThanItLeavesOut) {
    auto& volleys = GameObject::Create("Volleys").Add<CannonManager>();
    for (int i = 0; i < 3; ++i) volleys.cannons.emplace_back(Cannon(Format("Cannon{0}", i)));
    controller.StartAutoSimulation();
    RunFor(12);
    EXPECT_TRUE(made.empty());
    EXPECT_THAT(console.TakeErrors(),
                ElementsAre("Cannon Manager: cannon count (3) must be greater than skipCount (3)!"));
}

TEST_F(MissilesTest, ASeedThrowsTheSameShotsAndARandomShotLeavesAtItsAngle) {
    MissileSpawner& first = Cannon("First", 11);
    MissileSpawner& second = Cannon("Second", 11);
    MissileSpawner& other = Cannon("Other", 12);
    MissileSpawner& straight = Cannon("Straight", 11);
    for (MissileSpawner* spawner : {&first, &second, &other, &straight}) {
        spawner->useRandomDirection = true;
        spawner->useRandomAngularVelocity = true;
        spawner->missileSpeed = 10;
    }
    straight.angleFluctuation = 0;
    RunFrames(1);
    for (int shot = 0; shot < 4; ++shot) {
        // The cannons take turns, so equal results for the first two also show that they don't
        // share one random sequence.
        for (MissileSpawner* spawner : {&first, &second, &other, &straight}) spawner->CreateMissile();
    }
    EXPECT_EQ(Velocities(first), Velocities(second));
    EXPECT_NE(Velocities(first), Velocities(other));
    for (const Vector3& velocity : Velocities(first)) {
        EXPECT_NEAR(Length(velocity), 10, 1e-4f);
        // The angle from the z axis is the arc cosine of z over speed: z near 9.66 gives 15
        // degrees. Each shot lies on the edge of the cone, not somewhere inside it.
        EXPECT_NEAR(glm::degrees(std::acos(velocity.z / 10)), 15, 1e-2f);
    }
    EXPECT_THAT(Velocities(straight), ElementsAreArray(std::vector(4, Vector3(0, 0, 10))));
    // Without a draw for the direction, its spins are those the others drew first.
    std::vector<Vector3> spins, straightSpins;
    for (GameObject* missile : first.BarrelPoint().Children())
        spins.push_back(missile->Get<Rigidbody>().angularVelocity);
    for (GameObject* missile : straight.BarrelPoint().Children())
        straightSpins.push_back(missile->Get<Rigidbody>().angularVelocity);
    EXPECT_NE(spins, straightSpins);
    for (const Vector3& spin : straightSpins) {
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_GE(spin[axis], 2);
            EXPECT_LE(spin[axis], 7);
        }
    }
}

TEST_F(MissilesTest, ASelectorTakesItsMissilesInTurnAndAMissileGoesAtTheFirstWholeSecondAfterItsLifetime) {
    MissileSpawner& cannon = Cannon("Cannon");
    cannon.missileLifetime = 2.5f;
    auto& selector = cannon.Node().Add<MissileSelector>();
    selector.missilePrefabs = {Shot("Ball"), Shot("Crate"), Shot("Barrel")};
    RunFrames(1);
    for (int shot = 0; shot < 5; ++shot) cannon.CreateMissile();
    // Three prefabs wrap round, so the fourth shot is a ball again. The cannon's own prefab is not
    // used, or its name would be here.
    EXPECT_THAT(made, ElementsAre("Ball", "Crate", "Barrel", "Ball", "Crate"));
    RunFrames(1);
    // At 2.8 seconds the lifetime of 2.5 is over, but the missiles wait for the third whole
    // second; the next 0.4 take the clock to 3.2, past it.
    RunFor(2.8);
    EXPECT_EQ(cannon.BarrelPoint().Children().size(), 5u);
    RunFor(0.4);
    EXPECT_TRUE(cannon.BarrelPoint().Children().empty());
}

}  // namespace
}  // namespace zarn::test
