/*
 * Checks how a hit turns into lost hit points, and what it adds to the hero's statistics and the
 * run's totals. A test sets the hero's parameters, adds creatures, sends a hit through
 * DamageController or a pattern, and compares the results with figures worked out by hand. The
 * parameters are passed by value, so they must be complete before the hero is added. Damage is
 * settled within the call; frames are run only where a dead monster has to leave or a knockback
 * has to move its target.
 */
#include "model/battle/damage_controller.h"
#include "model/battle/damage_patterns.h"
#include "model/battle/status_effects.h"
#include "model/skills/melee_weapon_skill.h"
#include "tests/model/battle/battle_fixture.h"

namespace zarn::test {
namespace {

using battle::DamageController;
using battle::DamageElement;
using battle::DamageInstance;
using battle::DamageModifiers;
using battle::DamageType;

class DamageTest : public BattleFixture {
protected:
    /// A monster whose first skill reaches `range`, which makes it one that fights close or from afar.
    battle::AiCreature& MonsterWithReach(float range, float hpLevel = 10) {
        // The default level of 10 gives 1650 hit points, more than the hits in these tests take,
        // so a loss is never cut short by death.
        battle::AiCreature& monster = AddMonster(0, 3, hpLevel);
        SkillDef& skill = Skill(config::SkillClass::MeleeWeaponSkill);
        skill.range = range;
        monster.SetSkills({std::make_shared<battle::MeleeWeaponSkill>(skill, monster)});
        return monster;
    }

