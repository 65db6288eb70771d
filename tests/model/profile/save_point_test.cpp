/*
 * Takes a half-played run through a save and a resume: a SceneData becomes a SavePoint, is written
 * as JSON, read back and turned into a SceneData again. The literal JSON pins the stored form, and
 * the comparisons after it show what returns unchanged and what falls back to a default.
 * RunAfterTwoStages() builds that run, so its numbers reappear in the expected text and must be
 * changed together with it. The other tests cover a fresh run, loot summaries, the merchant set
 * shared by save point and resumed run, and the hero used when none was stored.
 */
#include "model/profile/save_point.h"

#include <gmock/gmock.h>

#include "config/resources/resource_manager.h"
#include "foundation/record/json_codec.h"
#include "tests/support/config_fixture.h"

namespace zarn::test {
namespace {

using namespace model;
using namespace protocol;
using config::AbilityType;
using config::StageType;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

class SavePointTest : public FoundationFixture {
protected:
    // Item rows have to be added before Initialize(), which takes the tables by move; a row added
    // afterwards would no longer reach the registered manager.
    SavePointTest() {
        config::DataProvider tables;
        AddItemRow(tables, CurrencyType::RING_SCROLL);
        AddItemRow(tables, CurrencyType::RING_DRAGON);
        GameRegister::Get<config::ResourceManager>().Initialize(std::move(tables));
    }

