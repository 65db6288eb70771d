/*
 * Checks the hero's bow, phantom blade and leap in a simulated battle. Small makers give the hero
 * a skill, the battle or the test itself moves time on, and the checks read missiles, lost hp,
 * immunity and effects. A weapon must be in place before the phantom blade is set off, because the
 * blade's damage follows from it.
 */
#include "model/battle/status_effects.h"
#include "model/skills/hero_leap_skill.h"
#include "model/skills/hero_weapon_skills.h"
#include "tests/model/skills/skills_fixture.h"

namespace zarn::test {
namespace {

using namespace battle;
using config::SkillClass;

class HeroSkillsTest : public SkillsFixture {
public:
    HeroWeaponSkill& Bow(float totalTime = 0.6f, std::vector<float> stamps = {0.3f}) {
        SkillDef& def = Skill(SkillClass::HeroWeaponSkill, totalTime, std::move(stamps));
        def.missileDef = Bolt();
        hero->weapon = std::dynamic_pointer_cast<WeaponSkill>(MakeSkillInstance(def, *hero));
        return *hero->RangedWeapon();
    }

    HeroMeleeSkill& Sword(float range = 1.5f) {
        SkillDef& def = Skill(SkillClass::HeroMeleeSkill, 10, {9});  // Slow, so that it stays out of the way.
        def.range = range;
        hero->weapon = std::dynamic_pointer_cast<WeaponSkill>(MakeSkillInstance(def, *hero));
        return *hero->MeleeWeapon();
    }

    HeroLeapSkill& Leap() {
        SkillDef& def = Skill(SkillClass::HeroLeapSkill, 2, {});
        def.range = 10;
        def.customParams.Set("chargeTime", 0.3);
        auto leap = std::dynamic_pointer_cast<HeroLeapSkill>(MakeSkillInstance(def, *hero));
        hero->passiveSkills.push_back(leap);
        return *leap;
    }

