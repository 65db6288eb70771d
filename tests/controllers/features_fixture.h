#pragma once

#include "controllers/inbox_controller.h"
#include "controllers/offers_controller.h"
#include "controllers/product_receiving_service.h"
#include "controllers/roles/main_menu_view.h"
#include "controllers/roles/reward_presenter.h"
#include "controllers/roles/shop_navigation.h"
#include "controllers/time_reward_controller.h"
#include "tests/controllers/controllers_fixture.h"

namespace zarn::test {

/// Stands where the menus and the reward popups would, and counts what they are asked to do.
struct MenuSpy : Object, controllers::IRewardPresenter, controllers::IMainMenuView, controllers::IShopNavigation {
    MenuSpy() {
        GameRegister::Set<controllers::IRewardPresenter>(*this);
        GameRegister::Set<controllers::IMainMenuView>(*this);
        GameRegister::Set<controllers::IShopNavigation>(*this);
    }

    void ShowRewards(const protocol::Awards& awards) override { shownAwards.push_back(awards); }
    void ShowLevelUp(const std::vector<int32_t>& levels, const protocol::Awards&, bool, bool) override {
        levelUps.push_back(levels);
    }
    void RefreshLevelUpButtons() override {}
    void ShowTimeRewardPopup() override { ++timeRewardPopups; }

    void UpdateAllParameters(bool, bool) override {}
    void UpdateEquipmentTab() override {}
    void UpdatePlayTabs() override { ++playTabUpdates; }
    void SetTimeRewardMark(bool visible) override { timeRewardMark = visible; }
    void SetLetterButtons(bool visible, int unreadCount) override { letters = {visible, unreadCount}; }

    void GoToCrystals() override { ++bankVisits; }
    void GoToCoins() override { ++bankVisits; }
    void GoToRunes() override { ++bankVisits; }
    void ShowEnergyPurchaseBox() override {}
    void ShowSimpleBank(Action onClose) override { simpleBankClose = std::move(onClose); }

    std::vector<protocol::Awards> shownAwards;
    std::vector<std::vector<int32_t>> levelUps;
    int timeRewardPopups = 0;
    int playTabUpdates = 0;
    bool timeRewardMark = false;
    std::pair<bool, int> letters;
    int bankVisits = 0;
    Action simpleBankClose;
};

/// What the player holds that the server keeps count of.
struct Balances {
    int coins = 0;
    int credits = 0;
    int energy = 0;
    int level = 0;
    int experience = 0;
    size_t items = 0;
    OrderedMap<protocol::BonusType, int> bonuses;
    OrderedMap<protocol::CurrencyType, int> scrolls;

    static Balances Of(const model::UserProfile& profile) {
        return {.coins = profile.coins,
                .credits = profile.credits,
                .energy = profile.energy,
                .level = profile.level,
                .experience = profile.experience,
                .items = profile.AllObtainedItems().size(),
                .bonuses = profile.bonuses,
                .scrolls = profile.scrolls};
    }
    bool operator==(const Balances&) const = default;
};

inline void PrintTo(const Balances& b, std::ostream* out) {
    *out << "coins " << b.coins << ", credits " << b.credits << ", energy " << b.energy << ", level " << b.level
         << ", experience " << b.experience << ", items " << b.items;
}

/// The controllers of the game's features against the local server, after a start-up.
class FeaturesFixture : public ControllersFixture {
protected:
    FeaturesFixture() {
        // What the server pushes with the first check-in reaches only those who listen by then.
        Get<controllers::InboxController>().Init();
        Get<controllers::OffersController>().Init();
        Get<controllers::TimeRewardController>().Init();
        StartUp();
    }

    static controllers::ProductReceivingService& Receiving() { return Get<controllers::ProductReceivingService>(); }

    /// A check-in after a change must find the server's profile where the client's already is.
    void ExpectInStep() {
        Settle();
        const Balances before = Balances::Of(profile);
        ASSERT_EQ(CheckIn(), net::ErrorEnum::OK);
        EXPECT_EQ(Balances::Of(profile), before) << "the next check-in changes no balance";
    }

    /// Gives the player something on the server, and brings the client in step.
    void Grant(std::string_view what, int amount) {
        server.Controls().Grant(what, amount);
        ExpectGrantArrives();
    }

    void ExpectGrantArrives() { ASSERT_EQ(CheckIn(), net::ErrorEnum::OK); }

    /// A check-in that reports the runs, and how it ended.
    net::ErrorEnum CheckIn() {
        std::optional<net::ErrorEnum> outcome;
        CheckIns().SendRequest(
            false, {Owner::Forever(), [&](const protocol::CheckInResponse&) { outcome = net::ErrorEnum::OK; }},
            {Owner::Forever(), [&](const net::AbstractResponse& refusal) { outcome = refusal.ErrEnum(); }},
            {Owner::Forever(), [&](net::ErrorEnum error) { outcome = error; }}, true);
        EXPECT_TRUE(RunUntil([&] { return outcome.has_value(); }, 60));
        return outcome.value_or(net::ErrorEnum::ERROR);
    }

    /// The error that `sync` heard last, or `OK`.
    net::ErrorEnum LastShownError() const { return sync.errors.empty() ? net::ErrorEnum::OK : sync.errors.back(); }

    MenuSpy menus;
};

}  // namespace zarn::test