    /// A chapter two stages in, with loot picked up and loot still to come.
    static SceneData RunAfterTwoStages() {
        SceneData run(3, GameState::draskel);
        // One slot is filled and the others stay empty. The JSON writes them as one item and five
        // nulls, so an item keeps its slot position through a save.
        run.hero = HeroStructure{.id = 2, .equipment = EquipmentSlots(kEquipmentSlotCount)};
        run.hero->equipment[0] = EquipmentItem(CurrencyType::POTION_RED, 4);
        run.startTimePoint = 1200;
        run.stageProgress = 2;
        run.passedLevelsId = {11, 12};
        run.passedPrefabs = {3, 1};
        run.lastChapterHp = 410;
        run.lastChapterCharge = 7;
        run.coins = 35.5f;
        run.experience = 12;
        run.abilities = {AbilityType::Multishot, AbilityType::Heal};
        // A count of 2 turns into two scrollLoot entries for stage 1 in the JSON, not one entry
        // with a count.
        run.AddScrolls(1, CurrencyType::RING_SCROLL, 2);
        run.AddBonuses(2, BonusType::LIFE, 1);
        run.AddItem(2, CurrencyType::RING_DRAGON, 1);
        run.WasteLife();
        run.lastChanceUsed = true;
        run.metMerchants->insert(MerchantType::SCROLL);
        run.stageTypes = {StageType::Start, StageType::Default, StageType::Merchant};
        // With stageProgress at 2 the current stage is 3, so the first two drops are due now and
        // the scroll for stage 5 is still to come.
        run.dropLayout.PreDistributeItem(CurrencyType::RING_DRAGON, 3);
        run.dropLayout.PreDistributeItem(CurrencyType::RING_SCROLL, 3);
        run.dropLayout.PreDistributeItem(CurrencyType::RING_SCROLL, 5);
        // These last three are nonzero so that the zeros found after resuming prove they aren't
        // carried over.
        run.rating = 9;
        run.maxChestId = 2;
        run.enemiesKilled = 30;
        return run;
    }
};

TEST_F(SavePointTest, ARunStateStartsFresh) {
    const SceneData run(42, GameState::draskel);
    EXPECT_EQ(run.sceneId, 42);
    EXPECT_TRUE(run.AtDraskelMode());
    EXPECT_FALSE(run.AtMainMenu());
    EXPECT_EQ(run.lastChapterHp, -1);
    EXPECT_EQ(run.purchasedLives, 0);
    EXPECT_TRUE(SceneData(SceneData::MainMenuSceneId).AtMainMenu());
    // The scene id alone doesn't decide it: the same id with GameState::runner is not the main
    // menu.
    EXPECT_FALSE(SceneData(SceneData::MainMenuSceneId, GameState::runner).AtMainMenu());
    EXPECT_TRUE(SceneData(SceneData::TutorialSceneId).AtTutorialScene());
}

TEST_F(SavePointTest, LootIsCountedAndServedStageByStage) {
    SceneData run = RunAfterTwoStages();
    // Adding zero scrolls must leave no entry, so the summary still shows the 2 picked up in stage
    // 1.
    run.AddScrolls(2, CurrencyType::RING_SCROLL, 0);
    EXPECT_THAT(run.GetScrollSummary(), ElementsAre(std::pair{CurrencyType::RING_SCROLL, 2}));
    EXPECT_THAT(run.GetBonusSummary(), ElementsAre(std::pair{BonusType::LIFE, 1}));
    EXPECT_EQ(run.GetPredefinedDropForCurStage(false).size(), 2u);
    EXPECT_TRUE(run.GetPredefinedDropForCurStage(true).empty());
}

TEST_F(SavePointTest, ASavedRunComesBackAsItWas) {
    const SceneData run = RunAfterTwoStages();
    const std::string json = ToJson(SavePoint(run), JsonStyle::Table);
    // purchasedLives is 0 in this run and is left out of the text, so reading has to supply the 0
    // expected from the stored object below.
    EXPECT_THAT(json, Not(HasSubstr("purchasedLives")));
    EXPECT_THAT(json, Not(HasSubstr("rating")));
    // Saved runs on players' phones have this form: renaming a member would lose them.
    EXPECT_EQ(
        json,
        R"({"sceneId":3,"hero":{"id":2,"equipment":[{"currency":8200,"level":4,"props":[]},null,null,null,null,)"
        R"(null]},"startTimePoint":1200,"generatedEquipmentDrop":{"3":[{"currency":9000,"level":1,"props":[]}]},)"
        R"("generatedScrollDrop":{"3":[{"currency":6002,"count":1}],"5":[{"currency":6002,"count":1}]},)"
        R"("stageProgress":2,"passedLevelsId":[11,12],"passedPrefabs":[3,1],"currentHp":410,"currentCharge":7,)"
        R"("coins":35.5,"experience":12,"abilities":[13,6],"abilityPicks":0,"scrollLoot":[{"stage":1,"currency":6002},)"
        R"({"stage":1,"currency":6002}],"bonusLoot":[{"stage":2,"bonusType":1}],"equipmentLoot":[{"stage":2,)"
        R"("currency":9000,"level":1}],"wastedLives":1,"lastChanceUsed":true,"metMerchants":[1],"stageTypes":[1,0,5]})");

    const SavePoint stored = FromJson<SavePoint>(json);
    EXPECT_EQ(stored.purchasedLives, 0);
    // No current hero is passed, so the hero compared below can come from nowhere but the JSON.
    // The text holds no game state either, yet the resumed run is in draskel mode.
    const SceneData resumed = stored.ToSceneData(std::nullopt);
    EXPECT_EQ(resumed.gameState, GameState::draskel);
    EXPECT_EQ(resumed.sceneId, 3);
    EXPECT_EQ(resumed.hero, run.hero);
    EXPECT_EQ(resumed.startTimePoint, 1200);
    EXPECT_EQ(resumed.stageProgress, 2);
    EXPECT_EQ(resumed.passedLevelsId, run.passedLevelsId);
    EXPECT_EQ(resumed.passedPrefabs, run.passedPrefabs);
    EXPECT_EQ(resumed.lastChapterHp, 410);
    EXPECT_EQ(resumed.lastChapterCharge, 7);
    EXPECT_EQ(resumed.coins, 35.5f);
    EXPECT_EQ(resumed.experience, 12);
    EXPECT_EQ(resumed.abilities, run.abilities);
    EXPECT_EQ(resumed.scrolls, run.scrolls);
    EXPECT_EQ(resumed.bonuses, run.bonuses);
    EXPECT_EQ(resumed.items, run.items);
    EXPECT_EQ(resumed.wastedLives, 1);
    EXPECT_TRUE(resumed.lastChanceUsed);
    // Compares the sets themselves, since two runs built separately don't hold the same set
    // object.
    EXPECT_EQ(*resumed.metMerchants, *run.metMerchants);
    EXPECT_EQ(resumed.stageTypes, run.stageTypes);
    EXPECT_EQ(resumed.dropLayout.ToString(), run.dropLayout.ToString());

    EXPECT_EQ(resumed.rating, 0);
    EXPECT_EQ(resumed.maxChestId, 0);
    EXPECT_EQ(resumed.enemiesKilled, 0);
    EXPECT_TRUE(resumed.availableMerchants.empty());
    // Saving the resumed run gives the same text again, so repeated saving and loading doesn't
    // drift.
    EXPECT_EQ(ToJson(SavePoint(resumed), JsonStyle::Table), json);
}

TEST_F(SavePointTest, AResumedRunSharesTheMerchantsItMet) {
    const SavePoint stored(RunAfterTwoStages());
    SceneData resumed = stored.ToSceneData(std::nullopt);
    // The set starts with SCROLL alone. Inserting through the resumed run makes the save point's
    // set grow to 2, which a copied set wouldn't do.
    resumed.metMerchants->insert(MerchantType::EQUIPMENT);
    EXPECT_EQ(stored.metMerchants->size(), 2u);
}

TEST_F(SavePointTest, ASavePointWithoutAHeroTakesTheCurrentOne) {
    SceneData run = RunAfterTwoStages();
    run.hero.reset();
    // Id 1 differs from the run's former hero 2, so equality shows that the fallback was used.
    const HeroStructure current{.id = 1, .equipment = EquipmentSlots(kEquipmentSlotCount)};
    const SceneData resumed = FromJson<SavePoint>(ToJson(SavePoint(run), JsonStyle::Table)).ToSceneData(current);
    EXPECT_EQ(resumed.hero, current);
}

}  // namespace
}  // namespace zarn::test
