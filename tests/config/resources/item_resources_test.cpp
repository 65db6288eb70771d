/*
 * Checks how item rows turn into what the game uses: stats by level, display lines, typed keys and
 * the properties an item may roll. Rows are filled in by hand, and key texts become enum values
 * only once PreInit or Init has run. The last test goes through ResourceManager, which takes the
 * tables over and answers lookups by item.
 */
#include <gmock/gmock.h>

#include "config/resources/resource_manager.h"
#include "tests/support/config_fixture.h"

namespace zarn::test {
namespace {

using namespace config;
using namespace protocol;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Joins each text with its priority, so that one comparison covers wording, priority and order.
std::vector<std::string> Texts(const std::vector<ItemPropertyRecord>& lines) {
    std::vector<std::string> texts;
    for (const ItemPropertyRecord& line : lines) texts.push_back(line.text + " @" + ToText(int{line.priority}));
    return texts;
}

class ItemResourcesTest : public FoundationFixture {};

TEST_F(ItemResourcesTest, StatsGrowWithTheLevel) {
    PotionResource potion;
    potion.attack = 10;
    potion.attackPerLevel = 3;
    // Level 1 is the base value and each further level adds the step: 10 + 2 * 3 = 16 at level 3.
    EXPECT_EQ(potion.GetAttack(1), 10);
    EXPECT_EQ(potion.GetAttack(3), 16);

    BeltResource belt;
    belt.jumpHeight = 0.2f;
    // With no step of its own set, the belt's jump height grows by a tenth of its base at level 2,
    // from 0.2 to 0.22. Level 0 gives the base value, not less.
    EXPECT_FLOAT_EQ(belt.GetJumpHeight(2), 0.22f);
    EXPECT_FLOAT_EQ(belt.GetJumpHeight(0), 0.2f);

    SocksResource socks;
    socks.maxHp = 15;
    EXPECT_EQ(socks.GetMaxHp(3), 19);

    AmuletResource amulet;
    amulet.elementalDamage = 20;
    amulet.elementalDamagePerLevel = 4;
    EXPECT_EQ(amulet.GetElementalDamage(2), 24);
}

TEST_F(ItemResourcesTest, AWeaponDescribesItsAttackDamageAndPace) {
    PotionResource potion;
    potion.attack = 10;
    potion.attackPerLevel = 3;
    potion.critDamage = 50;
    // 1.125 means 12.5 percent more damage, which is shown as a whole +12%.
    potion.damageModifier = 1.125f;
    // The flag adds the gain of the next level, here the 3 points per level, and only to the line
    // that grows. Passing false leaves the same lines without it.
    EXPECT_THAT(Texts(potion.StatLines(1, true)),
                ElementsAre("Attack: +10 <color=#33CC33>(+3)</color> @3", "Critical damage: +50% @1", "Damage: +12% @1",
                            "Attack speed is medium @1"));
    EXPECT_THAT(Texts(potion.StatLines(1, false)), ElementsAre("Attack: +10 @1", "Critical damage: +50% @1",
                                                               "Damage: +12% @1", "Attack speed is medium @1"));

    // A modifier of 0.9 shows as -10%, while 1.0 changes nothing and so gets no line. The pace is
    // described in either case.
    for (const auto& [modifier, speed, lines] :
         {std::tuple{0.9f, 1.2f, std::vector<std::string>{"Damage: -10% @1", "Attack speed is fast @1"}},
          std::tuple{1.0f, 0.8f, std::vector<std::string>{"Attack speed is slow @1"}}}) {
        PotionResource other;
        other.damageModifier = modifier;
        other.attackSpeed = speed;
        EXPECT_EQ(Texts(other.StatLines(1, true)), lines);
    }
}

TEST_F(ItemResourcesTest, RaceBonusesShowAsPointsAndZeroStatsAreLeftOut) {
    BeltResource belt;
    belt.jumpHeight = 0.2f;
    belt.hpBonus = 5;
    // The jump height of 0.22 at level 2 is shown as 2.2 points. A belt with no stats gives no
    // lines at all, so the caller must cope with an empty list.
    EXPECT_THAT(Texts(belt.StatLines(2, true)),
                ElementsAre("Jump height: +2.2 <color=#33CC33>(+0.1)</color> @2", "Health: +5% @1"));
    EXPECT_THAT(BeltResource{}.StatLines(1, true), IsEmpty());
}

TEST_F(ItemResourcesTest, NamesInTheRowsBecomeTypes) {
    RingResource ring;
    ring.id = 9000;
    ring.currencyTypeKey = "RING_RUBY";
    ring.inventoryTypeKey = "RING";
    ring.rarityKey = "EPIC";
    ring.resourceToUpgradeKey = "RING_SCROLL";
    ring.PreInit();
    EXPECT_EQ(ring.type, CurrencyType::RING_RUBY);
    EXPECT_EQ(ring.category, CurrencyCategory::RING);
    EXPECT_EQ(ring.rarity, ResourceRarity::EPIC);
    EXPECT_EQ(ring.resourceToUpgrade, CurrencyType::RING_SCROLL);
    EXPECT_EQ(ring.RarityNameKey(), "epic");
    // Without a heroId the ring fits every hero; once it is set to 1, hero 2 is refused.
    EXPECT_TRUE(ring.CanEquip(2));
    ring.heroId = 1;
    EXPECT_FALSE(ring.CanEquip(2));

    // Keys left out are no error, but each falls back to a different value: COMMON, UNDEFINED or
    // INDEFINITE.
    RingResource unnamed;
    unnamed.currencyTypeKey = "RING_RUBY";
    unnamed.PreInit();
    EXPECT_EQ(unnamed.rarity, ResourceRarity::COMMON);
    EXPECT_EQ(unnamed.category, CurrencyCategory::UNDEFINED);
    EXPECT_EQ(unnamed.resourceToUpgrade, CurrencyType::INDEFINITE);

    // Puts the same bad name into one key at a time, on a fresh copy of a valid ring, so each
    // throw can only come from that key. For the type key it differs from the accepted name in
    // case alone.
    for (std::string CurrencyResource::* field :
         {&CurrencyResource::currencyTypeKey, &CurrencyResource::rarityKey, &CurrencyResource::inventoryTypeKey,
          &CurrencyResource::resourceToUpgradeKey}) {
        RingResource bad = ring;
        // The copied ring already carries its resolved type; clearing it makes PreInit start
        // without one.
        bad.type = {};
        bad.*field = "ring_ruby";
        EXPECT_ANY_THROW(bad.PreInit()) << bad.*field;
    }
}

TEST_F(ItemResourcesTest, ItemPropertiesFitSlotsRaritiesAndHeroes) {
    DataProvider tables;
    AddItemRow(tables, CurrencyType::BELT_LEATHER_RARE, "RARE").inventoryTypeKey = "BELT";
    AddItemRow(tables, CurrencyType::RING_DRAGON_RARE, "RARE").inventoryTypeKey = "RING";
    AddItemRow(tables, CurrencyType::RING_DRAGON_GREAT, "GREAT").inventoryTypeKey = "RING";
    tables.BeltResources[0].heroId = 2;
    // Slot lists tolerate spaces and any case. A property fits only when slot, hero and rarity all
    // agree: property 3 is for hero 1 but the belt belongs to hero 2, and property 4 has a range
    // for epic items only. That leaves property 2 for both rare items and none for the great ring.
    tables.ItemProperties = {{.id = 2, .targetItemSlot = " ring , Belt", .rareRange = "10-20"},
                             {.id = 3, .targetItemSlot = "BELT", .targetItemHeroId = "1", .rareRange = "5-9"},
                             {.id = 4, .targetItemSlot = "RING", .epicRange = "5-9"}};
    ResourceManager resources;
    // The tables are moved in here and must not be read through the local variable afterwards.
    resources.Initialize(std::move(tables));

    const auto ids = [&](CurrencyType item) {
        std::vector<int> found;
        for (const ItemPropertyResource* property : resources.GetPossibleItemProperties(item))
            found.push_back(property->id);
        return found;
    };
    EXPECT_THAT(ids(CurrencyType::RING_DRAGON_RARE), ElementsAre(2));
    EXPECT_THAT(ids(CurrencyType::RING_DRAGON_GREAT), IsEmpty());
    EXPECT_THAT(ids(CurrencyType::BELT_LEATHER_RARE), ElementsAre(2));
    EXPECT_EQ(resources.GetItemPropertyResource(3)->property, ItemPropertyKind::CritDamage);
    EXPECT_EQ(resources.GetItemPropertyResource(9), nullptr);
    EXPECT_EQ(resources.GetCurrencyResource("", ResourceRarity::LEGENDARY), nullptr);

    // One unknown slot spoils the whole list, even beside a valid one, and a hero id has to be a
    // number.
    ItemPropertyResource bad{.id = 5, .targetItemSlot = "RING, HAT"};
    EXPECT_ANY_THROW(bad.Init());
    ItemPropertyResource badHero{.id = 5, .targetItemSlot = "RING", .targetItemHeroId = "one"};
    EXPECT_ANY_THROW(badHero.Init());
}

}  // namespace
}  // namespace zarn::test
