/*
 * Fires the hero's active skills at a spawned monster in a running level and checks what they put
 * into the scene: pooled effects, storm clouds, damage zones and missiles. A test spawns the
 * monster, calls Arm, sets the target, starts the skill and then lets the driver run game time
 * before it looks, except where the result is already there when Start returns. Arm replaces the
 * skill the hero holds, so whatever a test needs from the earlier skill has to be read before the
 * next Arm.
 */
#include <cmath>

#include <gmock/gmock.h>

#include "foundation/pools/object_pool.h"
#include "model/battle/level_ground.h"
#include "model/skills/active_skill.h"
#include "scene/agents/damage_zone.h"
#include "scene/agents/missile_behaviour.h"
#include "scene/runner/scene_objects.h"
#include "tests/app/live_level_fixture.h"

namespace zarn::test {
namespace {

/// The hero's special attacks of the amulets' files, fired at a monster of the chapter in a live level.
class LiveSpecialAttacksTest : public LiveLevelFixture {
protected:
    static constexpr int kMeteors = 11000;
    static constexpr int kFrozenSeal = 11100;
    static constexpr int kStormClouds = 11200;
    static constexpr int kPoisonGhosts = 11300;

    // Fills the new skill's charge up to the required amount, so a test can call Start at once.
    // The reference is to the skill the hero now holds and is good until the next Arm.
    battle::ActiveSkill& Arm(int amulet) {
        const config::ActiveSkillDef* def = GameRegister::Get<config::ConfigRepository>().GetActiveSkillDef(amulet);
        EXPECT_NE(def, nullptr) << amulet;
        Hero().activeSkill = battle::CreateActiveSkill(*def, Hero());
        Hero().activeSkill->SetCharge(def->requiredCharge);
        return *Hero().activeSkill;
    }

    // A name that has no pool counts as zero.
    static size_t EffectsOut(std::string_view name) {
        ObjectPool* pool = battle::SceneObjects::Current().vfxPoolContainer->GetPool(name);
        return pool ? pool->ActiveCount() : 0;
    }
};

TEST_F(LiveSpecialAttacksTest, TheFrozenSealStaysWhileItsShardsFallAndThenGoes) {
    battle::AiCreature& monster = Spawn(101, 4);
    Arm(kFrozenSeal);
    Hero().target = &monster;
    Hero().activeSkill->Start();
    driver.RunFor(1);
    EXPECT_EQ(EffectsOut("FrozenSeal"), 1u) << "the seal, with shards to come";
    EXPECT_LT(monster.hp.value, monster.hp.maxValue);
    // With the second already run, this ends two seconds past ShardsSeconds.
    driver.RunFor(battle::FrozenSealSkill::ShardsSeconds + 1);
    EXPECT_EQ(EffectsOut("FrozenSeal"), 0u) << "back in its pool after the last shard";

    // Fired twice in a row, the first volley's seal does not stay behind.
    Arm(kFrozenSeal);
    Hero().activeSkill->Start();
    driver.RunFor(1);
    // Refilling the charge on the same skill object lets the second Start come while the first
    // volley is still falling.
    Hero().activeSkill->SetCharge(Hero().activeSkill->def.requiredCharge);
    Hero().activeSkill->Start();
    driver.RunFor(1);
    EXPECT_EQ(EffectsOut("FrozenSeal"), 1u);
    driver.RunFor(battle::FrozenSealSkill::ShardsSeconds + 1);
    EXPECT_EQ(EffectsOut("FrozenSeal"), 0u);
}

TEST_F(LiveSpecialAttacksTest, AStormOverATargetBeyondTheGroundStillComesDownOnTheGround) {
    battle::AiCreature& monster = Spawn(101, 3);
    auto& storm = dynamic_cast<battle::StormCloudSkill&>(Arm(kStormClouds));
    const battle::LevelGround& ground = battle::LevelGround::Current();
    Hero().target = &monster;
    // Far enough out that no draw around it lands inside the room.
    monster.pos.x += 40;
    // If the shifted target still stood on walkable ground, the check of the cloud below would
    // prove nothing.
    ASSERT_FALSE(ground.IsOnWalkSurface({monster.pos.x, 0, monster.pos.z}));
    Hero().activeSkill->Start();
    ASSERT_EQ(storm.Clouds().size(), 2u) << "the target's cloud and the one more of the amulet";
    const battle::DVector3 first = storm.Clouds().front();
    EXPECT_TRUE(ground.IsOnWalkSurface({first.x, 0, first.z})) << first.x << " " << first.z;
}

TEST_F(LiveSpecialAttacksTest, MeteorsFallOnTheTargetAndGhostsRiseBehindTheHero) {
    battle::AiCreature& monster = Spawn(101, 4);
    Arm(kMeteors);
    Hero().target = &monster;
    // Kept from before the start, so the check does not follow a monster that walks.
    const Vector3 aim = ToVector3(monster.pos);
    Hero().activeSkill->Start();
    driver.RunFor(0.2);
    const auto zones = Scene::FindAllComponents<battle::ZoneBehaviour>();
    EXPECT_TRUE(std::ranges::any_of(zones, [&](const battle::ZoneBehaviour* zone) {
        const Vector3 at = zone->Node().Position();
        return std::hypot(at.x - aim.x, at.z - aim.z) < 0.5f;
    })) << "the first meteor comes down on the target";

    Arm(kPoisonGhosts);
    const Vector3 hero = Player().Position();
    const GameObject& model = *Player().Children().front();
    // Flattened and of length one, so the dot product below is a distance along the heading: a
    // ghost two units behind gives -2.
    const Vector3 facing = Normalized(Vector3(model.Forward().x, 0, model.Forward().z));
    Hero().activeSkill->Start();
    driver.RunFor(0.1);
    std::vector<float> ahead;
    for (battle::MissileBehaviour* shot : Scene::FindAllComponents<battle::MissileBehaviour>())
        if (shot->missile && shot->missile->def.prefab == "PoisonGhost")
            ahead.push_back(glm::dot(shot->Node().Position() - hero, facing));
    ASSERT_FALSE(ahead.empty()) << "no ghost rose";
    EXPECT_LT(ahead.front(), -1) << "behind the hero, to fly on past it";
}

}  // namespace
}  // namespace zarn::test
