/*
 * Drives a single LocalLevelRunner by hand through loading, stepping, winning and leaving a level.
 * StartLevelLoad sets the level up, the first Update calls the level builder, and later updates
 * run the game's steps. The runner here is a plain member and not a component of the scene, so the
 * tests call Update themselves, mostly through Step. What happens is read from the list of events,
 * from the counters of the builder and from the static GameContext, which the loaded level fills.
 */
#include "scene/runner/local_level_runner.h"

#include <gmock/gmock.h>

#include "config/combat/chapter_level.h"
#include "config/combat/config_repository.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "foundation/game_register.h"
#include "model/battle/draskel_game.h"
#include "model/profile/user_profile.h"
#include "scene/agents/game_object_maker.h"
#include "scene/agents/hero_behaviour.h"
#include "scene/controls/controls.h"
#include "scene/controls/input_handler.h"
#include "scene/controls/scanner.h"
#include "scene/runner/game_context.h"
#include "scene/runner/gateway.h"
#include "scene/runner/level_builder.h"
#include "scene/runner/scene_objects.h"
#include "tests/support/foundation_fixture.h"

namespace zarn::battle {
namespace {

// Describes a level that brings nobody. The fixture makes the level's object itself and hands it
// to the runner along with this description.
class EmptyLevel final : public config::IChapterStageLevel {
public:
    std::string GetPrefab() const override { return "Level"; }
    GameObject& CreatePrefab(GameObject& root) const override { return root.AddChild("Level"); }
    std::shared_ptr<IChapterStageLevel> Copy() const override { return std::make_shared<EmptyLevel>(); }
};

/// Puts the hero near the bottom of the walk area; the level has neither monsters nor waves.
class HeroOnlyBuilder final : public Object, public ILevelBuilder {
public:
    void LoadFromCurrentScene(SceneObjectContainer&, GameMaster&, GameRandomizer*, bool resume) override {
        ++loads;
        resumed = resume;
        GameContext& context = GameContext::Current();
        context.maker->InitPlayer(*context.playerObject, 0, -5);
    }
    // Tells the set-up from the building: it is still 0 after StartLevelLoad and becomes 1 with
    // the first Update.
    int loads = 0;
    bool resumed = false;
};

/// A chapter scene with a gate at the far end, and one level of 10 by 6 tiles in front of it.
class LocalLevelRunnerTest : public test::FoundationFixture {
protected:
    LocalLevelRunnerTest() {
        GameRegister::Set<ILevelBuilder>(builder);
        Templates::Register(EnemyScanner::SelectionPrefab, [](GameObject&) {});
        config::SkillDef fists;
        fists.id = 8099;
        fists.name = "Fists";
        fists.skillType = config::SkillClass::HeroMeleeSkill;
        fists.totalTime = 1;
        fists.attackTimeStamps = {0.5f};
        fists.range = 1;
        GameRegister::Get<config::ConfigRepository>().AddSkillDef(fists);

        GameObject& gateObject = root.AddChild("Gate");
        gateObject.SetPosition({0, 0, 1});
        // The trigger covers z from 0 to 2 and the floor below ends at z = 0, so the hero, who
        // starts at z = -5, stays out of it until a test moves him.
        gateObject.Add<BoxCollider>(Vector3(2)).SetTrigger(true);
        container.gateway = Leased(gateObject.Add<Gateway>());
        container.topCenterCollider = Leased(root.AddChild("TopCenter"));
        container.rootSceneObject = Leased(root);
        GameObject& pools = root.AddChild("Creatures");
        // No game runner is at work here, so the fixture itself fills in the shared scene objects
        // that the level needs.
        SceneObjects& sceneObjects = SceneObjects::Current();
        sceneObjects.creaturesPoolContainer = Leased(pools.Add<ObjectPoolContainer>());
        sceneObjects.playerObject = Leased(player);
        // With a body and a volume the player can set off the gate's trigger.
        player.Add<Rigidbody>(BodyType::Kinematic);
        player.Add<BoxCollider>(Vector3(0.5f));

        GameObject& surface = level.AddChild("NavMeshSurface");
        GameObject& walk = surface.AddChild("walkSurface");
        walk.SetPosition({0, 0, -3});
        // The runner's tiles come from this box: 10 by 6 gives the 60 that the first test counts.
        walk.Add<BoxCollider>(Vector3(10, 0.1f, 6));
        // Switched off at first, so that the first test can see StartLevelLoad switch it on.
        level.SetActive(false);
        // The three handlers write into one list, so a test checks the order of the events as well
        // as their number.
        runner.onStageLoaded.Subscribe(Owner::Forever(), [this] { events.push_back("loaded"); });
        runner.onStageCompleted.Subscribe(Owner::Forever(), [this] { events.push_back("completed"); });
        runner.onStageFinished.Subscribe(Owner::Forever(), [this] { events.push_back("finished"); });
        RunFrames();
    }

    ~LocalLevelRunnerTest() override {
        // These statics outlive the fixture and would carry its hero and its scene over into the
        // next test.
        GameContext::Current() = GameContext();
        SceneObjects::Current() = SceneObjects();
    }

    // Only begins the load. The builder has not run yet and there is no hero until the first
    // Update.
    void Start() { runner.StartLevelLoad(level, chapter, stageLevel, "2", false, {}, stages); }

    // The runner is updated before the engine's frame, so the frame already sees what that update
    // built or changed.
    void Step(int frames) {
        for (int i = 0; i < frames; ++i) {
            runner.Update();
            RunFrames();
        }
    }

