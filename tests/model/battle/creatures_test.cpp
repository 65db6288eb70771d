/*
 * Checks the starting figures and skill lists of creatures, then how missiles behave with their
 * components. A typical missile test creates a shot, adds components, launches it, runs the battle
 * briefly and reads the damage from lost hit points. Two tests go another way: the bounce test
 * calls its component by hand, and the side-shot test reads directions as soon as the skill has
 * started.
 */
#include "model/battle/missile_components.h"
#include "model/skills/missile_weapon_skill.h"
#include "model/skills/skill_factory.h"
#include "tests/model/skills/skills_fixture.h"

namespace zarn::test {
namespace {

using namespace battle;

class CreaturesTest : public SkillsFixture {};

TEST_F(CreaturesTest, MonsterHitPointsRoundHalvesToEven) {
    // A level is worth 165 hit points. Level 0.5 gives 82.5, which goes down to the even 82, while
    // 1.5 gives 247.5, which goes up to the even 248. Rounding halves up would give 83 in the
    // first case.
    const struct {
        float level;
        float hpModifier;
        int expected;
    } cases[] = {{0.5f, 1, 82}, {1.5f, 1, 248}, {0.3f, 1, 50}, {2, 1.5f, 495}};
    for (const auto& c : cases) {
        LevelParams params;
        params.enemyHpModifier = c.hpModifier;
        const AiCreature monster(1, MonsterDef(c.level), params);
        EXPECT_EQ(monster.hp.maxValue, c.expected) << c.level;
        EXPECT_EQ(monster.combatParams.baseDamage, 125);
    }
}

TEST_F(CreaturesTest, AHeroIsNamedForItsIdAndStartsFull) {
    model::HeroParams params;
    const Hero third(3, params);
    EXPECT_EQ(third.name, "Player3");
    EXPECT_EQ(third.hp.ToString(), "500/500");
    EXPECT_FLOAT_EQ(third.speed, 6);
    ASSERT_TRUE(third.petParams) << "a hero always has pet parameters for the pet abilities";
    EXPECT_EQ(third.petParams->GetTotalDamage(), 0);
}

TEST_F(CreaturesTest, SkillsAreFoundByIdInEveryListAndSelectedOnlyInRange) {
    SkillDef& def = Skill(config::SkillClass::MeleeWeaponSkill);
    AiCreature& monster = AddMonster();
    // Both instances share one definition and so one id; the lookup must return the main skill
    // before the one on death.
    const SkillPtr main = MakeSkillInstance(def, monster);
    const SkillPtr onDeath = MakeSkillInstance(def, monster);
    monster.SetSkills({main});
    monster.SetSkillsOnDeath({onDeath});
    EXPECT_THAT(monster.GetSkillsById(def.id), ::testing::ElementsAre(main.get(), onDeath.get()));
    EXPECT_TRUE(monster.IsSkillOnDeath(*onDeath));
    // An index past the end clears the selection and doesn't fail.
    monster.SelectSkill(3);
    EXPECT_FALSE(monster.currentSkill);
    EXPECT_FALSE(monster.IsCurrentSkillActive()) << "a monster without a skill has none running";
    monster.SelectSkill(0);
    EXPECT_EQ(monster.currentSkill, main.get());
}

TEST_F(CreaturesTest, APetsWeaponHitsWithThePetsDamage) {
    auto params = std::make_shared<PetParams>();
    params->baseDamage = 40;
    params->damageModifier = 1.5f;
    auto pet = std::make_shared<PetCreature>(battle.game.GetNextId(), MonsterDef(), params);
    battle.Bind(pet);
    SkillDef& def = Skill(config::SkillClass::PetWeaponSkill);
    def.missileDef = Bolt();
    const SkillPtr weapon = MakeSkillInstance(def, *pet);
    ASSERT_TRUE(weapon);
    // 40 × 1.5 = 60: the damage comes from the pet's parameters. The cast relies on the factory
    // having made a PetWeaponSkill for this class of skill.
    EXPECT_EQ(static_cast<PetWeaponSkill&>(*weapon).GetDamage(), 60);
    // The same definition on an ordinary monster yields no skill, and an error on the console.
    EXPECT_FALSE(MakeSkillInstance(def, AddMonster()));
    EXPECT_THAT(console.TakeErrors(), ::testing::ElementsAre(::testing::HasSubstr("A pet's weapon needs a pet")));
}

class MissilesTest : public SkillsFixture {
public:
    /// A shot of the hero's from the origin along +z.
    Missile& Shot(int damage = 100) {
        // The shot is not launched here, so that a test can still add components or set a target.
        Missile& missile = battle.CreateMissile(Bolt(), *hero, {0, 0, 0}, damage, true, nullptr);
        missile.direction = {0, 0, 1};
        return missile;
    }
};

TEST_F(MissilesTest, APiercingShotLosesSomeDamageAtEachCreature) {
    std::vector<AiCreature*> row;
    // Level 10 means 1650 hit points, so nobody dies and the loss shows the full damage.
    for (int i = 1; i <= 3; ++i) row.push_back(&AddMonster(0, 2 * i, 10));
    Missile& missile = Shot();
    missile.AddComponent<Pierce>();
    battle.Launch(missile);
    battle.Run(1);
    std::vector<int> taken;
    for (const AiCreature* m : row) taken.push_back(m->hp.maxValue - m->hp.value);
    // Each creature passed leaves 70% of the damage: 100, then 70, then 49.
    EXPECT_THAT(taken, ::testing::ElementsAre(100, 70, 49));
}

TEST_F(MissilesTest, ARicochetTurnsToTheNextMonsterAndAloneKeepsItsCount) {
    AiCreature& first = AddMonster(0, 2, 10);
    AiCreature& second = AddMonster(4, 2, 10);
    Missile& missile = Shot();
    missile.AddComponent<Ricochet>(1);
    battle.Launch(missile);
    battle.Run(1);
    EXPECT_LT(first.hp.value, first.hp.maxValue);
    // The turn costs the same share as a pierce: 100 × 0.7 = 70.
    EXPECT_EQ(second.hp.maxValue - second.hp.value, 70);

    // The second monster's loss must stay at the 70 from the first shot, as this one has a target
    // of its own.
    Missile& homing = Shot();
    homing.AddComponent<Ricochet>(1);
    homing.target = &first;
    battle.Launch(homing);
    battle.Run(1);
    EXPECT_EQ(second.hp.maxValue - second.hp.value, 70) << "a homing shot never ricochets";
}

TEST_F(MissilesTest, AKnockbackPushesOnlyTheFirstVictim) {
    AiCreature& first = AddMonster(0, 2, 10);
    AiCreature& second = AddMonster(0, 4, 10);
    config::MissileDef def = Bolt();
    def.knockback = 2;
    Missile& missile = battle.CreateMissile(def, *hero, {0, 0, 0}, 10, true, nullptr);
    missile.direction = {0, 0, 1};
    // Lets the missile fly on past the first monster towards the second, which must stay exactly
    // where it was.
    missile.AddComponent<Pierce>();
    missile.AddComponent<Knockback>();
    battle.Launch(missile);
    battle.Run(0.6f);
    EXPECT_GT(first.pos.z, 2.5);
    EXPECT_DOUBLE_EQ(second.pos.z, 4);
}

TEST_F(MissilesTest, AChainBoltJumpsOnThroughAGroup) {
    std::vector<AiCreature*> group;
    for (int i = 0; i < 5; ++i) group.push_back(&AddMonster(3.0 * i, 2, 10));
    Missile& missile = Shot();
    missile.AddComponent<ChainBolt>(30);
    battle.Launch(missile);
    battle.Run(0.5f);
    std::vector<int> taken;
    for (const AiCreature* m : group) taken.push_back(m->hp.maxValue - m->hp.value);
    // The direct hit deals the shot's 100, and three jumps deal the component's 30 each, so the
    // fifth monster is out of the chain.
    EXPECT_THAT(taken, ::testing::ElementsAre(100, 30, 30, 30, 0));
}

TEST_F(MissilesTest, ABounceCountsCloseContactsOnce) {
    Missile& missile = Shot();
    Bounce bounce(2, 0.5f);
    // The contact at 0.25 comes so soon after 0.2 that it doesn't count. Those at 0.2 and 0.5 use
    // up the two bounces and halve the damage twice, to 0.25; the one at 0.8 is the third.
    for (const float at : {0.2f, 0.25f, 0.5f, 0.8f}) {
        missile.lifetime = at;
        missile.active = false;
        bounce.OnObstacleCollision(missile);
    }
    EXPECT_FALSE(missile.active) << "the third wall ends it";
    EXPECT_FLOAT_EQ(missile.damageFactor, 0.25f);
}

TEST_F(MissilesTest, SideShotsFanOutEvenly) {
    // NaN leaves the angle unset, which spaces the shots 30 degrees apart. Without a front shot
    // the fan is centred on the target, so an angle of 20 gives -10 and 10.
    const struct {
        int sideShots;
        double angle;
        bool noFront;
        std::vector<double> expected;
    } cases[] = {{2, std::nan(""), false, {0, -60, -30, 30, 60}}, {1, 20, true, {-10, 10}}};
    for (const auto& c : cases) {
        SkillDef& def = Skill(config::SkillClass::MissileWeaponSkill, 0, {});
        def.missileDef = Bolt();
        def.customParams.Set("sideShots", c.sideShots);
        if (!std::isnan(c.angle)) def.customParams.Set("sideShotAngle", c.angle);
        def.customParams.Set("noFrontShot", c.noFront);
        AiCreature& archer = AddMonster(0, -5);
        archer.target = hero;
        // Missiles of the earlier case may still be in the battle, so only those added from here
        // on are measured.
        const size_t before = battle.Missiles().size();
        MakeSkillInstance(def, archer)->Start();
        const auto missiles = battle.Missiles();
        std::vector<double> angles;
        for (size_t i = before; i < missiles.size(); ++i)
            angles.push_back(std::round(DVector3(0, 0, 1).Angle2d(missiles[i]->direction) * -1));
        EXPECT_EQ(angles, c.expected) << c.sideShots;
    }
}

}  // namespace
}  // namespace zarn::test
