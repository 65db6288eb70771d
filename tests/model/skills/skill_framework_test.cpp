/*
 * Pins down the common rules of skills for timing, cooldown, restart, speed and reach, and those
 * of the melee blow. Most tests step a skill by hand: Start begins a use, Update moves its clock
 * past the attack stamps, and Halt breaks it off. The recording weapon belongs to the fixture's
 * monster but is usually not among its skills, so time passes for it only as far as the test says.
 */
#include "model/skills/melee_weapon_skill.h"
#include "model/skills/skill_factory.h"
#include "model/skills/targeted_weapon_skill.h"
#include "tests/model/battle/battle_fixture.h"

namespace zarn::test {
namespace {

using namespace battle;
using config::SkillClass;

/// A weapon that notes its attacks and where it aims when it makes them.
class RecordingWeapon final : public TargetedWeaponSkill {
public:
    RecordingWeapon(const SkillDef& def, Creature& owner) : TargetedWeaponSkill(def, owner) {}

    std::vector<float> attackTimes;
    std::vector<DVector3> aimedAt;

private:
    // The time noted is the clock after the update and not the stamp, so stamps passed in one
    // update share a value.
    void PerformAttack() override {
        attackTimes.push_back(CurTime());
        aimedAt.push_back(TargetPos());
    }
};

class SkillFrameworkTest : public BattleFixture {
protected:
    void SetUp() override {
        hero = &AddHero();
        monster = &AddMonster(0, 1);
    }

    std::shared_ptr<RecordingWeapon> Weapon(SkillDef& def) { return std::make_shared<RecordingWeapon>(def, *monster); }

