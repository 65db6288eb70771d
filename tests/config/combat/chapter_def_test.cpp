/*
 * Checks how a chapter's JSON record becomes stage, level and tutorial definitions, how positions
 * convert between grid and world, and how difficulty values step with level. The chapter tests
 * parse the shared record anew through a helper, so each owns its chapter and can compare
 * addresses inside it. The placement and parameter tests stand apart and need no fixture. Expected
 * numbers depend on the record's text, so the two must change together.
 */
#include "config/combat/chapter_def.h"

#include <gmock/gmock.h>

#include "config/combat/chapter_params.h"
#include "config/json_config_loader.h"
#include "tests/support/foundation_fixture.h"

namespace zarn::test {
namespace {

using namespace config;
using ::testing::HasSubstr;

// Stage 7 lies both in the 6 to 9 group and in the boss's list, stage 10 only in the last boss's,
// and 11 in none; the lookup tests depend on this. Omitted keys matter as well: the first Default
// group has no extraDamage, Reeds has no waves, and hard has no max, which brings out the
// defaults.
constexpr std::string_view kChapter = R"({
    "id": 4, "name": "Marsh", "initialDamageBonusPc": 5, "initialHpBonusPc": 6, "initialCoinBonusPc": 7,
    "hpGrowthPc": 20, "coinGrowthPc": 10, "xpGrowthPc": 12, "damageGrowthPc": 99, "height": 40,
    "stageDefs": [
        {"stageType": "Start", "fromStage": 0, "toStage": 0, "levels": [{"name": "Gate"}]},
        {"stageType": "Default", "fromStage": 1, "toStage": 5, "extraHp": 2, "height": 30, "levels": [
            {"name": "Reeds", "creatures": [{"monsterId": 101, "position": {"x": 0.5, "y": 0.25}, "hp": "hard",
                                             "tags": ["elite"]}],
             "meshes": [{"position": {"x": 0, "y": 0}, "descriptor": {"id": "Log"}},
                        {"position": {"x": 1, "y": 0}, "descriptor": {"type": "water", "width": 2, "height": 1}},
                        {"position": {"x": 2, "y": 0},
                         "descriptor": {"type": "obstacle", "width": 1, "height": 1, "matrix": 5}},
                        {"position": {"x": 3, "y": 0},
                         "descriptor": {"type": "obstacle", "width": 1, "height": 1, "matrix": "101"}}]}]},
        {"stageType": "Default", "fromStage": 6, "toStage": 9, "levels": [
            {"name": "Pond", "waves": [{"name": "w1", "creatures": [{"monsterId": 102, "position": {}}]}],
             "totalWaves": 3, "waveCooldownSec": 8}]}
    ],
    "tutorialDefs": [{"RequiredHeroId": 2}],
    "bossDef": {"stageType": "Boss", "stages": [5, 7], "extraDamage": [1.2, 1.5], "extraHp": [2.0],
                "levels": [{"name": "Lair"}]},
    "lastBossDef": {"stageType": "Boss", "stages": ["10"], "extraDamage": [], "extraHp": [], "levels": [{"name": "End"}]},
    "defaultHpLevelRange": {"easy": {"min": 1, "max": 2}, "normal": {"min": 2, "max": 3}, "hard": {"min": 3}}
})";

JsonChapterDef Chapter(std::string_view json = kChapter) {
    return JsonChapterHelper::MakeChapterDef(JsonConfigLoader::LoadRecFromString(json));
}

class ChapterDefTest : public FoundationFixture {};

TEST_F(ChapterDefTest, RegularStagesWinOverBossStages) {
    const JsonChapterDef chapter = Chapter();
    EXPECT_EQ(chapter.damageGrowthPc, 32);
    EXPECT_EQ(chapter.hpGrowthPc, 20);
    EXPECT_EQ(chapter.GetChapterStagesDef(7), &chapter.stageDefs[2]);
    EXPECT_EQ(chapter.GetChapterStagesDef(10), &*chapter.lastBossDef);
    EXPECT_TRUE(chapter.StageExists(7));
    EXPECT_FALSE(chapter.StageExists(11));
    EXPECT_TRUE(chapter.GetChapterStagesDef(0)->IsMatchType(StageType::Start));
    EXPECT_TRUE(chapter.GetChapterStagesDef(3)->IsMatchAnyType({StageType::Boss, StageType::Default}));

    // Works on a copy so the source chapter stays whole. Removing the 6 to 9 group uncovers the
    // boss for stage 7, and removing the boss as well leaves a null result.
    JsonChapterDef noBoss = chapter;
    noBoss.stageDefs.pop_back();
    EXPECT_EQ(noBoss.GetChapterStagesDef(7), &*noBoss.bossDef);
    noBoss.bossDef.reset();
    EXPECT_EQ(noBoss.GetChapterStagesDef(7), nullptr);
}

