/*
 * Checks weapon features by their effect on a hero: the damage of blows, the attack speed factor
 * and the abilities of the run. Feature() equips a sword, builds its feature and starts it; a test
 * then either strikes a monster and compares the health lost, or calls Update() with a time step
 * and reads attackSpeedBonus. The hero is shared by all steps of a test, so position, health,
 * event handlers and run abilities carry over from one step to the next.
 */
#include "model/skills/weapon_features.h"

#include "model/battle/damage_patterns.h"
#include "model/skills/hero_weapon_skills.h"
#include "tests/model/skills/skills_fixture.h"

namespace zarn::test {
namespace {

using namespace battle;
using config::FeatureClass;
using protocol::ResourceRarity;

class WeaponFeaturesTest : public SkillsFixture {
public:
    /// A sword of that rarity with the feature, started as the hero maker starts it.
    IWeaponFeature* Feature(FeatureClass type, std::vector<float> values,
                            ResourceRarity rarity = ResourceRarity::EPIC) {
        SkillDef& def = Skill(config::SkillClass::HeroMeleeSkill, 10, {9});
        // def is a reference, so the feature is in the definition before the weapon is made from
        // it. The feature maker gets just the weapon, the hero and the rarity, and has to find
        // type and values through them.
        def.weaponFeatureDef =
            config::WeaponFeatureDef{.descriptionKey = "Feature", .controllClass = type, .values = std::move(values)};
        hero->weapon = std::dynamic_pointer_cast<WeaponSkill>(MakeSkillInstance(def, *hero));
        hero->weaponFeature = MakeWeaponFeatureInstance(hero->weapon.get(), *hero, rarity);
        // A refused feature is null here, and the null is handed on because two tests expect it.
        // The hero owns the feature, so a pointer from an earlier call must not be used after the
        // next one.
        if (hero->weaponFeature) hero->weaponFeature->Start();
        return hero->weaponFeature.get();
    }

    /// A blow that announces itself, as the hero's missiles and areas do. Gives what it took.
    int Strike(AiCreature& monster, int damage = 100, DamageElement element = DamageElement::Physical) {
        // Measured as lost health, so a killing blow gives the health that was left, not the
        // damage dealt.
        const int before = monster.hp.value;
        DamagePatterns::DamageCreatures(hero, {&monster}, damage, DamageType::Melee, element, nullptr, false);
        return before - monster.hp.value;
    }

