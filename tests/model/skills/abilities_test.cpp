/*
 * Applies abilities to a hero through AbilityResolver and checks what they change. AbilityCases()
 * is a table in which a row gives the ability, its numbers, the weapon to hold and a check; the
 * parameterized test arms the hero, sets up health where needed, applies the ability and runs the
 * check. Some checks read a modifier straight away, others land a hit, report a kill or advance
 * the battle first. AbilityRulesTest uses the same helpers for rules that don't fit one row, such
 * as picking twice or the order of picks.
 */
#include "model/battle/status_effects.h"
#include "model/skills/ability_resolver.h"
#include "model/skills/hero_leap_skill.h"
#include "model/skills/hero_weapon_skills.h"
#include "tests/model/skills/skills_fixture.h"

namespace zarn::test {
namespace {

using namespace battle;
using config::AbilityType;
using config::SkillClass;

enum class Weapon { Bow, Sword };

// One row of the table. Abilities with a single number use value; those that need several leave it
// at 0 and name them in values, which other rows can omit thanks to its default.
struct AbilityCase {
    AbilityType type;
    float value;
    Weapon weapon;
    // Naming the fixture with the class keyword declares it here, ahead of its definition. The
    // checks can still use its members, because their bodies are compiled in AbilityCases(), where
    // the class is complete.
    std::function<void(class AbilitiesTest&)> check;
    std::map<std::string, float, std::less<>> values = {};
};

// The helpers are public because the checks are lambdas outside the class and reach them through
// the fixture reference.
class AbilitiesTest : public SkillsFixture, public ::testing::WithParamInterface<AbilityCase> {
public:
    AbilitiesTest() {
        // PhantomWeapon names the skill to add by its id alone, so a definition with id 8099 must
        // be in the repository before the ability is applied.
        SkillDef& phantom = Skill(SkillClass::PhantomWeaponSkill);
        phantom.id = 8099;
        phantom.name = "PhantomBlades";
        phantom.missileDef = Bolt();
        repository.AddSkillDef(phantom);
    }

    // Gives the hero a weapon and then a leap skill, whichever weapon is chosen. The leap must be
    // the first passive skill: TheLeap() reads position 0, and the phantom check expects its own
    // skill at position 1. Call it once per test, before Apply().
    void Arm(Weapon weapon) {
        SkillDef& def = Skill(weapon == Weapon::Bow ? SkillClass::HeroWeaponSkill : SkillClass::HeroMeleeSkill);
        def.missileDef = Bolt();
        hero->weapon = std::dynamic_pointer_cast<WeaponSkill>(MakeSkillInstance(def, *hero));
        SkillDef& leap = Skill(SkillClass::HeroLeapSkill, 2, {});
        hero->passiveSkills.push_back(std::dynamic_pointer_cast<PeriodicSkill>(MakeSkillInstance(leap, *hero)));
    }

    // Packs the numbers into an AbilityResource and hands it to the resolver, which changes the
    // hero in place.
    void Apply(AbilityType type, float value, std::map<std::string, float, std::less<>> values = {}) {
        config::AbilityResource resource;
        resource.abilityType = type;
        resource.value = value;
        resource.values = std::move(values);
        AbilityResolver::ApplyAbility(*hero, resource);
    }

