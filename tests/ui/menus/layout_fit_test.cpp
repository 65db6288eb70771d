#include <algorithm>

#include "config/resources/resource_manager.h"
#include "engine/core/localization.h"
#include "engine/widgets/text.h"
#include "engine/widgets/widget.h"
#include "foundation/game_register.h"
#include "protocol/profile/items.h"
#include "tests/app/game_fixture.h"
#include "ui/battle/ability_cell.h"
#include "ui/core/app_menu.h"
#include "ui/core/kit.h"
#include "ui/core/network_indicator.h"
#include "ui/core/view.h"
#include "ui/menus/campaign_menu.h"
#include "ui/menus/main_menu.h"
#include "ui/menus/rewarding_popup.h"
#include "ui/menus/runner_menu.h"
#include "ui/shop/reward_chest_cell.h"
#include "ui/shop/top_players_menu.h"

namespace zarn::test {
namespace {

/// The square that a picture is drawn in: the largest that its rectangle holds, in its middle.
Rect DrawnSquare(const Widget& widget) {
    const Rect rect = widget.ScreenRect();
    const float half = std::min(rect.Size().x, rect.Size().y) / 2;
    return {rect.Center() - Vector2(half), rect.Center() + Vector2(half)};
}

bool Inside(const Rect& inner, const Rect& outer) {
    constexpr float kSlack = 0.5f;
    return inner.min.x >= outer.min.x - kSlack && inner.min.y >= outer.min.y - kSlack &&
           inner.max.x <= outer.max.x + kSlack && inner.max.y <= outer.max.y + kSlack;
}

bool Overlap(const Rect& a, const Rect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

std::string Describe(const Rect& rect) {
    return "(" + std::to_string(rect.min.x) + ", " + std::to_string(rect.min.y) + ")-(" + std::to_string(rect.max.x) +
           ", " + std::to_string(rect.max.y) + ")";
}

/// Windows and cells as the menus build them, laid out on the main menu's canvas.
class LayoutFitTest : public GameFixture {
protected:
    LayoutFitTest() { StartAtMenus(); }
    ~LayoutFitTest() override { Localization::SetCurrentLanguage(Localization::kDefaultLanguage); }

    template <class T>
    static T& Build(const ui::View& view) {
        return view.Build(&ui::AppMenu::Main().Node()).Node().template Get<T>();
    }
    void Settle() { Run("wait 0.1"); }
};

// Letters, offers, the merchant and the rewards popup give the one reward cell very different sizes.
TEST_F(LayoutFitTest, ARewardsIconStaysInsideItsCellAtEverySizeTheMenusUse) {
    const Vector2 sizes[] = {{150, 150}, {164, 164}, {170, 170}, {180, 180}, {230, 250}};
    for (const Vector2& size : sizes) {
        SCOPED_TRACE(size.x);
        auto& cell = Build<ui::CommonRewardCell>(ui::CommonRewardCell::Layout().Size(size.x, size.y));
        cell.icon->SetSprite("coinIcon");
        Settle();
        const Rect drawn = DrawnSquare(cell.icon->GetWidget());
        const Rect back = cell.Back->GetWidget().ScreenRect();
        EXPECT_TRUE(Inside(drawn, back)) << Describe(drawn) << " in " << Describe(back);
        // Still the picture of the cell, not a speck in it.
        EXPECT_GT(drawn.Size().y, back.Size().y / 2);
    }
}

// "A new chapter!" lists abilities in short rows; the pause menu and the choice in taller ones.
TEST_F(LayoutFitTest, AnAbilitysIconStaysInsideItsRow) {
    constexpr float kRimShare = 0.05f;
    for (const float height : {130.f, 190.f, 220.f}) {
        SCOPED_TRACE(height);
        auto& cell = Build<ui::AbilityCell>(ui::AbilityCell::Layout("Probe").Size(780, height));
        cell.SetAbility(config::AbilityType::Heal);
        Settle();
        const Rect drawn = DrawnSquare(cell.icon->GetWidget());
        // A picture that touches the row's rim already looks too big for it.
        const Rect row = cell.Node().Get<Widget>().ScreenRect();
        const Vector2 rim(0, row.Size().y * kRimShare);
        EXPECT_TRUE(Inside(drawn, {row.min + rim, row.max - rim})) << Describe(drawn) << " in " << Describe(row);
    }
}

// The top three's number stands in the middle of its medal, in the list and in the player's own row alike.
TEST_F(LayoutFitTest, ALeaderboardPlaceStandsInTheMiddleOfItsMedal) {
    auto& cell = Build<ui::TopCell>(ui::TopCell::Layout("Probe"));
    for (const int place : {1, 2, 3}) {
        SCOPED_TRACE(place);
        cell.SetPlayer({}, place);
        Settle();
        const Rect medal = cell.badge->GetWidget().ScreenRect();
        const Rect number = cell.place->GetWidget().ScreenRect();
        EXPECT_NEAR(number.Center().x, medal.Center().x, 1);
        EXPECT_NEAR(number.Center().y, medal.Center().y, 1);
    }
}

// A locked item still shows its level: the padlock keeps above it, in every cell size the windows use.
TEST_F(LayoutFitTest, AnItemsPadlockLeavesItsLevelReadable) {
    for (const float size : {140.f, 200.f}) {
        SCOPED_TRACE(size);
        Widget& cell = ui::kit::ItemCell("Probe", protocol::ResourceRarity::COMMON, "BeltGreen", size)
                           .Build(&ui::AppMenu::Main().Node());
        GameObject& lock = *cell.Node().FindChild("Locked");
        lock.SetActive(true);
        Text& level = cell.Node().FindChild("Level")->Get<Text>();
        level.SetLiteralText("Lv.1");
        Settle();
        // The level's letters stand in the bottom left corner of its box.
        const Rect box = level.GetWidget().ScreenRect();
        const Vector2 letters = level.Layout().size * box.Size() / level.GetWidget().Size();
        const Rect text{box.min, box.min + letters};
        const Rect padlock = DrawnSquare(lock.Get<Widget>());
        EXPECT_FALSE(Overlap(padlock, text)) << "the padlock " << Describe(padlock) << ", the level " << Describe(text);
    }
}

// Offline, the sign stands on its own: a player must still see and reach the chat button of either play page.
TEST_F(LayoutFitTest, TheNoNetworkSignLeavesThePlayPagesChatButtonsClear) {
    Run("allow \"HTTP FAILED\"\nallow \"NetworkMonitor: ServerPingResult\"\nserver down\nuntil NetworkProblem 60");
    const Rect sign =
        ui::AppMenu::Main().networkIndicator->Node().FindDescendant("NetworkProblem")->Get<Widget>().ScreenRect();
    Run("tap Campaign\nuntil CampaignPage/Play\nwait 1");
    for (const GameObject* page :
         {&ui::AppMenu::Main().runnerMenu->Node(), &ui::AppMenu::Main().campaignMenu->Node()}) {
        const Rect chat = page->FindDescendant("Chat")->Get<Widget>().ScreenRect();
        EXPECT_FALSE(Overlap(sign, chat))
            << page->Name() << ": the sign " << Describe(sign) << ", the chat button " << Describe(chat);
    }
    Run("server up");
}

// In Russian the warning that another chest is opening takes two lines, which must stay above the buttons.
TEST_F(LayoutFitTest, TheWarningThatAnotherChestIsOpeningStaysAboveTheButtonsInRussian) {
    Localization::SetCurrentLanguage("Russian");
    ui::UnlockChestRewardPopup& popup = *ui::AppMenu::Main().unlockChestRewardPopup;
    const auto& chests = GameRegister::Get<config::ResourceManager>().GetChestResources();
    ASSERT_FALSE(chests.empty());
    protocol::ChestItem chest;
    chest.chestTypeId = chests.front().id;
    popup.Init(chests.front(), chest, 600, ui::UnlockChestPopupState::AnotherOneIsOpening);
    popup.Show();
    Run("until UnlockChestPopup/Warning\nwait 1");
    const Text& warning = popup.warning->Get<Text>();
    ASSERT_GT(warning.LineCount(), 1) << "the test wants a warning that wraps";
    const Rect box = warning.GetWidget().ScreenRect();
    const float letters = warning.Layout().size.y * box.Size().y / warning.GetWidget().Size().y;
    EXPECT_LE(letters, box.Size().y + 0.5f) << "the warning runs out of its box";
    const Rect buttons = popup.openChestButton->GetWidget().ScreenRect();
    EXPECT_GT(box.min.y, buttons.max.y) << "the warning " << Describe(box) << ", the button " << Describe(buttons);
    popup.Hide();
}

}  // namespace
}  // namespace zarn::test
