/*
 * Walks agents through a small two-part room to check paths, obstacles, crowding, rays and warps
 * on the navigation mesh. The fixture builds the mesh before each test and ties it to the lifetime
 * `level`, so the mesh goes when that ends. Most tests send agents from the south point to the
 * north one, which forces them through the doorway, and then read positions after running virtual
 * time.
 */
#include "engine/navigation/nav_mesh.h"

#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/nav_mesh_obstacle.h"
#include "tests/support/engine_fixture.h"

namespace zarn {
namespace {

/// A room of 10 by 20, split at z = 0 by a wall with a doorway at x from 2 to 3.
struct NavMeshTest : test::EngineFixture {
    NavMeshTest() {
        NavMesh::Build(level, {.floors = {{{-5, 0, -10}, {5, 0, 10}}},
                               .walls = {{{-5, 0, -0.5f}, {2, 1, 0.5f}}, {{3, 0, -0.5f}, {5, 1, 0.5f}}}});
    }

    static NavMeshAgent& AgentAt(Vector3 position) {
        GameObject& object = GameObject::Create("Agent");
        object.SetPosition(position);
        return object.Add<NavMeshAgent>();
    }

    static constexpr Vector3 kSouth{-3, 0, -4};
    static constexpr Vector3 kNorth{-3, 0, 4};
    Lifetime level;
};

TEST_F(NavMeshTest, AgentWalksRoundAWallAtItsSpeedWithoutTurning) {
    NavMeshAgent& agent = AgentAt(kSouth);
    agent.speed = 4;
    ASSERT_TRUE(agent.SetDestination(kNorth));
    // The check runs at each poll: within the wall's depth, |z| up to 0.5, the agent has to be
    // between x 2.2 and 2.8, clear of the door posts at 2 and 3.
    ASSERT_TRUE(RunUntil([&] {
        const Vector3 at = agent.Node().Position();
        EXPECT_TRUE(std::abs(at.z) > 0.5f || (at.x > 2.2f && at.x < 2.8f));
        return !agent.HasPath();
    }));
    EXPECT_LT(Distance(agent.Node().Position(), kNorth), 0.01f);
    // The way through the doorway is about 14.1 long, so at speed 4 it takes about 3.5 seconds.
    EXPECT_NEAR(Time::GameTime(), 14.1 / 4, 0.15);
    EXPECT_EQ(agent.Node().Rotation(), Quaternion());
}

TEST_F(NavMeshTest, GateLetsAgentsThroughOnlyWhileOpen) {
    GameObject& gate = GameObject::Create("Gate");
    gate.SetPosition({2.5f, 0, 0});
    auto& bars = gate.Add<NavMeshObstacle>();
    NavMeshAgent& agent = AgentAt(kSouth);
    // With the doorway blocked a path is still given, but it ends short of the goal, so the agent
    // stays at negative z.
    EXPECT_EQ(agent.CalculatePath(kNorth).status, PathStatus::Partial);
    agent.SetDestination(kNorth);
    RunFor(6);
    EXPECT_LT(agent.Node().Position().z, 0);

    bars.SetEnabled(false);
    EXPECT_EQ(agent.CalculatePath(kNorth).status, PathStatus::Complete);
    agent.SetDestination(kNorth);
    RunFor(6);
    EXPECT_LT(Distance(agent.Node().Position(), kNorth), 0.01f);
}

TEST_F(NavMeshTest, CrowdSqueezesThroughTheDoorwayAndSpreadsOut) {
    std::vector<NavMeshAgent*> crowd;
    for (int i = 0; i < 8; ++i) crowd.emplace_back(&AgentAt(kSouth))->SetDestination(kNorth);
    RunFor(12);
    // Eight agents start on one spot and share one goal; dropping their paths leaves them two
    // seconds to push apart.
    for (NavMeshAgent* agent : crowd) agent->ResetPath();
    RunFor(2);
    for (const NavMeshAgent* a : crowd) {
        EXPECT_GT(a->Node().Position().z, 0);
        for (const NavMeshAgent* b : crowd)
            EXPECT_TRUE(a == b || Distance(a->Node().Position(), b->Node().Position()) > 0.9f);
    }
}

TEST_F(NavMeshTest, MovesAndRaysStopAtWalls) {
    const NavMeshHit hit = NavMesh::Raycast(kSouth, kNorth);
    EXPECT_TRUE(hit.hit);
    // The ray stops short of the wall's face at z = -0.5, and a move of 8 units ends at the same
    // place.
    EXPECT_NEAR(hit.position.z, -0.875f, 0.15f);
    EXPECT_NEAR(hit.normal.z, -1, 0.01f);
    EXPECT_FALSE(NavMesh::Raycast(kSouth, {4, 0, -8}).hit);

    NavMeshAgent& agent = AgentAt(kSouth);
    agent.Move({0, 0, 8});
    EXPECT_NEAR(agent.Node().Position().z, hit.position.z, 0.05f);
    EXPECT_FALSE(agent.Warp({20, 0, 0}));
    // Half a unit outside the floor's edge at x = 5 is pulled back onto the mesh, while 15 units
    // outside is refused.
    ASSERT_TRUE(agent.Warp({5.5f, 0, 5}));
    EXPECT_LT(agent.Node().Position().x, 5);

    agent.SetEnabled(false);
    EXPECT_FALSE(agent.SetDestination(kSouth));
    level.End();
    EXPECT_FALSE(NavMesh::SamplePosition(kSouth, 4));
}

}  // namespace
}  // namespace zarn
