/*
 * Checks how a StagePlan picks a level for each stage of a chapter, words the sign to the next
 * stage and restores a saved stage, and how LevelParams turns percentage records into multipliers.
 * The fixture's constructor fills the chapter after the plan has been built over it, and tests go
 * on editing chapter and run, so the plan has to read both afresh at each call. ChooseLevel also
 * leaves its mark on shared state: it sets plan.current and appends to run.passedPrefabs, which
 * ResumeLevel later reads.
 */
#include <set>

#include <gmock/gmock.h>

#include "config/combat/chapter_def.h"
#include "config/combat/chapter_params.h"
#include "model/battle/level_params.h"
#include "model/profile/scene_data.h"
#include "scene/runner/stage_plan.h"
#include "tests/support/foundation_fixture.h"

namespace zarn::battle {
namespace {

using config::StageType;
using testing::ElementsAre;
using testing::HasSubstr;

// Every instance is alike, so the tests tell levels apart only by their index in a definition.
class NamedLevel final : public config::IChapterStageLevel {
public:
    std::string GetPrefab() const override { return "Level"; }
    GameObject& CreatePrefab(GameObject& root) const override { return root.AddChild("Level"); }
    std::shared_ptr<IChapterStageLevel> Copy() const override { return std::make_shared<NamedLevel>(); }
};

// Both ends belong to the range: Stages(1, 6, 3) serves stages 1 to 6 from three levels.
config::ChapterStagesDef Stages(int from, int to, int levels, StageType type = StageType::Default) {
    config::ChapterStagesDef def;
    def.fromStage = from;
    def.toStage = to;
    def.stageType = type;
    for (int i = 0; i < levels; ++i) def.levels.push_back(std::make_shared<NamedLevel>());
    return def;
}

/// A start stage, stages 1 to 6 over three levels, and a boss at stage 7.
class StagePlanTest : public test::FoundationFixture {
protected:
    StagePlanTest() {
        chapter.stageDefs = {Stages(0, 0, 1, StageType::Start), Stages(1, 6, 3)};
        config::ChapterBossDef boss;
        boss.stages = {7};
        boss.stageType = StageType::Boss;
        boss.levels.push_back(std::make_shared<NamedLevel>());
        chapter.bossDef = boss;
    }

