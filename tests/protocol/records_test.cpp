/*
 * Pins the protocol's records to exact results for fixed inputs: enum lists and their mappings,
 * item hashes, equipment references, chest slots and battle pass tiers. Each test builds its
 * records in place and compares what their methods return, so no state passes from one test to the
 * next. Many inputs sit on an edge, such as a finish time just reached, a tier of zero length or
 * an index outside its list.
 */
#include "protocol/records.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "protocol/profile/retired_items.h"

namespace zarn::protocol {
namespace {

ItemProperty Property(int16_t id, int16_t value) {
    return {.id = id, .value = value};
}

// Servers know these and no others, so a family of the game's own would be an item that no server can keep.
TEST(CurrencyType, IsTheProtocolsListAndRetiredFamiliesHaveStandIns) {
    const auto values = EnumValues<CurrencyType>();
    EXPECT_EQ(values.size(), 126u);
    EXPECT_EQ(CurrencyTypeX::Id(CurrencyType::AMULET_FANG_LEGENDARY), 11305);
    EXPECT_EQ(static_cast<int>(CurrencyType::RING_RUBY_EPIC), 9009);
    // A listed type must map to itself; otherwise an item of that type would turn into another one
    // when its id is replaced.
    EXPECT_TRUE(std::ranges::none_of(values, [](CurrencyType type) {
        return ReplaceRetiredCurrency(static_cast<int>(type)) != static_cast<int>(type);
    }));
    // A retired id moves down by 400 and keeps its last digits, as 8403 becomes 8003 and 8705
    // becomes 8305. The last two, 8406 and 8800, are not retired ids and come back unchanged.
    const std::pair<int, int> standIns[] = {{8400, 8000}, {8403, 8003}, {8705, 8305}, {8406, 8406}, {8800, 8800}};
    for (const auto& [retired, standIn] : standIns) EXPECT_EQ(ReplaceRetiredCurrency(retired), standIn) << retired;
}

// The expected hashes start from rollCount and fold in each property in turn: times 31 plus id,
// then times 31 plus value. A count of 2 with (1, 150) gives 2 * 31 + 1 = 63, then 63 * 31 + 150 =
// 2103. Two cases hold the same properties in opposite order and give 174033 and 88593, so order
// counts. The last case outgrows 32 bits and wraps to a negative number.
TEST(EquipmentItem, HashesItsPropertiesAsTheServerDoes) {
    const struct {
        int16_t rollCount;
        std::vector<ItemProperty> props;
        int32_t hash;
    } cases[] = {
        {3, {}, 3},
        {2, {Property(1, 150)}, 2103},
        {0, {Property(1, 150), Property(2, 30)}, 174033},
        {0, {Property(2, 30), Property(1, 150)}, 88593},
        {1000, std::vector(5, Property(26, 32767)), -1079911135},
    };
    for (const auto& [rollCount, props, hash] : cases) {
        EquipmentItem item(CurrencyType::RING_DRAGON_RARE, 3, props);
        item.rollCount = rollCount;
        EXPECT_EQ(item.GetPropsHash(), hash);
    }
    // These are fixed numbers rather than a comparison of two equal objects, so a changed formula
    // fails here even if equal items still hash alike.
    EXPECT_EQ(Property(1, 150).GetHashCode(), 18546971);
    EXPECT_EQ(EquipmentItem(CurrencyType::RING_DRAGON_RARE, 3, {Property(1, 150)}).GetHashCode(), 1392778136);
}

TEST(EquipmentRef, MatchesKindLevelAndProperties) {
    const EquipmentItem item(CurrencyType::RING_RUBY_EPIC, 3, {Property(1, 150)});
    const EquipmentRef reference = EquipmentRef::To(item);
    EXPECT_TRUE(reference.Matches(item));
    EXPECT_FALSE(reference.IsEquipped());
    EXPECT_TRUE(EquipmentRef().IsEquipped());
    EXPECT_FALSE(reference.Matches(EquipmentItem(item.currency, 3)));
    // 3 + 65536 has the same low 16 bits as 3, so this match would wrongly succeed if the level
    // were cut to 16 bits on the way.
    EXPECT_FALSE(reference.NewWithLevel(3 + 65536).Matches(item));
    EXPECT_FALSE(reference.Matches(std::nullopt));
}

TEST(HeroStructure, HasNothingInSlotsItLacks) {
    // The ring is found in the second entry. The other types asked for below must give a null
    // pointer, whether their slot is empty or they have none.
    const HeroStructure hero{.equipment = {std::nullopt, EquipmentItem(CurrencyType::RING_EYE, 2)}};
    EXPECT_EQ(hero.GetEquipmentItem(EquipmentType::RING)->level, 2);
    for (const auto type : {EquipmentType::NONE, EquipmentType::POTION, EquipmentType::AMULET})
        EXPECT_EQ(hero.GetEquipmentItem(type), nullptr);
}

TEST(ChestItem, IsReadyFromItsFinishTimeOn) {
    const ChestItem waiting;
    const ChestItem started{.openFinishTime = 100};
    // Without a finish time a chest is neither opening nor opened, whatever the time asked about.
    EXPECT_FALSE(waiting.IsOpeningAt(5) || waiting.IsOpenedAt(5));
    EXPECT_TRUE(started.IsOpeningAt(99) && !started.IsOpenedAt(99));
    // The finish time itself already counts as opened: at 99 the chest is still opening, at 100 it
    // no longer is.
    EXPECT_TRUE(!started.IsOpeningAt(100) && started.IsOpenedAt(100));
    EXPECT_EQ(ChestItem::DeepClone({std::nullopt, started}),
              (ChestSlots{std::nullopt, started, std::nullopt, std::nullopt}));
}

TEST(ChestItem, ArrivalsAreTheChestsOfSlotsThatWereEmpty) {
    // Both unstarted chests carry index 0, so a result with another index shows that Arrivals took
    // it from the slot: royal, placed third, comes out as {2, 3}.
    const ChestItem magic{.index = 0, .chestTypeId = 1};
    const ChestItem royal{.index = 0, .chestTypeId = 3};
    const ChestItem started{.index = 1, .chestTypeId = 1, .openFinishTime = 100};
    const auto typesOf = [](const std::vector<ChestItem>& chests) {
        std::vector<std::pair<int, int>> slotsAndTypes;
        for (const ChestItem& chest : chests) slotsAndTypes.emplace_back(chest.index, chest.chestTypeId);
        return slotsAndTypes;
    };
    using Arrived = std::vector<std::pair<int, int>>;
    const struct {
        const char* what;
        ChestSlots before, after;
        Arrived arrived;
    } cases[] = {
        {"nothing changes", {magic, std::nullopt}, {magic, std::nullopt}, {}},
        {"a slot fills, and the chest takes its slot's index",
         {magic, std::nullopt, std::nullopt},
         {magic, std::nullopt, royal},
         {{2, 3}}},
        {"two slots fill at once", {std::nullopt, std::nullopt}, {magic, royal}, {{0, 1}, {1, 3}}},
        {"a chest that starts opening or is swapped keeps its slot", {magic, magic}, {started, royal}, {}},
        {"a slot that empties brings nothing", {magic, std::nullopt}, {std::nullopt, std::nullopt}, {}},
        {"slots beyond the old row were empty", {}, {std::nullopt, royal}, {{1, 3}}},
    };
    for (const auto& [what, before, after, arrived] : cases)
        EXPECT_EQ(typesOf(ChestItem::Arrivals(before, after)), arrived) << what;
}

TEST(WithdrawKind, PairsWithTheAwardAndBonusOfTheSameName) {
    // Walking the whole enum makes a newly added kind fail here until its mapping agrees with its
    // name. A kind without a namesake must map to NONE or INDEFINITE.
    for (const WithdrawKindEnum kind : EnumValues<WithdrawKindEnum>()) {
        EXPECT_EQ(WithdrawKindEnumX::AsAwardKind(kind),
                  TryParseEnum<AwardKindEnum>(EnumName(kind)).value_or(AwardKindEnum::NONE));
        EXPECT_EQ(WithdrawKindEnumX::AsBonusType(kind),
                  TryParseEnum<BonusType>(EnumName(kind)).value_or(BonusType::INDEFINITE));
    }
}

TEST(BattlePass, FindsTheTierInProgressAndTheAwardsTaken) {
    // The expected info reads as tier index, progress at which the tier starts, and its amount.
    // Progress 10 completes tier 0, passes over the zero-length tier 1 and lands in tier 2; at 10
    // + 0 + 20 = 30 no tier is left. Negative progress counts as the start of tier 0.
    const BattleSeason season{.tiers = {{.amount = 10}, {.amount = 0}, {.amount = 20}}};
    EXPECT_EQ(season.GetTierByProgress(-1), (BattlePassTierInfo{0, 0, 10}));
    EXPECT_EQ(season.GetTierByProgress(9), (BattlePassTierInfo{0, 0, 10}));
    EXPECT_EQ(season.GetTierByProgress(10), (BattlePassTierInfo{2, 10, 20}));
    EXPECT_EQ(season.GetTierByProgress(30), std::nullopt);

    // Each entry is a tier's bit mask of awards taken. 5 is binary 101, so awards 0 and 2 of tier
    // 1 are taken and award 1 is not; indexes outside the list read as not taken.
    const BattlePassStructure pass{.awardsTaken = {0, 5}};
    EXPECT_TRUE(pass.IsAwardTaken(1, 0) && pass.IsAwardTaken(1, 2));
    EXPECT_FALSE(pass.IsAwardTaken(1, 1) || pass.IsAwardTaken(2, 0) || pass.IsAwardTaken(-1, -1));
}

}  // namespace
}  // namespace zarn::protocol
