/*
 * Brings monsters to life in a small level and follows them from their making through chase, stun,
 * death and drops to their return to the pool. CreatureMaker turns a registered template and a
 * creature definition into a game object whose AiCreatureBehaviour drives an AiCreature of the
 * battle model, and the tests look at both sides of that pair. The hero belongs to the model alone
 * here, so a test that needs it to live on must update it next to the scene's frames. Definitions
 * have to be filled in before the monster is made from them. The last tests turn to the spheres
 * that hurt monsters by touch.
 */
#include <gmock/gmock.h>

#include "config/combat/config_repository.h"
#include "engine/core/time.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/animator.h"
#include "engine/render/figure_motions.h"
#include "foundation/pools/object_pool.h"
#include "model/battle/status_effects.h"
#include "scene/agents/ai_creature_behaviour.h"
#include "scene/agents/creature_maker.h"
#include "scene/agents/pickup_behaviour.h"
#include "scene/agents/pickup_maker.h"
#include "scene/agents/sphere_handlers.h"
#include "scene/agents/vfx.h"
#include "scene/ai/bot_fsm.h"
#include "scene/ai/navigation.h"
#include "scene/runner/game_context.h"
#include "scene/runner/scene_objects.h"
#include "scene/visuals/animation_controllers.h"
#include "tests/model/battle/battle_fixture.h"

namespace zarn::battle {
namespace {

// Shared by the template's capsule and the test that expects the creature's model to have taken
// its radius from there.
constexpr float kMonsterRadius = 0.45f;

/// A monster's template as the campaign's are: its behaviour, animation and walking switched off until it is made.
void OrcTemplate(GameObject& orc) {
    // The child that holds the figure; the death test puts an Animator on it and watches it sink.
    orc.AddChild("Model");
    orc.Add<CapsuleCollider>(kMonsterRadius, 1.4f, Vector3(0, 0.7f, 0)).SetTrigger(true);
    orc.Add<Rigidbody>(BodyType::Kinematic);
    // Created switched off. Making a walker switches it on, while a flyer keeps it off and moves
    // by SimpleNavigation.
    orc.Add<NavMeshAgent>(false);
    orc.Add<AiCreatureAnimationController>().SetEnabled(false);
    orc.Add<AiCreatureBehaviour>().SetEnabled(false);
}

/// A level with its "Creatures" node, the real battle model's hero at the origin and a maker for the monsters.
class MonsterTest : public test::BattleFixture {
protected:
    // Templates come before the pools that are created under their paths, and the "Creatures" node
    // has to be there before a monster is made, since the maker refuses a level without it.
    MonsterTest() {
        Templates::Register("DraskelPrefabs/Creatures/Chapter1/Orc", OrcTemplate);
        Templates::Register("Pickups/Coin", [](GameObject& coin) { coin.Add<PickupBehaviour>(PickupType::Coin); });
        Templates::Register("Pickups/HealthGlobe",
                            [](GameObject& globe) { globe.Add<PickupBehaviour>(PickupType::Health); });
        pickupPools.CreatePool("Pickups/Coin", 10);
        pickupPools.CreatePool("Pickups/HealthGlobe", 2);
        Templates::Register("Vfx/HitDeath", [](GameObject&) {});
        vfxPools.CreatePool("Vfx/HitDeath", 1);
        Vfx::SetPoolContainer(&vfxPools);
        SceneObjects::Current().objectPoolContainer = Leased(pickupPools);
        SceneObjects::Current().walkArea = &GameObject::Create("WalkArea").Add<BoxCollider>(Vector3(20, 1, 20));
        Hero& added = AddHero();
        hero = &added;
        GameContext& context = GameContext::Current();
        context.playerObject = Leased(playerObject);
        // An aliasing pointer with an empty owner: it points at the hero but neither counts nor
        // deletes it, because the battle fixture owns it. It is valid only as long as that hero
        // lives.
        context.playerHero = std::shared_ptr<Hero>(std::shared_ptr<Hero>(), &added);
        context.pickupResolver = std::make_shared<PickupResolver>();
        level.AddChild("Creatures");
        RunFrames();
    }

    // Vfx keeps a plain pointer to this fixture's container, which must not be left behind for the
    // next test.
    ~MonsterTest() override { Vfx::SetPoolContainer(nullptr); }

