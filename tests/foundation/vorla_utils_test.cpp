/*
 * Checks the floor helpers on box colliders: dividing the top view of a box into free unit tiles,
 * and telling whether a point lies over it. Boxes are made at the origin, then moved or scaled
 * where a test needs it.
 */
#include "foundation/vorla_utils.h"

#include <gmock/gmock.h>

#include "engine/physics/collider.h"
#include "tests/support/engine_fixture.h"

namespace zarn {
namespace {

class FloorTest : public test::EngineFixture {
protected:
    static BoxCollider& MakeBox(Vector3 size, Vector3 center = {}) {
        return GameObject::Create("Box").Add<BoxCollider>(size, center);
    }
};

TEST_F(FloorTest, TilesRunFromTheFarRightAndSkipWhatIsTouched) {
    BoxCollider& floor = MakeBox({4, 1, 3});
    std::vector<Vector3> tiles = VorlaUtils::GetFreeTilesOnColliderSurface(floor);
    ASSERT_EQ(tiles.size(), 12u);
    EXPECT_EQ(tiles[0], Vector3(1.5f, 0, 1));
    EXPECT_EQ(tiles[1], Vector3(0.5f, 0, 1));

    // The floor itself is in the list and must not block its own tiles. The small box spans x from
    // 1.75 to 2.25 and touches the first tile; the last one hangs above the floor.
    const std::vector obstacles{&floor, &MakeBox(Vector3(0.5f), {2, 0, 1}), &MakeBox(Vector3(1), {0, 2, 0})};
    tiles.erase(tiles.begin());
    EXPECT_EQ(VorlaUtils::GetFreeTilesOnColliderSurface(floor, obstacles), tiles);
    // A depth of 0.8 has no room for a whole tile.
    EXPECT_THAT(VorlaUtils::GetFreeTilesOnColliderSurface(MakeBox({4, 1, 0.8f})), testing::IsEmpty());
}

TEST_F(FloorTest, APointIsOverTheFloorUpToItsEdgeAtAnyHeight) {
    BoxCollider& floor = MakeBox({2, 1, 2}, {1, 0, 0});
    floor.Node().SetPosition({10, 0, 0});
    floor.Node().SetLocalScale(2);
    // The centre is at 10 + 1 * 2 = 12 and the half size is 2, so x runs from 10 to 14 and z from
    // -2 to 2. The corner counts as inside.
    EXPECT_TRUE(VorlaUtils::IsPointInColliderBounds(floor, {14, 99, -2}));
    EXPECT_FALSE(VorlaUtils::IsPointInColliderBounds(floor, {9.9f, 0, 0}));
}

}  // namespace
}  // namespace zarn
