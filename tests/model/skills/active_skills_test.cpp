/*
 * Fires hero skills in a simulated battle and follows them over time. Arm() creates a skill from a
 * definition and its parameters, Fire() charges and starts it, and battle.Run() then lets seconds
 * pass. Results are read from two places: the monsters' health and effects, and
 * ActiveSceneRecorder, which stands in for the level and notes zones, visuals and beams. Several
 * tests look just before and just after a moment, so the run lengths belong to the delays passed
 * to Arm().
 */
#include "model/battle/status_effects.h"
#include "model/skills/active_skill.h"
#include "tests/model/skills/skills_fixture.h"
#include "tests/support/config_fixture.h"

namespace zarn::test {
namespace {

using namespace battle;
using config::ActiveSkillClass;

/// Notes what the attacks leave in the level.
struct ActiveSceneRecorder final : Object, ActiveSkillScene {
    // Registers itself as the scene, so skills that ask the register for one reach this recorder.
    ActiveSceneRecorder() { GameRegister::Set<ActiveSkillScene>(*this); }

    void DropHeroZone(const std::string& name, const DVector3& at, float, DamageElement, float, EffectPtr) override {
        zones.emplace_back(name, at);
    }
    Ref<Object> ShowVisual(const std::string& name, const DVector3&) override {
        shown.push_back(name);
        // Returns a member, so the reference handed out stays valid as long as the recorder does.
        return seal;
    }
    void HideVisual(Object&) override { ++hidden; }
    void PlayVisual(const std::string& name, const DVector3&) override { played.push_back(name); }
    void ShowBeam(const Creature&, const DVector3&) override { ++beams; }
    // The hero faces along positive z, which puts the space behind him at negative z.
    DVector3 HeroFacing() const override { return {0, 0, 1}; }

    struct Seal final : Object {
    } seal;
    std::vector<std::pair<std::string, DVector3>> zones;
    std::vector<std::string> shown, played;
    int hidden = 0;
    int beams = 0;
};

class ActiveSkillsTest : public SkillsFixture {
public:
    // The definition belongs to the fixture, so a second call in one test keeps earlier parameters
    // and overwrites just those it names.
    ActiveSkill& Arm(ActiveSkillClass type, std::initializer_list<std::pair<const char*, config::CfgValue>> params,
                     int requiredCharge = 1) {
        def.id = 9000;
        def.requiredCharge = requiredCharge;
        def.skillType = type;
        for (const auto& [key, value] : params) def.customParams.Set(key, value);
        hero->activeSkill = CreateActiveSkill(def, *hero);
        return *hero->activeSkill;
    }

    void Fire() {
        // Fills the charge first, so that a lack of it can't hold back the start.
        hero->activeSkill->SetCharge(def.requiredCharge);
        hero->activeSkill->Start();
    }