    /// A walker, or a flyer, that chases and strikes within `range`.
    config::CreatureDef& Orc(bool flying = false, float range = 1.5f) {
        // Returns the definition by reference, so that a test can still set its prefab, coins or
        // drops before it passes it to Make.
        config::CreatureDef& def = MonsterDef(1);
        def.chapter = 1;
        def.flying = flying;
        def.aiType = config::AiClass::Chaser;
        config::SkillDef& strike = Skill(config::SkillClass::MeleeWeaponSkill, 0.5f, {0.2f});
        strike.range = range;
        strike.cooldownTime = 0.3f;
        // Stores a copy, so range and cooldown have to be set on `strike` before this line; later
        // changes to `strike` would not reach the monster.
        def.skillDefs.push_back(std::make_shared<config::SkillDef>(strike));
        return def;
    }

    AiCreatureBehaviour& Make(const config::CreatureDef& def, double x, double z) {
        return maker.CreateMonsterAndAddToCreatures(def, x, z, true).Get<AiCreatureBehaviour>();
    }

    /// Frames of the scene, with the model's hero living through them.
    void Live(double seconds) {
        // Measured in real time, so the loop ends even if the time scale is changed. The player's
        // object carries no hero behaviour in this fixture, so the hero's own update is called by
        // hand, once after each frame and with that frame's length.
        const double end = Time::RealTime() + seconds;
        while (Time::RealTime() < end) {
            RunFrames();
            Body(*hero).Update(Time::DeltaTime());
        }
    }

