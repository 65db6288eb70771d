/*
 * Fires pooled arrows at an orc standing in their path and checks what becomes of the shot, the
 * orc and the pool. The fixture registers a template, builds a pool from it and stands the orc at
 * x = 5; each shot then takes an object from the pool, is given a Missile as its agent, is placed
 * and launched. After that the tests let frames run and read the outcome from the orc's hit
 * points, the behaviour's missile pointer and the pool's active count. One test goes through
 * MissileMaker instead, where the pool itself has to be made on demand.
 */
#include "scene/agents/missile_behaviour.h"

#include <gmock/gmock.h>

#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "foundation/pools/object_pool.h"
#include "model/battle/ai_creature.h"
#include "model/battle/draskel_game.h"
#include "model/battle/missile.h"
#include "model/battle/missile_components.h"
#include "scene/agents/missile_maker.h"
#include "scene/agents/missile_movement.h"
#include "scene/runner/scene_objects.h"
#include "scene/visuals/animation_controllers.h"
#include "tests/scene/agents/test_creature.h"
#include "tests/support/foundation_fixture.h"

namespace zarn::battle {
namespace {

/// A pool of kinematic arrows, and an orc of 1000 hit points five units along x.
class MissileBehaviourTest : public test::FoundationFixture {
protected:
    MissileBehaviourTest() {
        // Registered before the pool below is built, because the pool is handed the template found
        // under this same path.
        Templates::Register("Missiles/Arrow", [](GameObject& arrow) {
            arrow.Add<Rigidbody>(BodyType::Kinematic);
            arrow.Add<SphereCollider>(0.2f).SetTrigger(true);
            auto& behaviour = arrow.Add<MissileBehaviour>();
            behaviour.missileTransform = Leased(arrow.AddChild("Model"));
            auto& trails = arrow.Add<MissileTrailKeeper>();
            // The order counts: the trail test reads the switches as {Plain, AttackFire}. Both
            // start off, so an arrow that has not moved yet shows neither.
            for (const char* name : {"Plain", "AttackFire"}) {
                trails.trails.push_back(Leased(behaviour.missileTransform->AddChild(name)));
                trails.trails.back()->SetActive(false);
            }
        });
        pool = &GameObject::Create("Pool").Add<ObjectPool>(Templates::Get("Missiles/Arrow"), 2);
        orcObject.SetPosition({5, 0, 0});
        orcObject.Add<BoxCollider>(Vector3(1, 3, 1));
        orc->hp.Reset(1000, 0);
        orcObject.Add<TestCreatureBehaviour>().SetAgent(orc);
        RunFrames();
    }

    // The agent has to be set before the launch, and the direction and starting point are given in
    // between. No frame runs in here, so a test can still change the missile it gets back (its
    // owner's side, a Pierce component, a trail name) before it first moves.
    MissileBehaviour& Fire(MissileDef def, int damage = 100) {
        MissileBehaviour& behaviour = pool->GetObject().Get<MissileBehaviour>();
        auto missile = std::make_shared<Missile>(++lastId_, std::move(def), damage);
        // Lets the shot hurt the orc; the test of a monster's missile turns this off again after
        // firing.
        missile->ownerIsHero = true;
        behaviour.SetAgent(missile);
        missile->direction.Set(1, 0, 0);
        behaviour.MoveTo({0, 0.8f, 0});
        behaviour.Launch();
        return behaviour;
    }

    // At speed 10 a lifetime of 1 second allows a flight of about 10 units, twice the way to the
    // orc. A slower arrow needs a longer lifetime to get there: at speed 2 it would end after
    // about 2 units.
    static MissileDef Arrow(float speed = 10) {
        MissileDef def;
        def.prefab = "Arrow";
        def.speed = speed;
        def.maxLifetime = 1;
        return def;
    }