    model::HeroParams& P() { return hero->heroParams; }
    // Bow() and Sword() dereference the weapon without a check, so a row may use just the one that
    // matches its weapon.
    HeroWeaponSkill& Bow() { return *hero->RangedWeapon(); }
    HeroMeleeSkill& Sword() { return *hero->MeleeWeapon(); }
    // The unchecked cast relies on Arm() having put the leap skill first.
    HeroLeapSkill& TheLeap() { return static_cast<HeroLeapSkill&>(*hero->passiveSkills[0]); }
    PlainCreatureBody& HeroBody() { return Body(*hero); }
    /// A monster in front of the hero, hit by the hero's weapon as its missiles and blows hit.
    AiCreature& HitOne() {
        AiCreature& monster = AddMonster(0, 1, 10);
        // A sword places its effects by a direct call. A bow's are placed by an EffectPlacer
        // reacting to a collision, which is called here with no missile, so no shot has to fly.
        // One of the two branches does nothing, depending on the weapon.
        if (auto* melee = hero->MeleeWeapon()) melee->PlaceOnHitEffects(monster);
        for (const auto& component :
             hero->RangedWeapon()
                 ? std::vector<std::shared_ptr<MissileComponent>>{std::make_shared<EffectPlacer>(*hero)}
                 : std::vector<std::shared_ptr<MissileComponent>>{})
            component->OnCreatureCollision(nullptr, monster);
        // Runs the battle once with almost no time passing, so effects are read after a frame but
        // before time could wear them off.
        battle.Frame(0.0001f);
        return monster;
    }
};

std::vector<AbilityCase> AbilityCases() {
    using W = Weapon;
    // The scale of a value depends on the ability: a damage boost of 100 gives a modifier of 1.1
    // and 200 gives 1.2, while an attack speed boost of 10 already gives 1.1.
    return {
        {AbilityType::DamageBoostMinor, 100, W::Bow, [](auto& t) { EXPECT_FLOAT_EQ(t.P().damageModifier, 1.1f); }},
        {AbilityType::DamageBoostMajor, 200, W::Bow, [](auto& t) { EXPECT_FLOAT_EQ(t.P().damageModifier, 1.2f); }},
        {AbilityType::AttackSpeedMinor, 10, W::Bow,
         [](auto& t) {
             EXPECT_FLOAT_EQ(t.P().attackSpeedBonus, 1.1f);
             // The bonus also shortens the attack itself: the first time stamp moves from 0.5 /
             // 1.6 = 0.3125 to 0.5 / 1.76, about 0.284.
             EXPECT_FLOAT_EQ(t.Bow().AttackTimeStamps()[0], 0.5f / (1.6f * 1.1f));
         }},
        {AbilityType::AttackSpeedMajor, 20, W::Sword, [](auto& t) { EXPECT_FLOAT_EQ(t.P().attackSpeedBonus, 1.2f); }},
        {AbilityType::MaxHealthBoost, 50, W::Bow,
         [](auto& t) {
             // Health was set to 500 before the ability, so 550 shows that the current value rises
             // along with the maximum.
             EXPECT_EQ(t.hero->hp.maxValue, 550);
             EXPECT_EQ(t.hero->hp.value, 550);
         }},
        {AbilityType::Heal, 10, W::Bow, [](auto& t) { EXPECT_EQ(t.hero->hp.value, 500); }},
        {AbilityType::HealBoost, 50, W::Bow, [](auto& t) { EXPECT_FLOAT_EQ(t.P().healBonus, 1.5f); }},
        {AbilityType::Bloodthirst, 2, W::Bow,
         [](auto& t) {
             // Health is lowered first to leave room for healing. The kill then restores 10, which
             // is 2 percent of 500.
             t.hero->hp.ChangeTo(100, false);
             t.hero->actionsOnKill.Emit(*t.hero, *t.hero);
             EXPECT_EQ(t.hero->hp.value, 110);
         }},
        {AbilityType::DiagonalShot, 1, W::Bow, [](auto& t) { EXPECT_EQ(t.Bow().diagonalShots, 1); }},
        {AbilityType::SideShot, 1, W::Bow, [](auto& t) { EXPECT_TRUE(t.Bow().sideShots); }},
        {AbilityType::BackShot, 1, W::Bow, [](auto& t) { EXPECT_TRUE(t.Bow().backShot); }},
        {AbilityType::FrontShot, 1, W::Bow, [](auto& t) { EXPECT_TRUE(t.Bow().frontShot); }},
        {AbilityType::Multishot, 1, W::Bow,
         [](auto& t) {
             EXPECT_TRUE(t.Bow().multishot);
             // Multishot has a price: attacks run at 0.85 of their speed, about 0.735 seconds
             // instead of 0.625, and the delay for the second volley is added on top.
             EXPECT_FLOAT_EQ(t.P().attackSpeedBonus, 0.85f);
             EXPECT_FLOAT_EQ(t.Bow().TotalTime(), 1 / (1.6f * 0.85f) + HeroWeaponSkill::MultishotDelay);
         }},
        {AbilityType::Bounce, 2, W::Bow, [](auto& t) { EXPECT_EQ(t.Bow().bounces, 2); }},
        {AbilityType::Ricochet, 2, W::Bow, [](auto& t) { EXPECT_EQ(t.Bow().ricochets, 2); }},
        {AbilityType::Pierce, 1, W::Bow, [](auto& t) { EXPECT_TRUE(t.Bow().pierce); }},
        {AbilityType::FireShots, 20, W::Sword,
         [](auto& t) {
             EXPECT_TRUE(t.HitOne().effects.HasEffect(BurnEffect::kName));
             EXPECT_EQ(t.Sword().AttackTypeName, "AttackFire");
         }},
        {AbilityType::PoisonShots, 20, W::Bow,
         [](auto& t) { EXPECT_TRUE(t.HitOne().effects.HasEffect(PoisonEffect::kName)); }},
        {AbilityType::EnergyShots, 20, W::Bow, [](auto& t) { EXPECT_EQ(t.Bow().chainBoltDamage, 25); }},
        {AbilityType::EnergyShots, 20, W::Sword,
         [](auto& t) {
             // The second monster has to be there before the blow, since the bolt jumps to it from
             // the one that is hit. It loses 25, the same amount the bow's row expects for the
             // value 20.
             AiCreature& next = t.AddMonster(0, 3, 10);
             t.HitOne();
             EXPECT_EQ(next.hp.maxValue - next.hp.value, 25);
         }},
        {AbilityType::FrostShots, 2, W::Sword, [](auto& t) { EXPECT_TRUE(t.HitOne().frozen); }},
        {AbilityType::ExplodeOnKill, 40, W::Bow,
         [](auto& t) {
             AiCreature& near = t.AddMonster(0, 2, 10);
             // Reports a kill at this monster's place without killing it, so the blast's damage
             // can be read from its health. The 50 is twice the 25 of the energy shots, as 40 is
             // twice 20.
             t.hero->actionsOnKill.Emit(*t.hero, near);
             EXPECT_EQ(near.hp.maxValue - near.hp.value, 50);
             EXPECT_EQ(t.HeroBody().explosions, 1);
         }},
        {AbilityType::Shields, 1, W::Bow, [](auto& t) { EXPECT_TRUE(t.HeroBody().shieldsShown); }},
        {AbilityType::EnergySpheres, 20, W::Bow,
         [](auto& t) {
             const SphereArms& arms = t.HeroBody().spheres.at(AbilityType::EnergySpheres);
             EXPECT_EQ(arms.baseDamage, 94);
             EXPECT_EQ(arms.chainDamage, 25);
         }},
        {AbilityType::FireSpheres, 20, W::Bow,
         [](auto& t) { EXPECT_EQ(t.HeroBody().spheres.at(AbilityType::FireSpheres).effect->GetName(), "Burn"); }},
        {AbilityType::FrostSpheres, 2, W::Bow,
         [](auto& t) { EXPECT_EQ(t.HeroBody().spheres.at(AbilityType::FrostSpheres).element, DamageElement::Frost); }},
        {AbilityType::PoisonSpheres, 20, W::Bow,
         [](auto& t) { EXPECT_EQ(t.HeroBody().spheres.at(AbilityType::PoisonSpheres).effect->GetName(), "Poison"); }},
        {AbilityType::Invulnerability, 4, W::Bow,
         [](auto& t) {
             t.battle.Run(2.1f);
             EXPECT_TRUE(t.hero->immune);
         }},
        {AbilityType::CritChanceMinor, 10, W::Bow, [](auto& t) { EXPECT_FLOAT_EQ(t.P().critChance, 0.1f); }},
        {AbilityType::CritChanceMajor, 20, W::Bow, [](auto& t) { EXPECT_FLOAT_EQ(t.P().critChance, 0.2f); }},
        {AbilityType::CritDamageMinor, 50, W::Bow, [](auto& t) { EXPECT_FLOAT_EQ(t.P().critBonus, 2.5f); }},
        {AbilityType::CritDamageMajor, 100, W::Bow, [](auto& t) { EXPECT_FLOAT_EQ(t.P().critBonus, 3); }},
        {AbilityType::Headshot, 5, W::Bow, [](auto& t) { EXPECT_FLOAT_EQ(t.P().headshotChance, 0.05f); }},
        {AbilityType::Rage, 50, W::Bow, [](auto& t) { EXPECT_FLOAT_EQ(t.P().rageBonus, 1.5f); }},
        {AbilityType::XpBonus,
         0,
         W::Bow,
         [](auto& t) {
             // The main value is 0 here and both results come from the map: 25 becomes a factor of
             // 1.25, and 2 is already included in the maximum level of 13.
             EXPECT_FLOAT_EQ(t.P().xpBonus, 1.25f);
             EXPECT_EQ(t.P().maxLevel, 13);
         },
         {{"xpBonus", 25}, {"maxLevelBonus", 2}}},
        {AbilityType::DamageDecrease, 10, W::Bow, [](auto& t) { EXPECT_FLOAT_EQ(t.P().generalDamageReduction, 0.1f); }},
        {AbilityType::ShieldOnRush, 1, W::Sword, [](auto& t) { EXPECT_EQ(t.TheLeap().ImmunityDuration(), 1); }},
        {AbilityType::StunOnRush, 1, W::Sword, [](auto& t) { EXPECT_EQ(t.TheLeap().StunDuration(), 1); }},
        {AbilityType::RushDamageBoost, 50, W::Sword,
         [](auto& t) { EXPECT_EQ(t.TheLeap().LeapDamageModifier(), 1.5f); }},
        {AbilityType::AttackAngleBoost, 60, W::Sword,
         [](auto& t) {
             // This one widens the cleave and raises damage as well, unlike IncreasedReach further
             // down, which leaves the damage modifier at 1.
             EXPECT_EQ(t.Sword().cleaveAngle, 60);
             EXPECT_FLOAT_EQ(t.P().damageModifier, 1.2f);
         }},
        {AbilityType::AttackRadiusBoost, 1, W::Sword, [](auto& t) { EXPECT_EQ(t.Sword().Range(), 21); }},
        {AbilityType::ShockWaveOnDodge, 1, W::Bow,
         [](auto& t) {
             // The effect is looked up after a short frame, as in HitOne().
             t.battle.Frame(0.0001f);
             EXPECT_TRUE(t.hero->effects.HasEffect(ShockWaveOnDodgeEffect::kName));
         }},
        {AbilityType::ShockWaveOnRush, 1, W::Sword, [](auto& t) { EXPECT_TRUE(t.TheLeap().shockWave); }},
        {AbilityType::RunSpeedBoost, 10, W::Bow,
         [](auto& t) {
             // One value feeds two bonuses: 10 percent on movement, from 6 to 6.6, and on attack
             // speed.
             EXPECT_FLOAT_EQ(t.hero->speed, 6.6f);
             EXPECT_FLOAT_EQ(t.P().attackSpeedBonus, 1.1f);
         }},
        {AbilityType::PetDamageBoost, 100, W::Bow,
         [](auto& t) { EXPECT_FLOAT_EQ(t.hero->petParams->damageModifier, 1.1f); }},
        {AbilityType::PetAttackSpeed, 10, W::Bow,
         [](auto& t) { EXPECT_FLOAT_EQ(t.hero->petParams->attackSpeedBonus, 1.1f); }},
        {AbilityType::PetCritChance, 10, W::Bow, [](auto& t) { EXPECT_FLOAT_EQ(t.hero->petParams->critChance, 0.3f); }},
        {AbilityType::PetProjectilesBlock, 1, W::Bow,
         [](auto& t) { EXPECT_TRUE(t.hero->petParams->canBlockProjectiles); }},
        {AbilityType::IncreasedReach,
         0,
         W::Sword,
         [](auto& t) {
             EXPECT_EQ(t.Sword().cleaveAngle, 30);
             // The radius is added to the range: 0.5 gives 20.5 here, and 1 gives 21 for
             // AttackRadiusBoost.
             EXPECT_EQ(t.Sword().Range(), 20.5f);
             EXPECT_FLOAT_EQ(t.P().damageModifier, 1);
         },
         {{"angle", 30}, {"radius", 0.5f}}},
        {AbilityType::PhantomWeapon,
         0,
         W::Bow,
         [](auto& t) {
             // Asserting the size first stops the check before it would read a second skill that
             // isn't there.
             ASSERT_EQ(t.hero->passiveSkills.size(), 2u);
             EXPECT_TRUE(dynamic_cast<PhantomWeaponSkill*>(t.hero->passiveSkills[1].get()));
         },
         {{"passiveSkillId", 8099}, {"weaponsPerLevel", 1}}},
    };
}

TEST_P(AbilitiesTest, ChangesTheHeroAsItSays) {
    const AbilityCase& c = GetParam();
    // Starting from zero lets the critical chance rows expect the bare bonus, such as 0.1 for 10.
    // The pet's chance isn't reset, so its row expects 0.3.
    hero->heroParams.critChance = 0;
    Arm(c.weapon);
    // Health must be set before Apply(), because these two abilities act on it at the moment they
    // are picked: 450 is healed to 500, and 500 grows to 550.
    if (c.type == AbilityType::Heal) hero->hp.ChangeTo(450, false);
    if (c.type == AbilityType::MaxHealthBoost) hero->hp.ChangeTo(500, false);
    Apply(c.type, c.value, c.values);
    c.check(*this);
}

INSTANTIATE_TEST_SUITE_P(EveryAbility, AbilitiesTest, ::testing::ValuesIn(AbilityCases()), [](const auto& info) {
    // EnergyShots has a row for each weapon, so the weapon is part of the name; GoogleTest needs
    // test names to be unique.
    return EnumName(info.param.type) + (info.param.weapon == Weapon::Bow ? "WithBow" : "WithSword");
});

// Takes over the helpers but has no parameter, so GetParam() must not be called in these tests.
class AbilityRulesTest : public AbilitiesTest {};

TEST_F(AbilityRulesTest, AHeroWithoutABodyGetsNothing) {
    Arm(Weapon::Bow);
    // The resolver gives up before changing anything: the modifier stays at 1 and the error is
    // reported.
    hero->behaviour = nullptr;
    Apply(AbilityType::DamageBoostMinor, 100);
    EXPECT_FLOAT_EQ(P().damageModifier, 1);
    EXPECT_THAT(console.TakeErrors(), ::testing::ElementsAre("HeroBehaviour is null when applying the ability!"));
}

TEST_F(AbilityRulesTest, APhantomPickedTwiceRaisesItsMaximum) {
    Arm(Weapon::Bow);
    const std::map<std::string, float, std::less<>> values{{"passiveSkillId", 8099}, {"weaponsPerLevel", 1}};
    Apply(AbilityType::PhantomWeapon, 0, values);
    Apply(AbilityType::PhantomWeapon, 0, values);
    // One leap and one phantom: the second pick works on the skill already there instead of adding
    // another.
    EXPECT_EQ(hero->passiveSkills.size(), 2u);
}

TEST_F(AbilityRulesTest, AnAbilityTakesTheHeroAsItIsWhenPicked) {
    Arm(Weapon::Bow);
    // The order matters: the blast's damage is fixed at this pick, so the much larger boost that
    // follows still leaves it at 50.
    Apply(AbilityType::ExplodeOnKill, 40);
    Apply(AbilityType::DamageBoostMinor, 1000);
    AiCreature& near = AddMonster(0, 2, 10);
    hero->actionsOnKill.Emit(*hero, near);
    EXPECT_EQ(near.hp.maxValue - near.hp.value, 50) << "a later boost doesn't reach it";
}

}  // namespace
}  // namespace zarn::test
