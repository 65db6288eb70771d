/*
 * Pins down which pairs of layers collide once the game's collision matrix has been applied to the
 * physics engine. Each test applies the matrix itself and then asks about pairs through one
 * helper, which also checks that both layers of a pair agree.
 */
#include "scene/layers.h"

#include "engine/physics/physics.h"
#include "tests/support/engine_fixture.h"

namespace zarn::battle {
namespace {

using L = Layers;

class LayersTest : public test::EngineFixture {
protected:
    // Looks up the bit of each layer in the other's mask. A pair set on one side only is reported
    // as a failure here, but the test goes on with the answer from a's mask, so the order of the
    // arguments matters only for a broken matrix.
    static bool Meet(int a, int b) {
        const Physics& physics = Engine::Get<Physics>();
        const bool meet = (physics.CollisionMask(a) & LayerBit(b)) != 0;
        EXPECT_EQ(meet, (physics.CollisionMask(b) & LayerBit(a)) != 0) << a << " and " << b << " disagree";
        return meet;
    }
};

TEST_F(LayersTest, MissilesAreStoppedByCreaturesWallsAndBordersAlone) {
    L::ApplyCollisionMatrix();
    for (const int missile : {L::kHeroMissile, L::kEnemyMissile}) {
        // Both missile layers are in this list, so shots pass through each other, whether they
        // come from the same side or from opposite ones.
        for (const int passed : {L::kGround, L::kPickup, L::kZone, L::kInteraction, L::kWater, L::kHeroMissile,
                                 L::kEnemyMissile, L::kDefault})
            EXPECT_FALSE(Meet(missile, passed)) << missile << " meets " << passed;
        EXPECT_TRUE(Meet(missile, L::kWall));
        EXPECT_TRUE(Meet(missile, L::kBorder));
    }
    EXPECT_TRUE(Meet(L::kHeroMissile, L::kCreature));
    EXPECT_FALSE(Meet(L::kHeroMissile, L::kHero));
    EXPECT_TRUE(Meet(L::kEnemyMissile, L::kHero));
    EXPECT_FALSE(Meet(L::kEnemyMissile, L::kCreature));
    EXPECT_TRUE(Meet(L::kEnemyMissile, L::kShield));
    EXPECT_FALSE(Meet(L::kHeroMissile, L::kShield));
    // Each side's shields stop the other side's shots, never their own bearer's.
    EXPECT_TRUE(Meet(L::kHeroMissile, L::kMonsterShield));
    EXPECT_FALSE(Meet(L::kEnemyMissile, L::kMonsterShield));
    EXPECT_FALSE(Meet(L::kHero, L::kMonsterShield));
}

TEST_F(LayersTest, TheHeroMeetsItsWorldAndMonstersOnlyTheirs) {
    L::ApplyCollisionMatrix();
    for (const int layer : {L::kWall, L::kBorder, L::kWater, L::kZone, L::kGround, L::kInteraction, L::kCreature})
        EXPECT_TRUE(Meet(L::kHero, layer)) << layer;
    EXPECT_FALSE(Meet(L::kHero, L::kMonsterTrap));
    EXPECT_FALSE(Meet(L::kHero, L::kPickup)) << "pickups fly to the hero by themselves";
    EXPECT_TRUE(Meet(L::kCreature, L::kMonsterTrap));
    // Monsters pass through one another, though the hero is stopped by them.
    EXPECT_FALSE(Meet(L::kCreature, L::kCreature));
    EXPECT_FALSE(Meet(L::kShadowCaster, L::kHero));
    EXPECT_TRUE(Meet(L::kPickup, L::kGround));
    EXPECT_TRUE(Meet(L::kDefault, L::kDefault)) << "other scenes keep their own layer";
}

}  // namespace
}  // namespace zarn::battle