TEST_F(ChapterDefTest, StagesCarryTheirFactors) {
    const JsonChapterDef chapter = Chapter();
    EXPECT_EQ(chapter.GetChapterStagesDef(3)->GetExtraParams(3).hp, 2);
    EXPECT_EQ(chapter.GetChapterStagesDef(3)->GetExtraParams(3).damage, 1);
    const ChapterBossDef& boss = *chapter.bossDef;
    EXPECT_EQ(boss.GetExtraParams(1).damage, 1.2f);
    EXPECT_EQ(boss.GetExtraParams(1).hp, 2.0f);
    EXPECT_EQ(boss.GetExtraParams(2).damage, 1);
    EXPECT_EQ(boss.GetExtraParams(2).hp, 1);
    EXPECT_EQ(chapter.lastBossDef->stages, std::vector{10});
    // The record gives hard a min but no max, and the absent bound reads as 0 rather than failing.
    EXPECT_EQ(chapter.defaultHpLevelRange->values.at(JsonHpDifficulty::hard).max, 0);
}

TEST_F(ChapterDefTest, LevelsHoldTheirPlacementsAndWaves) {
    const JsonChapterDef chapter = Chapter();
    const auto& reeds = dynamic_cast<const JsonChapterStageLevel&>(*chapter.stageDefs[1].levels[0]);
    ASSERT_EQ(reeds.creatures.size(), 1u);
    EXPECT_EQ(reeds.creatures[0].monsterId, 101);
    EXPECT_EQ(reeds.creatures[0].hpDifficulty, JsonHpDifficulty::hard);
    EXPECT_EQ(reeds.creatures[0].tags, CreatureTag::elite);
    ASSERT_EQ(reeds.meshes.size(), 4u);
    EXPECT_EQ(reeds.meshes[0].descriptor.id, "Log");
    // The matrix depends on the kind of descriptor. One with just an id gets 0, water gets
    // kAnyShape, and an obstacle's digits are taken as binary when written as a string: "101"
    // becomes 4 + 1 = 5, while the plain number 5 is read as kAnyShape.
    EXPECT_EQ(reeds.meshes[0].descriptor.matrix, 0);
    EXPECT_EQ(reeds.meshes[1].descriptor.matrix, MeshDescriptor::kAnyShape);
    EXPECT_EQ(reeds.meshes[2].descriptor.matrix, MeshDescriptor::kAnyShape);
    EXPECT_EQ(reeds.meshes[3].descriptor.matrix, 5);
    EXPECT_EQ(reeds.TotalWaves, 1);
    EXPECT_EQ(reeds.WaveCooldownSec, 15);
    EXPECT_TRUE(reeds.waves.empty());

    const auto& pond = dynamic_cast<const JsonChapterStageLevel&>(*chapter.stageDefs[2].levels[0]);
    EXPECT_EQ(pond.TotalWaves, 3);
    EXPECT_EQ(pond.WaveCooldownSec, 8);
    EXPECT_EQ(pond.waves.at(0).creatures.at(0).monsterId, 102);
    EXPECT_ANY_THROW(pond.GetPrefab());
}

TEST_F(ChapterDefTest, ATutorialStageWithoutLevelsGetsTheHerosOwn) {
    const JsonChapterDef chapter = Chapter();
    // No tutorial entry names hero 5, yet the lookup hands out the same object as for hero 2. Its
    // single generated level carries heroId 2 from RequiredHeroId, not the 5 asked for.
    const BaseChapterStagesDef* tutorial = chapter.GetTutorialDef(5);
    ASSERT_TRUE(tutorial);
    EXPECT_EQ(tutorial, chapter.GetTutorialDef(2));
    EXPECT_TRUE(tutorial->StageExists(0));
    EXPECT_FALSE(tutorial->StageExists(1));
    EXPECT_FALSE(tutorial->IsRandomOrder());
    ASSERT_EQ(tutorial->levels.size(), 1u);
    EXPECT_EQ(dynamic_cast<const JsonTutorialChapterStageLevel&>(*tutorial->levels[0]).heroId, 2);
    EXPECT_EQ(JsonChapterDef().GetTutorialDef(1), nullptr);
}

TEST_F(ChapterDefTest, ACopyHasItsOwnLevels) {
    const JsonChapterDef chapter = Chapter();
    const JsonChapterDef copy = chapter.Copy();
    EXPECT_EQ(copy.name, "Marsh");
    EXPECT_EQ(copy.initialHpBonusPc, 0);
    EXPECT_NE(copy.stageDefs[1].levels[0], chapter.stageDefs[1].levels[0]);
    EXPECT_EQ(copy.stageDefs[1].levels[0]->Creatures()[0].monsterId, 101);
}

