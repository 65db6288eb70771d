#include <gtest/gtest.h>

#include "tests/app/game_fixture.h"
#include "ui/core/app_menu.h"
#include "ui/hero/fuse_equipment_menu.h"
#include "ui/menus/main_menu.h"

namespace zarn::test {
namespace {

/// The fusing window over three green belts and two leather ones.
class FusingWindowTest : public GameFixture {
protected:
    FusingWindowTest() {
        game.Start();
        Run(R"(
            until RunnerPage/Play 30
            server grant BELT_GREEN 3
            server grant BELT_LEATHER 2
            restart
            until RunnerPage/Play 30
            wait 1
            tap Equipment
            until EquipmentPage/FuseButton
            wait 0.5
            tap EquipmentPage/FuseButton
            until FuseEquipmentMenu/FuseButton
            wait 0.5
        )");
    }
};

TEST_F(FusingWindowTest, TheFirstSlotFliesBackWithTheOthersAndNothingFusesUntilTheyHaveLanded) {
    Run(R"(
        tap FuseEquipmentMenu/FuseItem#1
        tap FuseEquipmentMenu/AutoPut
        wait 0.5
        expect FuseEquipmentMenu/FuseItem#1/Count "0 / 3"
        expect FuseEquipmentMenu/FuseItem#1/Check
        expect FuseEquipmentMenu/FuseItem#2/Locked
        tap FuseEquipmentMenu/FuseSlot#1 0.05
        tap FuseEquipmentMenu/FuseButton 0.05
        expect Toast "Put in 3 items first"
        wait 0.5
        expect FuseEquipmentMenu/FuseItem#1/Count "3 / 3"
        absent FuseEquipmentMenu/FuseItem#1/Check
        absent FuseEquipmentMenu/FuseItem#2/Locked
        absent FuseEquipmentMenu/FuseSlot#3/Level
        absent FuseResultWindow/Close
    )");
}

TEST_F(FusingWindowTest, TheResultCannotBeTappedAwayBeforeItHasComeIn) {
    Run(R"(
        tap FuseEquipmentMenu/FuseItem#1
        tap FuseEquipmentMenu/AutoPut
        wait 0.5
        tap FuseEquipmentMenu/FuseButton
        until FuseResultWindow/Close
    )");
    ui::FuseResultWindow& result = *ui::AppMenu::Main().fuseResultWindow;
    ASSERT_FALSE(result.IsRevealed());
    Run("tap FuseResultWindow/Close\nwait 0.5\nexpect FuseResultWindow/Close");
    ASSERT_TRUE(driver.RunUntil([&] { return result.IsRevealed(); }, 5));
    Run("tap FuseResultWindow/Close\ngone FuseResultWindow/Close");
}

TEST_F(FusingWindowTest, GoingToAnotherPageClosesTheWindow) {
    Run("tap FuseEquipmentMenu/FuseItem#1\nwait 0.5");
    ui::AppMenu::Main().GoToScreen(ui::MainMenuScreenIndex::CAMPAIGN, false, false);
    Run("gone FuseEquipmentMenu/FuseButton\nuntil CampaignPage/Play");
}

}  // namespace
}  // namespace zarn::test
