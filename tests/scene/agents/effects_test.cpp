/*
 * Checks the scene side of combat effects: pooled sparks and beams, timed callbacks, the hero's
 * attack ring, level pieces, aiming lines, links between monsters and the zones left by special
 * attacks. The fixture registers templates, builds pools from them and makes those pools the
 * shared container that Vfx draws on, then clears it again at the end. Most tests take an effect
 * by its short name, let time run and look at its parent, position or the pool's count of active
 * objects. Creatures stand in the scene through Placed, which ties a model to an object so that
 * effects can find where it is.
 */
#include <cmath>

#include <gmock/gmock.h>

#include "config/combat/config_repository.h"
#include "engine/physics/collider.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "foundation/game_register.h"
#include "foundation/pools/object_pool.h"
#include "model/battle/ai_creature.h"
#include "model/battle/draskel_game.h"
#include "model/battle/status_effects.h"
#include "scene/agents/damage_zone.h"
#include "scene/agents/effect_callback.h"
#include "scene/agents/game_object_maker.h"
#include "scene/agents/hero_effects.h"
#include "scene/agents/mesh_maker.h"
#include "scene/agents/skill_visuals.h"
#include "scene/agents/vfx.h"
#include "scene/layers.h"
#include "scene/runner/game_context.h"
#include "scene/runner/scene_objects.h"
#include "scene/runner/world_scene.h"
#include "tests/scene/agents/test_creature.h"
#include "tests/support/foundation_fixture.h"

namespace zarn::battle {
namespace {

using testing::ElementsAre;

ParticleSettings Burst(float duration) {
    ParticleSettings settings;
    settings.duration = duration;
    return settings;
}

/// A scene's pool of effects: a spark that floats half a unit up, and a beam.
class SceneEffectsTest : public test::FoundationFixture {
protected:
    SceneEffectsTest() {
        Templates::Register("Vfx/Spark", [](GameObject& spark) {
            spark.SetLocalPosition({0, 0.5f, 0});
            spark.SetLocalScale(3);
            spark.Add<ParticleSystem>(Burst(1));
        });
        // The particles run for 10 s but the callback ends the beam after 2, so a beam that goes
        // back at 2 s was sent by its callback and not by its particles.
        Templates::Register("Vfx/Beam", [](GameObject& beam) {
            beam.Add<ParticleSystem>(Burst(10));
            beam.Add<LinkEffect>();
            beam.Add<EffectCallback>(2.0f);
        });
        // The template has to be registered before the pool that is built from its path. The pool
        // is then asked for by the last part of the path, here Spark.
        pools.CreatePool("Vfx/Spark", 2);
        pools.CreatePool("Vfx/Beam", 1);
        Vfx::SetPoolContainer(&pools);
    }
    // The container belongs to this test's scene while the Vfx pointer is shared, so it must not
    // stay set after the test.
    ~SceneEffectsTest() override { Vfx::SetPoolContainer(nullptr); }

