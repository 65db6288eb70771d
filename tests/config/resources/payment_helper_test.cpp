/*
 * Checks the small text language that describes rewards: entries split by semicolons, each a type
 * and its parameters. Extraction turns such a text into reward parameters for a given chapter,
 * looking up named items in the resource tables. The same texts drive the exchange between credits
 * and coins and the list of rarities shown for a chest. The last tests cover the growth rate alone
 * and the lookups of icons, backgrounds and level caps.
 */
#include "config/resources/payment_helper.h"

#include <gmock/gmock.h>

#include "config/resources/icon_keys.h"
#include "config/resources/rarity_helper.h"
#include "config/resources/resource_manager.h"
#include "tests/support/config_fixture.h"

namespace zarn::test {
namespace {

using namespace config;
using protocol::ResourceRarity;
using Param = PaymentResource::RewardParam;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

/// An epic ruby ring, an epic belt and a rare ring.
class PaymentHelperTest : public FoundationFixture {
protected:
    // Chances may name an item instead of a rarity, and these rows supply the slot and rarity of
    // such an item.
    PaymentHelperTest() {
        DataProvider tables;
        AddItemRow(tables, protocol::CurrencyType::RING_RUBY_EPIC, "EPIC").inventoryTypeKey = "RING";
        AddItemRow(tables, protocol::CurrencyType::RING_DRAGON_RARE, "RARE").inventoryTypeKey = "RING";
        AddItemRow(tables, protocol::CurrencyType::BELT_LEATHER_EPIC, "EPIC").inventoryTypeKey = "BELT";
        resources.Initialize(std::move(tables));
    }

    // Chapter 1 is the default because coins by chapter have not grown there yet.
    std::vector<Param> Extract(std::string_view text, int chapter = 1) {
        return PaymentHelper::ExtractPaymentParams(text, chapter, resources);
    }

