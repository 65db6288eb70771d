/*
 * Checks the whole path of the game's tables through ResourceManager: rows put into a DataProvider
 * are parsed and indexed by Initialize, looked up by id, name, level or place, and later changed
 * by what a handshake sends. A test fills tables, calls Load or ExpectRejected, both of which move
 * the tables away, and then queries resources. The console of the fixture collects errors and
 * warnings, which show whether a bad row stopped the load, was skipped or was refused.
 */
#include "config/resources/resource_manager.h"

#include <gmock/gmock.h>

#include "config/combat/chapter_params.h"
#include "foundation/game_settings.h"
#include "tests/support/foundation_fixture.h"

namespace zarn::test {
namespace {

using namespace config;
using namespace protocol;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// A template because scenes and chapters are separate types that share these fields. The settings
// texts stay empty unless a test sets them.
template <class Place>
Place MakePlace(int id, int chapterNumber, int finishRatio) {
    Place place;
    place.id = static_cast<int16_t>(id);
    place.chapterNumber = chapterNumber;
    place.finishRatio = finishRatio;
    place.sceneName = "Place" + ToText(id);
    return place;
}

// Leaves the row unparsed, with no call to Init, so that the text reaches the manager as a table
// would bring it.
config::RunLevelRewardResource RoundReward(int runLevel, int place, std::string coinsRange = "") {
    config::RunLevelRewardResource row;
    row.runLevel = runLevel;
    row.place = place;
    row.coinsRangeStr = std::move(coinsRange);
    return row;
}

// Moves on by one character after a match, so overlapping matches count too: "aa" is found twice
// in "aaa".
int CountOf(std::string_view text, std::string_view part) {
    int count = 0;
    for (size_t at = text.find(part); at != std::string_view::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

class ResourceManagerTest : public FoundationFixture {
protected:
    // Takes the rows out of tables, so a test has to fill them before this call; changes made to
    // them afterwards don't reach the manager.
    ResourceManager& Load() {
        resources.Initialize(std::move(tables));
        return resources;
    }

    /// Expects `Initialize` to throw, and the error to name the table and the row.
    void ExpectRejected(std::string_view message, std::string_view table, int row) {
        // The tables are moved out even though the load fails, so a test that tries a second set
        // starts with tables = {}.
        EXPECT_ANY_THROW(resources.Initialize(std::move(tables)));
        EXPECT_FALSE(resources.IsInitialized());
        const std::vector<std::string> errors = console.TakeErrors();
        // An assertion, not an expectation: without an error in the list, errors[0] below would
        // read past its end.
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_THAT(errors[0], HasSubstr(message));
        EXPECT_THAT(errors[0], HasSubstr(Format("(table {0}, row {1})", table, row)));
    }

    DataProvider tables;
    ResourceManager resources;
};

TEST_F(ResourceManagerTest, ABadRowStopsTheLoadAndIsLoggedWithItsTableAndRow) {
    // The first row is readable and the second is not, which shows that rows are counted from 1 in
    // the message.
    tables.TalentResources = {{.id = 5, .levelUpgradesParams = "1, 2"}, {.id = 6, .levelUpgradesParams = "1, x"}};
    ExpectRejected("x", "Talents", 2);
}

TEST_F(ResourceManagerTest, RejectsDuplicateKeysAndUnknownNames) {
    // Both rows are fine by themselves. The second one is blamed, because the key is already taken
    // when it is added.
    tables.ItemProperties = {{.id = 1, .targetItemSlot = "RING"}, {.id = 1, .targetItemSlot = "RING"}};
    ExpectRejected("An element with the same key[1] already exists in the dictionary.", "ItemProperties", 2);

    // A moved-from object holds unspecified contents, so it is reset before the next case to keep
    // earlier rows out.
    tables = {};
    tables.EpisodeLevelResources = {{.sceneName = "E1L1", .episodeList = "1", .gameModeName = "Sprint"}};
    ExpectRejected("Sprint", "EpisodeLevels", 1);

    tables = {};
    tables.CurrenciesResources.resize(1);
    // The id and the type key name two different items: RING_SCROLL belongs to 6002, so 6000
    // contradicts it.
    tables.CurrenciesResources[0].id = 6000;
    tables.CurrenciesResources[0].currencyTypeKey = "RING_SCROLL";
    ExpectRejected("has desynch between id (6000) and type (RING_SCROLL == 6002)", "Currencies", 1);
}

TEST_F(ResourceManagerTest, AnIconThatNoSpriteHasStopsTheLoad) {
    tables.BeltResources.resize(1);
    BeltResource& belt = tables.BeltResources[0];
    belt.id = 7000;
    belt.currencyTypeKey = "BELT_LEATHER";
    belt.iconKey = "noSuchIcon";
    // The second argument lists the sprites that exist, and the icon is checked against it. Load
    // passes no such list.
    EXPECT_ANY_THROW(resources.Initialize(std::move(tables), std::vector<std::string>{"belt"}));
    EXPECT_THAT(console.TakeErrors().at(0), HasSubstr("Not found res.iconKey=noSuchIcon"));
}

TEST_F(ResourceManagerTest, SkipsDuplicateItemsAndProductsWithAnError) {
    tables.CurrenciesResources.resize(2);
    // Both rows get the same id, and only the second gets a name. An empty nameKey after loading
    // therefore proves that the first row stayed.
    for (CurrencyResource& scroll : tables.CurrenciesResources) {
        scroll.id = 6000;
        scroll.currencyTypeKey = "BELT_SCROLL";
        scroll.category = CurrencyCategory::SCROLL;
    }
    tables.CurrenciesResources[1].nameKey = "second";
    // The same key is built from both rows, namePayment and codePayment joined by a dot. The
    // differing prices tell which one was kept.
    tables.PaymentResources = {{.namePayment = "life", .codePayment = "1", .priceString = "CREDITS:20"},
                               {.namePayment = "life", .codePayment = "1", .priceString = "CREDITS:99"}};
    Load();
    EXPECT_THAT(console.TakeErrors(),
                ElementsAre(" An element with the same key[6000] already exists in the dictionary.",
                            "An element with the same key[life.1] already exists in the dictionary."));
    EXPECT_EQ(resources.GetCurrencyResource(CurrencyType::BELT_SCROLL).nameKey, "");
    EXPECT_EQ(resources.GetPaymentResource("life.1")->priceString, "CREDITS:20");
    EXPECT_EQ(resources.GetPaymentResources().size(), 1u);
}

TEST_F(ResourceManagerTest, AnUnknownItemGetsOneStandInAndOneWarning) {
    Load();
    const CurrencyResource& scroll = resources.GetCurrencyResource(int16_t{6003});
    EXPECT_TRUE(scroll.IsScroll());
    EXPECT_EQ(&resources.GetCurrencyResource(int16_t{6003}), &scroll);
    EXPECT_FALSE(scroll.CanEquip(1));
    EXPECT_EQ(resources.GetCurrencyResource(int16_t{7004}).rarity, ResourceRarity::ANCIENT);
    EXPECT_EQ(resources.GetCurrencyResource(int16_t{7009}).rarity, ResourceRarity::COMMON);
    // Three different ids were asked for, 6003, 7004 and 7009, so three warnings are due in total,
    // with only one for 6003 despite its repeated lookups.
    const std::string log = console.Text();
    EXPECT_EQ(CountOf(log, "WARNING: Created unknown currency resource 6003"), 1) << log;
    EXPECT_EQ(CountOf(log, "WARNING: Created unknown currency resource"), 3) << log;
}

TEST_F(ResourceManagerTest, PlacesAreFoundByTheirFirstRowAndLinkedToThePreviousRow) {
    // Both scenes carry chapter number 1, so the lookup by number has to settle for the first. The
    // second scene takes 30 from the row before it, and a first row has nothing before it and gets
    // 0.
    tables.SceneResources = {MakePlace<SceneResource>(1, 1, 30), MakePlace<SceneResource>(2, 1, 60)};
    tables.ChapterResources = {MakePlace<ChapterResource>(1, 1, 25), MakePlace<ChapterResource>(2, 2, 50)};
    Load();
    EXPECT_EQ(resources.GetEpisodeSceneByNumber(1)->id, 1);
    EXPECT_EQ(resources.GetSceneById(2).prevChapterFinishRatio, 30);
    EXPECT_EQ(resources.GetSceneById(1).prevChapterFinishRatio, 0);
    EXPECT_EQ(resources.GetChapterSceneByNumber(2)->prevChapterFinishRatio, 25);
    // A missing number gives null, while a missing id throws, so callers that look up by number
    // have to check the result.
    EXPECT_EQ(resources.GetChapterSceneByNumber(3), nullptr);
    EXPECT_ANY_THROW(resources.GetChapterById(3));
    EXPECT_ANY_THROW(resources.GetSceneById(3));
}

TEST_F(ResourceManagerTest, EquipmentLevelsSumTheCostsBelowThemExceptAtTheEnds) {
    for (int level = 1; level <= 5; ++level) {
        // Every row claims a total of 7, so a computed total can be told from one taken over from
        // the table.
        tables.EquipmentLevelResources.push_back(
            {.level = level, .coins = 100 * level, .scrolls = level, .totalCoinsToReach = 7, .totalScrollsToReach = 7});
    }
    Load();
    std::vector<std::pair<int, int>> totals;
    for (int level = 1; level <= 5; ++level) {
        const EquipmentLevelResource* row = resources.GetEquipmentLevelResource(level);
        totals.emplace_back(row->totalCoinsToReach, row->totalScrollsToReach);
    }
    // The first and last rows keep the 7 they came with. Those between add the cost of the level
    // below to its total: 7 + 100 = 107, then 107 + 200 = 307 and 307 + 300 = 607 coins; scrolls
    // go 7 + 1 = 8, 8 + 2 = 10 and 10 + 3 = 13.
    EXPECT_THAT(totals, ElementsAre(std::pair{7, 7}, std::pair{107, 8}, std::pair{307, 10}, std::pair{607, 13},
                                    std::pair{7, 7}));
}

TEST_F(ResourceManagerTest, AwardTextsSkipBadPartsWithAnError) {
    tables.BeltResources.resize(1);
    tables.BeltResources[0].id = 7000;
    tables.BeltResources[0].currencyTypeKey = "BELT_LEATHER";
    Load();
    // Mixes good and bad parts. Empty parts between separators are passed over silently, an item
    // may be named in lower case, and SCROLL alone is refused because it doesn't say which scroll.
    const Awards awards = resources.ParseAwards("COINS:100;  BELT_LEATHER:1 ;;foo; SCROLL:3; belt_scroll:3; WAT:1");
    ASSERT_EQ(awards.size(), 3u);
    EXPECT_EQ(awards[0].awardKind, AwardKindEnum::COINS);
    EXPECT_EQ(awards[0].count, 100);
    EXPECT_EQ(awards[1].awardKind, AwardKindEnum::EQUIPMENT);
    EXPECT_EQ(awards[1].itemId, 7000);
    EXPECT_EQ(awards[2].awardKind, AwardKindEnum::SCROLL);
    EXPECT_EQ(awards[2].itemId, 6000);
    EXPECT_EQ(awards[2].count, 3);
    // The errors come in the order of the parts in the text, and the awards after a bad part are
    // still read.
    EXPECT_THAT(console.TakeErrors(), ElementsAre("No award type prefix in foo", "Invalid award kind in SCROLL:3",
                                                  "Can not parse award WAT:1"));
    // A count that is no number is not skipped like the other faults but throws.
    EXPECT_ANY_THROW(resources.ParseAwards("COINS:many"));
}

TEST_F(ResourceManagerTest, RoundRewardsFallBackFromThePlaceToTheOutcome) {
    // Run level 2 gets places 1 to 3 and a defeat row, -1; run level 3 gets only place 5.
    for (const int place : {1, 2, 3, -1}) tables.RunLevelRewardResources.push_back(RoundReward(2, place));
    tables.RunLevelRewardResources.push_back(RoundReward(3, 5));
    Load();
    EXPECT_EQ(resources.GetRunLevelRewards(2, true, 3)->place, 3);
    // There is no row for place 5, so the outcome decides: a victory falls back to place 1, a
    // defeat to -1. Run level 3 has no defeat row to fall back to, so its answer is null.
    EXPECT_EQ(resources.GetRunLevelRewards(2, true, 5)->place, 1);
    EXPECT_EQ(resources.GetRunLevelRewards(2, false, 5)->place, -1);
    EXPECT_EQ(resources.GetRunLevelRewards(3, false, 1), nullptr);
    EXPECT_EQ(resources.GetRunLevelRewards(4, true, 1), nullptr);
}

TEST_F(ResourceManagerTest, SandboxAndLootRowsAreTheFurthestThatWereReached) {
    tables.SandboxSettingsResources.resize(3);
    for (size_t i = 0; i < 3; ++i) {
        tables.SandboxSettingsResources[i].chapter = 3;
        // The rows start at progress 0, 10 and 20. Progress 12 has passed 10 but not 20, so it
        // takes the second row; progress 9 takes the first.
        tables.SandboxSettingsResources[i].sinceStageProgress = static_cast<int>(i) * 10;
    }
    // Out of order on purpose for the lookup: at level 7 the row for 5 has to win although the one
    // for 10 comes before it in the table.
    for (const int level : {1, 10, 5}) {
        tables.ChapterLootResources.push_back(
            {.id = static_cast<int16_t>(level), .chapterNumber = 2, .minPlayerLevel = level});
    }
    Load();
    EXPECT_EQ(resources.GetSandboxSettings(3, 12)->sinceStageProgress, 10);
    EXPECT_EQ(resources.GetSandboxSettings(3, 9)->sinceStageProgress, 0);
    EXPECT_EQ(resources.GetSandboxSettings(4, 9), nullptr);

    EXPECT_EQ(resources.GetLootByChapterAndUserLevel(2, 7)->minPlayerLevel, 5);
    EXPECT_EQ(resources.GetLootByChapterAndUserLevel(2, 70)->minPlayerLevel, 10);
    // Level 0 is below the lowest row, which gives null and one logged error. The sandbox lookup
    // for the absent chapter 4 gives null too, but logs none.
    EXPECT_EQ(resources.GetLootConfig(2, 0), nullptr);
    EXPECT_THAT(console.TakeErrors(), ElementsAre("Couldn't find drop config for chapter 2 and level 0!"));
}

TEST_F(ResourceManagerTest, RaceLevelSlotsComeWithTheHandshake) {
    tables.EpisodeLevelResources = {
        {.sceneName = "E1L1", .episodeList = "1,2", .availableIndexList = "last", .gameModeName = "Race"},
        {.sceneName = "E1L2",
         .episodeList = "1",
         .availableIndexList = "1,2",
         .minRange = "3",
         .gameModeName = "Race"}};
    Load();
    // Holds a reference into the manager, so the checks after ParseLevelsIndexList see the same
    // row being filled in place.
    const EpisodeLevelResource& first = *resources.GetEpisodeLevel("E1L1");
    EXPECT_THAT(first.episodes, ElementsAre(1, 2));
    EXPECT_EQ(first.minLevel, 1);
    EXPECT_EQ(first.maxLevel, 99999);
    // The list "last" can't be resolved by the load alone: the index it stands for is LevelsInRun,
    // which is read when ParseLevelsIndexList runs. Asking earlier finds an empty list.
    EXPECT_TRUE(first.availableIndexes.empty());
    resources.ParseLevelsIndexList();
    EXPECT_THAT(first.availableIndexes, ElementsAre(GameSettings::LevelsInRun));
    EXPECT_THAT(resources.GetEpisodeLevel("E1L2")->availableIndexes, ElementsAre(1, 2));
    EXPECT_EQ(resources.GetEpisodeLevel("E1L2")->minLevel, 3);
}

TEST_F(ResourceManagerTest, AHandshakeReplacesRewardsAndFactorsOnlyWhenItBringsThem) {
    tables.RunLevelRewardResources = {RoundReward(1, 1, "10-20")};
    Load();
    // These are the factors in force before any handshake has brought its own.
    EXPECT_EQ(resources.GetCurrencyCategoryFactor(CurrencyCategory::AMULET), 0.5f);
    EXPECT_EQ(resources.GetCurrencyCategoryFactor(CurrencyCategory::RING), 1.5f);
    EXPECT_EQ(resources.GetCurrencyCategoryFactor(CurrencyCategory::BELT), 1.0f);

    // An empty list and nullopt mean that nothing was sent, so neither the rewards nor the factors
    // are cleared.
    resources.UpdateDropParamsFromServer({}, std::nullopt);
    EXPECT_EQ(resources.GetRunLevelRewards(1, true, 1)->coinsRangeStr, "10-20");
    EXPECT_EQ(resources.GetCurrencyCategoryFactor(CurrencyCategory::AMULET), 0.5f);

    protocol::RunLevelRewardResource bad;
    bad.runLevel = 1;
    bad.place = 1;
    // No wheel has this name. The row that was loaded has to survive, rather than be dropped
    // before the new one proves readable.
    bad.displayedWheels = "SPINNER";
    resources.UpdateDropParamsFromServer({bad}, OrderedMap<int32_t, float>{{1, 2.0f}});
    EXPECT_EQ(resources.GetRunLevelRewards(1, true, 1)->coinsRangeStr, "10-20");
    console.TakeErrors();

    protocol::RunLevelRewardResource good = bad;
    good.displayedWheels = "finish";
    good.coinsRangeStr = "30-40";
    resources.UpdateDropParamsFromServer({good}, OrderedMap<int32_t, float>{{1, 2.0f}});
    // Looked up again after the update instead of reusing an earlier pointer, since the rows have
    // been replaced.
    const config::RunLevelRewardResource& replaced = *resources.GetRunLevelRewards(1, true, 1);
    EXPECT_EQ(replaced.GetCoinsFromRange(1, 10), 40);
    EXPECT_THAT(replaced.displayedWheelsSet, ElementsAre(FortuneWheelType::FINISH));
    EXPECT_EQ(resources.GetCurrencyCategoryFactor(CurrencyCategory::RING), 2.0f);
    // The factors are replaced as a whole: the map names only the category with key 1, so AMULET
    // drops from 0.5 to the neutral 1 instead of keeping its old value.
    EXPECT_EQ(resources.GetCurrencyCategoryFactor(CurrencyCategory::AMULET), 1.0f);
}

TEST_F(ResourceManagerTest, AHandshakeChangesAChaptersDifficultyAndTheSandbox) {
    tables.ChapterResources = {MakePlace<ChapterResource>(1, 1, 30)};
    tables.ChapterResources[0].enemyHpSettings = R"({"initial": 0, "growth": 10, "growthLevels": "5"})";
    Load();
    protocol::SceneStructure scene;
    scene.chapterNumber = 1;
    scene.expBonus = 40;
    scene.enemyHpSettings = R"({"initial": 25, "growth": 10, "growthLevels": "5"})";
    protocol::SceneStructure unknown;
    // There is no chapter 9. Its settings are counted in the log line but must not disturb those
    // for chapter 1.
    unknown.chapterNumber = 9;
    SandboxSettingsResource sandbox;
    sandbox.chapter = 1;
    sandbox.enemyInitialHpDelta = -5;
    resources.UpdateDifficultyParamsFromServer({scene, unknown}, {sandbox}, std::nullopt);

    const ChapterResource& chapter = resources.GetChapterById(1);
    EXPECT_EQ(chapter.expBonus, 40);
    ChapterParams params = ChapterParams::FromSceneResource(chapter);
    params.ApplySettings(resources.GetSandboxSettings(1, 0));
    // The chapter sends 25 and the sandbox takes off 5, which leaves 20. At 5 the one growth level
    // is reached and adds 10, so the value is 30.
    EXPECT_EQ(params.enemyHp.GetValue(0), 20);
    EXPECT_EQ(params.enemyHp.GetValue(5), 30);
    EXPECT_THAT(console.Text(), HasSubstr("Applying 2 scene difficulty settings"));
    EXPECT_THAT(console.Text(), HasSubstr("Applying 1 sandbox settings"));
}

TEST_F(ResourceManagerTest, AHandshakesDifficultyPastItsRangeIsRefusedAndTheRestStands) {
    const std::string shipped = R"({"initial": 10, "growth": 5, "growthLevels": "2"})";
    tables.ChapterResources = {MakePlace<ChapterResource>(1, 1, 30)};
    tables.ChapterResources[0].enemyHpSettings = shipped;
    Load();
    // The member pointer picks the column to spoil, so one loop can test several columns of an
    // otherwise readable scene.
    struct Case {
        std::string SceneStructure::* column;
        std::string text;
    };
    // Covers both ends and the way there. Growing twice by 2147483647 would not fit in 32 bits.
    // The last case starts at a fair 50 but falls to 0, -50 and -100, so checking only the initial
    // value would let it through.
    const Case refused[] = {
        {&SceneStructure::enemyHpSettings, R"({"initial": -150, "growth": 0, "growthLevels": "1"})"},
        {&SceneStructure::enemyAttackSpeedSettings, R"({"initial": -100, "growth": 0, "growthLevels": "1"})"},
        {&SceneStructure::coinDropSettings, R"({"initial": -300, "growth": 0, "growthLevels": "1"})"},
        {&SceneStructure::enemyDamageSettings, R"({"initial": 0, "growth": 2147483647, "growthLevels": "1, 2"})"},
        {&SceneStructure::enemyMissileSpeedSettings, R"({"initial": 2147483647, "growth": 0, "growthLevels": "1"})"},
        {&SceneStructure::enemyHpSettings, R"({"initial": 50, "growth": -50, "growthLevels": "1, 2, 3"})"},
    };
    for (const auto& [column, text] : refused) {
        SCOPED_TRACE(text);
        protocol::SceneStructure sent;
        sent.chapterNumber = 1;
        sent.expBonus = 70;
        // Set before the spoiled column is written, because in some cases that column is this very
        // one and the bad text has to win.
        sent.enemyHpSettings = shipped;
        sent.*column = text;
        resources.UpdateDifficultyParamsFromServer({sent}, {}, std::nullopt);
        // The bonus of 70 is acceptable by itself, yet it is held back along with the bad column.
        EXPECT_EQ(resources.GetChapterById(1).expBonus, 0) << "nothing of it is applied";
        EXPECT_EQ(resources.GetChapterById(1).enemyHpSettings, shipped);
    }
    EXPECT_THAT(console.Text(),
                HasSubstr("The handshake's difficulty of chapter 1 is refused: enemyHp goes outside -90% to 10000%"));

    // The sandbox: a row whose delta is past the range is left out, and the others stand.
    SandboxSettingsResource sound;
    sound.chapter = 1;
    // Exactly on the lower end, which is still accepted.
    sound.enemyInitialHpDelta = -90;
    SandboxSettingsResource emptied = sound;
    // The later start would make this row, or the next one, the answer for progress 9 if it were
    // kept.
    emptied.sinceStageProgress = 3;
    emptied.enemyInitialAttackSpeedDelta = -100;
    SandboxSettingsResource huge = sound;
    huge.sinceStageProgress = 4;
    huge.enemyInitialHpDelta = INT32_MAX;
    resources.UpdateDifficultyParamsFromServer({}, {sound, emptied, huge}, std::nullopt);
    EXPECT_EQ(resources.GetSandboxSettings(1, 9), resources.GetSandboxSettings(1, 0));
    // Two null results would also have compared equal above, so this rules that out before the
    // pointer is used.
    ASSERT_NE(resources.GetSandboxSettings(1, 9), nullptr);
    EXPECT_EQ(resources.GetSandboxSettings(1, 9)->enemyInitialHpDelta, -90);

    // Together the chapter and the sandbox still stop at the ends.
    ChapterParams params = ChapterParams::FromSceneResource(resources.GetChapterById(1));
    params.ApplySettings(resources.GetSandboxSettings(1, 9));
    // Applied a second time to go past the end: 10 - 90 - 90 = -170, which is held at the least
    // percentage.
    params.ApplySettings(resources.GetSandboxSettings(1, 9));
    EXPECT_EQ(params.enemyHp.GetValue(0), ChapterParamsRec::kLeastPercent);
    params.enemyDamage.growth = INT32_MAX;
    // Three steps of INT32_MAX come to far more than 32 bits can hold, and the value still has to
    // stop at the most instead of wrapping round.
    params.enemyDamage.growthLevels = {1, 2, 3};
    EXPECT_EQ(params.enemyDamage.GetValue(9), ChapterParamsRec::kMostPercent);
}

TEST_F(ResourceManagerTest, AHandshakeRepricesAKnownProduct) {
    tables.PaymentResources = {{.namePayment = "energy", .codePayment = "20", .priceString = "CREDITS:40"}};
    Load();
    // The reference is taken before the handshake and read after it, so the product has to be
    // changed in place for the later checks to see the new price.
    PaymentResource& product = *resources.GetPaymentResource("energy.20");
    EXPECT_EQ(product.GetSortedPricesByPriority().at(0).Value, 40);

    protocol::PaymentStructure change;
    change.paymentKey = "energy.20";
    change.priceString = "ADS_PER_DAY:2; CREDITS:30";
    change.paymentParams = "ENERGY:25";
    protocol::PaymentStructure unknown;
    unknown.paymentKey = "energy.99";
    resources.InitPaymentsDiffResources({change, unknown});

    EXPECT_EQ(product.paymentParams, "ENERGY:25");
    EXPECT_FALSE(product.isActive);
    // The new text replaces the old price altogether: the 40 credits are gone and both new prices
    // are there.
    EXPECT_EQ(product.GetSortedPricesByPriority(),
              (std::vector<PriceByPriority>{{WithdrawKindEnum::ADS_PER_DAY, 2}, {WithdrawKindEnum::CREDITS, 30}}));
    EXPECT_THAT(console.TakeErrors(), ElementsAre("An element with the key[energy.99] NOT exists in the dictionary."));
}

TEST_F(ResourceManagerTest, AnUnreadableHandshakeKeepsTheLastGoodValues) {
    tables.PaymentResources = {{.namePayment = "life", .codePayment = "1", .priceString = "CREDITS:20"},
                               {.namePayment = "life", .codePayment = "2", .priceString = "CREDITS:40"}};
    tables.ChapterResources = {MakePlace<ChapterResource>(1, 1, 30), MakePlace<ChapterResource>(2, 2, 60)};
    Load();
    protocol::PaymentStructure broken;
    broken.paymentKey = "life.1";
    // A kind without an amount can't be read as a price.
    broken.priceString = "CREDITS";
    protocol::PaymentStructure fine;
    fine.paymentKey = "life.2";
    fine.priceString = "CREDITS:45";
    resources.InitPaymentsDiffResources({broken, fine});
    // The bad message leaves the price at 20, and the good one after it in the same handshake
    // still goes through.
    EXPECT_EQ(resources.GetPaymentResource("life.1")->GetSortedPricesByPriority().at(0).Value, 20);
    EXPECT_EQ(resources.GetPaymentResource("life.2")->GetSortedPricesByPriority().at(0).Value, 45);

    protocol::SceneStructure garbled;
    garbled.chapterNumber = 1;
    garbled.expBonus = 70;
    // Readable as JSON but without growth and growthLevels, so the whole change for this chapter
    // is refused, its bonus included. Chapter 2 is handled apart from it.
    garbled.enemyHpSettings = R"({"initial": 5})";
    protocol::SceneStructure good;
    good.chapterNumber = 2;
    good.expBonus = 80;
    resources.UpdateDifficultyParamsFromServer({garbled, good}, {}, std::nullopt);
    EXPECT_EQ(resources.GetChapterById(1).expBonus, 0);
    EXPECT_EQ(resources.GetChapterById(2).expBonus, 80);
    // Builds the parameters from what is stored now, which shows that the garbled text did not
    // take the place of the old one.
    EXPECT_NO_THROW(ChapterParams::FromSceneResource(resources.GetChapterById(1)));

    const std::vector<std::string> errors = console.TakeErrors();
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_THAT(errors[0], HasSubstr("The handshake's price of life.1 is unreadable"));
    EXPECT_THAT(errors[1], HasSubstr("The handshake's difficulty of chapter 1 is unreadable"));
}

TEST_F(ResourceManagerTest, DisassemblingWaitsForTheHandshake) {
    Load();
    EXPECT_FALSE(resources.IsDisassemblingEnabled());
    EXPECT_EQ(resources.GetDisassemblingResource(ResourceRarity::RARE), nullptr);
    protocol::DisassemblingResource rare;
    rare.rarity = ResourceRarity::RARE;
    rare.coins = 50;
    // Whether disassembling is enabled follows from this list having been filled; before that, a
    // lookup gives null.
    resources.disassembleConfig = {rare};
    EXPECT_TRUE(resources.IsDisassemblingEnabled());
    EXPECT_EQ(resources.GetDisassemblingResource(ResourceRarity::RARE)->coins, 50);
}

}  // namespace
}  // namespace zarn::test
