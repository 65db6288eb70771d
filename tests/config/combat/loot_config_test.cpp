/*
 * Checks how loot slot text is parsed into amounts and weighted item chances, how those chances
 * are capped or reweighed, and how a layout places items on stages. Names in the text resolve
 * against the item registry, so the fixture registers its items before a slot is parsed. Tests
 * that place items use a fixed amount and a single possible stage, which leaves one outcome
 * whatever is drawn.
 */
#include "config/combat/loot_config.h"

#include <gmock/gmock.h>

#include "config/combat/drop_layout.h"
#include "config/resources/resource_manager.h"
#include "tests/support/config_fixture.h"

namespace zarn::test {
namespace {

using namespace config;
using namespace protocol;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

std::vector<CurrencyType> Items(const DropChances& chances) {
    std::vector<CurrencyType> items;
    for (const auto& entry : chances.Values()) items.push_back(entry.value);
    return items;
}

/// Two epic rings, one epic belt, a common belt and a scroll, in the registry as start-up puts them.
class LootConfigTest : public FoundationFixture {
protected:
    LootConfigTest() {
        DataProvider tables;
        AddItemRow(tables, CurrencyType::BELT_SCROLL);
        AddItemRow(tables, CurrencyType::RING_DRAGON_EPIC, "EPIC");
        AddItemRow(tables, CurrencyType::RING_RUBY_EPIC, "EPIC");
        AddItemRow(tables, CurrencyType::BELT_LEATHER_EPIC, "EPIC");
        AddItemRow(tables, CurrencyType::BELT_LEATHER, "COMMON");
        // The spaces around rubies exercise trimming: slots refer to the key without them.
        tables.PossibleDropResources = {{.dropKey = " rubies ", .dropString = "RING_RUBY_EPIC:1"},
                                        {.dropKey = "epics", .dropString = "EPIC:1"}};
        resources.Initialize(std::move(tables));
    }

    DropSlotParams Slot(std::string_view text) { return LootConfigParser::ParseDropSlot(text, resources); }