    config::ConfigRepository& repository = GameRegister::Get<config::ConfigRepository>();
    ObjectPoolContainer& pickupPools = GameObject::Create("Pickups").Add<ObjectPoolContainer>();
    ObjectPoolContainer& monsterPools = GameObject::Create("Monsters").Add<ObjectPoolContainer>();
    ObjectPoolContainer& vfxPools = GameObject::Create("Effects").Add<ObjectPoolContainer>();
    GameObject& level = GameObject::Create("Level");
    GameObject& playerObject = GameObject::Create("Hero");
    // Declared after the level, the repository and the pools, because members are initialised in
    // the order of declaration and the maker is given all three.
    CreatureMaker maker{battle.game, {}, level, repository, monsterPools};
    Hero* hero = nullptr;
};

TEST_F(MonsterTest, AConfiguredMonsterWakesWithItsPartsSwitchedOnAndTheHeroAsItsTarget) {
    for (const bool flying : {false, true}) {
        const config::CreatureDef& def = Orc(flying);
        AiCreatureBehaviour& orc = Make(def, 2, 5);
        GameObject& object = orc.Node();
        AiCreature& monster = *orc.aiCreature;
        EXPECT_EQ(object.Parent(), level.FindChild("Creatures"));
        EXPECT_EQ(object.Name(), monster.name);
        EXPECT_EQ(object.Position(), Vector3(2, 0, 5));
        EXPECT_TRUE(orc.IsEnabled());
        EXPECT_TRUE(object.Get<AiCreatureAnimationController>().IsEnabled());
        EXPECT_EQ(object.Get<NavMeshAgent>().IsEnabled(), !flying);
        // The two navigations are unrelated pointer types to the conditional operator, so one is
        // cast to their common base. A flyer must have the simple one, a walker the one on the
        // mesh.
        EXPECT_NE(flying ? static_cast<Navigation*>(object.Find<SimpleNavigation>()) : object.Find<NavMeshNavigation>(),
                  nullptr);
        EXPECT_FLOAT_EQ(monster.radius, kMonsterRadius);
        EXPECT_EQ(monster.target.Get(), hero);
        EXPECT_EQ(monster.behaviour.Get(), &orc);
        ASSERT_EQ(monster.skills.size(), 1u);
        // The first skill is selected as soon as the monster is made, without waiting for a frame.
        EXPECT_EQ(orc.GetCurrentSkill(), monster.skills[0].get());
        EXPECT_NE(monster.fsm, nullptr);
        EXPECT_THAT(battle.game.GetCreatures(), testing::Contains(&monster));
    }
}

TEST_F(MonsterTest, AMonsterPlacedInALevelsTemplateIsBoundByItsCreatureData) {
    // The repository hands back its own stored definition, and the check below compares addresses:
    // the monster must refer to that very object and not to a copy.
    const config::CreatureDef& def = repository.AddCreatureDef(Orc());
    GameObject& placed = Templates::Get("DraskelPrefabs/Creatures/Chapter1/Orc").Instantiate(&level);
    // Placed before it is bound, because the creature in the model takes its position from the
    // object.
    placed.SetPosition({4, 0, -1});
    placed.Add<CreatureData>(def.id);
    maker.InitMonsterGameObject(placed);
    auto& orc = placed.Get<AiCreatureBehaviour>();
    ASSERT_NE(orc.aiCreature, nullptr);
    EXPECT_EQ(&orc.aiCreature->def, &def);
    EXPECT_DOUBLE_EQ(orc.aiCreature->pos.x, 4);
    EXPECT_DOUBLE_EQ(orc.aiCreature->pos.z, -1);
    EXPECT_EQ(orc.aiCreature->target.Get(), hero);
    EXPECT_THAT(battle.game.GetCreatures(), testing::Contains(orc.aiCreature));

    GameObject& stray = Templates::Get("DraskelPrefabs/Creatures/Chapter1/Orc").Instantiate(&level);
    stray.Add<CreatureData>(987654);
    // An unknown id is reported twice, as an exception to the caller and as a console error that
    // names the id. The behaviour is left disabled, so no frame runs a monster without a creature.
    EXPECT_THROW(maker.InitMonsterGameObject(stray), std::runtime_error);
    EXPECT_FALSE(stray.Get<AiCreatureBehaviour>().IsEnabled()) << "an unknown monster is left asleep";
    EXPECT_THAT(console.TakeErrors(), testing::ElementsAre(testing::HasSubstr("987654")));
}

TEST_F(MonsterTest, AMonsterWithoutItsTemplateOrALevelWithoutCreaturesFailsClearly) {
    config::CreatureDef& missing = Orc();
    missing.prefab = "Nobody";
    // Written as try and catch rather than EXPECT_THROW because the message matters too;
    // ADD_FAILURE stands for the case that nothing is thrown.
    try {
        Make(missing, 0, 0);
        ADD_FAILURE();
    } catch (const std::runtime_error& error) {
        // The path is put together from the definition: chapter 1 gives "Chapter1", followed by
        // the prefab's name.
        EXPECT_EQ(error.what(),
                  fmt::format("Prefab DraskelPrefabs/Creatures/Chapter1/Nobody is missing for def {}!", missing.id));
    }
    GameObject& bare = GameObject::Create("Bare");
    CreatureMaker bareMaker{battle.game, {}, bare, repository, monsterPools};
    try {
        bareMaker.CreateMonsterAndAddToCreatures(Orc(), 0, 0, true);
        ADD_FAILURE();
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Can't add creature witout 'Creatures' transform node");
    }
    // Neither failure may leave a creature in the game that has no object in the scene.
    EXPECT_TRUE(battle.game.GetCreatures().empty());
}

TEST_F(MonsterTest, AFlyerChasesTheHeroAndStrikesItAgainAndAgain) {
    AiCreatureBehaviour& orc = Make(Orc(true), 0, 6);
    const int fullHp = hero->hp.value;
    Live(4);
    // Distance on the ground, leaving the height out. It starts at 6 and has to fall below 1.5,
    // the range of the strike.
    const double distance = std::hypot(orc.aiCreature->pos.x - hero->pos.x, orc.aiCreature->pos.z - hero->pos.z);
    EXPECT_LT(distance, 1.5);
    EXPECT_LT(hero->hp.value, fullHp);
    const int afterFirst = hero->hp.value;
    Live(2);
    EXPECT_LT(hero->hp.value, afterFirst) << "it keeps attacking";
}

TEST_F(MonsterTest, AStunnedMonsterNeitherThinksNorCountsDownItsCooldowns) {
    AiCreatureBehaviour& orc = Make(Orc(true), 0, 6);
    // The cooldown is 0.3 seconds, so in the 2 seconds of the stun it would have run out several
    // times over if it were still counting.
    orc.aiCreature->skills[0]->SetOnCooldown();
    const Vector3 start = orc.Node().Position();
    orc.Stun();
    Live(2);
    EXPECT_EQ(orc.Node().Position(), start);
    EXPECT_FALSE(orc.aiCreature->skills[0]->CanStart()) << "its cooldown waits until it comes to";
    orc.RemoveStun();
    Live(1);
    EXPECT_NE(orc.Node().Position(), start);
}

TEST_F(MonsterTest, AMonsterDiesAtItsNextFrameTellsTheHeroAndGoesQuiet) {
    AiCreatureBehaviour& orc = Make(Orc(), 0, 6);
    std::vector<Creature*> killed;
    // The callback writes into the local vector, so the vector must outlive every frame in which a
    // kill can be reported.
    hero->actionsOnKill.Subscribe(Owner::Forever(), [&](Hero&, Creature& victim) { killed.push_back(&victim); });
    // 50 more than it has left: the hit points must stop at 0 and not go below.
    orc.Damage({.source = hero, .target = orc.aiCreature, .value = orc.aiCreature->hp.value + 50});
    EXPECT_EQ(orc.aiCreature->hp.value, 0);
    EXPECT_TRUE(orc.aiCreature->active) << "not before its own update";
    // Damage merely empties the hit points; the monster's own update notices that and carries out
    // the death. Code that runs between the two still sees an active creature.
    RunFrames();
    EXPECT_FALSE(orc.aiCreature->active);
    EXPECT_FALSE(orc.IsEnabled());
    EXPECT_FALSE(orc.Node().Get<Collider>().IsEnabled());
    // The model lets go of the scene object, while the creature itself can still be read through
    // `orc.aiCreature`.
    EXPECT_EQ(orc.aiCreature->behaviour.Get(), nullptr);
    EXPECT_THAT(killed, testing::ElementsAre(orc.aiCreature));
    EXPECT_EQ(battle.game.ActiveCreaturesCount(), 0);
    RunFrames(5);
    EXPECT_EQ(killed.size(), 1u) << "one death, one kill";
}

TEST_F(MonsterTest, AKilledMonsterFallsSinksAndLeavesTheLevel) {
    // A pooled one with a figure that has its motions, as the campaign's are, and a bare one that is not pooled.
    Templates::Register("DraskelPrefabs/Creatures/Chapter1/Imp", [](GameObject& imp) {
        // The same as the orc, plus an Animator, so the two bodies differ in having a death motion
        // to play.
        OrcTemplate(imp);
        imp.FindChild("Model")->Add<Animator>(FigureMotions(Gait::Walk));
    });
    monsterPools.CreatePool("DraskelPrefabs/Creatures/Chapter1/Imp", 1);
    config::CreatureDef& impDef = Orc();
    impDef.prefab = "Imp";
    AiCreatureBehaviour& imp = Make(impDef, -2, 6);
    // A weak handle, because this orc has no pool and is destroyed in the end. The imp's
    // references stay valid, as its object goes back to its pool.
    const Ref<GameObject> orc = Make(Orc(), 2, 6).Node();
    GameObject& model = *imp.Node().FindChild("Model");
    // Empties the hit points directly, without a Damage or a source, so the death has to follow
    // from the update alone.
    const auto kill = [](AiCreatureBehaviour& monster) { monster.aiCreature->hp.ChangeTo(0, true); };
    kill(imp);
    kill(orc->Get<AiCreatureBehaviour>());
    // The steps add up from the kill: after 1 second the bodies lie still in place, after 3 they
    // have begun to sink, and after 4 they are gone.
    Live(1);
    EXPECT_EQ(model.Get<Animator>().CurrentClip(), "Death");
    EXPECT_TRUE(imp.Node().IsActiveInHierarchy() && orc) << "they lie a while where they fell";
    Live(2);
    EXPECT_LT(model.LocalPosition().y, -0.1f) << "then sink into the ground";
    Live(1);
    EXPECT_FALSE(orc) << "and are gone";
    EXPECT_FALSE(imp.Node().IsActiveInHierarchy()) << "back in its pool";
    EXPECT_EQ(imp.creature, nullptr);

    // The pooled body comes back standing, and dies again as well.
    AiCreatureBehaviour& again = Make(impDef, 0, 4);
    // The pool holds one object, so this is the same body, and `model` still points at its figure.
    // What dying did to it, the sunken position and the death clip, must have been undone.
    ASSERT_EQ(&again, &imp);
    EXPECT_FLOAT_EQ(model.LocalPosition().y, 0);
    EXPECT_NE(model.Get<Animator>().CurrentClip(), "Death");
    kill(again);
    Live(4);
    EXPECT_FALSE(again.Node().IsActiveInHierarchy());
}

TEST_F(MonsterTest, ADeadMonsterDropsItsCoinsAndHeartsWhereItFell) {
    config::CreatureDef& def = Orc();
    def.coins = 25;
    def.healDrop = 1;
    AiCreatureBehaviour& orc = Make(def, 3, 2);
    PickupMaker pickups{level};
    // Calls the drop directly with a living monster, so neither a death nor the frames after it
    // play a part.
    CreatureDropController::CreateDrop(orc, pickups);
    int coins = 0;
    int hearts = 0;
    int value = 0;
    // The pickups hang directly under the level, next to the "Creatures" node, which has no
    // PickupBehaviour and is skipped.
    for (GameObject* child : level.Children()) {
        const auto* pickup = child->Find<PickupBehaviour>();
        if (pickup == nullptr) continue;
        EXPECT_FLOAT_EQ(child->Position().x, 3);
        (pickup->pickupType == PickupType::Coin ? coins : hearts) += 1;
        if (pickup->pickupType == PickupType::Coin) value += pickup->value;
    }
    // 25 coins come as 10 pickups. As 25 does not divide evenly by 10, their values have to
    // differ, and the sum shows that nothing was lost in sharing it out.
    EXPECT_EQ(coins, 10);
    EXPECT_EQ(value, 25);
    EXPECT_EQ(hearts, 1);
}

TEST_F(MonsterTest, AHeartsFractionIsAChance) {
    struct Case {
        float chance;
        float draw;
        int hearts;
    };
    // The whole part of the chance is certain, and the fraction adds one more heart if the draw
    // lies below it. With 1.25, a draw of 0.2 gives 2 hearts and 0.3 gives 1. The comparison is
    // strict: 0.5 drawn against 0.5 gives none, and a chance of 2 has no fraction for a draw of 0
    // to fall under.
    for (const auto& [chance, draw, hearts] : {Case{1.25f, 0.3f, 1}, Case{1.25f, 0.2f, 2}, Case{0, 0, 0},
                                               Case{0.5f, 0.49f, 1}, Case{0.5f, 0.5f, 0}, Case{2, 0, 2}}) {
        EXPECT_EQ(CreatureDropController::RollHearts(chance, draw), hearts) << chance << " " << draw;
    }
}

TEST_F(MonsterTest, AMonsterTakenAgainFromItsPoolStartsAfresh) {
    // With one object in the pool, the second Make can only be served by the one that was
    // returned.
    monsterPools.CreatePool("DraskelPrefabs/Creatures/Chapter1/Orc", 1);
    const config::CreatureDef& def = Orc();
    AiCreatureBehaviour& orc = Make(def, 0, 6);
    orc.AddDrop(protocol::BonusItem{});
    AiCreature* first = orc.aiCreature;
    // Returning the object must drop what was tied to its last life: the bonus item, and the link
    // from the old creature, which outlives the return and is read below.
    orc.Node().Get<PooledObject>().Return();
    EXPECT_TRUE(orc.drops.empty());
    EXPECT_EQ(first->behaviour.Get(), nullptr);
    AiCreatureBehaviour& again = Make(def, 1, 1);
    EXPECT_EQ(&again, &orc) << "the same object";
    EXPECT_NE(again.aiCreature, first);
    EXPECT_TRUE(again.IsEnabled());
    // Still just the "Model" child: a second life must not pile up children from the first.
    EXPECT_EQ(again.Node().Children().size(), 1u);
    EXPECT_NE(again.GetNavigation(), nullptr);
}

TEST_F(MonsterTest, AMonsterWithoutSkillsNeitherFightsNorBreaks) {
    // Taken straight from MonsterDef and not from Orc, which would add the strike.
    config::CreatureDef& def = MonsterDef(1);
    def.chapter = 1;
    def.flying = true;
    def.aiType = config::AiClass::ChaoticWander;
    AiCreatureBehaviour& orc = Make(def, 0, 6);
    const int fullHp = hero->hp.value;
    Live(3);
    EXPECT_EQ(orc.GetCurrentSkill(), nullptr);
    EXPECT_FALSE(orc.IsWeaponActive());
    EXPECT_EQ(hero->hp.value, fullHp);
    // Asking for a skill it does not have ends in a console error and not in a crash.
    orc.StartCurrentSkill();
    EXPECT_THAT(console.TakeErrors(), testing::ElementsAre("No current skill selected for AiCreature!"));
}

TEST_F(MonsterTest, AMonstersContactDamageRepeatsWhileTheHeroTouchesIt) {
    config::CreatureDef& def = MonsterDef(1);
    def.chapter = 1;
    // Without speed it stays one unit from the hero, inside the bite's range of 3, and for the
    // same reason it cannot be pushed.
    def.maxSpeed = 0;
    def.aiType = config::AiClass::WanderingShooter;
    config::SkillDef& bite = Skill(config::SkillClass::MeleeWeaponSkill, 0.2f, {0.f});
    bite.range = 3;
    bite.cooldownTime = 0.6f;
    def.collisionSkills.push_back(std::make_shared<config::SkillDef>(bite));
    AiCreatureBehaviour& orc = Make(def, 0, 1);
    EXPECT_FALSE(orc.CanBePushed()) << "it cannot walk";
    std::vector<int> hits;
    int last = hero->hp.value;
    const double end = Time::RealTime() + 3;
    while (Time::RealTime() < end) {
        orc.aiCreature->StartCollisionSkills();  // what the hero's touch does every frame
        RunFrames();
        Body(*hero).Update(Time::DeltaTime());
        // A hit is seen as a fall in hit points from one frame to the next.
        if (hero->hp.value < last) hits.push_back(hero->hp.value);
        last = hero->hp.value;
    }
    // 3 seconds hold five cooldowns of 0.6. The bounds leave room for the time the bite itself
    // takes and for a first bite at once.
    EXPECT_GE(hits.size(), 3u);
    EXPECT_LE(hits.size(), 6u) << "once per cooldown, not once per frame";
}

/// One of the spheres that circle the hero: a body of its own, so that its touches are its own and not the hero's.
template <class Handler>
Handler& Sphere(Vector3 at) {
    GameObject& sphere = GameObject::Create("Sphere");
    sphere.SetPosition(at);
    sphere.Add<Rigidbody>(BodyType::Kinematic);
    // Centred at height 0.7, like the orc's capsule, so the distance along the ground decides
    // whether they touch: anything below 0.3 + 0.45 = 0.75.
    sphere.Add<SphereCollider>(0.3f, Vector3(0, 0.7f, 0)).SetTrigger(true);
    return sphere.Add<Handler>();
}

TEST_F(MonsterTest, ASphereHurtsWhatItTouchesAndLeavesItsEffect) {
    AiCreatureBehaviour& orc = Make(Orc(), 3, 0);
    const int full = orc.aiCreature->hp.value;
    auto& sphere = Sphere<EffectOnCollision>({0, 0, 0});
    // The hero is named as the source, and so the hit is counted in the hero's own statistics
    // below.
    sphere.Arm({.baseDamage = 40,
                .element = DamageElement::Frost,
                .effect = std::make_shared<SlowdownEffect>(5, 0.5f),
                .source = hero});
    RunFrames(3);
    EXPECT_EQ(orc.aiCreature->hp.value, full) << "not yet touching";

    sphere.Node().SetPosition({3, 0, 0});
    RunFrames(3);
    EXPECT_EQ(orc.aiCreature->hp.value, full - 40);
    // Effects are looked up by name; this second SlowdownEffect is made just to ask for it, and
    // its numbers do not matter.
    EXPECT_TRUE(orc.aiCreature->effects.HasEffect(SlowdownEffect(1, 1).GetName()));
    EXPECT_EQ(hero->stats.attacksCount, 1) << "the hero's hit";

    sphere.effect = nullptr;  // an ability that forgot its effect
    // Moved away, with frames in between, and back again, so that the sphere touches the orc anew.
    sphere.Node().SetPosition({0, 0, 0});
    RunFrames(2);
    sphere.Node().SetPosition({3, 0, 0});
    RunFrames(2);
    EXPECT_THAT(console.TakeErrors(),
                testing::ElementsAre("Effect is not set on EffectOnCollision before activation!"));
}

TEST_F(MonsterTest, AShockSphereSendsLightningOnFromWhatItTouches) {
    AiCreatureBehaviour& touched = Make(Orc(), 3, 0);
    AiCreatureBehaviour& near = Make(Orc(), 6, 0);
    AiCreatureBehaviour& far = Make(Orc(), 12, 0);
    const int full = touched.aiCreature->hp.value;
    auto& sphere = Sphere<ShockOnCollision>({3, 0, 0});
    // What is touched takes the base damage of 30 and not the chain's 20 on top. The far orc
    // stands 6 from the nearest one that was struck, so the chain cannot go on to it from there
    // either.
    sphere.Arm({.baseDamage = 30, .chainDamage = 20, .source = hero});
    RunFrames(3);
    EXPECT_EQ(touched.aiCreature->hp.value, full - 30);
    EXPECT_EQ(near.aiCreature->hp.value, full - 20) << "3 m on: within the lightning's reach";
    EXPECT_EQ(far.aiCreature->hp.value, full) << "6 m further: out of it";
}

}  // namespace
}  // namespace zarn::battle
