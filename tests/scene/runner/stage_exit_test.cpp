/*
 * Checks the parts around a stage's ends one by one, with no runner: the Gateway, the
 * BorderAligner and the camera's fit. The gate needs frames to pass before contacts are reported,
 * while the aligner and the fit answer at once.
 */
#include <gmock/gmock.h>

#include "engine/navigation/nav_mesh_obstacle.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "scene/runner/border_aligner.h"
#include "scene/runner/game_context.h"
#include "scene/runner/gateway.h"
#include "scene/runner/player_camera.h"
#include "scene/runner/scene_objects.h"
#include "tests/support/foundation_fixture.h"

namespace zarn::battle {
namespace {

using testing::ElementsAre;

class StageExitTest : public test::FoundationFixture {
protected:
    /// A body with a volume, standing at `at`.
    static GameObject& Walker(std::string name, Vector3 at) {
        GameObject& walker = GameObject::Create(std::move(name));
        // Both parts are needed for the gate's trigger to notice the walker.
        walker.Add<BoxCollider>(Vector3(0.5f));
        walker.Add<Rigidbody>(BodyType::Kinematic);
        walker.SetPosition(at);
        return walker;
    }
};

TEST_F(StageExitTest, TheGateShowsItsStateAndHearsOnlyTheHero) {
    GameObject& gateObject = GameObject::Create("Gate");
    gateObject.SetPosition({0, 0, 20});
    gateObject.Add<BoxCollider>(Vector3(2)).SetTrigger(true);
    // While the gate is closed this keeps the way through it shut for navigation; opening the gate
    // must disable it.
    auto& obstacle = gateObject.Add<NavMeshObstacle>();
    auto& gate = gateObject.Add<Gateway>();
    gate.closedDoor = Leased(gateObject.AddChild("Door"));
    gate.doorGlow = Leased(gateObject.AddChild("Glow"));
    int entries = 0;
    gate.Entered.Subscribe(Owner::Forever(), [&] { ++entries; });
    RunFrames();

    gate.Open();
    EXPECT_FALSE(gate.closedDoor->IsActive());
    EXPECT_TRUE(gate.doorGlow->IsActive());
    EXPECT_FALSE(obstacle.IsEnabled());
    gate.Close();
    EXPECT_TRUE(gate.closedDoor->IsActive());
    EXPECT_FALSE(gate.doorGlow->IsActive());
    EXPECT_TRUE(obstacle.IsEnabled());

    // The gate is closed again by now, yet the hero's entry is counted below: Entered tells of the
    // hero's arrival, whatever state the door is in.
    Walker("Orc", {0, 0, 20});
    RunFrames(3);
    EXPECT_EQ(entries, 0);
    // The walker becomes the context's player before a frame runs, so the first contact already
    // finds him there.
    GameContext::Current().playerObject = Leased(Walker("Hero", {0, 0, 20}));
    RunFrames(3);
    EXPECT_EQ(entries, 1);
}

TEST_F(StageExitTest, TheNearBorderComesForwardByWhatTheWalkAreaLacks) {
    GameObject& scene = GameObject::Create("Scene");
    auto& container = scene.Add<SceneObjectContainer>();
    container.fullGround = Leased(scene.AddChild("Ground").Add<BoxCollider>(Vector3(20, 1, 40)));
    container.bottomCollider = Leased(scene.AddChild("Border"));
    container.bottomBackground = Leased(scene.AddChild("Backdrop"));
    container.bottomCollider->SetPosition({1, 2, -20});
    container.bottomBackground->SetPosition({0, 0, -25});
    const BorderAligner aligner(container);
    // The ground is 40 deep and the walk area 30, so 10 is lacking: the border goes from z = -20
    // to -10 and the backdrop from -25 to -15, while x and y stay.
    const auto& walk = GameObject::Create("Walk").Add<BoxCollider>(Vector3(10, 1, 30));
    aligner.Align(walk);
    EXPECT_EQ(container.bottomCollider->Position(), Vector3(1, 2, -10));
    EXPECT_EQ(container.bottomBackground->Position(), Vector3(0, 0, -15));

    container.fullGround = nullptr;
    // Made after the ground is taken away. Such an aligner reports what is missing, and its Align
    // moves nothing.
    const BorderAligner disabled(container);
    disabled.Align(walk);
    EXPECT_THAT(console.Text(), testing::HasSubstr("BorderAligner is disabled: fullGround is missing"));
    EXPECT_EQ(container.bottomCollider->Position(), Vector3(1, 2, -10));
}

TEST_F(StageExitTest, TheCameraFitsTheWidthOfAnyPhone) {
    // The size is half the height of the view. Both screens come out at the same half width: 9.6 *
    // 1080 / 1920 and 11.7 * 1080 / 2340 are both 5.4, so a taller phone sees more in height and
    // the same in width.
    EXPECT_FLOAT_EQ(CameraFit::OrthographicSize(1080, 1920), 9.6f);
    EXPECT_FLOAT_EQ(CameraFit::OrthographicSize(1080, 2340), 11.7f);
}

}  // namespace
}  // namespace zarn::battle
