#include <gtest/gtest.h>

#include "engine/platform/preferences.h"
#include "engine/widgets/text.h"
#include "model/profile/user_profile.h"
#include "protocol/features/purchases.h"
#include "tests/app/game_fixture.h"
#include "ui/campaign/time_reward_popup.h"
#include "ui/core/app_menu.h"
#include "ui/core/common_cell.h"
#include "ui/menus/main_menu.h"
#include "ui/menus/play_tab.h"

namespace zarn::test {
namespace {

/// On the campaign page of a player in the second chapter, with the first played through, an hour gathered in the
/// camp, and `credits` crystals.
class CampaignWindowsTest : public GameFixture {
protected:
    void StartWithCrystals(int credits) {
        StartAtMenus();
        Run("server grant chapter 2\nserver grant stage 3\nserver skip 3600");
        Server().Edit([credits](server::Player& player) { player.profile.credits = credits; });
        Run("restart\nuntil RunnerPage/Play 20\nwait 1\ntap Campaign\nuntil CampaignPage/TimeRewardButton\nwait 0.5");
    }

    void OpenTimeReward() { Run("tap CampaignPage/TimeRewardButton\nuntil TimeRewardPopup/TakeButton\nwait 1"); }

    static ui::TimeRewardPopup& Popup() { return *ui::AppMenu::Main().timeRewardPopup; }
    static int Price() { return std::stoi(Popup().price->GetText()); }
    /// The coins come first among the awards.
    static int GatheredCoins() { return std::stoi(Popup().rewardCells.at(0)->label->GetText().substr(1)); }
    /// One fast battle from the campaign page; its loot has been shown and credited at the end.
    void FightOnce() {
        const int coins = ServerCoins();
        Run("tap CampaignPage/FastBattleButton\nuntil FastBattlePopup/FastBattleX1\nwait 0.5\n"
            "tap FastBattlePopup/FastBattleX1\nuntil FastBattlePopup/FastBattleRewardItem 10\nwait 3");
        EXPECT_GT(ServerCoins(), coins);
    }

    int ServerCoins() { return Server().Profile().coins; }
    int ServerCredits() { return Server().Profile().credits; }
};

TEST_F(CampaignWindowsTest, DoublingForCrystalsThePlayerLacksAsksForThemAndLeavesTheRewardGathering) {
    StartWithCrystals(2);
    OpenTimeReward();
    ASSERT_GT(Price(), 2);
    const int coins = ServerCoins();
    Run("tap TimeRewardPopup/CreditsButton\nexpect Toast \"Not enough crystals*\"\nwait 2\n"
        "absent RewardingPopup/Title");
    EXPECT_EQ(ServerCoins(), coins);
    EXPECT_EQ(ServerCredits(), 2);
    // The reward waits, whole, for the next look.
    Run("gone TimeRewardPopup/TakeButton 5\nwait 1\nexpect BankPage\ntap Campaign\nwait 1\ntap "
        "CampaignPage/TimeRewardButton\n"
        "until TimeRewardPopup/TakeButton\nwait 1\ntap TimeRewardPopup/TakeButton\nuntil RewardingPopup/CloseCollider "
        "10");
    EXPECT_GT(ServerCoins(), coins);
}

TEST_F(CampaignWindowsTest, DoublingForCrystalsThePlayerHasPaysThemAndDoublesTheCoins) {
    StartWithCrystals(50);
    OpenTimeReward();
    const int coins = ServerCoins(), price = Price(), gathered = GatheredCoins();
    ASSERT_GT(price, 0);
    Run("tap TimeRewardPopup/CreditsButton\nuntil RewardingPopup/CloseCollider 10\nwait 2\n"
        "tap RewardingPopup/CloseCollider\ngone RewardingPopup/Title\nwait 1.5");
    EXPECT_EQ(ServerCredits(), 50 - price);
    EXPECT_EQ(ServerCoins() - coins, 2 * gathered);
    EXPECT_EQ(GameRegister::Get<model::UserProfile>().credits, 50 - price);
}

TEST_F(CampaignWindowsTest, FastBattlesThePlayerHasNoCrystalsForLeadToTheBankAndBuyNothing) {
    StartWithCrystals(0);
    const int coins = ServerCoins(), energy = Server().Profile().energy;
    Run("tap CampaignPage/FastBattleButton\nuntil FastBattlePopup/FastBattleX1\nwait 0.5\n"
        "expect FastBattlePopup/FastBattleX1/MoneyPrice \"x10\"\ntap FastBattlePopup/FastBattleX1\n"
        "expect Toast \"Not enough crystals*\"\ngone FastBattlePopup/FastBattleX1 5\nwait 1\nexpect BankPage");
    EXPECT_EQ(ServerCoins(), coins);
    EXPECT_EQ(Server().Profile().energy, energy);
}

TEST_F(CampaignWindowsTest, AFastBattleAnsweredWithoutTheProfileIsCreditedByTheGame) {
    StartWithCrystals(100);
    FightOnce();
    Run("synced");
}

TEST_F(CampaignWindowsTest, AFastBattleAnsweredWithTheProfileIsCreditedOnce) {
    StartWithCrystals(100);
    Server().AmendNext<protocol::FastBattleResponse>(
        [](protocol::FastBattleResponse& answer, const server::Player& player) {
            answer.userProfile = player.profile;
        });
    FightOnce();
    Run("synced");
}

// A newer server may have the player in a chapter that this game does not ship: the campaign page and the fast battle
// show the last chapter the game has, and a fast battle of it is fought and credited.
TEST_F(CampaignWindowsTest, AChapterTheGameDoesNotShipShowsTheLastOneItHas) {
    StartAtMenus();
    Run("server grant chapter 4\nserver grant stage 2");
    Server().Edit([](server::Player& player) { player.profile.credits = 100; });
    // As on a new device, where the page starts on the player's own chapter.
    Preferences::SetInt(ui::PlayTab::SELECTED_CHAPTER_NUMBER_PREF, 0);
    Preferences::Save();
    Run("restart\nuntil RunnerPage/Play 20\nwait 1\ntap Campaign\nuntil CampaignPage/FastBattleButton\nwait 0.5\n"
        "expect CampaignPage/ChapterName \"3. Crystal Caves\"\n"
        "tap CampaignPage/FastBattleButton\nuntil FastBattlePopup/FastBattleX1\nwait 0.5\n"
        "expect FastBattlePopup/ChapterName \"Chapter 3: Crystal Caves\"\n"
        "expect FastBattlePopup/FastBattleX1/MoneyPrice \"x20\"\n"
        "logged \"FastBattlePopup: chapter 4 is not in this version; offering chapter 3\" 1");
    const int coins = ServerCoins();
    Run("tap FastBattlePopup/FastBattleX1\nuntil FastBattlePopup/FastBattleRewardItem 10\nwait 3\nsynced");
    EXPECT_GT(ServerCoins(), coins);
}

}  // namespace
}  // namespace zarn::test