    ObjectPoolContainer& pools = GameObject::Create("Vfx").Add<ObjectPoolContainer>();
};

// The template's own height is added to the place asked for: y 0 becomes 0.5 and y 1 becomes 1.5.
// A scale that is given replaces the template's 3 and is not multiplied with it.
TEST_F(SceneEffectsTest, AnEffectKeepsItsTemplatesHeightAndScaleUnlessGivenOne) {
    GameObject& monster = GameObject::Create("Monster");
    monster.SetPosition({2, 0, 3});
    GameObject& kept = Vfx::GetFromPool("Spark", monster);
    EXPECT_EQ(kept.Position(), Vector3(2, 0.5f, 3));
    EXPECT_EQ(kept.Parent(), &monster);
    EXPECT_EQ(kept.LocalScale(), Vector3(3));
    GameObject& scaled = Vfx::GetFromPool("Spark", {0, 1, 0}, nullptr, 2);
    EXPECT_EQ(scaled.Position(), Vector3(0, 1.5f, 0));
    EXPECT_EQ(scaled.LocalScale(), Vector3(2));
    EXPECT_THROW(Vfx::GetFromPool("Smoke", monster), std::runtime_error);
    console.TakeErrors();
}

TEST_F(SceneEffectsTest, APlayedEffectGoesBackWhenItsParticlesAreDone) {
    GameObject& spark = Vfx::PlayFromPool("Spark", {0, 0, 0}, nullptr);
    EXPECT_TRUE(spark.Get<ParticleSystem>().IsPlaying());
    // The spark lasts 1 s, so it is checked just before the end, at 0.9 s, and just after it, at
    // 1.1 s.
    RunFor(0.9);
    EXPECT_TRUE(spark.IsActive());
    RunFor(0.2);
    EXPECT_FALSE(spark.IsActive());
    EXPECT_EQ(pools.GetPool("Spark")->ActiveCount(), 0u);
}

// Effects are handed out all through a fight: each time without a listener left behind, and each comes back still.
TEST_F(SceneEffectsTest, AnEffectTakenAgainAndAgainGoesBackStillAndLeavesNoListenerOnIt) {
    for (int use = 0; use < 3; ++use) {
        GameObject& spark = Vfx::GetFromPool("Spark", {0, 0, 0}, nullptr);
        auto& particles = spark.Get<ParticleSystem>();
        particles.Play();
        // Gives the system time to emit, so that the checks after the return prove that particles
        // were stopped and removed.
        RunFor(0.2);
        ASSERT_TRUE(particles.IsEmitting());
        EXPECT_FALSE(spark.Get<PooledObject>().OnReturn.HasListeners());
        Vfx::Return(Leased(spark));
        EXPECT_FALSE(particles.IsEmitting());
        EXPECT_EQ(particles.ParticleCount(), 0);
    }
    EXPECT_EQ(pools.GetPool("Spark")->ActiveCount(), 0u);
}

TEST_F(SceneEffectsTest, AChainLinksEachTargetToTheNextAndLetsGoAfterItsDuration) {
    std::vector<GameObject*> targets;
    // Targets stand 4 units apart at x 0, 4, 8 and 12. Four targets give three beams, each a child
    // of the target it starts from, and the last target carries none.
    for (int i = 0; i < 4; ++i) {
        targets.push_back(&GameObject::Create("Target"));
        targets.back()->SetPosition({4.0f * static_cast<float>(i), 0, 0});
    }
    // The pool was made with one beam, and the chain needs three at once, so it also relies on the
    // pool growing.
    Vfx::PlayChainVfx("Beam", targets);
    RunFrames();
    std::vector<std::pair<GameObject*, GameObject*>> beams;
    for (GameObject* target : targets) {
        for (GameObject* child : target->Children()) beams.emplace_back(target, child->Get<LinkEffect>().other.Get());
    }
    EXPECT_THAT(beams, ElementsAre(std::pair{targets[0], targets[1]}, std::pair{targets[1], targets[2]},
                                   std::pair{targets[2], targets[3]}));
    // The gap of 4 units gives a scale of 2 along x.
    EXPECT_FLOAT_EQ(targets[0]->Child(0).LocalScale().x, 2);
    RunFor(2.1);
    EXPECT_EQ(pools.GetPool("Beam")->ActiveCount(), 0u);
}

TEST_F(SceneEffectsTest, ACallbackComesAtItsMomentAndAnEffectWithoutPoolIsDestroyed) {
    GameObject& portal = GameObject::Create("Portal");
    portal.Add<ParticleSystem>(Burst(10));
    auto& timer = portal.Add<EffectCallback>();
    int calls = 0;
    // The callback is due at 1 s: not yet at 0.9, once by 1.1, and no second time when the effect
    // ends. The portal came from no pool, so it is destroyed rather than returned, long before its
    // particles would end at 10 s.
    timer.Play({Owner::Forever(), [&] { ++calls; }}, 1, 3.0f);
    RunFor(0.9);
    EXPECT_EQ(calls, 0);
    RunFor(0.2);
    EXPECT_EQ(calls, 1);
    RunFor(3);
    EXPECT_EQ(calls, 1);
    EXPECT_THAT(console.Text(), testing::HasSubstr("EffectCallback: destroying vfx without pool: Portal"));

    GameObject::Create("Bare").Add<EffectCallback>().Play();
    EXPECT_THAT(console.TakeErrors(), ElementsAre("No ParticleSystem next to EffectCallback component!"));
}

TEST_F(SceneEffectsTest, TheAttackRingMarksTheReachOnAnyScaleOfHero) {
    GameObject& hero = GameObject::Create("Hero");
    auto& effects = hero.AddChild("Effects").Add<HeroEffects>();
    effects.attackRadius = Leased(effects.Node().AddChild("Ring"));
    effects.shields = Leased(effects.Node().AddChild("Shields"));
    effects.SetAttackRadius(3);
    EXPECT_EQ(effects.attackRadius->LocalScale(), Vector3(2.88f, 2.88f, 1));
    hero.SetLocalScale({2, 4, 1});
    effects.Reset();
    EXPECT_EQ(effects.attackRadius->LocalScale(), Vector3(0.44f, 0.22f, 1));
    EXPECT_FALSE(effects.shields->IsActive());
}

TEST_F(SceneEffectsTest, LevelPiecesComeFromTheirPoolOrTheirTemplate) {
    Templates::Register("Scenery/Rock", [](GameObject& rock) { rock.Add<MeshRenderer>(); });
    config::ChapterPrefabsRegistry woods;
    woods.name = "Woods";
    // The tree is listed with a path for which no template is registered, so it can come neither
    // from a pool nor from a template.
    woods.obstacles = {{"rock", "Scenery/Rock", Vector3(1)}, {"tree", "Scenery/Tree", Vector3(1)}};
    GameRegister::Get<config::ChaptersConfig>().AllChapters.push_back(woods);
    config::JsonChapterDef chapter;
    chapter.name = "Woods";
    GameRandomizer randomizer(GameRegister::Get<config::ConfigRepository>(), chapter);
    auto& container = GameObject::Create("Scene").Add<SceneObjectContainer>();
    container.gridOrigin = Leased(GameObject::Create("Grid"));
    GameObject& level = GameObject::Create("Level");
    ObjectPoolContainerExImpl<std::string> meshes(level, {}, "mesh");
    // Pools for level pieces are keyed by chapter name and piece id, joined by a colon. The key
    // must match what the maker puts together from the randomizer's chapter and the descriptor.
    meshes.CreatePoolObject("Woods:rock", Templates::Get("Scenery/Rock"), 1);
    const MeshMaker maker(container, randomizer, &meshes);

    config::MeshInfo rock;
    rock.descriptor.id = "rock";
    rock.position = {2, 1};
    rock.rotation = {0, 90, 0};
    GameObject* placed = maker.SpawnMesh(rock, level);
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->Parent(), &level);
    EXPECT_EQ(placed->Position(), container.ToWorld(rock.position));
    EXPECT_EQ(meshes.GetPoolEx("Woods:rock")->ActiveCount(), 1u);
    // Once the pool is spent, the rest are made anew.
    EXPECT_NE(maker.SpawnMesh(rock, level), nullptr);
    EXPECT_EQ(meshes.GetPoolEx("Woods:rock")->ActiveCount(), 2u);

