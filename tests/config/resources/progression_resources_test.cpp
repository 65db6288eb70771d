/*
 * Checks how rows for talents, round rewards, stage rewards, chests, abilities and wheel sectors
 * turn their text columns into typed values. Each test fills the text fields, calls Init, and then
 * reads the parsed fields or the methods that rely on them, so the texts have to be set before
 * Init. Some bad texts make Init throw, while others only leave a field empty or log an error, and
 * the tests pin down which is which.
 */
#include <cmath>

#include <gmock/gmock.h>

#include "config/resources/resource_manager.h"
#include "tests/support/foundation_fixture.h"

namespace zarn::test {
namespace {

using namespace config;
using namespace protocol;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Reduces awards to kind and count, in their order, so that a whole list can be matched at once
// without the other award fields.
std::vector<std::pair<AwardKindEnum, int>> KindsAndCounts(const Awards& awards) {
    std::vector<std::pair<AwardKindEnum, int>> pairs;
    for (const auto& award : awards) pairs.emplace_back(award.awardKind, award.count);
    return pairs;
}

// Init runs here, so a text it can't read throws out of this helper and into the caller's
// EXPECT_ANY_THROW.
config::RunLevelRewardResource RoundReward(std::string coins, std::string awards = "", std::string wheels = "") {
    config::RunLevelRewardResource row;
    row.coinsRangeStr = std::move(coins);
    row.awardsStr = std::move(awards);
    row.displayedWheels = std::move(wheels);
    row.Init();
    return row;
}

TEST(ProgressionResources, ATalentHasAValueForEachOfItsLevels) {
    TalentResource talent{.levelUpgradesParams = "5, 10,15"};
    talent.Init();
    // Init puts a 0 in front, which makes the level its own index: level 2 reads 10. Level 0 has
    // an entry but does not count as a level.
    EXPECT_THAT(talent.levelUpgrades, ElementsAre(0, 5, 10, 15));
    EXPECT_TRUE(talent.HasLevel(3));
    EXPECT_FALSE(talent.HasLevel(4));
    EXPECT_FALSE(talent.HasLevel(0));
    EXPECT_EQ(talent.GetCurLevelParam(2), 10);
    // NaN is unequal even to itself, so a comparison with EXPECT_EQ could not check this.
    EXPECT_TRUE(std::isnan(talent.GetCurLevelParam(4)));
    TalentResource bad{.levelUpgradesParams = "5,,6"};
    EXPECT_ANY_THROW(bad.Init());
}

TEST(ProgressionResources, RoundCoinsFallFromTheMostToTheLeast) {
    const config::RunLevelRewardResource row = RoundReward("100-200");
    EXPECT_EQ(row.GetCoinsFromRange(1, 30), 200);
    // The pay falls in a straight line by places gone: place 16 is 15 steps of 30 down, so 200 -
    // 100 * 15 / 30 = 150. The least is reached one place after the last that qualifies.
    EXPECT_EQ(row.GetCoinsFromRange(16, 30), 150);
    EXPECT_EQ(row.GetCoinsFromRange(31, 30), 100);
    // A round that qualifies nobody pays its first place the most and the next the least, as if one qualified.
    for (const int nobody : {0, -3}) {
        EXPECT_EQ(row.GetCoinsFromRange(1, nobody), 200) << nobody;
        EXPECT_EQ(row.GetCoinsFromRange(2, nobody), 100) << nobody;
    }
}

TEST(ProgressionResources, ARoundWithoutAUsableCoinRangeGivesNoCoins) {
    // An unreadable coin range leaves coinsRange empty and the row usable, unlike a bad award or
    // wheel name, which makes Init throw.
    for (const char* range : {"", "100-200-300", "many-few", "100"}) {
        const config::RunLevelRewardResource row = RoundReward(range);
        EXPECT_FALSE(row.coinsRange) << range;
        EXPECT_EQ(row.GetCoinsFromRange(1, 30), 0) << range;
    }
}

TEST(ProgressionResources, RoundAwardsCountAnyCoinKindAsCoins) {
    // BONUS_COINS is stored as COINS. The wheel names are read in either case, but a lower-case
    // award kind is refused.
    const config::RunLevelRewardResource row =
        RoundReward("1-2", "BONUS_COINS:50, GOLD_CHEST_KEY:1;", "finish; ADVERTISING");
    EXPECT_THAT(KindsAndCounts(row.awards),
                ElementsAre(std::pair{AwardKindEnum::COINS, 50}, std::pair{AwardKindEnum::GOLD_CHEST_KEY, 1}));
    EXPECT_THAT(row.displayedWheelsSet, ElementsAre(FortuneWheelType::FINISH, FortuneWheelType::ADVERTISING));
    EXPECT_ANY_THROW(RoundReward("", "gold_chest_key:1"));
    EXPECT_ANY_THROW(RoundReward("", "", "SPINNER"));

    config::RunLevelRewardResource defeat;
    // Only the -1 row is a defeat here; place 0 still counts as a victory.
    defeat.place = -1;
    EXPECT_FALSE(defeat.IsVictory());
    defeat.place = 0;
    EXPECT_TRUE(defeat.IsVictory());
}

TEST(ProgressionResources, StageRewardsReadExactKindNames) {
    // Both ; and , part the awards, spaces around names and counts are dropped, and a separator at
    // the end adds nothing.
    StageRewardResource reward{.awardStr = " CREDITS:10; COINS : 200 ,"};
    reward.Init();
    EXPECT_THAT(KindsAndCounts(reward.awards),
                ElementsAre(std::pair{AwardKindEnum::CREDITS, 10}, std::pair{AwardKindEnum::COINS, 200}));
    StageRewardResource blank{.awardStr = "  "};
    blank.Init();
    EXPECT_THAT(blank.awards, IsEmpty());
    StageRewardResource bad{.awardStr = "credits:10"};
    EXPECT_ANY_THROW(bad.Init());
}

TEST(ProgressionResources, ChestsOpenSoonerForNewPlayers) {
    // The list holds one time per level from level 1 on. Level 2 takes 5m = 300 seconds; level 4
    // is past the three entries and falls back to openTimeHours, 3 * 3600 = 10800 seconds. A
    // number without a unit is taken as seconds.
    ChestResource chest{.openTimeHours = 3, .lowLevelOpenTime = "30s, 5m ,1h"};
    chest.Init();
    EXPECT_THAT(chest.lowLevelOpeningTimes, ElementsAre(30, 300, 3600));
    EXPECT_EQ(chest.getOpeningTimeByLevel(2), 300);
    EXPECT_EQ(chest.getOpeningTimeByLevel(4), 3 * 3600);
    EXPECT_EQ(ChestResource::parseDuration("90"), 90);
    EXPECT_EQ(ChestResource::parseDuration("2d"), 2 * 86400);
    EXPECT_ANY_THROW(ChestResource::parseDuration("2w"));
}

TEST(ProgressionResources, AbilitiesReadOneValueOrNamedValues) {
    AbilityResource named{.id = 1, .name = "x", .requiredNPC = " Angel;Trainer, ", .valueStr = "a:1.5, b:2"};
    // The name has to be the one the enum gives for id 1, or Init would log a mismatch.
    named.name = EnumName(static_cast<AbilityType>(1));
    named.Init();
    EXPECT_EQ(named.value, 0);
    EXPECT_EQ(named.values.at("a"), 1.5f);
    EXPECT_EQ(named.values.at("b"), 2);
    EXPECT_THAT(named.requiredNPCs, ElementsAre("Angel", "Trainer"));
    EXPECT_THAT(named.heroIds, IsEmpty());

    AbilityResource single = named;
    single.valueStr = "0.25";
    single.heroIdsStr = "1,3";
    // The copy brings along the values that the first Init stored, so they are cleared before the
    // new text is read.
    single.values.clear();
    single.Init();
    EXPECT_EQ(single.value, 0.25f);
    EXPECT_THAT(single.heroIds, ElementsAre(1, 3));

    // An empty text, a name given twice and a value that is no number are each refused. Clearing
    // the copied values makes sure that the throw comes from the text and not from a name left
    // over.
    for (const char* values : {"", "a:1,a:2", "a:x,b:1"}) {
        AbilityResource bad = named;
        bad.valueStr = values;
        bad.values.clear();
        EXPECT_ANY_THROW(bad.Init()) << values;
    }
}

class AbilityNamesTest : public FoundationFixture {};

TEST_F(AbilityNamesTest, AnUnknownOrMisnamedAbilityIsLogged) {
    AbilityResource unknown{.id = 999, .name = "Nothing", .valueStr = "1"};
    unknown.Init();
    AbilityResource misnamed{.id = 1, .name = "Nothing", .valueStr = "1"};
    misnamed.Init();
    // The id decides the type. A wrong name is reported but doesn't stop the row from loading.
    EXPECT_EQ(misnamed.abilityType, static_cast<AbilityType>(1));
    EXPECT_THAT(console.TakeErrors(),
                ElementsAre("AbilityType [999:Nothing] is not defined!",
                            Format("Incorrect ability name for id 1: expected {0}, but got Nothing",
                                   static_cast<AbilityType>(1))));
}

class FortuneWheelTest : public FoundationFixture {
protected:
    // Init runs against a manager that has not been given any tables, so these prizes are read
    // without loaded rows.
    FortuneWheelResource Sector(std::string reward) {
        FortuneWheelResource sector{.rewardParams = std::move(reward)};
        sector.Init(resources);
        return sector;
    }