    config::ResourceManager& resources = LoadShippedConfig();
    ActiveSceneRecorder scene;
    config::ActiveSkillDef def;
};

TEST_F(ActiveSkillsTest, KillsAndWoundsChargeItUpToWhatItNeeds) {
    ActiveSkill& skill = Arm(ActiveSkillClass::MeteorsRainSkill, {}, 10);
    AiCreature& monster = AddMonster(0, 3, 10);
    // The loop calls IncreaseCharge() nine times, one short of 10. The two calls after it would
    // make 11, but the charge stops at what the skill requires.
    for (int i = 0; i < 9; ++i) {
        monster.hp.ChangeTo(monster.hp.value - 1, false);
        hero->actionsOnKill.Emit(*hero, monster);
        skill.IncreaseCharge();
    }
    EXPECT_FALSE(skill.IsCharged());
    skill.IncreaseCharge();
    skill.IncreaseCharge();
    EXPECT_EQ(skill.GetCharge(), 10);
    hero->target = nullptr;
    skill.Start();
    EXPECT_EQ(skill.GetCharge(), 10) << "without a target it keeps its charge";
    EXPECT_THAT(Body(*hero).texts, ::testing::ElementsAre("NoAbilityTarget"));
    hero->target = &monster;
    skill.Start();
    EXPECT_EQ(skill.GetCharge(), 0);
}

TEST_F(ActiveSkillsTest, MeteorsWithoutARadiusStrikeTheTargetToo) {
    Arm(ActiveSkillClass::MeteorsRainSkill, {{"radius", 0},
                                             {"meteors", 3},
                                             {"meteorsSpawnDelay", 0.5},
                                             {"meteorsSpawnOnEnemyChance", 1},
                                             {"meteorsPrefabName", "Meteor"}});
    // A single tile and a spawn chance of 1 take the luck out of where meteors fall.
    battle.allTiles = {{5, 0, 5}};
    AiCreature& monster = AddMonster(0, 3, 10);
    hero->target = &monster;
    Fire();
    // At 0.6 seconds the first meteor hasn't hit yet; by 0.8 it has dealt 125 and set the monster
    // alight.
    battle.Run(0.6f);
    EXPECT_EQ(monster.hp.value, monster.hp.maxValue);
    battle.Run(0.2f);
    EXPECT_EQ(monster.hp.maxValue - monster.hp.value, 125);
    EXPECT_TRUE(monster.effects.HasEffect(BurnEffect::kName));
    // Hidden after the second meteor has picked its spot but before the third has, so the last two
    // fall on the tile instead. The four zones are the opening strike plus the three meteors asked
    // for.
    monster.hidden = true;
    battle.Run(1.5f);
    ASSERT_EQ(scene.zones.size(), 4u);
    EXPECT_EQ(scene.zones[0].second, DVector3(0, 0, 3));
    EXPECT_LT(scene.zones[1].second.Distance(monster.pos), 0.01) << "radius 0 puts it right on the monster";
    for (size_t i = 2; i < 4; ++i) EXPECT_LT(scene.zones[i].second.Distance({5, 0, 5}), 0.51) << "no visible monster";
}

TEST_F(ActiveSkillsTest, AFrozenSealLetsItsShardsFallAfterTheBlast) {
    Arm(ActiveSkillClass::FrozenSealSkill, {{"radius", 2},
                                            {"damageDelay", 0.5},
                                            {"freezeDuration", 1},
                                            {"shards", 5},
                                            {"sealPrefabName", "Seal"},
                                            {"shardsPrefabName", "Shard"}});
    AiCreature& monster = AddMonster(0, 3, 10);
    hero->target = &monster;
    Fire();
    // Stops at 0.45, just short of the 0.5 second damage delay; the next 0.1 carries it past the
    // blast.
    battle.Run(0.45f);
    EXPECT_EQ(monster.hp.value, monster.hp.maxValue);
    battle.Run(0.1f);
    EXPECT_EQ(monster.hp.maxValue - monster.hp.value, 125);
    EXPECT_TRUE(monster.frozen);
    EXPECT_EQ(scene.zones.size(), 1u) << "the first shard falls with the blast";
    battle.Run(0.7f);
    EXPECT_EQ(scene.zones.size(), 2u);
    EXPECT_EQ(scene.hidden, 0) << "the seal stays while shards fall";
    battle.Run(3);
    EXPECT_EQ(scene.zones.size(), 5u);
    EXPECT_EQ(scene.hidden, 1) << "and goes with the last of them";

    // Radius and prefab names carry over from the first Arm(). With no delay the blast happens
    // within Fire(), so no time has to pass before the seal is hidden.
    Arm(ActiveSkillClass::FrozenSealSkill, {{"damageDelay", 0}, {"shards", 0}});
    Fire();
    EXPECT_EQ(scene.hidden, 2) << "without shards the seal goes at the blast";
}

TEST_F(ActiveSkillsTest, StormCloudsShootAtWhatIsBelowThem) {
    Arm(ActiveSkillClass::StormCloudSkill,
        {{"radius", 3}, {"shots", 9}, {"targetsPerShot", 1}, {"additionalClouds", 2}});
    // The one tile lies far outside the radius of 3 around the monster, so clouds placed there
    // can't add to its damage.
    battle.allTiles = {{20, 0, 20}};
    AiCreature& monster = AddMonster(0, 3, 100);
    hero->target = &monster;
    Fire();
    auto& storm = static_cast<StormCloudSkill&>(*hero->activeSkill);
    // The main cloud and the 2 additional ones.
    EXPECT_EQ(storm.Clouds().size(), 3u);
    battle.Run(4.55f);
    // Nine shots with one target each make 1125 damage and nine beams. After the last shot no
    // clouds are left.
    EXPECT_EQ(monster.hp.maxValue - monster.hp.value, 9 * 125);
    EXPECT_EQ(scene.beams, 9);
    EXPECT_TRUE(storm.Clouds().empty());
}

TEST_F(ActiveSkillsTest, GhostsRiseBehindTheHeroAndPoisonWhatTheyPass) {
    Arm(ActiveSkillClass::PoisonGhostSkill,
        {{"ghosts", 2}, {"ghostsDelay", 0.3}, {"ghostsSpeed", 10}, {"pierce", true}});
    AiCreature& first = AddMonster(0, 2, 10);
    AiCreature& second = AddMonster(0, 4, 10);
    hero->target = &first;
    Fire();
    battle.Run(0.1f);
    // Only one of the two ghosts is out at 0.1 seconds, as the next follows after 0.3. It is still
    // exactly 2 behind the hero and hasn't begun to move.
    ASSERT_EQ(battle.Missiles().size(), 1u);
    EXPECT_EQ(battle.Missiles()[0]->pos, DVector3(0, 0, -2));
    battle.Run(1.5f);
    EXPECT_TRUE(first.effects.HasEffect(PoisonEffect::kName));
    // The second monster stands behind the first in the line of flight, so it is reached because
    // pierce is on.
    EXPECT_TRUE(second.effects.HasEffect(PoisonEffect::kName));
}

}  // namespace
}  // namespace zarn::test
