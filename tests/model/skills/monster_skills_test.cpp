/*
 * Runs one table-driven test over many monster skills. Each row adjusts a default definition, says
 * where the owner carries the skill and how long the battle runs, and then checks the hero's loss,
 * the missiles, the zones or the monster. Unless a row changes it, a use lasts 1 second and
 * attacks at 0.5, and the rows' run times are chosen around these moments.
 */
#include "model/battle/status_effects.h"
#include "model/skills/support_skills.h"
#include "tests/model/skills/skills_fixture.h"

namespace zarn::test {
namespace {

using namespace battle;
using config::SkillClass;

/// One monster skill: how its definition is set up, where its owner carries it, how long the battle runs, and what
/// must have happened by then.
struct MonsterSkillCase {
    SkillClass type;
    // May be empty, for a row content with the default definition. The test body has to ask before
    // calling it, as an empty std::function throws.
    std::function<void(config::SkillDef&)> setUp;
    SkillsFixture::Role role;
    float seconds;
    // Gets the fixture and the monster after the run. The word class declares MonsterSkillsTest
    // ahead of its definition below.
    std::function<void(class MonsterSkillsTest&, AiCreature&)> check;
    const char* what;
};

class MonsterSkillsTest : public SkillsFixture, public ::testing::WithParamInterface<MonsterSkillCase> {
protected:
    MonsterSkillsTest() {
        // The summon rows name these two ids, so both kinds must be in the repository before a
        // battle runs.
        Kind(501);
        Kind(502);
    }
};

std::vector<MonsterSkillCase> MonsterSkillCases() {
    using Role = SkillsFixture::Role;
    const auto missile = [](config::SkillDef& def) { def.missileDef = Bolt(); };
    const auto param = [](const char* key, config::CfgValue value) {
        // Key and value are copied, since the setter is called long after param has returned.
        return [key, value](config::SkillDef& def) { def.customParams.Set(key, value); };
    };
    return {
        {SkillClass::MeleeWeaponSkill,
         [](config::SkillDef& d) {
             d.range = 4;
             d.damage = 40;
         },
         Role::Main, 0.6f, [](auto& t, auto&) { EXPECT_EQ(t.HeroLoss(), 40); }, "a blow"},
        {SkillClass::MissileWeaponSkill, missile, Role::Main, 1, [](auto& t, auto&) { EXPECT_EQ(t.HeroLoss(), 125); },
         "a shot that flies to the hero"},
        {SkillClass::MissileVolleySkill,
         [&](config::SkillDef& d) {
             missile(d);
             // At 0.55 seconds the bolts have flown for 0.05 at speed 10, about half a unit of the
             // 3 to the hero, so all are still there to be counted.
             d.customParams.Set("missileCount", 3);
         },
         Role::Main, 0.55f, [](auto& t, auto&) { EXPECT_EQ(t.battle.Missiles().size(), 3u); }, "a volley"},
        {SkillClass::MissileRowSkill,
         [&](config::SkillDef& d) {
             missile(d);
             // One on each side and one in the middle make 3.
             d.customParams.Set("sideShots", 1);
         },
         Role::Main, 0.55f, [](auto& t, auto&) { EXPECT_EQ(t.battle.Missiles().size(), 3u); }, "a row"},
        {SkillClass::PeriodicEffectSkill, param("duration", 0.5), Role::Main, 0.3f,
         [](auto&, AiCreature& m) { EXPECT_TRUE(m.IsCurrentSkillActive()); }, "a use with an effect"},
        {SkillClass::DamageZoneSkill,
         [](config::SkillDef& d) {
             d.customParams.Set("prefabName", "Fire");
             d.customParams.Set("count", 2);
         },
         Role::Main, 0.6f, [](auto& t, auto&) { EXPECT_EQ(t.zoneRecorder.zones.size(), 2u); }, "zones on free tiles"},
        {SkillClass::DamageZonesWallSkill,
         [](config::SkillDef& d) {
             d.attackTimeStamps = {0.1f};
             // The fixture lays 3 rows of 10 tiles; three gaps in each row leave 3 * 7 = 21 zones.
             d.customParams.Set("prefabName", "Wall");
         },
         Role::Main, 0.6f, [](auto& t, auto&) { EXPECT_EQ(t.zoneRecorder.zones.size(), 21u); },
         "three rows with three gaps"},
        {SkillClass::BreathSkill,
         [](config::SkillDef& d) {
             d.missileDef = Bolt();
             // The breath is laid as a zone, not fired as a missile, and the prefab of the missile
             // definition gives that zone its name.
             d.missileDef->prefab = "Breath";
         },
         Role::Main, 0.6f,
         [](auto& t, auto&) {
             ASSERT_EQ(t.zoneRecorder.zones.size(), 1u);
             EXPECT_EQ(t.zoneRecorder.zones[0].first, "Breath");
         },
         "a breath"},
        {SkillClass::ExplodeSkill,
         [](config::SkillDef& d) {
             // Without a duration the skill attacks as it starts, so 0.1 seconds after the death
             // are enough. The radius of 4 covers the 3 units to the hero.
             d.totalTime = 0;
             d.attackTimeStamps = {};
             d.damage = 60;
             d.customParams.Set("radius", 4.0);
         },
         Role::OnDeath, 0.1f, [](auto& t, auto&) { EXPECT_EQ(t.HeroLoss(), 60); }, "a blast at death"},
        {SkillClass::ExplosionsChainSkill,
         [](config::SkillDef& d) {
             // All three attack times pass within the 0.5 seconds, yet the hero loses 30 and not
             // 90, so the line hurts it once.
             d.attackTimeStamps = {0.1f, 0.2f, 0.3f};
             d.customParams.Set("damage", 30);
         },
         Role::Main, 0.5f, [](auto& t, auto&) { EXPECT_EQ(t.HeroLoss(), 30); }, "a line of blasts"},
        {SkillClass::SuicideSkill,
         {},
         Role::Main,
         1.1f,
         [](auto&, AiCreature& m) { EXPECT_FALSE(m.active); },
         "death at the end"},
        {SkillClass::SummonSkill,
         [](config::SkillDef& d) {
             d.customParams.Set("creatureIds", config::CfgList{int64_t{501}});
             // The active count leaves the hero out: the summoner and its two make 3.
             d.customParams.Set("count", 2);
         },
         Role::Main, 1.1f, [](auto& t, auto&) { EXPECT_EQ(t.battle.game.ActiveCreaturesCount(), 3); }, "two come"},
        {SkillClass::SummonPackSkill,
         [](config::SkillDef& d) {
             d.customParams.Set("leaderId", 501);
             d.customParams.Set("minionIds", config::CfgList{int64_t{502}});
             d.customParams.Set("minionCount", 2);
             d.customParams.Set("limit", -1);
         },
         Role::Main, 1.1f, [](auto& t, auto&) { EXPECT_EQ(t.battle.game.ActiveCreaturesCount(), 4); }, "a pack"},
        {SkillClass::HealSkill, param("healValue", 50), Role::Main, 0.1f,
         [](auto&, AiCreature& m) { EXPECT_EQ(m.hp.value, m.hp.maxValue - 50); }, "a heal"},
        {SkillClass::RetaliationSkill,
         [](config::SkillDef& d) {
             d.missileDef = Bolt();
             // Makes the shot come at the moment of death; a wait for the default stamp of 0.5
             // would outlast the run of 0.1 seconds.
             d.totalTime = 0;
         },
         Role::OnDeath, 0.1f, [](auto& t, auto&) { EXPECT_EQ(t.battle.Missiles().size(), 1u); },
         "a shot back at death"},
        {SkillClass::PeriodicImmunitySkill, param("duration", 0.5), Role::Main, 0.3f,
         [](auto&, AiCreature& m) { EXPECT_TRUE(m.immune); }, "immunity"},
        {SkillClass::PeriodicShieldsSkill, param("duration", 0.5), Role::Main, 0.3f,
         [](auto& t, AiCreature& m) {
             EXPECT_TRUE(t.Body(m).toggledEffects[config::CreatureEffectType::Shields]);
             // Tells shields from immunity: the effect is shown, but the flag stays off.
             EXPECT_FALSE(m.immune);
         },
         "shields"},
        {SkillClass::ChargeSkill,
         [](config::SkillDef& d) {
             // The monster starts at z = 3 and the hero is at 0, so a z below -0.5 means that it
             // ran past the hero and not just up to it.
             d.attackTimeStamps = {0.2f};
             d.totalTime = 2;
             d.cooldownTime = 5;
         },
         Role::Main, 1, [](auto&, AiCreature& m) { EXPECT_LT(m.pos.z, -0.5); }, "a rush through the hero's spot"},
        {SkillClass::RandomChargeSkill,
         [](config::SkillDef& d) {
             d.attackTimeStamps = {0.1f};
             d.totalTime = 2;
         },
         Role::Main, 1, [](auto&, AiCreature& m) { EXPECT_GT(m.pos.Distance({0, 0, 3}), 1); }, "a rush elsewhere"},
        {SkillClass::ChargeAndHitSkill,
         [](config::SkillDef& d) {
             // The loss is due by 1.5 seconds, ahead of the stamps at 2 and 2.5, so it is reaching
             // the hero that sets off the blast.
             d.attackTimeStamps = {0.1f, 2, 2.5f};
             d.totalTime = 3;
             d.cooldownTime = 5;
         },
         Role::Main, 1.5f, [](auto& t, auto&) { EXPECT_EQ(t.HeroLoss(), 150); }, "a run that ends in a blast"},
        {SkillClass::BlinkAndHitSkill, [](config::SkillDef& d) { d.attackTimeStamps = {0.2f, 0.4f}; }, Role::Main, 0.5f,
         [](auto& t, AiCreature& m) {
             EXPECT_LE(m.pos.Distance({0, 0, 0}), 2.01);
             EXPECT_EQ(t.HeroLoss(), 100);
         },
         "a blink and a blow"},
        {SkillClass::RandomTeleportSkill,
         {},
         Role::Main,
         1.1f,
         [](auto& t, AiCreature& m) { EXPECT_THAT(t.battle.freeTiles, ::testing::Contains(m.pos)); },
         "a teleport"},
        {SkillClass::JumpSkill, [](config::SkillDef& d) { d.attackTimeStamps = {0.1f}; }, Role::Main, 0.8f,
         [](auto&, AiCreature& m) { EXPECT_LT(m.pos.Distance({0, 0, 0}), 0.01); }, "a jump at the hero"},
        {SkillClass::JumpAndShootSkill,
         [](config::SkillDef& d) {
             d.attackTimeStamps = {0.1f, 0.7f};
             d.missileDef = Bolt();
             // With the random jump off, the monster lands on the hero's spot, so the shot at 0.7
             // strikes before the check at 0.9.
             d.customParams.Set("randomJump", false);
         },
         Role::Main, 0.9f,
         [](auto& t, AiCreature& m) {
             EXPECT_LT(m.pos.Distance({0, 0, 0}), 0.01);
             EXPECT_EQ(t.HeroLoss(), 125);
         },
         "a jump, then a shot"},
        {SkillClass::WhirlwindChargeSkill,
         [](config::SkillDef& d) {
             d.attackTimeStamps = {0.1f};
             d.totalTime = 2;
         },
         Role::Main, 1, [](auto& t, auto&) { EXPECT_GE(t.HeroLoss(), 125); }, "a spinning rush"},
        {SkillClass::WhirlwindChaseSkill, [](config::SkillDef& d) { d.attackTimeStamps = {0.1f}; }, Role::Main, 1,
         [](auto& t, auto&) { EXPECT_GE(t.HeroLoss(), 125); }, "a spinning chase"},
        {SkillClass::HideSkill, [](config::SkillDef& d) { d.attackTimeStamps = {0.2f, 0.5f, 0.8f}; }, Role::Main, 1.1f,
         [](auto& t, AiCreature& m) {
             EXPECT_THAT(t.battle.freeTiles, ::testing::Contains(m.pos)) << "the tile is free again after the use";
             EXPECT_FALSE(m.hidden);
             EXPECT_EQ(t.Body(m).modelDepth, 0);
         },
         "a dive and a return elsewhere"},
        {SkillClass::InvisibilityPassiveSkill, [](config::SkillDef& d) { d.repeatable = true; }, Role::Passive, 0.1f,
         [](auto& t, AiCreature& m) {
             EXPECT_TRUE(m.hidden);
             EXPECT_EQ(t.Body(m).material, config::CreatureEffectType::Incorporeal);
         },
         "unseen while not attacking"},
        {SkillClass::PeriodicIncorporealSkill,
         [](config::SkillDef& d) {
             // Equal bounds take the chance out of the phase lengths, so the outcome at 0.3
             // seconds, between 0.2 and 0.4, is fixed.
             d.customParams.Set("minTime", 0.2);
             d.customParams.Set("maxTime", 0.2);
         },
         Role::Passive, 0.3f,
         [](auto& t, AiCreature& m) {
             EXPECT_TRUE(m.hidden);
             EXPECT_FALSE(t.Body(m).healthBarShown);
             EXPECT_EQ(t.Body(m).material, config::CreatureEffectType::Incorporeal);
         },
         "a ghostly phase"},
    };
}

TEST_P(MonsterSkillsTest, DoesWhatItIsFor) {
    const MonsterSkillCase& c = GetParam();
    config::SkillDef& def = Skill(c.type, 1, {0.5f});
    // Has to come before MonsterWith, which makes the skill from the finished definition.
    if (c.setUp) c.setUp(def);
    AiCreature& monster = MonsterWith(def, c.role);
    // Kills only once the skill is attached; an earlier death would have nothing to set off.
    if (c.role == Role::OnDeath) monster.hp.ChangeTo(0, true);
    // Takes 100 away before the battle starts, so a heal of 50 leaves the monster 50 short of
    // full.
    if (c.type == SkillClass::HealSkill) monster.hp.ChangeTo(monster.hp.maxValue - 100, false);
    battle.Run(c.seconds);
    c.check(*this, monster);
}

// The rows are built before a fixture exists, which is why they hold functions and not finished
// definitions. Each test is named after its row's skill class, and names in a suite must be
// unique, so a class can have only one row.
INSTANTIATE_TEST_SUITE_P(EveryKind, MonsterSkillsTest, ::testing::ValuesIn(MonsterSkillCases()),
                         [](const auto& info) { return config::ConfiguredName(info.param.type); });

}  // namespace
}  // namespace zarn::test