    // Order matters: members are initialised as declared, and the plan is built from the two above
    // it.
    config::BaseChapterDef chapter;
    model::SceneData run{3};
    StagePlan plan{chapter, run};
};

TEST_F(StagePlanTest, ConsecutiveStagesUseEveryLevelOnceBeforeAnyRepeats) {
    // A lucky draw could satisfy one round, so the check is repeated from an empty record.
    for (int round = 0; round < 20; ++round) {
        run.passedPrefabs.clear();
        std::vector<int> used;
        for (int stage = 0; stage <= 4; ++stage) used.push_back(plan.ChooseLevel(stage, false, 0));
        EXPECT_EQ(used[0], 0);
        // The set ignores the order of the picks: stages 1 to 3 must use up indices 0, 1 and 2
        // before stage 4 may repeat one.
        EXPECT_THAT((std::set<int>{used[1], used[2], used[3]}), ElementsAre(0, 1, 2));
        // Five picks leave four entries, the latest of them last.
        EXPECT_EQ(run.passedPrefabs.size(), 4u);
        EXPECT_EQ(run.passedPrefabs.back(), used[4]);
    }
}

TEST_F(StagePlanTest, AFixedOrderAlwaysTakesTheFirstLevelLeft) {
    config::TutorialStagesDef tutorial;
    tutorial.levels = {std::make_shared<NamedLevel>(), std::make_shared<NamedLevel>()};
    chapter.tutorialDefs = {tutorial};
    EXPECT_EQ(plan.ChooseLevel(0, true, 5), 0);
    // The address is compared, not the content: current points into the chapter's own vector, so
    // growing that vector after a choice could leave it dangling.
    EXPECT_EQ(plan.current, &chapter.tutorialDefs[0]);
    // The tutorial holds only stage 0, so stage 1 goes back to the regular definitions.
    plan.ChooseLevel(1, true, 5);
    EXPECT_EQ(plan.current, &chapter.stageDefs[1]);
}

TEST_F(StagePlanTest, TheExitSignCountsTheStagesAfterTheStart) {
    struct Case {
        int stage;
        int next;
        std::string sign;
    };
    // The sign is worded from the next stage and shows one less: 2 gives "1" and 6 gives "5".
    // Stage 1 gives an empty sign instead of "0", and -1, the answer when no stage follows the
    // boss, gives "Exit".
    for (const auto& [stage, next, sign] : {Case{0, 1, ""}, Case{1, 2, "1"}, Case{5, 6, "5"}, Case{7, -1, "Exit"}}) {
        // ChooseLevel has not run here, so the test sets the current definition itself.
        plan.current = chapter.GetChapterStagesDef(stage);
        EXPECT_EQ(plan.GetNextStage(stage), next) << stage;
        EXPECT_EQ(plan.GetLevelNameplate(next), sign) << stage;
    }
    EXPECT_TRUE(plan.IsBossStage(7));
    EXPECT_FALSE(plan.IsBossStage(6));
}

TEST_F(StagePlanTest, AResumedStageWithABadLevelIndexTakesItsLastLevelAndReportsIt) {
    chapter.stageDefs[1] = Stages(1, 6, 2);
    run.passedPrefabs = {0, 5};
    run.passedLevelsId = {1, 2};
    // The last saved index, 5, lies outside the two levels, so the last valid index, 1, is taken.
    EXPECT_EQ(plan.ResumeLevel(2), 1);
    const std::vector<std::string> errors = console.TakeErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], HasSubstr("Invalid prefab index 5 in save point, while def for stage 2 has only 2 prefabs"));
    EXPECT_THAT(errors[0], HasSubstr("passedLevelIds=[1, 2]\npassedPrefabs=[0, 5]"));

    run.passedPrefabs = {0, 1};
    EXPECT_EQ(plan.ResumeLevel(2), 1);
    run.passedPrefabs.clear();
    // With nothing recorded the first level is taken. This call and the one before it report one
    // error between them.
    EXPECT_EQ(plan.ResumeLevel(2), 0);
    EXPECT_EQ(console.TakeErrors().size(), 1u);
}

TEST_F(StagePlanTest, AChapterWithoutTheStageSaysSo) {
    // Stage 9 lies beyond the boss at 7, and no index could stand for it, so the call throws.
    EXPECT_THROW(plan.ChooseLevel(9, false, 0), std::runtime_error);
}

TEST(LevelParamsTest, EachMultiplierIsThePercentageOfItsRecordOnTopOfOne) {
    config::ChapterParams cp;
    // At progress 4 both listed numbers, 2 and 4, add the step of 5 to the base of 10: 10 + 2 * 5
    // = 20 percent, hence 1.2. The coin record gives 0 + 1 * 15, hence 1.15, and a record left
    // unset gives 1.
    cp.enemyHp = {"enemyHp", 10, 5, {2, 4}};
    cp.enemyDamage = {"enemyDamage", -50, 0, {}};
    cp.coinDrop = {"coinDrop", 0, 15, {1}};
    const LevelParams params = LevelParams::FromProgress(4, cp);
    EXPECT_FLOAT_EQ(params.enemyHpModifier, 1.2f);
    EXPECT_FLOAT_EQ(params.enemyDamageModifier, 0.5f);
    EXPECT_FLOAT_EQ(params.coinModifier, 1.15f);
    EXPECT_FLOAT_EQ(params.enemyAttackSpeedModifier, 1);
    EXPECT_FALSE(params.resumeFromSavePoint);
}

}  // namespace
}  // namespace zarn::battle