    Hero* hero = nullptr;
    AiCreature* monster = nullptr;
};

TEST_F(SkillFrameworkTest, AnInstantSkillAttacksOnceAsItStartsAndCoolsDown) {
    SkillDef& def = Skill(SkillClass::MissileWeaponSkill, 0, {0});
    def.cooldownTime = 2;
    auto weapon = Weapon(def);
    // The whole use happens within this call: with a total time of 0 the skill starts, attacks,
    // ends and takes its cooldown.
    weapon->Start();
    EXPECT_EQ(weapon->attackTimes.size(), 1u);
    EXPECT_FALSE(weapon->IsActive());
    EXPECT_EQ(weapon->CooldownTime(), 2);
    EXPECT_EQ(weapon->aimedAt.front(), hero->pos) << "it has lost its aim by then, and takes the target's place";
}

TEST_F(SkillFrameworkTest, StampsFireInOrderBeforeTheEndButNotAtIt) {
    auto weapon = Weapon(Skill(SkillClass::MissileWeaponSkill, 1, {0.2f, 0.4f, 1.0f}));
    weapon->Start();
    // One update passes both 0.2 and 0.4, so both attacks are noted at 0.5. The stamp at 1.0
    // equals the total time and is lost as the use ends.
    weapon->Update(0.5f);
    EXPECT_THAT(weapon->attackTimes, ::testing::ElementsAre(0.5f, 0.5f));
    EXPECT_TRUE(weapon->IsActionFrame());
    weapon->Update(0.5f);
    EXPECT_EQ(weapon->attackTimes.size(), 2u);
    EXPECT_TRUE(weapon->IsDeactivationFrame());
    EXPECT_FALSE(weapon->IsActive());
}

TEST_F(SkillFrameworkTest, ARepeatableSkillStartsAgainWhileItsOwnerLives) {
    SkillDef& def = Skill(SkillClass::MissileWeaponSkill, 1, {0.5f});
    def.repeatable = true;
    def.cooldownTime = 4;
    auto weapon = Weapon(def);
    weapon->Start();
    // Crosses the end at 1 second: the next use begins at 0, the surplus 0.2 is not carried over,
    // and the cooldown of 4 is skipped while the owner is active.
    weapon->Update(1.2f);
    EXPECT_TRUE(weapon->IsActive());
    EXPECT_EQ(weapon->CurTime(), 0);
    EXPECT_FALSE(weapon->HasCooldown());
    hero->Place(4, 4);
    weapon->Update(0.6f);
    EXPECT_EQ(weapon->aimedAt.back(), DVector3(4, 0, 4)) << "a use that restarted aims where the target is";

    monster->active = false;
    // With an inactive owner the use ends for good, and now the cooldown is taken.
    weapon->Halt();
    EXPECT_FALSE(weapon->IsActive());
    EXPECT_EQ(weapon->CooldownTime(), 4);
}

TEST_F(SkillFrameworkTest, ARepeatableInstantSkillStartsAgainAtTheNextUpdate) {
    SkillDef& def = Skill(SkillClass::MissileWeaponSkill, 0, {});
    def.repeatable = true;
    auto weapon = Weapon(def);
    weapon->Start();
    EXPECT_EQ(weapon->attackTimes.size(), 1u);
    // Each update brings one further use: 1 + 3 = 4. The restart has to wait for an update,
    // because a use of zero length that restarted within itself would never end.
    for (int frame = 0; frame < 3; ++frame) weapon->Update(0.016f);
    EXPECT_EQ(weapon->attackTimes.size(), 4u);
    monster->active = false;
    weapon->Update(0.016f);
    EXPECT_EQ(weapon->attackTimes.size(), 4u);
}

// A monster's passive skills are all repeatable; one that is instant attacks once for each of its cooldowns.
TEST_F(SkillFrameworkTest, ARepeatableInstantSkillWithACooldownWaitsForIt) {
    SkillDef& def = Skill(SkillClass::MissileWeaponSkill, 0, {});
    def.repeatable = true;
    def.cooldownTime = 4;
    auto weapon = Weapon(def);
    weapon->Start();
    // 600 frames of 1/60 are 10 seconds, so the cooldown of 4 runs out twice and the next attack
    // would come at 12. A skill with a duration skips its cooldown when it repeats; an instant one
    // does not.
    for (int frame = 0; frame < 600; ++frame) weapon->Update(1 / 60.f);
    EXPECT_EQ(weapon->attackTimes.size(), 3u) << "at 0, 4 and 8 seconds";
}

TEST_F(SkillFrameworkTest, ASkillThatCannotBeMadeIsLeftOutAndNamesItsDefinition) {
    SkillDef& heroOnly = Skill(SkillClass::PassiveHeroSkill);
    SkillDef& classless = Skill(SkillClass::MeleeWeaponSkill);
    classless.skillType.reset();
    EXPECT_EQ(MakeSkillInstance(heroOnly, *monster), nullptr);
    EXPECT_EQ(MakeSkillInstance(classless, *monster), nullptr);
    EXPECT_THAT(
        console.TakeErrors(),
        ::testing::ElementsAre(
            ::testing::StartsWith("Exception while creating skill for def " + std::to_string(heroOnly.id) + ": "),
            ::testing::StartsWith("Exception while creating skill for def " + std::to_string(classless.id) + ": ")));
    // The same definition works for the hero, so the first failure lay in the owner.
    EXPECT_NE(MakeSkillInstance(heroOnly, *hero), nullptr);
}

TEST_F(SkillFrameworkTest, SpeedIsAlwaysWorkedOutFromTheDefinition) {
    auto weapon = Weapon(Skill(SkillClass::MissileWeaponSkill, 2, {0.5f, 1.0f}));
    weapon->ModifySpeed(2, 0.5f);
    EXPECT_THAT(weapon->AttackTimeStamps(), ::testing::ElementsAre(0.25f, 0.5f));
    EXPECT_EQ(weapon->TotalTime(), 1);
    // Brings back the definition's own times. Had each call scaled the last result, a factor of 1
    // would have left 0.25 and 0.5.
    weapon->ModifySpeed(1, 1);
    EXPECT_THAT(weapon->AttackTimeStamps(), ::testing::ElementsAre(0.5f, 1.0f));
    EXPECT_EQ(weapon->TotalTime(), 2);

    LevelParams fast;
    fast.enemyAttackSpeedModifier = 2;
    AiCreature& quick = battle.AddMonster(MonsterDef(), 0, 2, fast);
    EXPECT_EQ(quick.combatParams.skillDurationModifier, 0.5f);
    // An attack speed of 2 halves durations, and SetSkills hands that on to the skill: 2 * 0.5 =
    // 1.
    quick.SetSkills({std::make_shared<RecordingWeapon>(Skill(SkillClass::MissileWeaponSkill, 2, {1}), quick)});
    EXPECT_EQ(static_cast<const RecordingWeapon&>(*quick.skills[0]).TotalTime(), 1);
}

TEST_F(SkillFrameworkTest, ACooldownMayRunBelowZero) {
    SkillDef& def = Skill(SkillClass::MissileWeaponSkill, 1, {});
    def.cooldownTime = 3;
    auto weapon = Weapon(def);
    weapon->SetOnCooldown();
    EXPECT_FALSE(weapon->CanStart());
    weapon->UpdateCooldown(5);
    EXPECT_EQ(weapon->CooldownTime(), -2);
    EXPECT_FALSE(weapon->HasAttacked()) << "nothing was fired";
}

TEST_F(SkillFrameworkTest, AWeaponStartsOnlyWithItsTargetStrictlyInReach) {
    SkillDef& def = Skill(SkillClass::MissileWeaponSkill);
    def.range = 2;
    auto weapon = Weapon(def);
    hero->radius = 0.5f;
    monster->target = hero;
    monster->Place(0, 0);
    // Reach is the range plus the target's radius, 2 + 0.5 = 2.5. Exactly there the weapon may not
    // start; at 2.4 it may.
    hero->Place(0, 2.5);
    EXPECT_FALSE(weapon->CanStart());
    hero->Place(0, 2.4);
    EXPECT_TRUE(weapon->CanStart());
    monster->target = nullptr;
    EXPECT_FALSE(weapon->CanStart());
}

TEST_F(SkillFrameworkTest, AMeleeBlowReachesATargetThatSteppedBack) {
    SkillDef& def = Skill(SkillClass::MeleeWeaponSkill, 1, {0.5f});
    def.range = 2;
    def.damage = 40;
    MeleeWeaponSkill blow(def, *monster);
    hero->radius = 0.5f;
    monster->Place(0, 0);
    // Both distances lie beyond the 2.5 within which a weapon may start, yet a blow already under
    // way lands at 3.9 and misses at 4.1.
    for (const double distance : {3.9, 4.1}) {
        hero->Place(0, distance);
        // Puts the last hit far back, so that the first blow has no bearing on the second.
        hero->lastHitTime = -10;
        const int before = hero->hp.value;
        blow.Start();
        blow.Update(0.6f);
        blow.Halt();
        EXPECT_EQ(before - hero->hp.value, distance < 4 ? 40 : 0) << distance;
    }
    EXPECT_THAT(Body(*monster).texts, ::testing::ElementsAre("miss"));
}

TEST_F(SkillFrameworkTest, ACleaveHitsEveryMonsterInItsConeAndPushesThem) {
    SkillDef& def = Skill(SkillClass::MeleeWeaponSkill, 1, {0.1f});
    def.range = 3;
    def.damage = 50;
    // A cone of 90 degrees reaches 45 to each side of the target straight ahead. Both added
    // monsters are less than 2.4 units away, within the range of 3, so the angle alone decides.
    def.customParams.Set("cleaveAngle", 90.0);
    def.customParams.Set("knockback", 2.0);
    hero->heroParams.baseDamage = 0;
    MeleeWeaponSkill sword(def, *hero);
    AiCreature& inside = AddMonster(1.5, 1.6);   // 43 degrees off.
    AiCreature& outside = AddMonster(1.8, 1.5);  // 50 degrees off.
    hero->target = monster;
    sword.Start();
    sword.Update(0.2f);
    EXPECT_LT(monster->hp.value, monster->hp.maxValue);
    EXPECT_LT(inside.hp.value, inside.hp.maxValue);
    EXPECT_EQ(outside.hp.value, outside.hp.maxValue);
    battle.Run(0.3f);
    EXPECT_GT(inside.pos.x, 1.5);
}

}  // namespace
}  // namespace zarn::test