    /// Runs with a target in leap range, then stops.
    void ChargeAndStop() {
        hero->direction = {0.01, 0, 0};
        // 0.4 seconds outlast the chargeTime of 0.3 set in Leap, and the frame after Stop gives
        // the charged leap an update in which to begin.
        battle.Run(0.4f);
        hero->Stop();
        battle.Frame(0.016f);
    }
};

TEST_F(HeroSkillsTest, PairedAndRepeatedFrontShotsCostEachMissileSomeDamage) {
    HeroWeaponSkill& bow = Bow();
    bow.frontShot = true;
    bow.multishot = true;
    AddMonster(0, 15);
    hero->target = battle.game.GetCreatures()[0];
    bow.Start();
    battle.Run(0.32f);
    // Steps the bow alone, which gives the repeat its time without moving the missiles. Two shots
    // in each of two volleys make the four.
    bow.Update(0.15f);
    const auto missiles = battle.Missiles();
    ASSERT_EQ(missiles.size(), 4u);
    for (const Missile* m : missiles) EXPECT_FLOAT_EQ(m->damageFactor, 0.75f * 0.9f);
}

TEST_F(HeroSkillsTest, SideAndBackShotsComeWithTheFirstVolleyOnly) {
    HeroWeaponSkill& bow = Bow();
    bow.sideShots = true;
    bow.backShot = true;
    bow.multishot = true;
    AddMonster(0, 15);
    battle.Run(0.5f);
    // The first volley has one front, two side and one back shot, the repeat one more front shot:
    // 4 + 1 = 5. Repeating them all would make 8.
    EXPECT_EQ(battle.Missiles().size(), 5u);
}

TEST_F(HeroSkillsTest, TheHerosShotsHurtAtFullStrengthAndMoreWithRage) {
    Bow();
    hero->heroParams.rageBonus = 1.5f;
    AiCreature& monster = AddMonster(0, 3, 10);
    battle.Run(0.6f);
    EXPECT_EQ(monster.hp.maxValue - monster.hp.value, 125);
    hero->hp.ChangeTo(1, false);
    // 125 * 1.5 = 187.5, of which the whole part is kept. The shot above did a plain 125 with the
    // same rageBonus, as the hero's hp was not yet low.
    EXPECT_EQ(hero->RangedWeapon()->GetDamage(), 187);
}

TEST_F(HeroSkillsTest, APhantomBladeWaitsForTheOneInFlight) {
    Sword();
    SkillDef& def = Skill(SkillClass::PhantomWeaponSkill);
    def.missileDef = Bolt(1);
    def.missileDef->moveStartDelay = 0.2f;
    hero->passiveSkills.push_back(std::dynamic_pointer_cast<PeriodicSkill>(MakeSkillInstance(def, *hero)));
    AiCreature& monster = AddMonster(0, 3, 10);
    hero->target = &monster;
    // A value of 1 shows that the blade takes its damage from the sword and not from the hit that
    // set it off. No frame passes between the two signals, so the first blade is still there at
    // the second.
    DamageInstance hit{.source = hero, .target = &monster, .value = 1};
    DamageModifiers dm;
    hero->OnHit.Emit(*hero, monster, hit, dm);
    hero->OnHit.Emit(*hero, monster, hit, dm);
    ASSERT_EQ(battle.Missiles().size(), 1u);
    EXPECT_EQ(battle.Missiles()[0]->damage, 187) << "one and a half times the weapon's";
    EXPECT_DOUBLE_EQ(battle.Missiles()[0]->pos.y, 0.8);
}

TEST_F(HeroSkillsTest, ALeapChargedOnTheRunStrikesWhenTheHeroStops) {
    Sword();
    HeroLeapSkill& leap = Leap();
    // At 6 units the monster is within the leap's range of 10 but beyond the sword's 1.5, so its
    // loss can come only from the landing.
    AiCreature& monster = AddMonster(0, 6, 10);
    ChargeAndStop();
    EXPECT_TRUE(leap.IsLeaping());
    EXPECT_TRUE(hero->immune);
    EXPECT_FALSE(Body(*hero).controlsEnabled);
    battle.Run(0.6f);
    EXPECT_FALSE(leap.IsLeaping());
    EXPECT_EQ(monster.hp.maxValue - monster.hp.value, 125);
    EXPECT_FALSE(hero->immune);
    EXPECT_TRUE(Body(*hero).controlsEnabled);
    EXPECT_TRUE(hero->effects.HasEffect(LeapEvasionEffect::kName));
}

TEST_F(HeroSkillsTest, ALeapWhoseTargetIsGoneEndsAtOnce) {
    Sword();
    HeroLeapSkill& leap = Leap();
    AiCreature& monster = AddMonster(0, 6, 10);
    hero->target = &monster;
    monster.active = false;
    leap.Start();
    EXPECT_FALSE(leap.IsLeaping());
    EXPECT_FALSE(leap.IsActive());
    EXPECT_FALSE(hero->immune);
    EXPECT_TRUE(Body(*hero).controlsEnabled);
}

TEST_F(HeroSkillsTest, LandingLeavesARunningImmunityAlone) {
    Sword();
    Leap();
    AddMonster(0, 6, 10);
    // Its 5 seconds outlast the charge and the leap, about 1 second together, so a landing that
    // simply cleared the flag would be noticed.
    hero->effects.Add(std::make_shared<ImmunityEffect>(5));
    ChargeAndStop();
    battle.Run(0.6f);
    EXPECT_TRUE(hero->immune);
}

TEST_F(HeroSkillsTest, LandingsGiveImmunityAtMostOnceInThreeSeconds) {
    Sword();
    HeroLeapSkill& leap = Leap();
    leap.AddImmunityDuration(0.2f);
    AiCreature& monster = AddMonster(0, 6, 10);
    int immunities = 0;
    for (int i = 0; i < 2; ++i) {
        monster.Place(0, hero->pos.z + 6);
        ChargeAndStop();
        battle.Run(0.6f);
        if (hero->effects.HasEffect(ImmunityEffect::kName)) ++immunities;
        // Lets the 0.2 seconds of immunity run out, so that a second count could only be a new
        // one. A round takes about 1.3 seconds, which puts the second landing inside the three.
        battle.Run(0.3f);
    }
    EXPECT_EQ(immunities, 1);
}

}  // namespace
}  // namespace zarn::test
