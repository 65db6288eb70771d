/*
 * Checks the rules for listing, wearing, dismantling and fusing equipment, and the reading and
 * writing of item property values. Most tests fill a profile's backpack and slots by hand, call
 * one rule with the resources of the config fixture, and look at the returned entries or the
 * changed profile. Items are named to the rules by an EquipmentRef, which has to match what the
 * profile holds at the moment of the call.
 */
#include "ui/hero/equipment_rules.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "model/profile/user_profile.h"
#include "tests/support/config_fixture.h"

namespace zarn::test {
namespace {

using protocol::CurrencyType;
using protocol::EquipmentItem;
using protocol::EquipmentRef;
using protocol::EquipmentType;
namespace equipment = ui::equipment;

class EquipmentRulesTest : public ConfigFixture {
protected:
    model::UserProfile profile;

    // Keeps only the currency of each entry, so levels and counts have to be checked on the
    // entries themselves.
    std::vector<CurrencyType> Listed(bool byType) {
        std::vector<CurrencyType> listed;
        for (const auto& entry : equipment::ListBackpack(resources, profile.backpack, byType)) {
            listed.push_back(entry.item.currency);
        }
        return listed;
    }
};

TEST_F(EquipmentRulesTest, OrdersByTypeOrByRarityWithLevelsDescending) {
    profile.backpack = {{CurrencyType::SOCKS_RED, 1},   {CurrencyType::BELT_LEATHER, 1},
                        {CurrencyType::POTION_BLUE, 2}, {CurrencyType::SOCKS_RED_RARE, 1},
                        {CurrencyType::POTION_BLUE, 5}, {CurrencyType::BELT_LEATHER_GREAT, 1}};
    // Weapons, belts, rings, socks, amulets; rarer first within a kind.
    EXPECT_EQ(Listed(true),
              (std::vector{CurrencyType::POTION_BLUE, CurrencyType::POTION_BLUE, CurrencyType::BELT_LEATHER_GREAT,
                           CurrencyType::BELT_LEATHER, CurrencyType::SOCKS_RED_RARE, CurrencyType::SOCKS_RED}));
    // With false, rarity leads: the rare socks now come before the great belt. The items without a
    // suffix follow in the same order of kind as above.
    EXPECT_EQ(Listed(false),
              (std::vector{CurrencyType::SOCKS_RED_RARE, CurrencyType::BELT_LEATHER_GREAT, CurrencyType::POTION_BLUE,
                           CurrencyType::POTION_BLUE, CurrencyType::BELT_LEATHER, CurrencyType::SOCKS_RED}));
    // The backpack holds the level 2 potion before the level 5 one, so finding 5 first shows that
    // levels are sorted and not just left in order.
    const auto entries = equipment::ListBackpack(resources, profile.backpack, true);
    EXPECT_EQ(entries[0].item.level, 5);
    EXPECT_EQ(entries[1].item.level, 2);
}

TEST_F(EquipmentRulesTest, GroupsOnlyEqualItemsWithoutRandomProperties) {
    const protocol::ItemProperty prop{.id = 1, .value = 125};
    profile.backpack = {{CurrencyType::BELT_LEATHER, 1},
                        {CurrencyType::BELT_LEATHER, 1},
                        {CurrencyType::BELT_LEATHER, 2},
                        {CurrencyType::RING_RUBY_RARE, 1, {prop}},
                        {CurrencyType::RING_RUBY_RARE, 1, {prop}}};
    const auto entries = equipment::ListBackpack(resources, profile.backpack, true);
    ASSERT_EQ(entries.size(), 4u);
    std::vector<int> counts;
    for (const auto& entry : entries) counts.push_back(entry.count);
    // Five items make four entries: the level 2 belt, the two equal level 1 belts as one, and the
    // two rings apart, although their properties are the same.
    EXPECT_EQ(counts, (std::vector{1, 2, 1, 1}));
}

TEST_F(EquipmentRulesTest, EquipIntoATakenSlotSendsTheOldItemToTheEndOfTheBackpack) {
    profile.SetEquipmentItem(EquipmentType::POTION, EquipmentItem{CurrencyType::POTION_RED, 3});
    profile.backpack = {{CurrencyType::BELT_LEATHER, 1}, {CurrencyType::POTION_BLUE, 2}, {CurrencyType::SOCKS_RED, 1}};

    ASSERT_TRUE(equipment::Equip(profile, resources, EquipmentRef::To(profile.backpack[1])));

    EXPECT_EQ(profile.GetEquipmentItem(EquipmentType::POTION)->currency, CurrencyType::POTION_BLUE);
    // One item left for the slot and one came back, so the size is still 3.
    ASSERT_EQ(profile.backpack.size(), 3u);
    EXPECT_EQ(profile.backpack.back().currency, CurrencyType::POTION_RED);
    EXPECT_EQ(profile.backpack.back().level, 3);
    EXPECT_EQ(profile.backpack[0].currency, CurrencyType::BELT_LEATHER);
}

TEST_F(EquipmentRulesTest, ReferencesThatMatchNothingChangeNothing) {
    profile.backpack = {{CurrencyType::BELT_LEATHER, 1}};
    profile.SetEquipmentItem(EquipmentType::SOCKS, EquipmentItem{CurrencyType::SOCKS_RED, 1});
    const auto before = profile.backpack;
    // Naming a slot makes the reference mean a worn item; without one it means an item in the
    // backpack.
    const EquipmentRef worn = EquipmentRef::To(*profile.GetEquipmentItem(EquipmentType::SOCKS), EquipmentType::SOCKS);

    EXPECT_FALSE(equipment::Equip(profile, resources, worn));  // already worn
    // The backpack has this belt at level 1 only; a reference must match the level as well as the
    // currency.
    EXPECT_FALSE(equipment::Equip(profile, resources, EquipmentRef::To(EquipmentItem{CurrencyType::BELT_LEATHER, 4})));
    EXPECT_FALSE(equipment::Unequip(profile, EquipmentRef::To(profile.backpack[0])));  // not worn
    EXPECT_FALSE(
        equipment::Unequip(profile, EquipmentRef::To(EquipmentItem{CurrencyType::SOCKS_RED, 2}, EquipmentType::SOCKS)));

    EXPECT_EQ(profile.backpack, before);
    EXPECT_EQ(profile.GetEquipmentItem(EquipmentType::SOCKS)->level, 1);
    // Each of the four refused calls above is expected to log an error.
    EXPECT_EQ(console.TakeErrors().size(), 4u);

    // The reference refused by Equip is accepted here, since the failed calls left the slot as it
    // was.
    EXPECT_TRUE(equipment::Unequip(profile, worn));
    EXPECT_EQ(profile.GetEquipmentItem(EquipmentType::SOCKS), nullptr);
    EXPECT_EQ(profile.backpack.back().currency, CurrencyType::SOCKS_RED);
}

TEST_F(EquipmentRulesTest, DressingBadgeLooksForAnEmptySlotOfABackpackItem) {
    EXPECT_FALSE(equipment::CanDressSomething(profile, resources));
    profile.backpack = {{CurrencyType::BELT_LEATHER, 1}};
    EXPECT_TRUE(equipment::CanDressSomething(profile, resources));
    // A different belt is enough to put the badge out: what counts is that the slot is taken, not
    // which item is in it.
    profile.SetEquipmentItem(EquipmentType::BELT, EquipmentItem{CurrencyType::BELT_RED, 1});
    EXPECT_FALSE(equipment::CanDressSomething(profile, resources));
}

TEST_F(EquipmentRulesTest, RefundAddsTheUpgradesToTheRaritysShare) {
    // Only the common rarity has a share here, which is why the rare belt at the end gets no
    // refund at all.
    resources.disassembleConfig = {{.rarity = protocol::ResourceRarity::COMMON, .coins = 50, .scrollsCount = 1}};
    const config::EquipmentLevelResource* level3 = resources.GetEquipmentLevelResource(3);
    ASSERT_NE(level3, nullptr);
    const auto refund = equipment::DisassembleRefund(resources, EquipmentItem{CurrencyType::BELT_LEATHER, 3});
    ASSERT_TRUE(refund);
    // The share is added to the totals for reaching level 3, so the coins are that total plus 50
    // and the scrolls that total plus 1.
    EXPECT_EQ(refund->coins, level3->totalCoinsToReach + 50);
    EXPECT_EQ(refund->scrolls, level3->totalScrollsToReach + 1);
    EXPECT_FALSE(equipment::DisassembleRefund(resources, EquipmentItem{CurrencyType::BELT_LEATHER_RARE, 3}));
}

TEST_F(EquipmentRulesTest, FusingListsWhatCanFuseFirstAndWornItemsByThemselves) {
    profile.backpack = {{CurrencyType::SOCKS_RED, 1},
                        {CurrencyType::BELT_LEATHER, 1},
                        {CurrencyType::BELT_LEATHER, 1},
                        {CurrencyType::POTION_BLUE_LEGENDARY, 1}};
    // Equal to the two belts in the backpack, yet it must get an entry of its own with its slot
    // and not raise their count to 3.
    profile.SetEquipmentItem(EquipmentType::BELT, EquipmentItem{CurrencyType::BELT_LEATHER, 1});
    // The first predicate decides what is listed at all, the second what is marked and put first.
    const auto isFusible = [](const EquipmentItem& item) {
        return item.currency != CurrencyType::POTION_BLUE_LEGENDARY;
    };
    const auto canFuse = [](const EquipmentItem& item) { return item.currency == CurrencyType::BELT_LEATHER; };
    const auto entries = equipment::ListFusible(profile, resources, isFusible, canFuse);
    // The legendary potion is left out, the two backpack belts share an entry, and the worn belt
    // and the socks have one each.
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].item.currency, CurrencyType::BELT_LEATHER);
    EXPECT_EQ(entries[0].count, 2);
    EXPECT_EQ(entries[0].slot, EquipmentType::NONE);
    EXPECT_EQ(entries[1].item.currency, CurrencyType::BELT_LEATHER);
    EXPECT_EQ(entries[1].slot, EquipmentType::BELT);
    EXPECT_EQ(entries[2].item.currency, CurrencyType::SOCKS_RED);
    EXPECT_FALSE(entries[2].canFuse);
}