    ObjectPool* pool = nullptr;
    config::CreatureDef orcDef;
    std::shared_ptr<AiCreature> orc = std::make_shared<AiCreature>(100, orcDef);
    GameObject& orcObject = GameObject::Create("Orc");
    int lastId_ = 0;
};

TEST_F(MissileBehaviourTest, AMissileHitsTheMonsterAndIsGoneForGood) {
    MissileBehaviour& arrow = Fire(Arrow());
    // A leased handle goes empty once the object is back in the pool, although the object itself
    // lives on there. That is why `arrow` can still be read below while `object` is already false.
    const Ref<GameObject> object = Leased(arrow.Node());
    ASSERT_TRUE(RunUntil([&] { return orc->hp.value < 1000; }, 2));
    EXPECT_EQ(orc->hp.value, 900);
    EXPECT_EQ(arrow.missile, nullptr);
    EXPECT_FALSE(object);
    EXPECT_EQ(pool->ActiveCount(), 0u);
    // Ending it again, as a shield would, changes nothing.
    arrow.DestroyMissile();
    // Another second of frames shows that neither the hit nor the second ending leads to more
    // damage.
    RunFor(1);
    EXPECT_EQ(orc->hp.value, 900);
}

TEST_F(MissileBehaviourTest, APiercingMissileFliesOnWithLessDamageEachHit) {
    MissileBehaviour& arrow = Fire(Arrow());
    arrow.missile->AddComponent<Pierce>();
    // Keeps the missile alive past its flight: `arrow.missile` is null at the end, and the test
    // still has to read `active` from it.
    const std::shared_ptr<Agent> agent = arrow.agent;
    ASSERT_TRUE(RunUntil([&] { return orc->hp.value < 1000; }, 2));
    EXPECT_NE(arrow.missile, nullptr);
    EXPECT_FLOAT_EQ(static_cast<Missile&>(*agent).damageFactor, 0.7f);
    // It ends in mid-air once its time is over.
    RunFor(1.2);
    EXPECT_EQ(arrow.missile, nullptr);
    EXPECT_FALSE(agent->active);
    EXPECT_EQ(pool->ActiveCount(), 0u);
}

TEST_F(MissileBehaviourTest, AMonstersMissilePassesMonstersBy) {
    MissileBehaviour& arrow = Fire(Arrow());
    arrow.missile->ownerIsHero = false;
    // 0.8 seconds at speed 10 bring it to about x = 8, beyond the orc at 5 and still within its
    // lifetime of 1, so the position below is that of a missile in flight.
    RunFor(0.8);
    EXPECT_EQ(orc->hp.value, 1000);
    EXPECT_GT(arrow.Node().Position().x, 6);
}

TEST_F(MissileBehaviourTest, AWavingMissileHoldsStillWhileThePauseLasts) {
    MissileDef def = Arrow(2);
    def.movementType = "WaveMissileMovement";
    def.movementParams.Set("frequency", 3.0);
    def.movementParams.Set("amplitude", 2.0);
    // Long enough that the lifetime cannot end the flight during the test. The 0.6 seconds of
    // unpaused flight at speed 2 cover about 1.2 units forward, well short of the orc.
    def.maxLifetime = 10;
    MissileBehaviour& arrow = Fire(def);
    RunFor(0.5);
    const Vector3 before = arrow.Node().Position();
    // The wave must already have carried it sideways, or the comparison during the pause would say
    // nothing about the waving.
    EXPECT_NE(before.z, 0);
    Time::SetScale(0);
    RunFor(1);
    // Compares all axes, so a wave that ran on real time while the forward flight stood still
    // would be caught too.
    EXPECT_EQ(arrow.Node().Position(), before);
    Time::SetScale(1);
    RunFor(0.1);
    EXPECT_NE(arrow.Node().Position(), before);
}

TEST_F(MissileBehaviourTest, AnUnknownMovementIsRefused) {
    MissileDef def = Arrow();
    def.movementType = "Zigzag";
    MissileBehaviour& arrow = pool->GetObject().Get<MissileBehaviour>();
    // The unknown name passes here without complaint; it is the launch that chooses the movement
    // and throws.
    arrow.SetAgent(std::make_shared<Missile>(1, def, 1));
    EXPECT_THROW(arrow.Launch(), std::invalid_argument);
}

TEST_F(MissileBehaviourTest, TheLevelsLauncherMakesItsPoolWhenMissingAndFliesWhatTheSkillsFire) {
    Templates::Register("DraskelPrefabs/Missiles/Bolt", [](GameObject& bolt) {
        bolt.Add<Rigidbody>(BodyType::Kinematic);
        bolt.Add<SphereCollider>(0.2f).SetTrigger(true);
        bolt.Add<MissileBehaviour>();
    });
    auto& pools = GameObject::Create("Pickups").Add<ObjectPoolContainer>();
    SceneObjects::Current().objectPoolContainer = Leased(pools);
    DraskelGame game;
    GameObject& level = GameObject::Create("Level");
    MissileMaker maker(game, level);
    MissileLauncher& launcher = maker;

    MissileDef def = Arrow();
    // The bare name leads to the template registered above as "DraskelPrefabs/Missiles/Bolt". The
    // container has no pool for it yet, so creating the missile also makes the pool and says so on
    // the console.
    def.prefab = "Bolt";
    orc->pos.Set(-5, 0, 0);
    Missile& bolt = launcher.CreateMissile(def, *orc, DVector3(0, 0.8, 0), 100, true, nullptr);
    EXPECT_THAT(console.Text(), testing::HasSubstr("Runtime creation of pool for Bolt"));
    EXPECT_EQ(bolt.owner.Get(), orc.get());
    // Set between creation and launch, which the launcher leaves as two steps so that the caller
    // can aim the missile.
    bolt.direction.Set(0, 0, 1);
    launcher.Launch(bolt);
    RunFor(0.5);
    // Half a second at speed 10 gives z = 5; the tolerance of 0.3 allows for whole frames.
    EXPECT_NEAR(bolt.pos.z, 5, 0.3);
    EXPECT_EQ(pools.GetPool("Bolt")->ActiveCount(), 1u);
    // Its end lets go of it.
    const Ref<Missile> flying(bolt);
    // Brings the flight to 1.5 seconds, past its lifetime of 1. The missile is gone after this, so
    // `bolt` must not be touched any more and the weak `flying` is asked instead.
    RunFor(1);
    EXPECT_FALSE(flying);
    EXPECT_EQ(pools.GetPool("Bolt")->ActiveCount(), 0u);
}

TEST_F(MissileBehaviourTest, AShotLeavesAtTheHeightOfItsFlight) {
    config::CreatureDef batDef;
    batDef.flying = true;
    const AiCreature bat(7, batDef);
    const MissileDef def = Arrow();
    // The orc walks and shoots from 0.8; the flying bat shoots from one unit higher.
    EXPECT_FLOAT_EQ(MissileMaker::GetSpawnPos(def, orc.get(), *orc).y, 0.8f);
    EXPECT_FLOAT_EQ(MissileMaker::GetSpawnPos(def, &bat, bat).y, 1.8f);
}

TEST_F(MissileBehaviourTest, AShotShowsTheTrailItsShooterAskedForOnceItMovesAndDropsItInThePool) {
    const auto shown = [](const MissileBehaviour& arrow) {
        std::vector<bool> active;
        for (const auto& trail : arrow.Node().Get<MissileTrailKeeper>().trails) active.push_back(trail->IsActive());
        return active;
    };
    MissileBehaviour& fiery = Fire(Arrow());
    fiery.missile->trailName = "AttackFire";
    EXPECT_THAT(shown(fiery), testing::ElementsAre(false, false)) << "not before it moves";
    RunFrames();
    EXPECT_THAT(shown(fiery), testing::ElementsAre(false, true));
    ASSERT_TRUE(RunUntil([&] { return fiery.missile == nullptr; }, 2));
    EXPECT_THAT(shown(fiery), testing::ElementsAre(false, false)) << "back in the pool";

    // This arrow names no trail and shows the plain one, and nothing is left of the fire,
    // whichever of the pool's objects it was given.
    MissileBehaviour& plain = Fire(Arrow());
    RunFrames();
    EXPECT_THAT(shown(plain), testing::ElementsAre(true, false));
}

}  // namespace
}  // namespace zarn::battle
