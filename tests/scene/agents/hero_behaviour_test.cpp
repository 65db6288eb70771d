/*
 * Sets up a hero of 1000 hit points with a monster in reach and checks how the hero's behaviour
 * takes hits, dies, revives, attacks, jumps and shows its abilities. Calls on the behaviour change
 * the model directly, while attacks, death and movement go on as frames run, so tests alternate
 * between the two. Time matters throughout: a hit opens a short grace in which further hits are
 * ignored, and a sword swing strikes only partway through. The game master and the effect pools
 * are reached through shared pointers, which the fixture clears after each test.
 */
#include "scene/agents/hero_behaviour.h"

#include <gmock/gmock.h>

#include "engine/physics/rigidbody.h"
#include "foundation/game_register.h"
#include "model/battle/ai_creature.h"
#include "model/battle/draskel_game.h"
#include "model/battle/status_effects.h"
#include "model/skills/hero_weapon_skills.h"
#include "model/skills/skill_factory.h"
#include "scene/agents/hero_effects.h"
#include "scene/agents/sphere_handlers.h"
#include "scene/agents/vfx.h"
#include "scene/ai/navigation.h"
#include "scene/runner/client_event_keeper.h"
#include "scene/runner/game_context.h"
#include "scene/runner/game_master.h"
#include "scene/visuals/animation_controllers.h"
#include "tests/scene/agents/test_creature.h"
#include "tests/support/foundation_fixture.h"

namespace zarn::battle {
namespace {

/// A hero of 1000 hit points at the origin, and a monster 1 unit in front of it.
class HeroBehaviourTest : public test::FoundationFixture {
protected:
    HeroBehaviourTest() {
        GameRegister::Set<IDamageNotifier>(notifier);
        model::HeroParams params;
        // Keeps chance out of the hero's own blows.
        params.critChance = 0;
        params.maxHp = 1000;
        hero = std::make_shared<Hero>(1, params);
        heroObject.Add<Rigidbody>();
        heroObject.Add<CcpNavigation>();
        // An empty object is enough here: the pool must exist under this name, but no test looks
        // at the shield itself.
        Templates::Register("Vfx/ImmortalShield", [](GameObject&) {});
        vfx.CreatePool("Vfx/ImmortalShield", 1);
        Vfx::SetPoolContainer(&vfx);
        // Comes after the body and the navigation are added, so the behaviour finds its neighbours
        // when the hero arrives.
        behaviour.SetAgent(hero);
        monsterDef.baseHpLevel = 10;
        monster = std::make_shared<AiCreature>(2, monsterDef);
        monsterObject.SetPosition({0, 0, 1});
        monsterBehaviour.SetAgent(monster);
        RunFrames();
    }

    ~HeroBehaviourTest() override {
        // A game master left over here would carry its status into the next test, where a won
        // level would spare the hero from damage.
        GameContext::Current().gameMaster = nullptr;
        Vfx::SetPoolContainer(nullptr);
    }

    DamageInstance Hit(int value) const {
        return {.damageType = DamageType::Melee, .target = hero.get(), .value = value};
    }

    void Wait(float seconds) { RunFor(seconds); }

    // The swing lasts 1 s and strikes at 0.5 s. Its range of 2 covers the monster at distance 1.
    // The definition is a member of the fixture, so it stays alive as long as the skill made from
    // it.
    HeroMeleeSkill& Sword() {
        swordDef.skillType = config::SkillClass::HeroMeleeSkill;
        swordDef.id = 3050;
        swordDef.totalTime = 1;
        swordDef.attackTimeStamps = {0.5f};
        swordDef.range = 2;
        hero->weapon = std::dynamic_pointer_cast<WeaponSkill>(MakeSkillInstance(swordDef, *hero));
        return *hero->MeleeWeapon();
    }

