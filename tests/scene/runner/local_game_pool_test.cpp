/*
 * Checks that LocalGamePool prepares enough monsters and meshes for a chapter, and that
 * GameRandomizer turns a place in a level into a definition. The fixture registers two monsters,
 * one mesh and their templates, and ties the chapter to its meshes by name. A test adds levels
 * first and calls Init after, since Init goes through the levels to size the pools. Both classes
 * look monsters up in the same repository.
 */
#include "scene/runner/local_game_pool.h"

#include <gmock/gmock.h>

#include "config/combat/config_repository.h"
#include "scene/runner/game_randomizer.h"
#include "tests/support/foundation_fixture.h"

namespace zarn::battle {
namespace {

using testing::HasSubstr;

config::CreatureInfo Monster(int id) {
    config::CreatureInfo info;
    info.monsterId = id;
    return info;
}

// An empty id stands for a place that names no mesh.
config::MeshInfo Mesh(std::optional<std::string> id) {
    config::MeshInfo info;
    info.descriptor.id = std::move(id);
    return info;
}

/// A chapter file's worth of levels over an orc (1), a bat (2) and rocks.
class LocalGamePoolTest : public test::FoundationFixture {
protected:
    LocalGamePoolTest() {
        for (const auto& [id, prefab] : {std::pair{1, "Orc"}, std::pair{2, "Bat"}}) {
            config::CreatureDef def;
            def.id = id;
            def.prefab = prefab;
            def.chapter = 1;
            repository.AddCreatureDef(def);
        }
        // The path is made of the definition's chapter and prefab: chapter 1 and "Orc" give
        // Chapter1/Orc. The bat is left without a template on purpose.
        Templates::Register("DraskelPrefabs/Creatures/Chapter1/Orc", [](GameObject&) {});
        Templates::Register("Scenery/Rock", [](GameObject&) {});
        config::ChapterPrefabsRegistry woods;
        woods.name = "Woods";
        woods.obstacles.push_back({"rock", "Scenery/Rock", {1, 1, 1}});
        GameRegister::Get<config::ChaptersConfig>().AllChapters.push_back(woods);
        // Has to equal the registry's name, through which a mesh id such as "rock" is found.
        chapter.name = "Woods";
    }

    // Fills the list of definitions up to the index asked for. The level is held by a shared
    // pointer, so the returned reference outlasts a later resize.
    config::JsonChapterStageLevel& AddLevel(size_t stagesDef) {
        if (chapter.stageDefs.size() <= stagesDef) chapter.stageDefs.resize(stagesDef + 1);
        auto level = std::make_shared<config::JsonChapterStageLevel>();
        chapter.stageDefs[stagesDef].levels.push_back(level);
        return *level;
    }

    // A missing pool also reads as 0; use HasPoolEx to tell it from an empty one.
    size_t CreaturePoolSize(int id) {
        ObjectPool* pool = gamePool.GetCreaturePool()->GetPoolEx(repository.FindCreatureDef(id));
        return pool ? pool->InactiveCount() : 0;
    }

    config::ConfigRepository& repository = GameRegister::Get<config::ConfigRepository>();
    config::JsonChapterDef chapter;
    ObjectPoolContainer& scenePool = GameObject::Create("ScenePool").Add<ObjectPoolContainer>();
    GameObject& root = GameObject::Create("Chapter");
    // Built before any level exists, so it must look at the chapter itself when Init runs, not at
    // a copy.
    LocalGamePool gamePool{root, chapter, repository};
};

TEST_F(LocalGamePoolTest, EachPoolHoldsWhatTheMostDemandingLevelNeedsWithItsWaves) {
    config::JsonChapterStageLevel& first = AddLevel(0);
    // Two orcs stand here and four come in the wave: 6. The ids -1, 0 and 77 match no definition
    // and must be passed over.
    first.creatures = {Monster(1), Monster(1), Monster(-1), Monster(0), Monster(77)};
    first.waves.push_back({"w1", {Monster(1), Monster(1), Monster(1), Monster(1)}});
    config::JsonChapterStageLevel& second = AddLevel(1);
    second.creatures = {Monster(1), Monster(1), Monster(1), Monster(1), Monster(1)};
    // Only one of these names a mesh. With the walkable one below, the level needs two rocks.
    second.meshes = {Mesh("rock"), Mesh({})};
    second.walkableMeshes = {Mesh("rock")};
    config::ChapterBossDef boss;
    // An empty boss level must not disturb the count.
    boss.levels.push_back(std::make_shared<config::JsonChapterStageLevel>());
    chapter.bossDef = boss;

    gamePool.Init(Leased(scenePool));
    RunFrames();

    // The larger of 6 and 5, not their sum: the pool serves one level at a time.
    EXPECT_EQ(CreaturePoolSize(1), 6u);
    ObjectPool* rocks = gamePool.GetMeshPool()->GetPoolEx("rock");
    ASSERT_NE(rocks, nullptr);
    EXPECT_EQ(rocks->InactiveCount(), 2u);
    EXPECT_NE(root.FindChild("creature_pool"), nullptr);
    EXPECT_NE(root.FindChild("mesh_pool"), nullptr);
}

TEST_F(LocalGamePoolTest, AMonsterWithoutATemplateGetsNoPoolAndTheChapterGoesOn) {
    // The bat comes first, so its failure would show if it kept the orc's pool from being made.
    AddLevel(0).creatures = {Monster(2), Monster(1)};
    gamePool.Init(Leased(scenePool));
    const std::vector<std::string> errors = console.TakeErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "Can't create pool, prefab DraskelPrefabs/Creatures/Chapter1/Bat not found!");
    EXPECT_FALSE(gamePool.GetCreaturePool()->HasPoolEx(repository.FindCreatureDef(2)));
    EXPECT_TRUE(gamePool.GetCreaturePool()->HasPoolEx(repository.FindCreatureDef(1)));
}

TEST_F(LocalGamePoolTest, TheRandomizerTakesWhatThePlaceNamesAndRefusesAnEmptyPlace) {
    GameRandomizer randomizer(repository, chapter);
    // A place that names its monster gets exactly that one, with no chance involved.
    EXPECT_EQ(randomizer.RandomizeCreature(Monster(2)), repository.FindCreatureDef(2));
    const auto [record, offset, key] = randomizer.RandomizeMeshRecord(Mesh("rock").descriptor);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->prefab, "Scenery/Rock");
    EXPECT_EQ(offset, Vector3(0));
    // The key joins the chapter's name and the mesh id, so equal ids in two chapters stay apart.
    EXPECT_EQ(key, "Woods:rock");

    // Caught by hand because the exception's fields are checked too; ADD_FAILURE covers a call
    // that does not throw.
    try {
        randomizer.RandomizeCreature(Monster(-1));
        ADD_FAILURE();
    } catch (const NoRandomForTargetException& e) {
        // The flag tells a monster's place from a mesh's, as both throw the same type.
        EXPECT_TRUE(e.creature);
        EXPECT_THAT(e.what(), HasSubstr("There no mob for randomize"));
    }
    try {
        randomizer.RandomizeMeshRecord(Mesh({}).descriptor);
        ADD_FAILURE();
    } catch (const NoRandomForTargetException& e) {
        EXPECT_FALSE(e.creature);
    }
}

}  // namespace
}  // namespace zarn::battle