TEST_F(ChapterDefTest, AMissingKeyIsNamed) {
    const auto errorOf = [](std::string_view json) -> std::string {
        try {
            Chapter(json);
        } catch (const std::exception& e) {
            return e.what();
        }
        return "no error";
    };
    // A waves key, even with an empty list, makes totalWaves mandatory; Reeds has neither key and
    // is accepted.
    EXPECT_THAT(errorOf(R"({"name": "X", "initialDamageBonusPc": 0, "initialHpBonusPc": 0, "initialCoinBonusPc": 0,
        "hpGrowthPc": 0, "coinGrowthPc": 0, "xpGrowthPc": 0, "stageDefs": [{"stageType": "Default", "fromStage": 1,
        "toStage": 1, "levels": [{"waves": []}]}]})"),
                HasSubstr("totalWaves"));
    EXPECT_THAT(errorOf(R"({"initialDamageBonusPc": 0})"), HasSubstr("name"));
}

TEST(Placements, GridAndWorldPositionsAreNotQuiteInverse) {
    const Vector3 origin(-4, 0, 20);
    // One grid unit spans 1.08 world units, and grid y runs towards smaller z: x = -4 + 10 * 1.08
    // = 6.8 and z = 20 - 5 * 1.08 = 14.6.
    const Vector3 world = RelativeVector2{10, 5}.ToVector3(origin);
    EXPECT_NEAR(world.x, 6.8f, 1e-5);
    EXPECT_EQ(world.y, 0);
    EXPECT_NEAR(world.z, 14.6f, 1e-5);
    // The way back gives 9.94 and 4.97 instead of 10 and 5, so a round trip through world space
    // moves a placement slightly.
    const RelativeVector2 back = RelativeVector2::FromWorld(world, origin);
    EXPECT_FLOAT_EQ(back.x, 9.94f);
    EXPECT_FLOAT_EQ(back.y, 4.97f);
}

TEST(ChapterParams, DifficultyStepsUpAtItsLevels) {
    ChapterResource chapter;
    chapter.enemyHpSettings = R"({"initial": 10, "growth": 5, "growthLevels": "2, 4"})";
    ChapterParams params = ChapterParams::FromSceneResource(chapter);
    // Growth applies from the listed level on: 0 is below both steps and gives 10, 2 gives 10 + 5
    // = 15, and 9 has passed 2 and 4, giving 10 + 2 * 5 = 20.
    EXPECT_EQ(params.enemyHp.GetValue(0), 10);
    EXPECT_EQ(params.enemyHp.GetValue(2), 15);
    EXPECT_EQ(params.enemyHp.GetValue(9), 20);
    EXPECT_EQ(params.coinDrop.GetValue(9), 0);
    SandboxSettingsResource sandbox;
    sandbox.enemyInitialHpDelta = -4;
    sandbox.enemyInitialMissileSpeedDelta = 3;
    params.ApplySettings(&sandbox);
    // A null settings pointer is accepted and leaves the earlier deltas in place.
    params.ApplySettings(nullptr);
    EXPECT_EQ(params.enemyHp.GetValue(0), 6);
    EXPECT_EQ(params.enemyMissileSpeed.GetValue(0), 3);
    // In turn: growthLevels absent, an empty entry between commas, and a fractional initial. The
    // HP text stays valid throughout, so the throw comes from the damage text.
    for (const char* bad : {R"({"initial": 1, "growth": 1})", R"({"initial": 1, "growth": 1, "growthLevels": "3,,6"})",
                            R"({"initial": 1.5, "growth": 1, "growthLevels": "3"})"}) {
        chapter.enemyDamageSettings = bad;
        EXPECT_ANY_THROW(ChapterParams::FromSceneResource(chapter)) << bad;
    }
    // Levels out of order are accepted, but 7 still gives 1: the 10 in front keeps the later 5
    // from counting.
    chapter.enemyDamageSettings = R"({"initial": 1, "growth": 8, "growthLevels": "10, 5"})";
    EXPECT_EQ(ChapterParams::FromSceneResource(chapter).enemyDamage.GetValue(7), 1);

    ChapterParams standalone = ChapterParams::Standalone();
    standalone.ApplySettings(nullptr);
    EXPECT_EQ(standalone.enemyHp.GetValue(9), -50);
    EXPECT_EQ(standalone.enemyDamage.GetValue(9), -50);
    EXPECT_EQ(standalone.coinDrop.GetValue(9), 0);
}

}  // namespace
}  // namespace zarn::test