    ObjectPoolContainer& vfx = GameObject::Create("Vfx").Add<ObjectPoolContainer>();
    NotifierSpy notifier;
    std::shared_ptr<Hero> hero;
    GameObject& heroObject = GameObject::Create("Hero");
    HeroBehaviour& behaviour = heroObject.Add<HeroBehaviour>();
    config::CreatureDef monsterDef;
    config::SkillDef swordDef;
    std::shared_ptr<AiCreature> monster;
    GameObject& monsterObject = GameObject::Create("Orc");
    TestCreatureBehaviour& monsterBehaviour = monsterObject.Add<TestCreatureBehaviour>();
};

// The first two hits come at the same moment and cost 100 together, not 200. After 0.6 s the grace
// is over and the next hit counts.
TEST_F(HeroBehaviourTest, ASecondHitWithinTheGraceIsIgnored) {
    behaviour.Damage(Hit(100));
    behaviour.Damage(Hit(100));
    EXPECT_EQ(hero->hp.value, 900);
    Wait(0.6f);
    behaviour.Damage(Hit(100));
    EXPECT_EQ(hero->hp.value, 800);
}

TEST_F(HeroBehaviourTest, TheLastChanceSavesOnlyAHeroAboveItsCeilingAndOnlyOnce) {
    struct Case {
        int hpBefore;
        bool used;
        bool survives;
    };
    // A hit of 60 would kill in all three cases. From 40 the unused chance saves the hero; 35 is
    // too low for it, and an already used chance does not work again.
    for (const Case c : {Case{40, false, true}, Case{35, false, false}, Case{40, true, false}}) {
        SCOPED_TRACE(c.hpBefore);
        hero->hp.ChangeTo(c.hpBefore, false);
        hero->lastChanceUsed = c.used;
        // Moves the last hit far into the past, as otherwise the grace from the case before would
        // swallow this one.
        hero->lastHitTime = -10;
        behaviour.Damage(Hit(60));
        if (c.survives) {
            // A saved hero ends with hit points from the minimum up to, but not including, the
            // maximum.
            EXPECT_GE(hero->hp.value, HeroBehaviour::MinLastChanceHp);
            EXPECT_LT(hero->hp.value, HeroBehaviour::MaxLastChanceHp);
        } else {
            EXPECT_EQ(hero->hp.value, 0);
        }
        // The chance is spent by saving the hero and not by a death it could not prevent, so the
        // case at 35 leaves it unused.
        EXPECT_EQ(hero->lastChanceUsed, c.used || c.survives);
    }
}

TEST_F(HeroBehaviourTest, AWonLevelSparesTheHero) {
    auto game = std::make_shared<DraskelGame>();
    auto gm = std::make_shared<GameMaster>(game, std::make_shared<LocalClientEventKeeper>(1), 15);
    GameContext::Current().gameMaster = gm;
    gm->ChangeStatus(GameStatus::Win);
    behaviour.Damage(Hit(100));
    EXPECT_EQ(hero->hp.value, 1000);
    gm->ChangeStatus(GameStatus::Active);
    // This hit follows the spared one without any time passing, and it still counts: a hit ignored
    // because of the win does not start the grace.
    behaviour.Damage(Hit(100));
    EXPECT_EQ(hero->hp.value, 900);
}

TEST_F(HeroBehaviourTest, TheHeroAttacksStandingAndWalkingCancelsAnAttackThatHasNotStruck) {
    HeroMeleeSkill& sword = Sword();
    hero->target = monster.get();
    RunFrames();
    ASSERT_TRUE(sword.IsActive()) << "standing with a target in reach";
    // Only a few frames have passed, well short of the strike at 0.5 s, so walking halts the swing
    // and the monster keeps its full hit points.
    heroObject.Find<CcpNavigation>()->SetDirection({1, 0, 0});
    RunFrames();
    EXPECT_FALSE(sword.IsActive()) << "halted before its strike";
    EXPECT_EQ(monster->hp.value, monster->hp.maxValue);
    heroObject.Find<CcpNavigation>()->StopDirectedMovement();
    // The walk has moved the hero a little, so it is put back to where the monster is in reach.
    heroObject.SetPosition({0, 0, 0});
    RunFrames();
    EXPECT_TRUE(sword.IsActive()) << "started again at once";
    // Just past the strike at 0.5 s of the new swing.
    Wait(0.6f);
    EXPECT_LT(monster->hp.value, monster->hp.maxValue);
}

TEST_F(HeroBehaviourTest, ADeadHeroRevivesWithFullHitPointsAndAShortImmunity) {
    // With the last chance already used, the blow is sure to kill.
    hero->lastChanceUsed = true;
    behaviour.Damage(Hit(5000));
    RunFrames();
    ASSERT_FALSE(hero->active);
    EXPECT_FALSE(hero->behaviour);
    behaviour.Revive();
    EXPECT_TRUE(hero->active);
    EXPECT_TRUE(hero->behaviour);
    EXPECT_EQ(hero->hp.value, 1000);
    // Reviving restores hit points but does not give the last chance back.
    EXPECT_TRUE(hero->lastChanceUsed);
    RunFrames();
    // The temporary effect serves only to supply the name to look for; the immunity shows up once
    // a frame has run after the revival.
    EXPECT_TRUE(hero->effects.HasEffect(ImmunityEffect(2).GetName()));
}

TEST_F(HeroBehaviourTest, AJumpLandsWhereItAimedAndThenCallsBack) {
    bool landed = false;
    // The jump takes 0.5 s with an arc 1 unit high. At 0.25 s it is halfway and near the top; by
    // 0.55 s it has landed and the callback has come.
    behaviour.Jump({4, 0, 2}, 1, 0.5f, {Owner(&behaviour), [&] { landed = true; }});
    Wait(0.25f);
    EXPECT_FALSE(landed);
    EXPECT_GT(heroObject.Position().y, 0.5f) << "at the top of its arc";
    Wait(0.3f);
    EXPECT_TRUE(landed);
    EXPECT_FLOAT_EQ(heroObject.Position().x, 4);
    EXPECT_FLOAT_EQ(heroObject.Position().z, 2);
}

TEST_F(HeroBehaviourTest, AbilitiesSwitchOnTheirSpheresAndTheAttackRing) {
    GameObject& effectsObject = heroObject.AddChild("Effects");
    auto& effects = effectsObject.Add<HeroEffects>();
    effects.fireSphere = Leased(effectsObject.AddChild("FireSphere"));
    auto& touch = effects.fireSphere->AddChild("Ball").Add<EffectOnCollision>();
    effects.fireSphere->SetActive(false);
    effects.attackRadius = Leased(effectsObject.AddChild("Ring"));
    // The agent is set again because the effects were added after the fixture had first set it,
    // and the behaviour has to pick them up.
    behaviour.SetAgent(hero);
    Sword();
    behaviour.ArmSphere(config::AbilityType::FireSpheres, {.baseDamage = 40});
    behaviour.UpdateAttackRadius();
    EXPECT_TRUE(effects.fireSphere->IsActive());
    EXPECT_EQ(touch.baseDamage, 40) << "armed with what it deals";
    // The sword's range of 2, less the 0.12 by which the ring is drawn inside the reach.
    EXPECT_FLOAT_EQ(effects.attackRadius->LocalScale().x, 1.88f);
}

TEST_F(HeroBehaviourTest, AnElementalAbilityShowsOnTheSwungWeaponAtOnce) {
    GameObject& props = heroObject.AddChild("Props");
    auto& glows = props.Add<MissileTrailKeeper>();
    for (const char* name : {"Plain", "AttackFire"}) {
        // The trails are matched by object name, and both start switched off, so the one that
        // lights up was chosen by SetTrail.
        glows.trails.push_back(Leased(props.AddChild(name)));
        glows.trails.back()->SetActive(false);
    }
    HeroMeleeSkill& sword = Sword();
    sword.SetTrail("AttackFire");
    EXPECT_EQ(sword.AttackTypeName, "AttackFire");
    EXPECT_TRUE(glows.trails[1]->IsActive()) << "not only at the next level";
    EXPECT_FALSE(glows.trails[0]->IsActive());
}

}  // namespace
}  // namespace zarn::battle
