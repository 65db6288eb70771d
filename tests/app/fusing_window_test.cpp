#include <gtest/gtest.h>

#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "engine/widgets/widget.h"
#include "tests/app/game_fixture.h"
#include "ui/core/app_menu.h"
#include "ui/hero/equipment_cell.h"
#include "ui/hero/fuse_equipment_menu.h"
#include "ui/menus/main_menu.h"
#include "ui/menus/top_menu.h"

namespace zarn::test {
namespace {

/// The fusing window over three green belts and two leather ones.
class FusingWindowTest : public GameFixture {
protected:
    FusingWindowTest() {
        game.Start();
        Run("until RunnerPage/Play 30\nserver grant BELT_GREEN 3\nserver grant BELT_LEATHER 2");
        RestartIntoTheWindow();
    }

    /// The game starts again, with what the server granted meanwhile, and the fuse window is opened.
    void RestartIntoTheWindow() {
        Run(R"(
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

    /// The three green belts go into the slots and are fused; the result window has begun to open.
    void FuseTheGreenBelts() {
        Run(R"(
            tap FuseEquipmentMenu/FuseItem#1
            tap FuseEquipmentMenu/AutoPut
            wait 0.5
            tap FuseEquipmentMenu/FuseButton
            until FuseResultWindow/Close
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

// The "!" asks for an item to be put in: one whose copies are all in the slots, or of a kind that the slots shut out,
// cannot be, whichever of the two kinds the list shows first.
TEST_F(FusingWindowTest, OnlyAnItemThatCanStillGoInIsMarkedFusable) {
    Run("server grant BELT_LEATHER 1");
    RestartIntoTheWindow();
    Run(R"(
        expect FuseEquipmentMenu/FuseItem#1/Exclamation
        expect FuseEquipmentMenu/FuseItem#2/Exclamation
        tap FuseEquipmentMenu/FuseItem#1
        tap FuseEquipmentMenu/AutoPut
        wait 0.5
        expect FuseEquipmentMenu/FuseItem#1/Check
        absent FuseEquipmentMenu/FuseItem#1/Exclamation
        expect FuseEquipmentMenu/FuseItem#2/Locked
        absent FuseEquipmentMenu/FuseItem#2/Exclamation
    )");
}

TEST_F(FusingWindowTest, TheResultCannotBeTappedAwayBeforeItHasComeIn) {
    FuseTheGreenBelts();
    ui::FuseResultWindow& result = *ui::AppMenu::Main().fuseResultWindow;
    ASSERT_FALSE(result.IsRevealed());
    Run("tap FuseResultWindow/Close\nwait 0.5\nexpect FuseResultWindow/Close");
    ASSERT_TRUE(driver.RunUntil([&] { return result.IsRevealed(); }, 5));
    Run("tap FuseResultWindow/Close\ngone FuseResultWindow/Close");
}

// The copy of the result swells while the window opens; only then does the real cell take over from the copy's place
// and rise to stand just above the list, which opens under it meanwhile.
TEST_F(FusingWindowTest, TheResultTakesOverFromItsCopyAndRisesAboveTheList) {
    ui::FuseResultWindow& result = *ui::AppMenu::Main().fuseResultWindow;
    FuseTheGreenBelts();
    EXPECT_TRUE(result.resultCellAnimated->Node().IsActive());
    EXPECT_FALSE(result.resultCell->Node().IsActive());
    EXPECT_FLOAT_EQ(result.featuresCellContainer->Node().LocalScale().x, 0);
    const float start = result.resultCellAnimated->Node().LocalPosition().y;
    const float rest = result.featuresCellContainer->Node().LocalPosition().y + 100;
    ASSERT_LT(start, rest - 200) << "the copy swells where the list will come, below the result's place";

    ASSERT_TRUE(driver.RunUntil([&] { return result.resultCell->Node().IsActive(); }, 5));
    EXPECT_TRUE(result.IsOpen());
    EXPECT_FALSE(result.resultCellAnimated->Node().IsActive());
    EXPECT_FALSE(result.IsRevealed());
    EXPECT_LT(result.featuresCellContainer->Node().LocalScale().x, 1);
    EXPECT_LT(result.resultCell->Node().LocalPosition().y, rest - 100);

    ASSERT_TRUE(driver.RunUntil([&] { return result.IsRevealed(); }, 5));
    Run("wait 0.5");
    EXPECT_FLOAT_EQ(result.resultCell->Node().LocalPosition().y, rest);
    EXPECT_FLOAT_EQ(result.resultGlow->LocalPosition().y, rest);
    EXPECT_FLOAT_EQ(result.featuresCellContainer->Node().LocalScale().x, 1);
    EXPECT_FLOAT_EQ(result.finalStateContainer->OffsetMin().y, 0) << "the list fits: nothing rises";
}

// On a window too short for the list, the close text would hang below it: the final state rises until the text stands
// clear of the bottom, and the result rises with it, still just above the list.
TEST_F(FusingWindowTest, AListTooLongForTheWindowLiftsItAndTheResultWithIt) {
    ui::FuseResultWindow& result = *ui::AppMenu::Main().fuseResultWindow;
    constexpr float kShortPanel = 1300;
    result.GetPopupTransform()->SetHeight(kShortPanel);
    FuseTheGreenBelts();
    ASSERT_TRUE(driver.RunUntil([&] { return result.IsRevealed(); }, 5));
    Run("wait 0.5");

    Widget& body = *result.finalStateContainer->Parent();
    const auto inBody = [&body](const Widget& widget) {
        const Rect rect = widget.ScreenRect();
        return Rect{body.ScreenToLocal(rect.min), body.ScreenToLocal(rect.max)};
    };
    EXPECT_GT(result.finalStateContainer->OffsetMin().y, 0);
    EXPECT_NEAR(inBody(*result.bottomElements).min.y, -body.Height() / 2 + 50, 0.5f);
    EXPECT_NEAR(result.resultCell->Node().LocalPosition().y, inBody(*result.featuresCellContainer).max.y + 100, 0.5f);
    EXPECT_NEAR(result.resultGlow->LocalPosition().y, result.resultCell->Node().LocalPosition().y, 0.5f);
}

TEST_F(FusingWindowTest, TakingOutAMiddleSlotLeavesItEmptyAndTheNextItemFillsIt) {
    Run(R"(
        tap FuseEquipmentMenu/FuseItem#1
        tap FuseEquipmentMenu/AutoPut
        wait 0.5
        tap FuseEquipmentMenu/FuseSlot#2
        wait 0.5
        expect FuseEquipmentMenu/FuseItem#1/Count "1 / 3"
        expect FuseEquipmentMenu/FuseSlot#1/Level
        absent FuseEquipmentMenu/FuseSlot#2/Level
        expect FuseEquipmentMenu/FuseSlot#3/Level
        expect FuseEquipmentMenu/AutoPut
        tap FuseEquipmentMenu/FuseItem#1
        wait 0.5
        expect FuseEquipmentMenu/FuseSlot#2/Level
        expect FuseEquipmentMenu/FuseItem#1/Count "0 / 3"
        absent FuseEquipmentMenu/AutoPut
    )");
}

// While the result stands, the fuse window and the top bar wait behind it; the kind before and after is shown at the
// result's level, and the rows of what grew hang one under another from the top of their list.
TEST_F(FusingWindowTest, TheResultStandsAloneAndListsWhatGrewRowByRow) {
    ui::MainMenu& menu = ui::AppMenu::Main();
    ui::FuseResultWindow& result = *menu.fuseResultWindow;
    FuseTheGreenBelts();
    ASSERT_TRUE(driver.RunUntil([&] { return result.IsRevealed(); }, 5));
    Run("wait 0.5\nshot fuse_result_rows.png");
    EXPECT_FALSE(menu.fuseEquipmentMenu->Node().IsActive());
    EXPECT_FALSE(menu.topMenu->Node().IsActive());
    EXPECT_EQ(result.beforeCell->level->GetText(), result.afterCell->level->GetText());
    EXPECT_EQ(result.afterCell->level->GetText(), result.resultCell->level->GetText());

    const std::vector<ui::FusedItemFeatureCell*> rows =
        result.featuresCellContainer->Node().FindAllInChildren<ui::FusedItemFeatureCell>();
    ASSERT_GE(rows.size(), 1u);
    EXPECT_EQ(rows[0]->featureName->GetText(), "Top level");
    float top = -60;
    for (const ui::FusedItemFeatureCell* row : rows) {
        const Widget& widget = Widget::Of(row->Node());
        EXPECT_FLOAT_EQ(widget.AnchoredPosition().y, top) << row->featureName->GetText();
        EXPECT_FLOAT_EQ(row->Node().LocalScale().x, 1);
        top -= widget.Height();
    }
    EXPECT_FLOAT_EQ(result.featuresCellContainer->Height(), 50 - top);

    Run("tap FuseResultWindow/Close\ngone FuseResultWindow/Close\nexpect FuseEquipmentMenu/Close\nexpect Coins");
    EXPECT_TRUE(menu.topMenu->Node().IsActive());
}

TEST_F(FusingWindowTest, GoingToAnotherPageClosesTheWindow) {
    Run("tap FuseEquipmentMenu/FuseItem#1\nwait 0.5");
    ui::AppMenu::Main().GoToScreen(ui::MainMenuScreenIndex::CAMPAIGN, false, false);
    Run("gone FuseEquipmentMenu/FuseButton\nuntil CampaignPage/Play");
}

}  // namespace
}  // namespace zarn::test