    static DamageInstance Hit(battle::Creature* source, battle::Creature& target, int value,
                              DamageType type = DamageType::Ranged, DamageElement element = DamageElement::Physical) {
        return {.damageType = type, .element = element, .source = source, .target = &target, .value = value};
    }
};

struct HeroHitCase {
    const char* name;
    DamageElement element;
    bool crit;
    float critBonusIncrease;
    int expectedLoss;
};

TEST_F(DamageTest, HeroHitsGainTheirBonusesInOrder) {
    // The ground and melee bonuses come last, after the factors. Physical: 100 × 1.2 + 5 + 3 =
    // 128. Fire adds the elemental bonus first: (100 + 10) × 1.2 × 1.5 + 8 = 206. Critical: 100 ×
    // 1.2 × (2 + 0.5) + 8 = 308, so the increase is added to the critical bonus and not
    // multiplied.
    const HeroHitCase cases[] = {
        {"physical", DamageElement::Physical, false, 0, 128},
        {"fire", DamageElement::Fire, false, 0, 206},
        {"critical", DamageElement::Physical, true, 0.5f, 308},
    };
    for (const HeroHitCase& c : cases) {
        model::HeroParams params = NeutralHero();
        params.rangedDamageModifier = 1.2f;
        params.groundBonus = 5;
        params.meleeBonus = 3;
        params.rangedBonus = 50;  // Not reached: the monster's first skill has a range of 1.
        params.elementalBonus = 10;
        params.fireDamageModifier = 1.5f;
        params.critChance = c.crit ? 1 : 0;
        params.critBonus = 2;
        battle::Hero& hero = AddHero(params);
        // A hero and a monster of their own keep the counts and hit points of one case out of the
        // next.
        battle::AiCreature& monster = MonsterWithReach(1);
        const int before = monster.hp.value;
        DamageController::CreatureDamage(Hit(&hero, monster, 100, DamageType::Ranged, c.element), false,
                                         {.critBonusIncrease = c.critBonusIncrease});
        EXPECT_EQ(before - monster.hp.value, c.expectedLoss) << c.name;
        EXPECT_EQ(hero.stats.attacksCount, 1) << c.name;
        EXPECT_EQ(hero.stats.critCount, c.crit ? 1 : 0) << c.name;
    }
}

TEST_F(DamageTest, AMonsterThatFightsFromAfarDrawsTheRangedBonus) {
    model::HeroParams params = NeutralHero();
    params.rangedBonus = 7;
    params.airBonus = 20;
    battle::Hero& hero = AddHero(params);
    // A reach of 2.5 counts as fighting from afar, so the loss is 100 + 7. The air bonus of 20
    // must not show, as this monster is on the ground.
    battle::AiCreature& archer = MonsterWithReach(2.5f);
    const int before = archer.hp.value;
    DamageController::CreatureDamage(Hit(&hero, archer, 100), false);
    EXPECT_EQ(before - archer.hp.value, 107);
    EXPECT_EQ(Run().damageToEnemies, 107);
}

TEST_F(DamageTest, AHeadshotTakesEverythingButAddsNoAttack) {
    model::HeroParams params = NeutralHero();
    params.headshotChance = 1;
    battle::Hero& hero = AddHero(params);
    battle::AiCreature& monster = AddMonster(0, 3, 2);  // 330 hit points.
    battle::AiCreature& boss = battle.AddMonster(MonsterDef(2, true), 0, 4);

    DamageController::CreatureDamage(Hit(&hero, monster, 100), true);
    EXPECT_EQ(monster.hp.value, 0);
    EXPECT_EQ(hero.stats.headShotCount, 1);
    EXPECT_EQ(hero.stats.attacksCount, 0);
    EXPECT_EQ(Run().enemiesKilled, 1);
    // The run counts the hit points really taken, 330, and not the 100 of the hit.
    EXPECT_EQ(Run().damageToEnemies, 330);

    // Even a certain headshot chance leaves the boss with 330 - 100 = 230. The next call passes
    // the headshot in the modifiers, and that does kill it.
    DamageController::CreatureDamage(Hit(&hero, boss, 100), true);
    EXPECT_EQ(boss.hp.value, 230) << "a boss is only headshot on demand";
    DamageController::CreatureDamage(Hit(&hero, boss, 100), false, {.isHeadshot = true});
    EXPECT_EQ(boss.hp.value, 0);
}

TEST_F(DamageTest, AHitAsStrongAsWhatIsLeftIsNoHeadshot) {
    model::HeroParams params = NeutralHero();
    params.headshotChance = 1;
    battle::Hero& hero = AddHero(params);
    battle::AiCreature& monster = AddMonster(0, 3, 0.3f);  // 50 hit points.
    // The hit equals the 50 hit points left, so it would kill anyway and is counted as a plain
    // attack, despite the certain headshot chance.
    DamageController::CreatureDamage(Hit(&hero, monster, 50), true);
    EXPECT_EQ(hero.stats.headShotCount, 0);
    EXPECT_EQ(hero.stats.attacksCount, 1);
    EXPECT_EQ(monster.hp.value, 0);
}

struct DefenceCase {
    const char* name;
    int raw;
    DamageType type;
    float missileReduction;
    int fixedReduction;
    float generalReduction;
    int expectedLoss;
};

TEST_F(DamageTest, TheHerosDefencesNeverTurnAHitIntoHealing) {
    // The defences apply in a fixed order: missile share, fixed amount, general share. 125 × 1.4 =
    // 175, then × 0.8 = 140, - 10 = 130, × 0.9 = 117. In the second case 14 - 20 would be negative
    // and stops at 0. In the third, 100 × 1.4 = 140 goes through whole.
    const DefenceCase cases[] = {
        {"ranged through every defence", 125, DamageType::Ranged, 0.2f, 10, 0.1f, 117},
        {"below the fixed reduction", 10, DamageType::Melee, 0, 20, 0, 0},
        {"area ignores the missile reduction", 100, DamageType::Area, 0.5f, 0, 0, 140},
    };
    for (const DefenceCase& c : cases) {
        model::HeroParams params = NeutralHero();
        params.missileDamageReduction = c.missileReduction;
        params.generalDamageReductionFixed = c.fixedReduction;
        params.generalDamageReduction = c.generalReduction;
        battle::Hero& hero = AddHero(params);
        battle::AiCreature& monster = AddMonster();
        monster.combatParams.damageModifier = 1.4f;
        // Puts the hero's last hit well into the past, so that its time can't hold this hit back.
        hero.lastHitTime = -10;
        DamageInstance resolved;
        // The resolved hit is reported on the attacker's event. The handler keeps a reference to a
        // local of this pass, which holds because each pass adds its own monster and only that one
        // strikes.
        monster.OnDamage.Subscribe(Owner::Forever(), [&](const DamageInstance& d) { resolved = d; });
        DamageController::CreatureDamage(Hit(&monster, hero, c.raw, c.type), false);
        EXPECT_EQ(500 - hero.hp.value, c.expectedLoss) << c.name;
        EXPECT_EQ(resolved.value, c.expectedLoss) << c.name;
        EXPECT_EQ(hero.stats.totalHpLost, c.expectedLoss) << c.name;
    }
}

TEST_F(DamageTest, ADodgedHitIsMissedAndCostsNothing) {
    model::HeroParams params = NeutralHero();
    params.dodgeChance = 1;
    battle::Hero& hero = AddHero(params);
    battle::AiCreature& monster = AddMonster();
    // A miss is still reported to the attacker, flagged and with a value of 0, so a listener must
    // not take the event as proof of damage.
    DamageInstance resolved;
    monster.OnDamage.Subscribe(Owner::Forever(), [&](const DamageInstance& d) { resolved = d; });
    DamageController::CreatureDamage(Hit(&monster, hero, 100, DamageType::Melee), false);
    EXPECT_TRUE(resolved.missed);
    EXPECT_EQ(resolved.value, 0);
    EXPECT_EQ(hero.hp.value, 500);
    EXPECT_THAT(Body(hero).texts, ::testing::ElementsAre("miss"));

    hero.lastHitTime = -10;
    // The dodge chance is still 1, yet damage of type Dot gets through: 500 - 100 = 400.
    DamageController::CreatureDamage(Hit(&monster, hero, 100, DamageType::Dot), false);
    EXPECT_EQ(hero.hp.value, 400) << "only blows and shots can be dodged";
}

TEST_F(DamageTest, AMonsterIsKilledOnceHoweverManyHitsLandOnIt) {
    battle::Hero& hero = AddHero();
    battle::AiCreature& monster = AddMonster(0, 3, 0.3f);
    // The first 80 takes all 50 hit points. The other two land before any frame has removed the
    // monster, and must add neither a kill nor damage.
    for (int i = 0; i < 3; ++i) DamageController::CreatureDamage(Hit(&hero, monster, 80), false);
    EXPECT_EQ(monster.hp.value, 0);
    EXPECT_EQ(Run().enemiesKilled, 1);
    EXPECT_EQ(Run().damageToEnemies, 50);
    battle.Frame(0.016f);
    DamageController::CreatureDamage(Hit(&hero, monster, 80), false);
    EXPECT_EQ(Run().enemiesKilled, 1) << "a dead monster has left the battle";
}

TEST_F(DamageTest, HitsOnACreatureWithoutABodyAreDropped) {
    battle::Hero& hero = AddHero();
    // Built directly and not through the battle, so it has no body there; the hit is dropped
    // before it counts as an attack.
    battle::AiCreature orphan(99, MonsterDef());
    DamageController::CreatureDamage(Hit(&hero, orphan, 80), false);
    EXPECT_EQ(orphan.hp.value, orphan.hp.maxValue);
    EXPECT_EQ(hero.stats.attacksCount, 0);
}

TEST_F(DamageTest, AreasLookForTheOtherSide) {
    battle::Hero& hero = AddHero();
    battle::AiCreature& near = AddMonster(0, 1.5);
    battle::AiCreature& far = AddMonster(0, 5);
    int heroListeners = 0;
    hero.OnHit.Subscribe(Owner::Forever(),
                         [&](battle::Hero&, battle::Creature&, const DamageInstance& d, DamageModifiers& dm) {
                             ++heroListeners;
                             EXPECT_EQ(d.damageType, DamageType::Area);
                             // Raises the bonus by 1, which doubles the hit: 40 × (1 + 1) = 80.
                             // The handler can do this because it gets the modifiers by reference
                             // before the damage is worked out.
                             dm.damageBonusIncrease = 1;
                         });
    const auto hit = battle::DamagePatterns::Area(&hero, hero.pos, 40, 2);
    EXPECT_THAT(hit, ::testing::ElementsAre(&near));
    EXPECT_EQ(near.hp.maxValue - near.hp.value, 80);
    EXPECT_EQ(heroListeners, 1);

    hero.lastHitTime = -10;
    // The hero at the origin is 1.9 away, inside the radius of 2, while the nearer monster is
    // spared as the source is a monster too. With no source the hero is still looked for, but at a
    // distance of exactly 2 is not hit.
    EXPECT_THAT(battle::DamagePatterns::Area(&far, {0, 0, 1.9}, 40, 2), ::testing::ElementsAre(&hero));
    EXPECT_THAT(battle::DamagePatterns::Area(nullptr, {0, 0, 2}, 40, 2), ::testing::IsEmpty())
        << "the hero must stand strictly inside";
    EXPECT_EQ(far.hp.value, far.hp.maxValue);
}

TEST_F(DamageTest, AChainJumpsFromMonsterToMonsterWithoutHittingItsStart) {
    // The jumps run along x with a reach of 4. From 6 to 10 is exactly 4 and still counts, from 10
    // to 14.01 is too far, and the inactive monster at 7 is passed over.
    AddHero();
    battle::AiCreature& start = AddMonster(0, 3);
    battle::AiCreature& second = AddMonster(3, 3);
    battle::AiCreature& third = AddMonster(6, 3);
    AddMonster(7, 3).active = false;
    battle::AiCreature& atTheReach = AddMonster(10, 3);
    AddMonster(14.01, 3);
    // The third argument limits the jumps: 0 hits nobody, 2 stops at the third monster, and 9 ends
    // for want of a target in reach.
    EXPECT_THAT(battle::DamagePatterns::Chain(start, 30, 0, 4, false), ::testing::IsEmpty());
    EXPECT_THAT(battle::DamagePatterns::Chain(start, 30, 2, 4, false), ::testing::ElementsAre(&second, &third));
    EXPECT_THAT(battle::DamagePatterns::Chain(start, 30, 9, 4, false),
                ::testing::ElementsAre(&second, &third, &atTheReach));
    EXPECT_EQ(start.hp.value, start.hp.maxValue);
    // The second monster was in both chains that jumped, so it lost 30 twice.
    EXPECT_EQ(second.hp.maxValue - second.hp.value, 60);
}

TEST_F(DamageTest, AKnockbackFromTheSourceScalesWithTheMonster) {
    AddHero();
    battle::AiCreature& source = AddMonster(0, 0);
    CreatureDef& light = MonsterDef();
    // Halves the push: 5 × 0.5 = 2.5, which should carry the target from 3 to 5.5.
    light.knockbackFactor = 0.5f;
    battle::AiCreature& target = battle.AddMonster(light, 3, 0);
    battle::DamageEffects::KnockbackFromSource(target, source, 5);
    battle.Frame(0.0001f);  // Places it.
    auto* push = target.effects.Get<battle::KnockbackEffect>();
    ASSERT_TRUE(push);
    EXPECT_NEAR(push->direction.x, 0.25, 1e-6);  // A tenth of 2.5 on each tick.
    battle.Run(0.2f);
    // The tolerance is just over one step of 0.25, so a tick more or less doesn't fail the test.
    EXPECT_NEAR(target.pos.x, 5.5, 0.26);
    EXPECT_FALSE(target.effects.HasEffect(battle::KnockbackEffect::kName));
}

}  // namespace
}  // namespace zarn::test
