/*
 * Drives the menus with scripted taps and waits, mixed with direct calls on the windows, and
 * checks what the player sees and which callbacks have run. State is set in one of two ways: a
 * test changes the profile in memory and refreshes the page, or it grants things on the server and
 * restarts so that the game loads them. Windows open and close over time, so the waits in the
 * scripts are part of the checks, and some tests leave a wait out to catch a window halfway. The
 * scroll arithmetic of the rewards popup is tested without any menus.
 */
#include <algorithm>
#include <cmath>
#include <map>

#include <fmt/format.h>

#include "app/post_initialize_service.h"
#include "controllers/roles/shop_navigation.h"
#include "engine/render/animator.h"
#include "engine/widgets/widget.h"
#include "foundation/game_register.h"
#include "foundation/timing/server_time_synchronization.h"
#include "model/profile/user_profile.h"
#include "services/advertising/advertising_behaviour.h"
#include "tests/app/game_fixture.h"
#include "ui/campaign/chapter_reward_window.h"
#include "ui/campaign/chapter_selection_window.h"
#include "ui/campaign/time_reward_popup.h"
#include "ui/core/app_menu.h"
#include "ui/core/ui_manager.h"
#include "ui/menus/buy_item_popup.h"
#include "ui/menus/campaign_menu.h"
#include "ui/menus/crystal_purchase_box.h"
#include "ui/menus/energy_purchase_box.h"
#include "ui/menus/level_up_popup.h"
#include "ui/menus/main_menu.h"
#include "ui/menus/rewarding_popup.h"
#include "ui/menus/runner_menu.h"
#include "ui/menus/settings_menu.h"
#include "ui/shop/offers_popup.h"

namespace zarn::test {
namespace {

class MenuWindowsTest : public GameFixture {
protected:
    // The menus are started here, so Menu() can be used from the first line of a test.
    MenuWindowsTest() { StartAtMenus(); }

    static size_t OpenedWindows() { return GameRegister::Get<ui::UIManager>().openedWindows.size(); }