    // Bound by its default initializer before the constructor body runs, so the body can already
    // fill the registry through it.
    ResourceManager& resources = GameRegister::Get<ResourceManager>();
};

TEST_F(LootConfigTest, ARarityStandsForEveryItemOfItAndAnItemForItself) {
    const DropSlotParams slot = Slot(" Amount: 2; PossibleDrop: EPIC:1, belt_leather:2 ");
    EXPECT_EQ(slot.DiceDropAmount(), 2);
    // Belts are registered before rings.
    EXPECT_THAT(Items(slot.dropChances), ElementsAre(CurrencyType::BELT_LEATHER_EPIC, CurrencyType::RING_DRAGON_EPIC,
                                                     CurrencyType::RING_RUBY_EPIC, CurrencyType::BELT_LEATHER));
    // EPIC:1 splits its weight over three items, 1/3 each, while the item named directly keeps its
    // full 2.
    EXPECT_NEAR(slot.dropChances.Values()[0].weight, 1.0 / 3, 1e-6);
    EXPECT_EQ(slot.dropChances.Values()[3].weight, 2);
    EXPECT_THAT(Items(Slot("PossibleDrop: 6:1").dropChances), IsEmpty());
}

TEST_F(LootConfigTest, ExclusionsRemoveItemsFromRaritiesWhereverTheyStand) {
    // The exclusion stands after PossibleDrop in the text and still applies. It takes the ruby
    // ring out of what EPIC expands to, not the entry that names it: two from EPIC plus one named
    // make three.
    const DropSlotParams slot = Slot("PossibleDrop: EPIC:1, RING_RUBY_EPIC:1; ExcludeKeys: rubies ; Amount:1");
    EXPECT_THAT(Items(slot.dropChances), ElementsAre(CurrencyType::BELT_LEATHER_EPIC, CurrencyType::RING_DRAGON_EPIC,
                                                     CurrencyType::RING_RUBY_EPIC));
    const DropSlotParams keyed = Slot("Keys: epics, rubies");
    // Repeats are not merged: epics gives three entries and rubies adds the ruby ring a second
    // time, four in all.
    EXPECT_EQ(keyed.dropChances.Values().size(), 4u);
    // PossibleDrop takes precedence over Keys, so the one entry is the common belt.
    EXPECT_EQ(Slot("Keys: epics; PossibleDrop: COMMON:1").dropChances.Values().size(), 1u);
}

TEST_F(LootConfigTest, AmountChancesSpreadTheirWeightOverARange) {
    const DropSlotParams slot = Slot("AmountChance: 1-3:30, 5:10");
    EXPECT_THAT(slot.amountChances->Values(), ElementsAre(NumberChances::Entry{1, 10}, NumberChances::Entry{2, 10},
                                                          NumberChances::Entry{3, 10}, NumberChances::Entry{5, 10}));
    EXPECT_EQ(slot.GetMinPossibleAmount(), 1);
    EXPECT_EQ(slot.GetMaxPossibleAmount(), 5);
    EXPECT_EQ(Slot(" ").GetMaxPossibleAmount(), 0);
    EXPECT_EQ(Slot(" ").ToString(), "{VOID}");
}

TEST_F(LootConfigTest, MalformedSlotsAreRejectedWithTheirText) {
    // In turn: a trailing separator, a missing value, a repeated parameter, a non-number, an
    // unknown rarity, an unknown key and a reversed range.
    for (const char* text : {"Amount: 2;", "Amount", "Amount: 1; Amount: 2", "Amount: x", "PossibleDrop: HATS:1",
                             "Keys: nothing", "AmountChance: 3-1:1"}) {
        try {
            Slot(text);
            ADD_FAILURE() << text;
        } catch (const std::exception& e) {
            EXPECT_THAT(e.what(), HasSubstr(Format("Failed to parse drop slot '{0}'", text)));
        }
    }
    // An unknown parameter is milder: it is logged and skipped, and the rest of the slot still
    // counts.
    const DropSlotParams slot = Slot("Amount: 1; Foo: 3");
    EXPECT_EQ(slot.amount, 1);
    EXPECT_THAT(console.TakeErrors(), ElementsAre("Invalid loot param Foo"));
}

TEST_F(LootConfigTest, ACapLimitsTheAmount) {
    const DropSlotParams slot = Slot("AmountChance: 1-2:1");
    EXPECT_EQ(slot.CapAmount(0).GetMaxPossibleAmount(), 0);
    EXPECT_EQ(slot.CapAmount(5).amountChances, slot.amountChances);
    // Amounts above the cap are dropped and their weight is not passed on: 1-2:1 gives 0.5 each,
    // and a cap of 1 leaves just the first. A cap above the maximum, 5 against 2, changes nothing.
    EXPECT_THAT(slot.CapAmount(1).amountChances->Values(), ElementsAre(NumberChances::Entry{1, 0.5f}));
    EXPECT_EQ(Slot("Amount: 4").CapAmount(2).amount, 2);
}

TEST_F(LootConfigTest, APartitionReweighsTheTwoGroups) {
    const DropSlotParams slot = Slot("PossibleDrop: RING_RUBY_EPIC:1, BELT_LEATHER:3");
    const auto isRing = [](CurrencyType item) { return item == CurrencyType::RING_RUBY_EPIC; };
    EXPECT_THAT(slot.AdjustChancesByPartition(isRing, 80, 20).dropChances.Values(),
                ElementsAre(DropChances::Entry{CurrencyType::RING_RUBY_EPIC, 80},
                            DropChances::Entry{CurrencyType::BELT_LEATHER, 20}));
    EXPECT_THAT(Items(slot.AdjustChancesByPartition(isRing, 100, 0).dropChances),
                ElementsAre(CurrencyType::RING_RUBY_EPIC));
    const auto none = [](CurrencyType) { return false; };
    // With no item in the first group its share has nowhere to go, so the chances come back
    // unchanged and the console is told.
    EXPECT_EQ(slot.AdjustChancesByPartition(none, 100, 0).dropChances, slot.dropChances);
    EXPECT_EQ(slot.AdjustChancesByPartition(none, 50, 50).dropChances, slot.dropChances);
    EXPECT_THAT(console.Text(), HasSubstr("cannot apply partition chance adjustments"));
}

TEST_F(LootConfigTest, TheLayoutPutsItemsOnTheDrawnStages) {
    DropLayout layout;
    // Three scrolls land on stage 2, then the next call adds one belt there: four items in order
    // of insertion, with the belt at index 3.
    layout.PreDistributeItems(3, Slot("PossibleDrop: BELT_SCROLL:1").dropChances, NumberChances("2:1", Parse<int>));
    layout.PreDistributeItemsForStage(1, Slot("PossibleDrop: BELT_LEATHER:1").dropChances, 2);
    layout.PreDistributeItems(2, BonusType::LIFE, NumberChances("4:1", Parse<int>));
    // This belt is not among the registered items, so the call logs an error and stage 5 stays
    // empty.
    layout.PreDistributeItem(CurrencyType::BELT_LEATHER_LEGENDARY, 5);

    EXPECT_EQ(layout.GetDropByStage(2).size(), 4u);
    EXPECT_TRUE(std::holds_alternative<ScrollItem>(layout.GetDropByStage(2)[0]));
    EXPECT_EQ(std::get<EquipmentItem>(layout.GetDropByStage(2)[3]).level, 1);
    EXPECT_EQ(&layout.GetDropByStage(1), &DropLayout::NoItems);
    EXPECT_TRUE(layout.GetDropByStage(5).empty());
    EXPECT_THAT(console.TakeErrors(), ElementsAre("PreDistributeItem error: resource 7005 doesn't exist!"));

    const auto equipment = layout.GetDrops<EquipmentItem>();
    EXPECT_EQ(equipment.size(), 1u);
    EXPECT_EQ(equipment.at(2).size(), 1u);
    EXPECT_EQ(layout.GetDrops<BonusItem>().at(4).size(), 2u);
}

TEST_F(LootConfigTest, EmptyChancesLayOutNothing) {
    DropLayout layout;
    // LEGENDARY is a known rarity without a registered item, so the slot parses, unlike HATS, and
    // yields empty chances. Both layout calls must then place nothing, even with an amount of 3 or
    // 2.
    const DropSlotParams slot = Slot("Amount: 3; PossibleDrop: LEGENDARY:1");
    ASSERT_TRUE(slot.dropChances.IsEmpty());
    layout.PreDistributeItems(slot.DiceDropAmount(), slot.dropChances,
                              NumberChances("1-3:1", DropSlotParams::ParseIntRange));
    layout.PreDistributeItemsForStage(3, slot.dropChances, 2);
    EXPECT_THAT(layout.GetDrops<EquipmentItem>(), IsEmpty());
    EXPECT_THAT(layout.GetDrops<ScrollItem>(), IsEmpty());
    EXPECT_EQ(layout.ToString(), "DropLayout{}");
}

TEST_F(LootConfigTest, ABlankStageChanceLaysEverythingOnStageZero) {
    ChapterLootResource row{.scrollDropSlotParams = "Amount: 2; PossibleDrop: BELT_SCROLL:1"};
    // Init parses the row's texts into lootConfig, so it must run before that is read. The stage
    // chance is left blank, which sends both scrolls to stage 0, and the blank equipment text
    // becomes a slot that drops nothing.
    row.Init(resources);
    DropLayout layout;
    const ChapterLootConfig& loot = row.lootConfig;
    layout.PreDistributeItems(loot.scrollDropSlot.DiceDropAmount(), loot.scrollDropSlot.dropChances, loot.stageChances);
    EXPECT_EQ(layout.GetDropByStage(0).size(), 2u);
    EXPECT_EQ(loot.equipDropSlot.GetMaxPossibleAmount(), 0);
}

}  // namespace
}  // namespace zarn::test
