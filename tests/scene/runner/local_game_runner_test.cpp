/*
 * Plays a whole chapter of empty arenas through LocalGameRunner and checks its stage numbers, the
 * stored progress, the victory and the save point. The fixture builds the chapter scene and
 * registers its own level builder and windows, so a stage holds nothing but the hero and is won
 * without a fight. A test calls StartGame once and then PlayStage for each stage, which waits for
 * the gate, moves the hero into it and waits for the runner to go on. Runner and tests meet in the
 * profile's sceneData and in the static GameContext and SceneObjects, which the fixture clears at
 * its end.
 */
#include "scene/runner/local_game_runner.h"

#include <gmock/gmock.h>

#include "config/combat/chapter_components.h"
#include "config/combat/chapter_level.h"
#include "controllers/save_point_service.h"
#include "controllers/user_progress_controller.h"
#include "engine/core/templates.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "foundation/game_register.h"
#include "model/profile/user_profile.h"
#include "scene/agents/game_object_maker.h"
#include "scene/controls/scanner.h"
#include "scene/runner/cinematic_mode_controller.h"
#include "scene/runner/game_context.h"
#include "scene/runner/gateway.h"
#include "scene/runner/level_builder.h"
#include "scene/runner/level_windows.h"
#include "scene/runner/scene_objects.h"
#include "tests/support/config_fixture.h"
#include "tests/support/services_fixture.h"

namespace zarn::battle {
namespace {

using testing::ElementsAre;

/// An empty arena of 10 by 6 tiles in front of the gate.
class ArenaLevel final : public config::IChapterStageLevel {
public:
    std::string GetPrefab() const override { return "Arena"; }
    GameObject& CreatePrefab(GameObject& root) const override {
        GameObject& level = root.AddChild("Arena");
        GameObject& walk = level.AddChild("NavMeshSurface").AddChild("walkSurface");
        // Centred at z = -3 and 6 deep, the floor reaches from z = -6 to z = 0. The gate's box of
        // size 2 at z = 1 covers 0 to 2, so it begins where the floor ends, and a hero set down at
        // z = -5 does not touch it.
        walk.SetPosition({0, 0, -3});
        walk.Add<BoxCollider>(Vector3(10, 0.1f, 6));
        return level;
    }
    // The class holds no state, so a new object is as good as a copy.
    std::shared_ptr<IChapterStageLevel> Copy() const override { return std::make_shared<ArenaLevel>(); }
};

// Both ends of the range belong to it: Stages(1, 2) describes stages 1 and 2, which share the one
// arena.
config::ChapterStagesDef Stages(int from, int to, config::StageType type = config::StageType::Default) {
    config::ChapterStagesDef def;
    def.fromStage = from;
    def.toStage = to;
    def.stageType = type;
    def.levels.push_back(std::make_shared<ArenaLevel>());
    return def;
}

// Brings in the hero and no monsters, which is why the gate opens by itself. It takes the maker
// and the player object from the current GameContext, so the runner must have filled both before
// it calls the builder.
class HeroOnlyBuilder final : public Object, public ILevelBuilder {
public:
    void LoadFromCurrentScene(SceneObjectContainer&, GameMaster&, GameRandomizer*, bool) override {
        GameContext& context = GameContext::Current();
        context.maker->InitPlayer(*context.playerObject, 0, -5);
    }
};

// Counts victories and drops the callbacks of the other windows without calling them, so a stage
// that waited for a player's choice would not go on.
class VictorySpy final : public Object, public ILevelWindows {
public:
    void ShowAbilityChoice(int, Callback<void(config::AbilityType)>, Action) override {}
    void ShowReviveMenu(Action, Action, Action) override {}
    void ShowVictoryMenu() override { ++victories; }
    void ShowTrainer(config::AbilityType, Callback<void(config::AbilityType)>, Action) override {}
    void ShowFortuneWheel(Action) override {}
    void ShowAngel(std::vector<config::AbilityType>, Callback<void(config::AbilityType)>) override {}
    bool IsAbilityChoiceOpen() const override { return false; }
    void StopAbilityChoiceSpin() override {}
    void SetAbilityChoiceCinematic() override {}
    int victories = 0;
};

/// A chapter scene held in the scene: a start stage and two more, each an empty arena.
class LocalGameRunnerTest : public test::ServicesFixture {
protected:
    LocalGameRunnerTest() {
        test::LoadShippedConfig();
        // Both are members of the fixture, and the register has to lead to these very objects:
        // PlayStage and the first test read the count from windows.
        GameRegister::Set<ILevelBuilder>(builder);
        GameRegister::Set<ILevelWindows>(windows);
        Templates::Register(EnemyScanner::SelectionPrefab, [](GameObject&) {});
        // The gate notices the hero through physics, so his prefab carries a body and a volume; an
        // object with a position alone would pass unnoticed.
        Templates::Register("DraskelPrefabs/Hero/CcpHero", [](GameObject& hero) {
            hero.Add<Rigidbody>(BodyType::Kinematic);
            hero.Add<BoxCollider>(Vector3(0.5f));
        });
        // The skin that the runner falls back to when the run has no hero, as the error expected
        // in the first test says.
        Templates::Register("RunnerPrefabs/Skins/Shark", [](GameObject&) {});
        Templates::Register("DraskelPrefabs/Missiles/HeroPebble", [](GameObject&) {});
        // Three stages in all: number 0 is the start stage, and numbers 1 and 2 come from the
        // second definition.
        chapter.stageDefs = {Stages(0, 0, config::StageType::Start), Stages(1, 2)};
        container.chapterDef = Leased(chapter);
        container.rootSceneObject = Leased(root);
        GameObject& gateObject = root.AddChild("Gate");
        gateObject.SetPosition({0, 0, 1});
        gateObject.Add<BoxCollider>(Vector3(2)).SetTrigger(true);
        container.gateway = Leased(gateObject.Add<Gateway>());
        container.creaturesPoolContainer = Leased(root.AddChild("Creatures").Add<ObjectPoolContainer>());
        container.pickupPoolContainer = Leased(root.AddChild("Pickups").Add<ObjectPoolContainer>());
        auto& profile = GameRegister::Get<model::UserProfile>();
        profile.sceneData = model::SceneData(1, model::GameState::draskel);
        RunFrames();
    }