    static GenericAwardStructure Award(AwardKindEnum kind, int count) {
        GenericAwardStructure award;
        award.awardKind = kind;
        award.count = count;
        return award;
    }

    ResourceManager resources;
};

TEST_F(FortuneWheelTest, ASectorRecognisesItsPrize) {
    const FortuneWheelResource scrolls = Sector("RANDOM_SCROLL:3");
    EXPECT_EQ(scrolls.paymentType, PaymentType::RANDOM_SCROLL);
    // Scroll counts are added up over the awards: 1 + 2 makes the 3 of the sector, a single 1 does
    // not.
    EXPECT_TRUE(scrolls.IsSameReward({Award(AwardKindEnum::SCROLL, 1), Award(AwardKindEnum::SCROLL, 2)}));
    EXPECT_FALSE(scrolls.IsSameReward({Award(AwardKindEnum::SCROLL, 1)}));
    EXPECT_FALSE(scrolls.IsSameReward({}));

    const FortuneWheelResource coins = Sector("COINS:100");
    // Other awards beside the prize do not spoil the match, but the same count of another kind is
    // no match.
    EXPECT_TRUE(coins.IsSameReward({Award(AwardKindEnum::COINS, 100), Award(AwardKindEnum::CREDITS, 5)}));
    EXPECT_FALSE(coins.IsSameReward({Award(AwardKindEnum::CREDITS, 100)}));
    EXPECT_TRUE(Sector("GOLD_CHEST_KEY:1").IsSameReward({Award(AwardKindEnum::GOLD_CHEST_KEY, 1)}));
    EXPECT_FALSE(Sector("ENERGY:5").IsSameReward({Award(AwardKindEnum::ENERGY, 5)}));

    const FortuneWheelResource copy = coins;
    EXPECT_EQ(copy.rewardParam, coins.rewardParam);
    EXPECT_ANY_THROW(Sector(""));
    EXPECT_ANY_THROW(Sector("PRIZE:1"));
    console.TakeErrors();
}

}  // namespace
}  // namespace zarn::test