    AiCreature& Monster() { return AddMonster(0, 1, 100); }
};

TEST_F(WeaponFeaturesTest, TheValueGrowsWithRarityAndStopsAtTheLast) {
    const auto value = [&](ResourceRarity rarity) {
        return static_cast<WeaponFeature*>(Feature(FeatureClass::DamageBonusFeature, {0.1f, 0.2f}, rarity))
            ->featureValue;
    };
    // EPIC takes the first value and ANCIENT the second. LEGENDARY would be past the end of a list
    // of two and keeps the last, while RARE gets no feature at all.
    EXPECT_EQ(value(ResourceRarity::EPIC), 0.1f);
    EXPECT_EQ(value(ResourceRarity::ANCIENT), 0.2f);
    EXPECT_EQ(value(ResourceRarity::LEGENDARY), 0.2f);
    EXPECT_EQ(Feature(FeatureClass::DamageBonusFeature, {0.1f}, ResourceRarity::RARE), nullptr);
}

TEST_F(WeaponFeaturesTest, AFeatureWithoutValuesIsReportedAndLeftOut) {
    EXPECT_EQ(Feature(FeatureClass::CritDamageFeature, {}), nullptr);
    EXPECT_THAT(console.TakeErrors(),
                ::testing::ElementsAre(::testing::StartsWith("Exception while creating weapon feature def")));
}

TEST_F(WeaponFeaturesTest, AStationaryHeroHitsHarderAndHarder) {
    Feature(FeatureClass::AttackDamageWhileStationaryFeature, {0.1f});
    AiCreature& monster = Monster();
    std::vector<int> taken;
    for (int i = 0; i < 7; ++i) taken.push_back(Strike(monster));
    // Every blow from the same spot adds 10 percent of the base: the sixth does 100 + 5 * 10 =
    // 150, and the seventh shows that it stops there.
    EXPECT_THAT(taken, ::testing::ElementsAre(100, 110, 120, 130, 140, 150, 150));
    // Moving drops the bonus, so the next blow is a first one again.
    hero->Place(1, 0);
    EXPECT_EQ(Strike(monster), 100);
    EXPECT_EQ(Strike(monster), 110);
}

TEST_F(WeaponFeaturesTest, LowHealthSpeedsTheWeaponUpAndBackDown) {
    IWeaponFeature* feature = Feature(FeatureClass::AttackSpeedOnLowHpFeature, {0.3f});
    feature->Update(0.1f);
    EXPECT_FLOAT_EQ(hero->heroParams.attackSpeedBonus, 1);
    hero->hp.ChangeTo(200, false);
    feature->Update(0.1f);
    EXPECT_FLOAT_EQ(hero->heroParams.attackSpeedBonus, 1.3f);
    // The bonus is written into the hero's own parameters, so Stop() has to take it back;
    // otherwise it would outlast the feature.
    feature->Stop();
    EXPECT_FLOAT_EQ(hero->heroParams.attackSpeedBonus, 1);
}

TEST_F(WeaponFeaturesTest, StandingStillForThreeSecondsSpeedsTheWeaponUp) {
    IWeaponFeature* feature = Feature(FeatureClass::AttackSpeedWhileStationaryFeature, {0.25f});
    for (int i = 0; i < 29; ++i) feature->Update(0.1f);
    // The hero moves before the thirtieth step, so 3 s of updates pass in all without 3 s of
    // standing.
    hero->Place(1, 0);
    feature->Update(0.1f);
    EXPECT_FLOAT_EQ(hero->heroParams.attackSpeedBonus, 1) << "2.9 s were not enough, and the clock starts again";
    // 31 steps make 3.1 s, clear of the 3 s limit that an inexact sum of 0.1f might just miss.
    for (int i = 0; i < 31; ++i) feature->Update(0.1f);
    EXPECT_FLOAT_EQ(hero->heroParams.attackSpeedBonus, 1.25f);
}

TEST_F(WeaponFeaturesTest, ACriticalComesAfterARunWithoutOne) {
    Feature(FeatureClass::CritChanceFeature, {3});
    AiCreature& monster = Monster();
    std::vector<int> taken;
    for (int i = 0; i < 6; ++i) taken.push_back(Strike(monster));
    // With a value of 3, every third blow is a critical for double damage, and the count starts
    // again after it.
    EXPECT_THAT(taken, ::testing::ElementsAre(100, 100, 200, 100, 100, 200));
    Strike(monster, 100, DamageElement::Fire);
    EXPECT_EQ(Strike(monster), 100) << "elemental hits don't count down";
}

struct TargetRateCase {
    FeatureClass type;
    float value;
    int hpPercent;
    // Health lost to a blow of 100; -1 stands for all that the monster had left.
    int expected;
};

TEST_F(WeaponFeaturesTest, TargetHealthDecidesTheBonus) {
    // The rows sit on the edges: with 0.8 the bonus of 50 is there at 80 percent and gone at 79,
    // and the headshot kills at 30 percent but not at 31. The CritDamageFeature row stays at 100
    // because the blow is no critical.
    const TargetRateCase cases[] = {
        {FeatureClass::DamageBonusFeature, 0.8f, 80, 150}, {FeatureClass::DamageBonusFeature, 0.8f, 79, 100},
        {FeatureClass::CritDamageFeature, 1, 60, 100},     {FeatureClass::HeadshotFeature, 1, 30, -1},
        {FeatureClass::HeadshotFeature, 1, 31, 100},
    };
    for (const TargetRateCase& c : cases) {
        Feature(c.type, {c.value});
        AiCreature& monster = Monster();
        monster.hp.ChangeTo(monster.hp.maxValue * c.hpPercent / 100, false);
        const int before = monster.hp.value;
        const int taken = Strike(monster);
        EXPECT_EQ(taken, c.expected < 0 ? before : c.expected) << EnumName(c.type) << " at " << c.hpPercent << "%";
        // The hero outlives the row, so handlers left on it would also act on the blows of the
        // next feature.
        hero->OnHit.Clear();
        hero->OnDamage.Clear();
    }
}

TEST_F(WeaponFeaturesTest, ACriticalAgainstAHealthyTargetHitsHarder) {
    Feature(FeatureClass::CritDamageFeature, {1});
    hero->heroParams.critChance = 1;
    AiCreature& monster = Monster();
    // A critical does 200, and the feature's value of 1 adds another 100 while the target is
    // healthy. At a third of its health just the plain critical is left.
    EXPECT_EQ(Strike(monster), 300);
    monster.hp.ChangeTo(monster.hp.maxValue / 3, false);
    EXPECT_EQ(Strike(monster), 200);
}

TEST_F(WeaponFeaturesTest, HeadshotAndPierceJoinTheRunOnce) {
    // Pierce is already in the run, so the second feature must find it and not add it again.
    Run().abilities = {config::AbilityType::Pierce};
    Feature(FeatureClass::HeadshotFeature, {0.1f});
    Feature(FeatureClass::PierceFeature, {0.5f});
    EXPECT_THAT(Run().abilities, ::testing::ElementsAre(config::AbilityType::Pierce, config::AbilityType::Headshot));
    // The second Feature() call replaced the first, so this asks the pierce feature: 1 + 0.5.
    EXPECT_FLOAT_EQ(hero->weaponFeature->GetDamageFactorOnReturn(), 1.5f);
}

}  // namespace
}  // namespace zarn::test