    config::MeshInfo tree;
    tree.descriptor.id = "tree";
    // A missing piece gives null and an error in the console, not an exception, so one bad entry
    // does not stop the level from being built.
    EXPECT_EQ(maker.SpawnMesh(tree, level), nullptr);
    EXPECT_THAT(console.TakeErrors(), ElementsAre("Prefab tree is missing!"));
}

/// A monster's scene object and the creature it carries.
struct Placed {
    // The body runs after the members below are initialised, so the creature already exists when
    // it is handed to the behaviour.
    Placed(const char* name, Vector3 at) : object(GameObject::Create(name)) {
        object.SetPosition(at);
        object.Add<TestCreatureBehaviour>().SetAgent(creature);
    }
    GameObject& object;
    config::CreatureDef def;
    // Made from def, which therefore has to be declared before it.
    std::shared_ptr<AiCreature> creature = std::make_shared<AiCreature>(1, def);
};

TEST_F(SceneEffectsTest, AnAimingLineRunsToTheFirstWallAndOnOffEachBounce) {
    Templates::Register("Vfx/LaserAim", [](GameObject& aim) { aim.Add<LineRenderer>(); });
    pools.CreatePool("Vfx/LaserAim", 1);
    // Both boxes are 1 thick and centred at z 5 and -5, so the faces turned to the shooter lie at
    // 4.5 and -4.5.
    for (const auto& [name, z, layer] :
         {std::tuple("Wall", 5.f, Layers::kWall), std::tuple("Border", -5.f, Layers::kBorder)}) {
        GameObject& wall = GameObject::Create(name);
        wall.SetLayer(layer);
        wall.SetPosition({0, 0, z});
        wall.Add<BoxCollider>(Vector3(20, 2, 1));
    }
    const Placed shooter("Shooter", {0, 0, 0});
    RunFrames();
    LaserAimPainter painter;
    const auto points = [](const Ref<GameObject>& aim) {
        std::vector<float> zs;
        // Rounded to a tenth, so that a small offset of the hit point from the face does not
        // matter.
        for (const Vector3& point : aim->Get<LineRenderer>().points) zs.push_back(std::round(point.z * 10) / 10);
        return zs;
    };

    // One bounce allowed gives three points: the start, the wall at 4.5 and, on the way back, the
    // border at -4.5.
    Ref<GameObject> aim = painter.DrawAim(*shooter.creature, {0, 0.2f, 0}, {0, 0, 1}, 1, false);
    ASSERT_TRUE(aim);
    EXPECT_THAT(points(aim), ElementsAre(0, 4.5f, -4.5f)) << "to the wall, and back off it to the border";
    EXPECT_TRUE(aim->Get<LineRenderer>().worldSpace);
    // The plain reference is taken first because the Ref turns empty once the line is back in its
    // pool, although the object itself lives on there.
    GameObject& line = *aim;
    painter.DisposeAim(line);
    EXPECT_FALSE(aim) << "back in its pool";
    EXPECT_FALSE(line.IsActive());

    // This line runs along x, parallel to both boxes, and meets neither; without a hit no aim is
    // drawn.
    EXPECT_FALSE(painter.DrawAim(*shooter.creature, {0, 0.2f, 0}, {1, 0, 0}, 0, false)) << "nothing that way";
    EXPECT_FALSE(painter.DrawAim(*shooter.creature, {0, 0.2f, 0}, {0, 0, 1}, 0, true)) << "over the wall";
    // The last argument lets the shot pass over walls, which is why the same direction as before
    // found nothing. With no bounce allowed there are two points.
    aim = painter.DrawAim(*shooter.creature, {0, 0.2f, 0}, {0, 0, -1}, 0, true);
    ASSERT_TRUE(aim);
    EXPECT_THAT(points(aim), ElementsAre(0, -4.5f)) << "a border stops even a shot that flies over walls";
}

TEST_F(SceneEffectsTest, ALinkStretchesAMetreUpFromOneMonsterToTheOtherUntilItIsDropped) {
    Templates::Register("Vfx/GhostDamageLink", [](GameObject& link) {
        link.Add<LinkEffect>();
        // A duration of 0 means that the zone does not end by itself: it is still active after 6 s
        // and goes only when the link is dropped.
        link.Add<DamageZone>().duration = 0;
    });
    pools.CreatePool("Vfx/GhostDamageLink", 1);
    const Placed from("From", {0, 0, 0});
    const Placed to("To", {4, 0, 0});
    GhostLinks links;
    Ref<Object> link = links.Link(*from.creature, *to.creature, "Wail");
    ASSERT_TRUE(link);
    auto& object = dynamic_cast<GameObject&>(*link);
    // The link hangs on the first monster at a fixed height and points at the second, so it moves
    // along with the monster it starts from.
    EXPECT_EQ(object.Parent(), &from.object);
    EXPECT_FLOAT_EQ(object.LocalPosition().y, GhostLinks::kHeight);
    EXPECT_EQ(object.Get<LinkEffect>().other.Get(), &to.object);
    EXPECT_EQ(object.Get<DamageZone>().sound, "Wail");
    RunFor(6);
    EXPECT_TRUE(object.IsActive()) << "it lasts as long as the link";
    links.Drop(*link);
    EXPECT_FALSE(object.IsActive());

    // Without a behaviour the model can no longer be traced to a scene object, and the link comes
    // back empty.
    to.creature->behaviour = nullptr;  // gone from the scene
    EXPECT_FALSE(links.Link(*from.creature, *to.creature, ""));
}

TEST_F(SceneEffectsTest, TheHerosSpecialAttacksLeaveArmedZonesAndShowTheirVisualsBesideTheHero) {
    Templates::Register("DraskelPrefabs/Missiles/Meteor", [](GameObject& meteor) { meteor.Add<DelayedDamageZone>(); });
    Templates::Register("Vfx/HitShockConnect", [](GameObject& beam) {
        beam.Add<ParticleSystem>(Burst(1));
        beam.Add<LinkEffect>();
        beam.Add<EffectCallback>(0.4f);
    });
    pools.CreatePool("Vfx/HitShockConnect", 1);
    auto& levelPools = GameObject::Create("Pickups").Add<ObjectPoolContainer>();
    levelPools.CreatePool("DraskelPrefabs/Missiles/Meteor", 1);
    SceneObjects::Current().objectPoolContainer = Leased(levelPools);
    GameObject& level = GameObject::Create("Level");
    SceneObjects::Current().levelRoot = Leased(level);
    GameObject& hero = level.AddChild("Hero");
    // The model is turned by 90 degrees while the hero object is not. Forward along z then becomes
    // x, so a facing of (1, 0) must have been read from the model.
    hero.AddChild("Model").SetLocalEulerAngles({0, 90, 0});
    GameContext& context = GameContext::Current();
    context.playerObject = Leased(hero);
    DraskelGame game;
    WorldScene world;
    // The maker draws missiles from the level's own pools, separate from the Vfx pools of the
    // fixture.
    context.maker = std::make_shared<GameObjectMaker>(game, world, LevelParams(), levelPools);
    HeroSkillScene& scene = dynamic_cast<HeroSkillScene&>(GameRegister::Get<ActiveSkillScene>());

    const auto burn = std::make_shared<BurnEffect>(10);
    scene.DropHeroZone("Meteor", {2, 0, 3}, 1.5f, DamageElement::Fire, 2.5f, burn);
    // The search starts at the level root, so it also proves that the zone was placed below the
    // level.
    auto* zone = level.FindInChildren<DelayedDamageZone>();
    ASSERT_NE(zone, nullptr);
    EXPECT_EQ(zone->Node().Position(), Vector3(2, 0, 3));
    EXPECT_FLOAT_EQ(zone->damageFactor, 1.5f);
    EXPECT_EQ(zone->element, DamageElement::Fire);
    EXPECT_FLOAT_EQ(zone->radius, 2.5f);

    Ref<Object> seal = scene.ShowVisual("Spark", {1, 0.1, 1});
    auto& sealObject = dynamic_cast<GameObject&>(*seal);
    // The visual is a child of the level and not of the hero, so it stays where it was put when
    // the hero walks on.
    EXPECT_EQ(sealObject.Parent(), &level) << "beside the hero";
    scene.HideVisual(*seal);
    EXPECT_FALSE(sealObject.IsActive());

    const Placed struck("Struck", {4, 0, 0});
    scene.ShowBeam(*struck.creature, {4, 2, 0});
    EXPECT_EQ(level.FindInChildren<LinkEffect>()->other.Get(), &struck.object) << "from the cloud down to it";

    const DVector3 facing = scene.HeroFacing();
    EXPECT_NEAR(facing.x, 1, 1e-5) << "where the hero's model looks";
    EXPECT_NEAR(facing.z, 0, 1e-5);
    // The context and the scene objects outlive this test, but the game and world given to the
    // maker are locals. The maker is let go first, then both shared objects go back to their empty
    // state for the next test.
    context.maker.reset();
    GameContext::Current() = GameContext();
    SceneObjects::Current() = SceneObjects();
}

}  // namespace
}  // namespace zarn::battle
