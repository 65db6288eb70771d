/*
 * Drives a resource cell through scripted taps and looks on the running main menu, and compares
 * the items that cells hold by direct calls. The fixture brings the game to its menus first,
 * because a cell is built under the main menu's node and the script finds it by the name it was
 * given. Each test carries its cells through successive states, so later expectations rest on the
 * calls before them.
 */
#include "ui/core/resource_cell.h"

#include "tests/app/game_fixture.h"
#include "ui/core/app_menu.h"
#include "ui/core/view.h"
#include "ui/menus/main_menu.h"

namespace zarn::test {
namespace {

using protocol::CurrencyType;
using protocol::EquipmentItem;

/// Cells on the main menu's canvas, so that the driver sees and taps them.
class ResourceCellTest : public GameFixture {
protected:
    ResourceCellTest() { StartAtMenus(); }

    static ui::ResourceCell& MakeCell(std::string name) {
        GameObject& canvas = ui::AppMenu::Main().Node();
        return ui::ResourceCell::Layout(std::move(name), 200).Build(&canvas).Node().Get<ui::ResourceCell>();
    }
};

TEST_F(ResourceCellTest, ACountShowsFromTwoAndALockedCellIgnoresTapsAndHidesIt) {
    ui::ResourceCell& cell = MakeCell("Probe");
    int selected = 0;
    cell.SetCurrencyResource(CurrencyType::RING_DRAGON_RARE, 3);
    cell.SetItemSelectedListener({Owner::Forever(), [&](ui::ResourceCell&) { ++selected; }}, true);
    // The 3 passed above is the level, not a count: a single item reads "Lv.3" and has no count
    // plate.
    Run("wait 0.1\nexpect Probe/Level \"Lv.3\"\nabsent Probe/CountPlate\ntap Probe");
    EXPECT_EQ(selected, 1);

    cell.IncrementCount();
    Run("expect Probe/Count \"x2\"");

    // The second argument picks the mark: true shows Locked and hides Check, false does the
    // reverse. The lock also hides the count plate, although the count is still 2.
    cell.SetLocked(true, true);
    Run("expect Probe/Locked\nabsent Probe/Check\nabsent Probe/CountPlate\ntap Probe");
    EXPECT_EQ(selected, 1) << "a locked cell is not chosen";
    cell.SetLocked(true, false);
    Run("expect Probe/Check\nabsent Probe/Locked");

    // A cell taken again for another item starts clean.
    cell.SetCurrencyResource(CurrencyType::BELT_LEATHER, 1);
    // The listener outlives the change of item, so this tap takes the total from 1 to 2.
    Run("absent Probe/Check\nabsent Probe/Locked\ntap Probe");
    EXPECT_EQ(selected, 2);
}

TEST_F(ResourceCellTest, ItemsWithRandomPropertiesNeverStackAndAnUnwornItemRefersToNoSlot) {
    ui::ResourceCell& plain = MakeCell("Plain");
    ui::ResourceCell& rolled = MakeCell("Rolled");
    const EquipmentItem item(CurrencyType::RING_DRAGON_RARE, 5);
    const EquipmentItem withProps(CurrencyType::RING_DRAGON_RARE, 5, {{.id = 2, .value = 150}});
    plain.SetEquipItem(item, 3, 0);
    rolled.SetEquipItem(withProps, 3, 0);

    EXPECT_TRUE(plain.IsSameItem(item));
    EXPECT_FALSE(plain.IsSameItem(withProps));
    // A cell whose item has properties does not match even the very item it was filled from.
    EXPECT_FALSE(rolled.IsSameItem(withProps));
    EXPECT_FALSE(plain.IsSameItem(EquipmentItem(CurrencyType::RING_DRAGON_RARE, 6)));
    EXPECT_TRUE(plain.IsSameItemType(rolled));
    EXPECT_FALSE(plain.HasSameAttributes(rolled));

    const protocol::EquipmentRef unworn = plain.AsItemRef();
    EXPECT_EQ(unworn.equippedAt, protocol::EquipmentType::NONE);
    EXPECT_FALSE(unworn.isEquipped);
    EXPECT_EQ(unworn.level, 5);

    // The slot goes in as an int, and the second argument comes back as the hero's id.
    rolled.SetInventory(static_cast<int>(protocol::EquipmentType::RING), 2);
    const protocol::EquipmentRef worn = rolled.AsItemRef();
    EXPECT_EQ(worn.equippedAt, protocol::EquipmentType::RING);
    EXPECT_TRUE(worn.isEquipped);
    EXPECT_EQ(worn.equippedByHeroId, 2);
    EXPECT_EQ(worn.propsHash, withProps.GetPropsHash());
}

}  // namespace
}  // namespace zarn::test