TEST_F(EquipmentRulesTest, PropertiesReadAsPercentages) {
    // Values are in tenths of a percent: 125 reads 12.5, and 50 reads 5 with no trailing ".0".
    EXPECT_EQ(equipment::PropertyPercent(125), "12.5");
    EXPECT_EQ(equipment::PropertyPercent(50), "5");
    EXPECT_EQ(equipment::PropertyPercent(-30), "-3");
}

TEST(PropertyRangeTest, ReadsTheFirstRangeOfTheTextAndRefusesTheRest) {
    using Range = equipment::PropertyRange;
    // A leading minus is a sign and the next one the separator, so "-20-40" runs from -20 to 40.
    // Blanks around the numbers and anything after the first comma are ignored. A lone number, a
    // missing end or an end as large as 40000 gives no range.
    const std::pair<const char*, std::optional<Range>> cases[] = {
        {"50-150", Range{50, 150}}, {" 25 - 300 , 400-500", Range{25, 300}},
        {"-20-40", Range{-20, 40}}, {"", std::nullopt},
        {"   ", std::nullopt},      {"120", std::nullopt},
        {"a-b", std::nullopt},      {"10-", std::nullopt},
        {"10-40000", std::nullopt},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(equipment::ParsePropertyRange(text), expected) << text;
}

}  // namespace
}  // namespace zarn::test
