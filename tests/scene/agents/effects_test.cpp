#include <gmock/gmock.h>

#include "config/combat/config_repository.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "foundation/pools/object_pool.h"
#include "scene/agents/effect_callback.h"
#include "scene/agents/hero_effects.h"
#include "scene/agents/mesh_maker.h"
#include "scene/agents/vfx.h"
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
        Templates::Register("Vfx/Beam", [](GameObject& beam) {
            beam.Add<ParticleSystem>(Burst(10));
            beam.Add<LinkEffect>();
            beam.Add<EffectCallback>(2.0f);
        });
        pools.CreatePool("Vfx/Spark", 2);
        pools.CreatePool("Vfx/Beam", 1);
        Vfx::SetPoolContainer(&pools);
    }
    ~SceneEffectsTest() override { Vfx::SetPoolContainer(nullptr); }

    ObjectPoolContainer& pools = GameObject::Create("Vfx").Add<ObjectPoolContainer>();
};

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
    RunFor(0.9);
    EXPECT_TRUE(spark.IsActive());
    RunFor(0.2);
    EXPECT_FALSE(spark.IsActive());
    EXPECT_EQ(pools.GetPool("Spark")->ActiveCount(), 0u);
}

TEST_F(SceneEffectsTest, AChainLinksEachTargetToTheNextAndLetsGoAfterItsDuration) {
    std::vector<GameObject*> targets;
    for (int i = 0; i < 4; ++i) {
        targets.push_back(&GameObject::Create("Target"));
        targets.back()->SetPosition({4.0f * static_cast<float>(i), 0, 0});
    }
    Vfx::PlayChainVfx("Beam", targets);
    RunFrames();
    std::vector<std::pair<GameObject*, GameObject*>> beams;
    for (GameObject* target : targets) {
        for (GameObject* child : target->Children()) beams.emplace_back(target, child->Get<LinkEffect>().other.Get());
    }
    EXPECT_THAT(beams, ElementsAre(std::pair{targets[0], targets[1]}, std::pair{targets[1], targets[2]},
                                   std::pair{targets[2], targets[3]}));
    EXPECT_FLOAT_EQ(targets[0]->Child(0).LocalScale().x, 2);
    RunFor(2.1);
    EXPECT_EQ(pools.GetPool("Beam")->ActiveCount(), 0u);
}

TEST_F(SceneEffectsTest, ACallbackComesAtItsMomentAndAnEffectWithoutPoolIsDestroyed) {
    GameObject& portal = GameObject::Create("Portal");
    portal.Add<ParticleSystem>(Burst(10));
    auto& timer = portal.Add<EffectCallback>();
    int calls = 0;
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
    woods.obstacles = {{"rock", "Scenery/Rock", Vector3(1)}, {"tree", "Scenery/Tree", Vector3(1)}};
    GameRegister::Get<config::ChaptersConfig>().AllChapters.push_back(woods);
    config::JsonChapterDef chapter;
    chapter.name = "Woods";
    GameRandomizer randomizer(GameRegister::Get<config::ConfigRepository>(), chapter);
    auto& container = GameObject::Create("Scene").Add<SceneObjectContainer>();
    container.gridOrigin = Leased(GameObject::Create("Grid"));
    GameObject& level = GameObject::Create("Level");
    ObjectPoolContainerExImpl<std::string> meshes(level, {}, "mesh");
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
    EXPECT_EQ(maker.SpawnMesh(tree, level), nullptr);
    EXPECT_THAT(console.TakeErrors(), ElementsAre("Prefab tree is missing!"));
}

}  // namespace
}  // namespace zarn::battle
