#include "config/resources/resource_manager.h"
#include "controllers/roles/reward_presenter.h"
#include "foundation/game_register.h"
#include "model/profile/user_profile.h"
#include "tests/app/game_fixture.h"

namespace zarn::test {
namespace {

using protocol::AwardKindEnum;

class LevelUpTest : public GameFixture {
protected:
    LevelUpTest() { StartAtMenus(); }

    /// Level 2's awards, which the server lets the player take once more.
    protocol::Awards ReachLevelTwo() {
        Server().Edit([](server::Player& player) { player.repeatableLevels.insert(2); });
        GameRegister::Get<model::UserProfile>().SetLevel(2);
        return GameRegister::Get<config::ResourceManager>().GetExpResource(1)->awards;
    }

    static int CountOf(const protocol::Awards& awards, AwardKindEnum kind) {
        int count = 0;
        for (const auto& award : awards) count += award.awardKind == kind ? award.count : 0;
        return count;
    }

    static controllers::IRewardPresenter& Presenter() { return GameRegister::Get<controllers::IRewardPresenter>(); }
};

TEST_F(LevelUpTest, AVideoRepeatsTheAwardWithTheCrystalsDoubled) {
    const protocol::Awards awards = ReachLevelTwo();
    const int credits = CountOf(awards, AwardKindEnum::CREDITS);
    ASSERT_GT(credits, 0);
    const int creditsBefore = Server().Profile().credits;

    Presenter().ShowLevelUp({2}, awards, false, true);
    // Only the buttons close it while the video is on offer.
    Run(R"(
        wait 3
        expect LevelUpPopup/Title "2"
        absent LevelUpPopup/TapToClose
        tap LevelUpPopup/Backdrop
        wait 1
        expect LevelUpPopup/Ok
        tap LevelUpPopup/WatchAd
        wait 5
    )");
    Run("expect LevelUpPopup/\"x" + std::to_string(credits * 2) + "\"\nwait 3\nshot level_up_doubled.png");
    // The server gives the award once more as it stands; only the popup shows the crystals doubled.
    EXPECT_EQ(Server().Profile().credits, creditsBefore + credits);
    EXPECT_TRUE(Server().PlayerState().repeatableLevels.empty());

    // Closing it sends coins and then crystals flying to the counters, which count up to what the player has.
    const model::UserProfile& profile = GameRegister::Get<model::UserProfile>();
    Run("tap LevelUpPopup/CloseCollider\nwait 0.8\nshot level_up_flying.png\nwait 2.5\nexpect Coins/Amount \"" +
        std::to_string(profile.coins) + "\"\nexpect Crystals/Amount \"" + std::to_string(profile.credits) + "\"");
    EXPECT_EQ(profile.credits, Server().Profile().credits);
}

TEST_F(LevelUpTest, WithoutAVideoOnOfferATapCloses) {
    const protocol::Awards awards = ReachLevelTwo();
    Presenter().ShowLevelUp({2}, awards, true, false);
    Run("wait 3\nabsent LevelUpPopup/Ok\nexpect LevelUpPopup/TapToClose\ntap LevelUpPopup/CloseCollider\n"
        "gone LevelUpPopup/Title");

    // A chapter run's end asks again: with the popup closed, nothing opens.
    Presenter().RefreshLevelUpButtons();
    Run("wait 1\nabsent LevelUpPopup/Title");
}

TEST_F(LevelUpTest, OkClosesTheOffer) {
    Presenter().ShowLevelUp({2}, ReachLevelTwo(), false, false);
    Run("wait 3\nshot level_up_offer.png\ntap LevelUpPopup/Ok\ngone LevelUpPopup/Title");
    EXPECT_EQ(Server().PlayerState().repeatableLevels.size(), 1u);
}

}  // namespace
}  // namespace zarn::test