    ~LocalGameRunnerTest() override {
        // Both contexts are static and outlive the fixture, so they are emptied here lest the next
        // test find objects of this scene in them.
        GameContext::Current() = GameContext();
        SceneObjects::Current() = SceneObjects();
    }

    /// Plays the stage that is loading: the level is won at once, and the hero walks into the gate.
    void PlayStage() {
        // A failed ASSERT leaves this method only, not the test that called it, so the checks
        // after PlayStage still run.
        ASSERT_TRUE(RunUntil([&] { return GameContext::Current().playerHero && container.gateway->IsOpened(); }, 2));
        // Read before the hero moves, because walking into the gate changes it and the wait below
        // needs the old number to compare with.
        const int stage = runner.CurStage();
        SceneObjects::Current().playerObject->SetPosition({0, 0, 1});
        // The last stage has no next number to wait for, so there the victory ends the wait.
        ASSERT_TRUE(RunUntil([&] { return runner.CurStage() != stage || windows.victories > 0; }, 2));
    }

    HeroOnlyBuilder builder;
    VictorySpy windows;
    // The order of these members matters: chapter, container and runner are added to root, and the
    // runner takes the container, so each is initialised after what it needs.
    GameObject& root = GameObject::Create("Chapter");
    config::ChapterDef& chapter = root.Add<config::ChapterDef>();
    SceneObjectContainer& container = root.Add<SceneObjectContainer>();
    LocalGameRunner& runner = root.Add<LocalGameRunner>(container);
};

TEST_F(LocalGameRunnerTest, AChapterIsPlayedStageByStageToItsVictoryCountingOnlyTheStagesThatCount) {
    // A reference into the profile, so the checks below see what the runner writes there as the
    // stages pass.
    model::SceneData& run = GameRegister::Get<model::UserProfile>().sceneData;
    runner.StartGame(std::nullopt);
    EXPECT_THAT(console.TakeErrors(), ElementsAre("Can't create skin, hero resource is null! Using Shark as default."))
        << "a run without a hero";
    EXPECT_EQ(runner.CurStage(), 0);
    EXPECT_EQ(runner.NextStage(), 1);
    PlayStage();
    EXPECT_EQ(run.stageProgress, 0) << "the start stage does not count";
    EXPECT_EQ(runner.CurStage(), 1);
    PlayStage();
    EXPECT_EQ(run.stageProgress, 1);
    // The runner now stands in stage 2, the last one, and -1 says that nothing follows.
    EXPECT_EQ(runner.NextStage(), -1);
    PlayStage();
    // Three stages were played, but progress is 2, since stage 0 added nothing.
    EXPECT_EQ(run.stageProgress, 2);
    EXPECT_THAT(run.passedLevelsId, ElementsAre(1, 2));
    EXPECT_EQ(windows.victories, 1);
    // The result stores the run a moment after the last gate; a game killed in between goes on from the save point.
    auto& savePoints = GameRegister::Get<controllers::SavePointService>();
    ASSERT_FALSE(savePoints.IsEmpty()) << "the last gate keeps the save point until the run is stored";
    EXPECT_EQ(savePoints.GetSavePoint()->stageProgress, 2);
    // VictorySpy merely counts the victory, so the test itself reports the finished run to the
    // controller.
    GameRegister::Get<controllers::UserProgressController>().ChapterRunCompleted(run.stageProgress);
    EXPECT_TRUE(savePoints.IsEmpty()) << "a stored run leaves no save point";
}

TEST_F(LocalGameRunnerTest, TheChapterRootsCinematicSettingsReachTheCinematicMode) {
    // Added to the chapter's root before the start. The last check compares addresses, so a copy
    // of the settings would not pass.
    auto& settings = root.Add<config::CinematicModeSettings>();
    runner.StartGame(std::nullopt);
    console.TakeErrors();  // the run has no hero
    EXPECT_TRUE(GameRegister::Get<CinematicModeController>().Enabled());
    EXPECT_EQ(SceneObjects::Current().cinematicModeSettings.Get(), &settings);
}

}  // namespace
}  // namespace zarn::battle
