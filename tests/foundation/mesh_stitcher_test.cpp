/*
 * Checks how armour parts and a weapon are put on a hero's skeleton. The fixture builds a hero,
 * collects its bones by name and registers small templates. Tests then compose parts by template
 * name and look at the bones they are bound to, the merged mesh and the console. Merging goes
 * through the baker in the shared skeleton data, whose result stays there until the next
 * composition.
 */
#include "foundation/mesh_stitcher.h"

#include <gmock/gmock.h>

#include "engine/core/error.h"
#include "engine/core/scene.h"
#include "engine/render/figure.h"
#include "tests/support/engine_fixture.h"

namespace zarn {
namespace {

using testing::HasSubstr;

class MeshStitcherTest : public test::EngineFixture {
protected:
    MeshStitcherTest() {
        hero.SetLayer(7);
        Figure().Joint("Body", kUp).Joint("Head", 2.f * kUp).Pair("Hand", kRight).BuildSkin(hero);
        // The walk starts at the hero's first child and files each bone under its name, which is
        // how parts find their bones later. The callback returns false so that the walk goes on.
        hero.Child(0).Walk(Inactive::Include,
                           [&](GameObject& bone) { return skeleton.bones[bone.Name()] = bone, false; });
        RegisterPart("Armor/hat", "Head");
        RegisterPart("Armor/vest", "Body");
        // The hero has no "Tail", so this part has a bone that can't be matched.
        RegisterPart("Armor/cape", "Tail");
        Templates::Register("Weapons/meshes/sword", [](GameObject& sword) {
            // The offset makes it visible whether the weapon is really moved into the hand.
            sword.SetLocalPosition({5, 5, 5});
            AddShape(sword, "Blade", Shape::Box(Vector3(1)));
        });
    }

    static void RegisterPart(std::string name, std::string_view joint) {
        // The joint is captured as a view and read when the template is built, so callers must
        // pass text that lives that long, such as a literal.
        Templates::Register(std::move(name), [joint](GameObject& part) {
            Figure().Joint(joint, {}, Shape::Box(Vector3(1))).BuildSkin(part);
        });
    }

    GameObject& hero = GameObject::Create("Hero");
    // Declared after `hero` because its initializer uses it.
    MeshStitcher::MeshStitcherData skeleton{.root = hero, .meshBaker = hero.Add<MeshBaker>()};
};

TEST_F(MeshStitcherTest, PartsAreReboundByNameAndAMissingOneIsSkipped) {
    // The last argument turns merging off, so the parts keep their own renderers enabled. The
    // unknown template is left out of the result, while the cape stays in with an empty bone.
    const auto parts = MeshStitcher::ComposeMeshes(skeleton, {"Armor/hat", "Armor/none", "Armor/cape"}, {}, "", false);
    ASSERT_EQ(parts.size(), 2u);
    EXPECT_EQ(console.Text(), "Resource 'Armor/none' doesn't exist!\n");
    EXPECT_EQ(parts[0]->Path(), "Hero/hat_skinned");
    EXPECT_EQ(parts[0]->Layer(), 7);
    const auto& hat = parts[0]->Get<SkinnedMeshRenderer>();
    EXPECT_TRUE(hat.IsEnabled());
    EXPECT_EQ(hat.bones.at(1), &skeleton.Bone("Head"));
    EXPECT_FALSE(parts[1]->Get<SkinnedMeshRenderer>().bones.at(1));
    // The hero is the only root left, so composing leaves no stray objects in the scene.
    EXPECT_EQ(Scene::Current().Roots().size(), 1u);
}

TEST_F(MeshStitcherTest, MergedPartsKeepTheirBonesAndTheWeaponStaysInTheHand) {
    const auto parts = MeshStitcher::ComposeMeshes(skeleton, {"Armor/hat", "Armor/vest"}, "Weapons/{0}/sword", "");
    ASSERT_EQ(parts.size(), 3u);
    EXPECT_FALSE(parts[0]->Get<Renderer>().IsEnabled());
    const auto& merged = skeleton.meshBaker->Result().Get<SkinnedMeshRenderer>();
    const auto& vertices = merged.GetMesh()->Vertices();
    // Two boxes of 12 triangles each.
    EXPECT_EQ(merged.GetMesh()->TriangleCount(), 24);
    // Vertices follow the order of the parts: the first belongs to the hat and the last to the
    // vest. Each must point to its own bone in the merged list.
    EXPECT_EQ(merged.bones.at(vertices.front().bone), &skeleton.Bone("Head"));
    EXPECT_EQ(merged.bones.at(vertices.back().bone), &skeleton.Bone("Body"));
    // A unit box left at the origin would not reach this height, so the bones do place the merged
    // mesh.
    EXPECT_TRUE(merged.WorldBounds().Contains({0, 2.5f, 0}));

    EXPECT_EQ(parts[2]->Position(), skeleton.Bone("RightHand").Position());
    // The weapon is not merged, so it has to keep its own renderer visible.
    EXPECT_TRUE(parts[2]->FindInChildren<Renderer>()->IsEnabled());

    // A template without a skinned mesh yields no part, and the earlier merged mesh must be
    // cleared rather than stay on the hero.
    EXPECT_TRUE(MeshStitcher::ComposeFromPrefabs(skeleton, {Template()}).empty());
    EXPECT_EQ(skeleton.meshBaker->Result().Find<Renderer>(), nullptr);
    EXPECT_THAT(console.Text(), HasSubstr("SkinnedMeshRenderer is null!"));
}

TEST_F(MeshStitcherTest, AMissingWeaponLeavesAnEmptyObjectAndAMissingJointFails) {
    const auto parts = MeshStitcher::ComposeMeshes(skeleton, {}, "Weapons/{0}/axe", "LeftHand", false);
    // An object is still returned for the missing weapon, attached to the hand that was asked for,
    // so the index of the weapon stays valid.
    EXPECT_EQ(parts.at(0)->Parent(), &skeleton.Bone("LeftHand"));
    EXPECT_EQ(console.Text(), "Resource 'Weapons/meshes/axe' doesn't exist!\n");
    EXPECT_THROW(MeshStitcher::ComposeMeshes(skeleton, {}, "Weapons/{0}/sword", "Nose"), Error);
}

}  // namespace
}  // namespace zarn