    static ui::MainMenu& Menu() { return ui::AppMenu::Main(); }
};

TEST_F(MenuWindowsTest, ACloseDuringTheOpeningIsNeitherDoneNorReported) {
    Menu().settingsMenu->Show();
    // No game time runs between Show and Hide, so the window is still opening and the call is
    // dropped: a second later the title is there and one window counts as open.
    Menu().settingsMenu->Hide();
    Run("wait 1\nexpect SettingsMenu/Title");
    EXPECT_EQ(OpenedWindows(), 1u);

    // The opening is over now, so the same call closes the window and takes it off the count.
    Menu().settingsMenu->Hide();
    Run("gone SettingsMenu/Title");
    EXPECT_EQ(OpenedWindows(), 0u);
}

TEST_F(MenuWindowsTest, RewardsShownWhileTheLastOnesCloseAreShownAfterThem) {
    const protocol::Awards first{{.awardKind = protocol::AwardKindEnum::COINS, .count = 10}};
    const protocol::Awards second{{.awardKind = protocol::AwardKindEnum::CREDITS, .count = 7}};
    int firstClosed = 0;
    int secondClosed = 0;
    ui::RewardingPopup& popup = *Menu().rewardingPopup;
    popup.Show(first, "Rewards", true, {Owner::Forever(), [&] { ++firstClosed; }});
    Run("wait 3");
    popup.Hide();
    // Comes with no wait after Hide, while the first list is still closing. The second list takes
    // its turn afterwards: the popup ends up showing x7, the first callback has run once and the
    // second not yet.
    popup.Show(second, "Rewards", true, {Owner::Forever(), [&] { ++secondClosed; }});
    Run("wait 3\nexpect RewardingPopup/Count \"x7\"");
    EXPECT_EQ(firstClosed, 1);
    EXPECT_EQ(secondClosed, 0);

    Run("tap RewardingPopup/CloseCollider\ngone RewardingPopup/Title");
    EXPECT_EQ(secondClosed, 1);
}

// A chest's awards reach the profile only as its popup closes, so a list shown over it must not drop that.
TEST_F(MenuWindowsTest, RewardsShownOverOpenOnesCloseWithWhatBothWereToDo) {
    const protocol::Awards chest{{.awardKind = protocol::AwardKindEnum::COINS, .count = 10}};
    const protocol::Awards refund{{.awardKind = protocol::AwardKindEnum::CREDITS, .count = 7}};
    // Collects names instead of counting, so that the order of the callbacks is checked along with
    // their number.
    std::vector<std::string> closed;
    ui::RewardingPopup& popup = *Menu().rewardingPopup;
    popup.Show(chest, "Rewards", true, {Owner::Forever(), [&] { closed.emplace_back("chest"); }});
    Run("wait 3");
    popup.Show(refund, "Rewards", true, {Owner::Forever(), [&] { closed.emplace_back("refund"); }});
    // A list without a callback adds nothing to what is owed, and it must not wipe out what the
    // two lists before it have left to do.
    popup.Show(refund, "Rewards");
    Run("wait 3\nexpect RewardingPopup/Count \"x7\"");
    EXPECT_TRUE(closed.empty());

    Run("tap RewardingPopup/CloseCollider\ngone RewardingPopup/Title");
    // One tap closes all three lists, and the callbacks run in the order in which their lists were
    // shown.
    EXPECT_EQ(closed, (std::vector<std::string>{"chest", "refund"}));
}

// The windows that follow whether a video can be watched listen once, however often they open.
TEST_F(MenuWindowsTest, AWindowThatOffersAVideoListensForItOnceHoweverOftenItOpens) {
    const protocol::Awards awards{{.awardKind = protocol::AwardKindEnum::CREDITS, .count = 5}};
    // Each row opens and closes one window in its own way, so the loop below can treat all three
    // alike. The name only tells which of them failed.
    const struct {
        const char* name;
        std::function<void()> open, close;
    } windows[] = {
        {"energy", [] { Menu().energyPurchaseBox->Show(); }, [] { Menu().energyPurchaseBox->Close(); }},
        {"level up", [&] { Menu().levelUpPopup->Show(awards, "Rewards", false); }, [] { Menu().levelUpPopup->Hide(); }},
        {"time reward", [] { Menu().timeRewardPopup->Show(); }, [] { Menu().timeRewardPopup->Hide(); }},
    };
    const auto& ads = GameRegister::Get<services::AdvertisingBehaviour>();
    for (const auto& window : windows) {
        std::vector<size_t> listening;
        for (int opening = 0; opening < 3; ++opening) {
            window.open();
            Run("wait 2");
            // Counted while the window is open, as that is when its listener has to be there.
            listening.push_back(ads.RewardedVideoListenerCount());
            window.close();
            // Lets the window finish closing, so that the next round is a real opening.
            Run("wait 1");
        }
        // Only equality with the first count is asked, since others may be listening too: 4, 4, 4
        // would pass, while 4, 5, 6 would mean that every opening adds one more listener.
        EXPECT_EQ(listening, std::vector<size_t>(3, listening[0])) << window.name;
    }
}

// The rating is the player's cups, which the tutorial race alone takes past a chapter's stage count.
TEST_F(MenuWindowsTest, ThePlayPagesCountTheStagesPassedInTheCurrentChapter) {
    model::UserProfile& profile = GameRegister::Get<model::UserProfile>();
    // Stays at 26 for all three rows. A page that took its count from the rating could not show 3
    // and then 0.
    profile.rating = 26;
    // Progress of 14 lies past the chapter's ten stages and has to be shown capped, as 10/10.
    for (const auto& [progress, shown] : {std::pair{3, "Stages 3/10"}, {0, "Stages 0/10"}, {14, "Stages 10/10"}}) {
        profile.chapterProgress = progress;
        Menu().runnerMenu->UpdateMenu();
        Run(fmt::format("expect RunnerPage/ChapterProgress \"{}\"", shown));
    }
}

TEST_F(MenuWindowsTest, ASyncShowsTheFastBattleButtonOnceTheFirstChapterIsBehind) {
    Run("tap Campaign\nuntil CampaignPage/Play\nabsent CampaignPage/FastBattleButton");
    GameRegister::Get<model::UserProfile>().currentChapter = 2;
    // The campaign page is already open and is not opened again, so the button can only appear
    // because the sync refreshes the page.
    GameRegister::Get<app::PostInitializeService>().OnProfileSyncedWithServer(false, false);
    Run("expect CampaignPage/FastBattleButton");
}

TEST_F(MenuWindowsTest, TheCampaignPageNamesTheNextMilestoneAndMarksOneThatWaits) {
    Run("tap Campaign\nuntil CampaignPage/Play");
    Run("expect CampaignPage/StageRewardButton/Text \"Reach 1-*\"\nabsent CampaignPage/StageRewardButton/Waiting");
    GameObject& button = *Menu().campaignMenu->stageRewardBtn;
    // Read while no milestone waits, so this is the place the button has to come back to.
    const Vector3 rest = button.LocalPosition();
    // Ten is the full stage count of a chapter, enough for a milestone to wait.
    GameRegister::Get<model::UserProfile>().chapterProgress = 10;
    Menu().campaignMenu->UpdateMenu();
    // The second refresh finds the milestone already marked. It must not disturb the resting place
    // that the button returns to, which the last check of the test compares.
    Menu().campaignMenu->UpdateMenu();
    Run("wait 1\nexpect CampaignPage/StageRewardButton/Waiting\nshot campaign_milestone_waiting.png\ntap "
        "CampaignPage/StageRewardButton");
    Run("until ChapterRewardWindow/Close\nwait 1\ntap ChapterRewardWindow/Close\nwait 1");

    // Once nothing waits, the button stops where it stood.
    Run("wait 2");
    // Opening and closing the reward window has claimed nothing, so the milestone still waits and
    // the shaking goes on.
    EXPECT_NE(button.LocalPosition(), rest) << "it shakes";
    GameRegister::Get<model::UserProfile>().chapterProgress = 0;
    Menu().campaignMenu->UpdateMenu();
    Run("wait 1\nabsent CampaignPage/StageRewardButton/Waiting");
    // The comparison is exact: stopping has to put the button back, not leave it at the last
    // offset of the shake.
    EXPECT_EQ(button.LocalPosition(), rest);
}

// A milestone that waits at the start shakes its button in the button's own place, also once the fast battle's button,
// which the server's answer brings, has joined the column.
TEST_F(MenuWindowsTest, AButtonThatShakesFromTheStartKeepsItsPlace) {
    // Granted on the server and loaded by the restart below, so the milestone waits before the
    // page is first shown. Chapter 2 is what brings the fast battle's button into the column.
    Server().Grant("chapter", 2);
    Server().Grant("stage", 3);
    Run("restart\nuntil RunnerPage/Play 30\ntap Campaign\nuntil CampaignPage/Play\nwait 1");
    Run("expect CampaignPage/StageRewardButton/Waiting");
    // Looked up only after the restart, so that the references are to the menus of the restarted
    // game.
    const GameObject& column = *Menu().campaignMenu->Node().FindChild("Content/RewardButtons");
    const Rect stage = Menu().campaignMenu->stageRewardBtn->Get<Widget>().ScreenRect();
    for (const char* neighbour : {"ChaptersButton", "TimeRewardHolder/TimeRewardButton", "FastBattleButton"}) {
        const Rect other = column.FindChild(neighbour)->Get<Widget>().ScreenRect();
        // A shake that started from a place taken too early would carry the button onto a
        // neighbour, and their screen rectangles would overlap.
        EXPECT_TRUE(stage.Intersection(other).IsEmpty()) << "over the " << neighbour;
    }
}

// The runner page has the campaign's way to the chapters and the milestones; its milestone button shakes and glows
// while one waits, however often the page refreshes, and stops where it stood.
TEST_F(MenuWindowsTest, TheRunnerPageOpensTheChaptersAndTheMilestonesAndMarksOneThatWaits) {
    Run("tap RunnerPage/ChaptersButton\nuntil ChapterSelectionWindow/SelectButton\nwait 0.5");
    Run("tap ChapterSelectionWindow/Close\ngone ChapterSelectionWindow/Close\nwait 0.5");
    ui::RunnerMenu& page = *Menu().runnerMenu;
    GameObject& button = *page.stageRewardBtn;
    const GameObject& glow = *page.Node().FindChild("Content/RewardButtons/StageRewardHolder/StageRewardGlow");
    const Vector3 rest = button.LocalPosition();
    Run("wait 1");
    // The glow object exists even when nothing waits; a scale of zero is what hides it.
    EXPECT_EQ(glow.LocalScale().x, 0);

    GameRegister::Get<model::UserProfile>().chapterProgress = 10;
    // Three refreshes in a row must not pile up shakes or glows, or the button and the glow would
    // miss their resting values at the end.
    for (int i = 0; i < 3; ++i) page.UpdateMenu();
    Run("wait 2\nshot runner_milestone_waiting.png");
    EXPECT_NE(button.LocalPosition(), rest) << "it shakes";
    EXPECT_GT(glow.LocalScale().x, 0.5f);
    // The page's animator is told of the waiting milestone as well, apart from the button's shake
    // and the glow.
    EXPECT_TRUE(page.animator->GetBool(ui::PlayTab::kHasStageReward));
    Run("tap RunnerPage/StageRewardButton\nuntil ChapterRewardWindow/Close\nwait 1\ntap "
        "ChapterRewardWindow/Close\nwait 1");

    GameRegister::Get<model::UserProfile>().chapterProgress = 0;
    page.UpdateMenu();
    Run("wait 1");
    EXPECT_EQ(button.LocalPosition(), rest);
    EXPECT_EQ(glow.LocalScale().x, 0);
}

// On both chapter carousels the middle card is whole; the next one is smaller and off the line, chapters above it and
// milestones below it.
TEST_F(MenuWindowsTest, ChapterCardsShrinkAwayFromTheMiddle) {
    // Sorts the cards by their distance from the middle, so cards[0] is the middle one and
    // cards[1] a nearest neighbour. Only the sign of awayY counts: 1 asks for the neighbour above
    // the line and -1 for it below, so a y of -30 passes with -1 and fails with 1.
    const auto expectDepth = [](std::vector<const GameObject*> cards, float awayY) {
        std::ranges::sort(cards, {}, [](const GameObject* card) { return std::abs(card->LocalPosition().x); });
        // With fewer than two cards this leaves the lambda before cards[1] is read.
        ASSERT_GE(cards.size(), 2u);
        EXPECT_FLOAT_EQ(cards[0]->LocalScale().x, 1);
        EXPECT_FLOAT_EQ(cards[0]->LocalPosition().y, 0);
        EXPECT_LT(cards[1]->LocalScale().x, 0.9f);
        EXPECT_GT(cards[1]->LocalPosition().y * awayY, 0);
    };
    Run("tap Campaign\nuntil CampaignPage/Play\ntap CampaignPage/ChaptersButton\nuntil "
        "ChapterSelectionWindow/SelectButton");
    std::vector<const GameObject*> chapters;
    for (const auto& cell : Menu().chapterSelectionWindow->chapterCells) {
        // Cells that are not shown are left out, since one of them could otherwise sort in front
        // as the middle card.
        if (cell->Node().IsActiveInHierarchy()) chapters.push_back(&cell->Node());
    }
    expectDepth(chapters, 1);

    Run("tap ChapterSelectionWindow/Close\nwait 1\ntap CampaignPage/StageRewardButton\nuntil "
        "ChapterRewardWindow/Close");
    std::vector<const GameObject*> milestones;
    for (const ui::ChapterCell* cell : Menu().chapterRewardWindow->Node().FindAllInChildren<ui::ChapterCell>())
        milestones.push_back(&cell->Node());
    expectDepth(milestones, -1);
}

// What an extra item of a fuse had cost to upgrade comes back, and the player is shown it.
TEST_F(MenuWindowsTest, AFuseShowsTheUpgradesItRefunds) {
    // The scrolls and coins pay for upgrading one of the belts to level 2. In the fuse menu that
    // belt is the first item, so the script picks the second as the one to fuse and AutoPut uses
    // up the upgraded one. Its upgrade cost is then what the popup gives back.
    Server().Grant("BELT_GREEN", 3);
    Server().Grant("BELT_SCROLL", 5);
    Server().Grant("COINS", 1000);
    Run(R"(
        restart
        until RunnerPage/Play 30
        tap Equipment
        until BackpackItem#1
        tap BackpackItem#1
        until ItemSpecificationMenu/UpgradeButton
        wait 0.5
        tap ItemSpecificationMenu/UpgradeButton
        wait 2
        tap ItemSpecificationMenu/Close
        gone ItemSpecificationMenu/Close
        wait 0.5
        tap EquipmentPage/FuseButton
        until FuseEquipmentMenu/FuseButton
        wait 0.5
        expect FuseEquipmentMenu/FuseItem#1 "Lv.2"
        tap FuseEquipmentMenu/FuseItem#2
        tap FuseEquipmentMenu/AutoPut
        wait 0.5
        tap FuseEquipmentMenu/FuseButton
        until RewardingPopup/CloseCollider 10
        wait 2
        expect RewardingPopup/Title "Refunded"
        expect RewardingPopup/Count "x40"
        shot fuse_refund.png
    )");
}

TEST_F(MenuWindowsTest, AWaitingTimeRewardIsMarkedOnBothPlayPages) {
    Run("absent RunnerPage/TimeRewardButton/Ready");
    // One call marks both pages. The campaign page is not open at this moment, and still has to
    // show the mark when the player gets there.
    Menu().SetTimeRewardMark(true);
    Run("expect RunnerPage/TimeRewardButton/Ready \"!\"\ntap Campaign\nuntil CampaignPage/Play\nwait 0.5");
    Run("expect CampaignPage/TimeRewardButton/Ready \"!\"");
    Menu().SetTimeRewardMark(false);
    Run("absent CampaignPage/TimeRewardButton/Ready");
}

// A window that covers the whole menu would stay over the bank that the player is sent to for crystals or coins.
TEST_F(MenuWindowsTest, GoingToTheBankClosesTheWindowsThatCoverTheMenu) {
    auto& shop = GameRegister::Get<controllers::IShopNavigation>();
    Menu().chapterRewardWindow->Show();
    Run("until ChapterRewardWindow/Close\nwait 1");
    // Called with the reward window still open, as nothing else in the script closes it.
    shop.GoToCrystals();
    Run("gone ChapterRewardWindow/Close\nuntil CrystalPack1/Buy");

    // Leaves the bank for the equipment page, so the second trip has to change the tab as well as
    // close the fuse menu.
    Run("tap Equipment\nuntil EquipmentPage/FuseButton\nwait 0.5\ntap EquipmentPage/FuseButton");
    Run("until FuseEquipmentMenu/FuseButton\nwait 1");
    shop.GoToCoins();
    Run("gone FuseEquipmentMenu/FuseButton\nuntil CoinPack2/Buy");
    EXPECT_EQ(Menu().GetSelectedIndex(), ui::MainMenuScreenIndex::BANK);
}

// Only the server knows what the time away has earned and what the others have said.
TEST_F(MenuWindowsTest, WithoutTheServerTheTimeRewardAndTheChatSayWhyInsteadOfOpening) {
    // The script waits until the game itself shows the network problem, because a tap before that
    // would find it still believing in its connection. Both refusals have the same words, so the
    // wait of 6 between them keeps the first toast from passing for the second. For each button
    // the toast has to come and the window has to stay away.
    Run(R"(
        allow "NetworkMonitor: ServerPingResult"
        allow "HTTP FAILED"
        server down
        until NetworkProblem 60
        wait 7
        tap RunnerPage/TimeRewardButton
        expect Toast "You need a connection for this"
        wait 1
        absent TimeRewardPopup/Close
        wait 6
        tap Campaign
        until CampaignPage/Play
        wait 1
        tap CampaignPage/ChatButton
        expect Toast "You need a connection for this"
        wait 1
        absent ChatMenu/Close
        server up
    )");
}

// Taking one offer must not bring back the buttons of offers whose end has passed.
TEST_F(MenuWindowsTest, OffersThatHaveEndedStayAwayAfterOneOfThemIsTaken) {
    Run("until RunnerPage/OffersButton/Offers 30");
    ui::OffersPopup& popup = *Menu().offersPopup;
    ASSERT_TRUE(popup.HasOffers());
    // The same offer goes in twice, so that taking one of them leaves another behind.
    popup.offersResources.push_back(popup.offersResources.front());
    // Moves the end to the server's present second, so the offers run out during the wait below.
    popup.expireTime = static_cast<int32_t>(GameRegister::Get<ServerTimeSynchronization>().GetCurrentServerTime());
    Run("wait 1.5\nabsent RunnerPage/OffersButton/Offers");
    popup.RemoveOffer(popup.offersResources.front().paymentKey);
    // An offer has to be left here. With an empty list the button would be gone for that reason
    // alone, and the last check would say nothing about the passed end.
    ASSERT_TRUE(popup.HasOffers());
    Run("wait 0.5\nabsent RunnerPage/OffersButton/Offers");
}

// What a link has opened is read from the log, since the pages themselves lie outside the menus.
TEST_F(MenuWindowsTest, TheSettingsLinksOpenTheirPages) {
    Menu().settingsMenu->Show();
    Run(R"(
        wait 1
        tap SettingsMenu/TermsOfUse
        tap SettingsMenu/PrivacyPolicy
        tap SettingsMenu/VideoChannel
        logged "Opened https://zarnfolk.org/terms" 1
        logged "Opened https://zarnfolk.org/privacy" 1
        logged "Opened https://video.zarnfolk.org/channel" 1
    )");
}

// Needs no fixture, as NextScrollPosition works from its two arguments alone. Position 1 is the
// start of the list and 0 its end.
TEST(RewardingPopupScroll, EachRunOfNineScrollsAnEqualShareOfTheRestAndTheLastRunNone) {
    using ui::RewardingPopup;
    // 27 cells: a third of the list a step, the two last runs already in view.
    EXPECT_FLOAT_EQ(RewardingPopup::NextScrollPosition(1, 27), 0.5f);
    // Three runs of nine leave two steps to scroll, each half of the range: 1, then 0.5, then 0.
    EXPECT_FLOAT_EQ(RewardingPopup::NextScrollPosition(0.5f, 27), 0);
    // At the end the position stays at 0 and does not go below it.
    EXPECT_FLOAT_EQ(RewardingPopup::NextScrollPosition(0, 27), 0);
    // From 10 to 17 cells the first step goes all the way.
    EXPECT_FLOAT_EQ(RewardingPopup::NextScrollPosition(1, 10), 0);
    // 17 cells make two runs, the second not full, so there is one step, just as with 10.
    EXPECT_FLOAT_EQ(RewardingPopup::NextScrollPosition(1, 17), 0);
}

TEST_F(MenuWindowsTest, TheFrameGrowsByRowsUpToThreeAndEveryAwardComesIntoView) {
    // Counts run from 1 upwards, so each cell has its own text and "x10" names the tenth award in
    // the checks below.
    const auto awards = [](int count) {
        protocol::Awards list;
        for (int i = 1; i <= count; ++i) list.push_back({.awardKind = protocol::AwardKindEnum::COINS, .count = i});
        return list;
    };
    ui::RewardingPopup& popup = *Menu().rewardingPopup;
    std::map<int, float> heights;
    // With three cells to a row, 1 and 3 fill one row and 4 begins a second. 10 would need four
    // rows but the frame stops at three, and 27 must make it no taller.
    for (const int count : {1, 3, 4, 10, 27}) {
        popup.Show(awards(count), "Rewards");
        // Read straight after Show, with no game time run, so the frame must have its full size
        // before the cells pop.
        heights[count] = popup.decor->SizeDelta().y;
        // The longest list stays open for the scrolling check after the loop.
        if (count == 27) break;
        // Time for the cells to pop before the popup is hidden. The wait after Hide keeps the next
        // list from being shown while this one is still closing.
        Run("wait 6");
        popup.Hide();
        Run("wait 1");
    }
    const float row = popup.cellHeight + ui::RewardingPopup::kRowSpacing;
    // A cell height of zero would make a row nothing but its spacing, and the comparisons below
    // could hold without any room for the cells.
    EXPECT_GT(popup.cellHeight, 0);
    EXPECT_FLOAT_EQ(heights[3], heights[1]);
    EXPECT_FLOAT_EQ(heights[4], heights[1] + row);
    // Three rows are two more than the single row of heights[1].
    EXPECT_FLOAT_EQ(heights[10], heights[1] + 2 * row);
    EXPECT_FLOAT_EQ(heights[27], heights[10]);

    // The list scrolls down as the cells pop, so the last award ends in view and the first out of it.
    Run(R"(
        wait 4.5
        expect "x10"
        absent "x1"
        absent "x19"
        wait 10
        expect "x27"
        absent "x10"
        shot rewarding_popup_27.png
    )");
}

TEST_F(MenuWindowsTest, TheMerchantsItemIsBoughtOnceAndAScrollShowsOnItsOwnCell) {
    using protocol::AwardKindEnum;
    using protocol::CurrencyType;
    int bought = 0;
    ui::BuyItemPopup& popup = *Menu().buyItemPopup;
    const config::PriceComponent price{.priceKind = protocol::WithdrawKindEnum::COINS, .amount = 350};
    // For equipment the count is shown as the item's level, here "Lv.4", while the scroll further
    // down shows its count as an amount, "x3".
    const protocol::GenericAwardStructure ring{.awardKind = AwardKindEnum::EQUIPMENT,
                                               .count = 4,
                                               .itemId = static_cast<int16_t>(CurrencyType::RING_DRAGON_RARE)};
    popup.Show(ring, price, {Owner::Forever(), [&] { ++bought; }});
    Run(R"(
        wait 1
        expect BuyItemPopup/Title "Dragon Ring"
        expect BuyItemPopup/Hero "Any hero"
        absent BuyItemPopup/AttackType
        expect BuyItemPopup/Specifications "Quality:*Rare"
        expect BuyItemPopup/ItemCell/Level "Lv.4"
        expect BuyItemPopup/Buy/Price "350"
        expect BuyItemPopup/Description
        shot buy_item_popup.png
        tap BuyItemPopup/Close
        gone BuyItemPopup/Title
    )");
    // The callback belongs to buying alone; the Close button ends the popup without running it.
    EXPECT_EQ(bought, 0) << "closing buys nothing";

    const protocol::GenericAwardStructure scroll{
        .awardKind = AwardKindEnum::SCROLL, .count = 3, .itemId = static_cast<int16_t>(CurrencyType::RING_SCROLL)};
    // The same popup is used again after the ring, so the item cell, the hero line and the
    // specifications that the ring had filled must be hidden for the scroll.
    popup.Show(scroll, {.priceKind = protocol::WithdrawKindEnum::CREDITS, .amount = 12},
               {Owner::Forever(), [&] { ++bought; }});
    Run(R"(
        wait 1
        expect BuyItemPopup/RewardCell/Count "x3"
        absent BuyItemPopup/ItemCell
        absent BuyItemPopup/Hero
        # A scroll has no quality: it tells only what it upgrades, right under its cell.
        absent BuyItemPopup/Specifications
        expect BuyItemPopup/Description "Upgrades rings."
        tap BuyItemPopup/Buy
        tap BuyItemPopup/Buy
        gone BuyItemPopup/Title
    )");
    // The script taps Buy twice in a row. The second tap meets a popup that has already sold its
    // item and must not run the callback again.
    EXPECT_EQ(bought, 1);
}

TEST_F(MenuWindowsTest, TheCoinPackIsBoughtOnceAndNotAtAllFromBeside) {
    int bought = 0;
    ui::CrystalPurchaseBox& box = *Menu().crystalPurchaseBox;
    // 30 is shown as the price on the button and 5000 as the amount of the pack.
    box.Show("bigCoin", 30, 5000, 0, {Owner::Forever(), [&] { ++bought; }});
    Run(R"(
        wait 1
        expect CrystalPurchaseBox/Count/Amount "5000"
        expect CrystalPurchaseBox/BuyPack/Price "30"
        shot crystal_purchase_box.png
        tap CrystalPurchaseBox/Backdrop
        gone CrystalPurchaseBox/Title
    )");
    // A tap on the backdrop closes the box as a refusal, so the callback has not run.
    EXPECT_EQ(bought, 0);

    // The box has to work again after it was refused, with the callback of this second Show.
    box.Show("bigCoin", 30, 5000, 0, {Owner::Forever(), [&] { ++bought; }});
    // Two taps with no wait between them count as one purchase, as the first already starts the
    // closing.
    Run("wait 1\ntap CrystalPurchaseBox/BuyPack\ntap CrystalPurchaseBox/BuyPack\ngone CrystalPurchaseBox/Title");
    EXPECT_EQ(bought, 1);
}

}  // namespace
}  // namespace zarn::test