    ResourceManager resources;
};

TEST_F(PaymentHelperTest, TheWorkedExampleReadsThreeEntries) {
    const std::string text =
        "COINS_BY_CHAPTER: start:100, growPc:[50, 20]; RANDOM_EQUIP: count:2, categories:[RING], "
        "chances:[RARE:70, EPIC:30]; CREDITS: 50";
    // Chapter 3 has grown twice: 100 plus 50% is 150, plus 20% is 180. The single category narrows
    // RANDOM_EQUIP to RANDOM_RING, and of the two rarities listed RARE is reported.
    EXPECT_THAT(Extract(text, 3), ElementsAre(Param{"COINS_BY_CHAPTER", "180"},
                                              Param{"RANDOM_RING", "2", ResourceRarity::RARE}, Param{"CREDITS", "50"}));
    EXPECT_EQ(Extract("RANDOM_EQUIP: count:2, hero:2, chances:[RARE]").at(0).HeroId, 2);
}

TEST_F(PaymentHelperTest, EntriesAreReadByTheirType) {
    // Spaces vanish even inside a value, so "5 0" reads as 50. A bare number is a count for
    // scrolls but not for equipment, which falls back to 1, as it does for a negative count. The
    // type narrows only when everything points to one slot: a ruby ring alone gives RANDOM_RING, a
    // ring with a belt stays RANDOM_EQUIP. With RARE listed after an epic ring, the result is
    // still RARE.
    const std::vector<std::pair<std::string, Param>> cases = {
        {"CREDITS : 5 0", {"CREDITS", "50"}},
        {"RANDOM_SCROLL:3", {"RANDOM_SCROLL", "3"}},
        {"RANDOM_EQUIP:3", {"RANDOM_EQUIP", "1"}},
        {"RANDOM_EQUIP:count:-2", {"RANDOM_EQUIP", "1"}},
        {"RANDOM_EQUIP:count:1,chances:[RING_RUBY_EPIC:100]", {"RANDOM_RING", "1", ResourceRarity::EPIC}},
        {"RANDOM_EQUIP:count:1,chances:[RING_RUBY_EPIC, BELT_LEATHER_EPIC]",
         {"RANDOM_EQUIP", "1", ResourceRarity::EPIC}},
        {"RANDOM_EQUIP:count:1,chances:[RING_RUBY_EPIC, RARE]", {"RANDOM_EQUIP", "1", ResourceRarity::RARE}},
        {"RANDOM_EQUIP:count:1,categories:[RING,BELT],chances:[EPIC:1]", {"RANDOM_EQUIP", "1", ResourceRarity::EPIC}},
        {"RANDOM_EQUIP:count:4,categories:[SCROLL]", {"RANDOM_SCROLL", "4"}},
        {"FORTUNE_WHEEL:FINISH", {"FORTUNE_WHEEL", "FINISH"}},
    };
    for (const auto& [text, param] : cases) EXPECT_THAT(Extract(text), ElementsAre(param)) << text;
    EXPECT_THAT(Extract("RANDOM_SCROLL:hero:2"), ElementsAre(Param{"RANDOM_SCROLL", "2", ResourceRarity::COMMON, 2}));
    // Blank entries are skipped, but a type without a value throws.
    EXPECT_THAT(Extract(" \n;;"), IsEmpty());
    EXPECT_ANY_THROW(Extract("CREDITS"));
}

TEST_F(PaymentHelperTest, AnUnknownTypeIsKeptWithAWarningAndEndsAConversion) {
    EXPECT_THAT(Extract("FOO:1;CREDITS:5"), ElementsAre(Param{"FOO", "1"}, Param{"CREDITS", "5"}));
    EXPECT_THAT(console.Text(), HasSubstr("Unknown payment type FOO! cannot extract payment params properly"));
    const std::string rate = "COINS_BY_CHAPTER: start:100, growPc:[15]";
    // Chapter 3 pays 140 coins (100, then 120, then 140) and 10 credits buy that amount, so 25
    // credits give 140 * 25 / 10 = 350. The line below converts the same amount back.
    EXPECT_EQ(PaymentHelper::CreditsToCoins(rate, 3, 25, 10), 350);
    EXPECT_EQ(PaymentHelper::CoinsToCredits(rate, 3, 350, 10), 25);
    // The unknown type in front ends the search before the rate is reached, so the result is 0,
    // the same as for a text without any coin rate.
    EXPECT_EQ(PaymentHelper::CreditsToCoins("FOO:1;" + rate, 3, 25, 10), 0);
    EXPECT_EQ(PaymentHelper::CreditsToCoins("CREDITS:1", 3, 25, 10), 0);
    // Chapters past the end of the list reuse its last percentage.
    EXPECT_FLOAT_EQ(PaymentHelper::GetGrow(rate, 7), 0.15f);
}

TEST_F(PaymentHelperTest, ChestRaritiesComeFromTheFirstEquipmentWithChances) {
    // Only the first equipment entry with chances counts, so the later RANDOM_RING adds nothing.
    // Repeated rarities are listed once, and an item's name contributes none.
    EXPECT_THAT(PaymentHelper::ExtractChestRarities(
                    "FOO:1; CREDITS:5; RANDOM_EQUIP: count:1, chances:[GREAT:55, RARE:38, GREAT:1, RING_RUBY_EPIC]; "
                    "RANDOM_RING: chances:[EPIC]"),
                ElementsAre(ResourceRarity::GREAT, ResourceRarity::RARE));
    EXPECT_THAT(PaymentHelper::ExtractChestRarities("CREDITS:5"), IsEmpty());
}

TEST(CoinsByChapterRate, EachChapterGrowsToAMultipleOfTen) {
    CoinsByChapterRate rate(105, {15});
    // The start value is returned unrounded, and chapter 0 is treated like chapter 1.
    EXPECT_EQ(rate.ChapterToCoins(1), 105);
    EXPECT_EQ(rate.ChapterToCoins(0), 105);
    CoinsByChapterRate round(100, {15});
    // Growth is rounded up to a ten and the next chapter builds on the rounded value: 115 becomes
    // 120, 138 becomes 140, 161 becomes 170. Rounding only at the end would give 160 for chapter
    // 4.
    EXPECT_EQ(round.ChapterToCoins(2), 120);
    EXPECT_EQ(round.ChapterToCoins(3), 140);
    EXPECT_EQ(round.ChapterToCoins(4), 170);
    // Without percentages the rate stays flat in later chapters instead of failing.
    EXPECT_EQ(CoinsByChapterRate(100, {}).ChapterToCoins(5), 100);
    EXPECT_EQ(CoinsByChapterRate(100, {}).GetGrow(2), 0);
}

TEST(PaymentHelper, TypesHaveTheirIconsAndBackgrounds) {
    EXPECT_TRUE(PaymentHelper::IsEquipment(PaymentType::RANDOM_AMULET));
    EXPECT_FALSE(PaymentHelper::IsEquipment(PaymentType::RANDOM_SCROLL));
    EXPECT_TRUE(PaymentHelper::IsScroll(PaymentType::SOCKS_SCROLL));
    EXPECT_FALSE(PaymentHelper::IsRewardDisplayed(PaymentType::ABILITY_SPIN));
    // A category without a random type of its own falls back to the general one.
    EXPECT_EQ(PaymentHelper::ToRandomPaymentType(CurrencyCategory::UNDEFINED), PaymentType::RANDOM_EQUIP);
    EXPECT_EQ(PaymentHelper::ToRandomPaymentType(CurrencyCategory::SOCKS), PaymentType::RANDOM_SOCKS);
    EXPECT_EQ(PaymentHelper::GetPaymentIconKey(PaymentType::RANDOM_SOCKS), "randomBoot");
    EXPECT_EQ(PaymentHelper::GetPaymentIconKey(PaymentType::BUNDLE), "randomScroll");
    EXPECT_EQ(AwardHelper::GetAwardIconKey(protocol::AwardKindEnum::EXPERIENCE), "xpIcon");
    EXPECT_EQ(IconsHelper::AdjustEquipmentBackByRarity(ResourceRarity::EPIC), "offer_item_EPIC");
    EXPECT_EQ(IconsHelper::AdjustBackByAwardKind(protocol::AwardKindEnum::EPIC_CHEST_KEY), "offer_item_LEGENDARY");
    EXPECT_EQ(IconsHelper::AdjustBackByPaymentType(PaymentType::CHEST), "offer_item");
    EXPECT_EQ(SupplyHelper::GetIconKey(protocol::BonusType::EQUIP_REROLL_RUNE), "rock");
    EXPECT_EQ(SupplyHelper::GetIconKey(protocol::BonusType::INDEFINITE), "");
    EXPECT_EQ(RarityHelper::GetLevelCap(ResourceRarity::LEGENDARY), 60);
    // A value of 9 yields a cap of 0 rather than an exception.
    EXPECT_EQ(RarityHelper::GetLevelCap(static_cast<ResourceRarity>(9)), 0);
    // The marker is replaced by rich text, with the colour written as eight hex digits, alpha
    // last.
    EXPECT_EQ(RarityHelper::ReplaceByColoredBoldText("a {X} b", "{X}", "epic", Color{1, 0, 0, 1}, 30),
              "a <color=#FF0000FF><b><size=30>epic</size></b></color> b");
}

}  // namespace
}  // namespace zarn::test
