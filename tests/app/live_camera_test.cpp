#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "scene/runner/scene_objects.h"
#include "tests/app/live_level_fixture.h"

namespace zarn::test {
namespace {

class LiveCameraTest : public LiveLevelFixture {
protected:
    /// How high on the screen a point of the ground shows, from 0 at the bottom to 1 at the top.
    static float ScreenHeight(float z) { return Camera::Main()->WorldToViewportPoint({0, 0, z}).y; }

    static Bounds Room() { return battle::SceneObjects::Current().walkArea->WorldBounds(); }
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

}  // namespace
}  // namespace zarn::test
