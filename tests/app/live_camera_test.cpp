#include "engine/core/scene.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "scene/runner/player_camera.h"
#include "tests/app/live_level_fixture.h"

namespace zarn::test {
namespace {

Vector3 Eye() {
    return Camera::Main()->Node().Position();
}

class LiveCameraTest : public LiveLevelFixture {
protected:
    /// How high on the screen a point of the ground shows, from 0 at the bottom to 1 at the top.
    static float ScreenHeight(float z) { return Camera::Main()->WorldToViewportPoint({0, 0, z}).y; }

    /// Where a point of the ground shows across the screen, from 0 at the left to 1 at the right.
    static float ScreenSide(float x) { return Camera::Main()->WorldToViewportPoint({x, 0, Eye().z + 8}).x; }
};

// A stage starts with the hero by the room's near edge: the view shows the room above it, with no more than a strip of
// the ground below, and still follows the hero up to the gate.
TEST_F(LiveCameraTest, TheViewKeepsToTheRoomAndFollowsTheHeroToTheGate) {
    driver.RunFor(1);
    const float nearEdge = ScreenHeight(Room().min.z);
    EXPECT_GT(nearEdge, 0.15f) << "the hero by the edge would stand under the thumb";
    EXPECT_LT(nearEdge, 0.3f) << "too much ground below the room";
    EXPECT_GT(ScreenHeight(Player().Position().z), nearEdge);

    Player().SetPosition({0, 0, Room().max.z - 1});
    driver.RunFor(2);
    EXPECT_LT(ScreenHeight(Room().max.z), 0.95f) << "the gate is in view";
    EXPECT_GT(ScreenHeight(Player().Position().z), 0.3f);
    EXPECT_LT(ScreenHeight(Player().Position().z), 0.7f);
}

// The view is narrower than a room with its borders: it slides after a hero by a side until that side's border shows,
// and no further, and the bounds box that says how far is out of sight.
TEST_F(LiveCameraTest, TheViewSlidesToARoomsSideUntilItsBorderShows) {
    const auto& bounds = *Scene::FindComponent<battle::PlayerCamera>()->cameraBounds;
    EXPECT_FALSE(bounds.IsActive());
    const float z = Player().Position().z + 3;
    for (const float side : {-1.f, 1.f}) {
        WalkTo({side * (Room().Size().x / 2 - 0.4f), 0, z});
        EXPECT_GT(Eye().x * side, 0.8f) << "side " << side;
        // The border stands 0.5 wide outside the room, and the view shows a little of the ground beyond it.
        const float outerBorder = ScreenSide(side * (Room().Size().x / 2 + 0.5f));
        EXPECT_GT(side < 0 ? outerBorder : 1 - outerBorder, 0) << "side " << side;
        EXPECT_LT(side < 0 ? outerBorder : 1 - outerBorder, 0.1f) << "side " << side;
        WalkTo({0, 0, z});
    }
    EXPECT_NEAR(Eye().x, 0, 0.2f);
}

/// Holds the hero exactly in the room's middle, as a hero who has not yet moved from a start there stands.
class Pin final : public Component {
    void Update() override {
        battle::GameContext& context = battle::GameContext::Current();
        const Vector3 at = context.playerObject->Position();
        context.playerObject->SetPosition({0, at.y, at.z});
        context.playerHero->Place(0, context.playerHero->pos.z);
    }
};

/// The chapter's first room with the hero held in its very middle from the moment it comes in, before the camera first
/// follows it, so that the view's middle stands at x = 0.
class FirstRoomCameraTest : public GameFixture {
protected:
    void SetUp() override {
        StartAtMenus();
        const std::string_view enter = drive::kEnterFirstFight;
        const size_t picking = enter.find("until NewAbilityWindow");
        Run("allow \"CreatePet is disabled!\"");
        Run(enter.substr(0, picking));
        const battle::GameContext& context = battle::GameContext::Current();
        ASSERT_TRUE(driver.RunUntil([&] { return bool(context.playerObject); }, 15));
        Pin& pin = context.playerObject->Add<Pin>();
        Run(enter.substr(picking));
        pin.Destroy();
    }
};

// A step shorter than a jump is followed at the camera's pace, also when the view's middle stands at x = 0.
TEST_F(FirstRoomCameraTest, AStepIsFollowedSmoothlyWhereverTheViewStands) {
    GameObject& player = *battle::GameContext::Current().playerObject;
    ASSERT_EQ(Eye().x, 0);
    const Vector3 before = Eye();
    player.SetPosition(player.Position() + Vector3(1.2f, 0, 1.2f));
    driver.RunFrame();
    const Vector3 moved = Eye() - before;
    EXPECT_GT(moved.z, 0);
    EXPECT_LT(moved.z, 0.5f) << "the camera jumped with the hero";
    EXPECT_GT(moved.x, 0);
    EXPECT_LT(moved.x, 0.5f);
    driver.RunFor(3);
    EXPECT_NEAR(Eye().z - before.z, 1.2f, 0.02f);
}

}  // namespace
}  // namespace zarn::test