    HeroOnlyBuilder builder;
    GameObject& root = GameObject::Create("Chapter");
    SceneObjectContainer& container = root.Add<SceneObjectContainer>();
    GameObject& level = root.AddChild("Level");
    GameObject& player = GameObject::Create("Hero");
    config::BaseChapterDef chapter;
    config::ChapterStagesDef stages;
    EmptyLevel stageLevel;
    // Takes the container, so it has to be declared after it.
    LocalLevelRunner runner{container};
    std::vector<std::string> events;
};

TEST_F(LocalLevelRunnerTest, TheFrameAfterTheSetUpOnlyBuildsTheLevelAndTheFirstStepComesLater) {
    Start();
    EXPECT_TRUE(level.IsActive());
    EXPECT_FALSE(container.gateway->IsOpened());
    EXPECT_EQ(runner.AllTiles.size(), 60u);
    // An argument of 2 leaves out two rows of tiles along each side: 10 - 4 by 6 - 4 makes 6 by 2,
    // which is 12.
    EXPECT_EQ(runner.GetAllTiles(2).size(), 12u) << "the 6 by 2 inner tiles";
    // The tiles are there and the gate is shut before the builder has been called at all.
    ASSERT_EQ(builder.loads, 0);
    Step(1);
    EXPECT_EQ(builder.loads, 1);
    EXPECT_THAT(events, testing::ElementsAre("loaded"));
    EXPECT_TRUE(player.Find<HeroBehaviour>());
    EXPECT_TRUE(player.Find<GuiControls>());
    EXPECT_TRUE(player.Find<KeyboardControls>());
    ASSERT_TRUE(runner.InputHandler());
    EXPECT_EQ(GameContext::Current().gameMaster->Status(), GameStatus::Active) << "no step in the loading frame";
}

TEST_F(LocalLevelRunnerTest, ALevelWithoutMonstersIsWonItsGateOpensAndWalkingThroughEndsTheStage) {
    Start();
    Step(1);
    // The condition calls Update itself, since frames alone do not move this runner on.
    ASSERT_TRUE(RunUntil(
        [&] {
            runner.Update();
            return GameContext::Current().gameMaster->IsGameWon();
        },
        1));
    EXPECT_TRUE(container.gateway->IsOpened());
    EXPECT_FALSE(container.topCenterCollider->IsActive());
    EXPECT_THAT(events, testing::ElementsAre("loaded", "completed"));

    Hero& hero = *GameContext::Current().playerHero;
    // With full health a runner that stored the maximum would pass too; 40 points less show that
    // the hero's present health is what gets stored.
    hero.hp.ChangeTo(hero.hp.maxValue - 40, false);
    player.SetPosition({0, 0, 1});
    // There is no Update in this condition: the hero's contact with the gate ends the stage during
    // the engine's frames.
    ASSERT_TRUE(RunUntil([&] { return events.size() == 3; }, 1));
    EXPECT_EQ(events.back(), "finished");
    EXPECT_EQ(GameContext::Current().gameMaster->Status(), GameStatus::Inactive);
    EXPECT_FALSE(player.Find<HeroBehaviour>()) << "the stage's parts leave the hero";
    EXPECT_EQ(GameRegister::Get<model::UserProfile>().sceneData.lastChapterHp, hero.hp.maxValue - 40);
}

TEST_F(LocalLevelRunnerTest, APausedLevelRunsNoStep) {
    Start();
    Step(1);
    // The pause is static and belongs to no single runner, so it must be lifted again before the
    // test ends.
    LocalLevelRunner::SetPaused(true);
    // A second is long enough for an unpaused level to be won, as the test above shows. Neither
    // this time nor the 30 updates after it may bring a step.
    RunFor(1);
    for (int i = 0; i < 30; ++i) runner.Update();
    EXPECT_EQ(GameContext::Current().gameMaster->Status(), GameStatus::Active);
    LocalLevelRunner::SetPaused(false);
    RunFrames();
    // A single update is enough to win, so the runner does not wait for another interval once the
    // pause is over.
    runner.Update();
    EXPECT_TRUE(GameContext::Current().gameMaster->IsGameWon()) << "one step at once after the pause";
}

TEST_F(LocalLevelRunnerTest, AChapterFileLevelNamesTheMonstersItWillBringWavesIncluded) {
    auto& repository = GameRegister::Get<config::ConfigRepository>();
    // The test compares addresses at its end, so it relies on this definition staying where it is
    // while the next one is added.
    const config::CreatureDef& boss = repository.AddCreatureDef({.id = 9101, .prefab = "Boss", .isBoss = true});
    const config::CreatureDef& imp = repository.AddCreatureDef({.id = 9102, .prefab = "Imp"});
    runner.StartLevelLoad(level, chapter, stageLevel, "2", false, {}, stages);
    // With nobody to name, the result itself is empty, and not a list of length zero.
    EXPECT_FALSE(runner.GetAllCreaturesOnLevel()) << "a level that brings nobody";

    // A shrine's neutral is no monster; the boss stands in the level and the imp comes with a wave.
    config::JsonChapterStageLevel den;
    // The second entry has a prefab but no monsterId, so it does not appear among the names.
    den.creatures = {{.monsterId = boss.id}, {.prefab = "Angel"}};
    den.waves = {{.name = "First", .creatures = {{.monsterId = imp.id}}}};
    runner.StartLevelLoad(level, chapter, den, "2", true, {}, stages);
    const auto named = runner.GetAllCreaturesOnLevel();
    ASSERT_TRUE(named);
    // Those who stand in the level come first, then those of the waves.
    EXPECT_THAT(*named, testing::ElementsAre(&boss, &imp));
}

}  // namespace
}  // namespace zarn::battle
