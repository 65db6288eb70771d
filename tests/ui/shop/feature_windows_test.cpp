#include <gmock/gmock.h>

#include "config/resources/rarity_helper.h"
#include "config/resources/resource_manager.h"
#include "controllers/battle_pass_controller.h"
#include "controllers/inbox_controller.h"
#include "controllers/offers_controller.h"
#include "controllers/product_prices.h"
#include "controllers/rating_top_controller.h"
#include "controllers/roles/shop_navigation.h"
#include "engine/core/error.h"
#include "engine/core/format.h"
#include "engine/core/localization.h"
#include "engine/core/scene.h"
#include "engine/render/particle_system.h"
#include "engine/widgets/recycling_list.h"
#include "engine/widgets/text.h"
#include "foundation/game_register.h"
#include "foundation/timing/server_time_synchronization.h"
#include "model/profile/user_profile.h"
#include "server/local_server.h"
#include "tests/app/game_fixture.h"
#include "tests/support/foundation_fixture.h"
#include "ui/core/app_menu.h"
#include "ui/menus/campaign_menu.h"
#include "ui/menus/main_menu.h"
#include "ui/menus/rewarding_popup.h"
#include "ui/shop/bank_menu.h"
#include "ui/shop/bank_top_menu.h"
#include "ui/shop/battle_pass_window.h"
#include "ui/shop/chest_section.h"
#include "ui/shop/inbox_popup.h"
#include "ui/shop/offers_popup.h"
#include "ui/shop/open_chest_reward_cell.h"
#include "ui/shop/open_chest_window.h"
#include "ui/shop/special_offer_section.h"

namespace zarn::test {
namespace {

using protocol::AwardKindEnum;
using protocol::GenericAwardStructure;
using protocol::ResourceRarity;

GenericAwardStructure Award(AwardKindEnum kind, int count, int itemId = 0) {
    GenericAwardStructure award;
    award.awardKind = kind;
    award.count = count;
    award.itemId = itemId;
    return award;
}

// Take-all over three tiers that each give 50 coins and an item: one award of coins, and every item on its own.
TEST(BattlePassRewards, ClaimsStackByKindAndItemButEquipmentStaysApart) {
    std::vector<protocol::BattlePassReward> rewards;
    for (int tier = 0; tier < 3; ++tier) {
        protocol::BattlePassReward reward;
        reward.tierIx = tier;
        reward.awards = {Award(AwardKindEnum::COINS, 50), Award(AwardKindEnum::EQUIPMENT, 1, 300 + tier),
                         Award(AwardKindEnum::SCROLL, 1, 7)};
        rewards.push_back(reward);
    }
    const protocol::Awards stacked = ui::BattlePassWindow::StackRewards(rewards);
    ASSERT_EQ(stacked.size(), 5u);
    EXPECT_EQ(stacked[0].awardKind, AwardKindEnum::COINS);
    EXPECT_EQ(stacked[0].count, 150);
    EXPECT_EQ(std::ranges::count(stacked, AwardKindEnum::EQUIPMENT, &GenericAwardStructure::awardKind), 3);
    EXPECT_EQ(stacked[2].count, 3);
}

// The list rests near the last finished tier; when every tier fits, there is nothing to scroll and nothing to divide
// by.
TEST(BattlePassRewards, TheListScrollsOnlyWhenItDoesNotFit) {
    EXPECT_FALSE(ui::BattlePassWindow::ScrollPositionFor(5, 240, 1000, 1000));
    EXPECT_FALSE(ui::BattlePassWindow::ScrollPositionFor(5, 240, 800, 1000));
    EXPECT_FLOAT_EQ(*ui::BattlePassWindow::ScrollPositionFor(1, 240, 4800, 1000), 1);
    const float middle = *ui::BattlePassWindow::ScrollPositionFor(10, 240, 4800, 1000);
    EXPECT_GT(middle, 0);
    EXPECT_LT(middle, 1);
    EXPECT_FLOAT_EQ(*ui::BattlePassWindow::ScrollPositionFor(30, 240, 4800, 1000), 0);
}

TEST(Offers, ARarityPastThePlatesShowsTheFirst) {
    const std::pair<int, size_t> cases[] = {{1, 0}, {2, 1}, {4, 3}, {5, 0}, {6, 0}, {0, 0}, {42, 0}};
    for (const auto& [rarity, plate] : cases)
        EXPECT_EQ(ui::Offer::BackIndexOf(static_cast<ResourceRarity>(rarity)), plate) << rarity;
}

TEST(Inbox, ALongBodyIsCutAtFiftyCharactersNotBytes) {
    const std::string fifty(50, 'a');
    EXPECT_EQ(ui::InboxLetterCell::ShortBody(fifty), fifty);
    EXPECT_EQ(ui::InboxLetterCell::ShortBody(fifty + "b"), fifty + "...");
    std::string russian;
    for (int i = 0; i < 51; ++i) russian += "я";
    EXPECT_EQ(ui::InboxLetterCell::ShortBody(russian), russian.substr(0, 100) + "...");
}

class InboxTextTest : public FoundationFixture {};

// A letter's age and time left show their largest unit alone, and under a minute say so in words.
TEST_F(InboxTextTest, AnAgeShowsOnlyItsLargestUnit) {
    const auto unit = [](int count, std::string_view term) {
        return std::to_string(count) + " " + Localization::Translate(term);
    };
    const std::pair<int64_t, std::string> cases[] = {
        {0, Localization::Translate("LessThanMinute")},
        {30, Localization::Translate("LessThanMinute")},
        {60, unit(1, "MinutesShort")},
        {59 * 60 + 59, unit(59, "MinutesShort")},
        {5 * 3600 + 10 * 60, unit(5, "HoursShort")},
        {2 * 86400 + 3 * 3600, unit(2, "DaysShort")},
        {12 * 86400 + 23 * 3600, unit(12, "DaysShort")},
    };
    for (const auto& [seconds, text] : cases) EXPECT_EQ(ui::InboxLetterCell::AgeText(seconds), text) << seconds;
}

protocol::InboxMessageStructure Letter(int32_t id, std::string title, std::string awards) {
    protocol::InboxMessageStructure letter;
    letter.id = id;
    letter.title = std::move(title);
    letter.body = "A letter with gifts";
    letter.awardsString = std::move(awards);
    return letter;
}

/// The game at the menus, where the windows take what the server sends.
class FeatureWindowsTest : public GameFixture {
protected:
    FeatureWindowsTest() { StartAtMenus(); }

    model::UserProfile& Profile() { return GameRegister::Get<model::UserProfile>(); }
    int32_t Now() {
        return static_cast<int32_t>(GameRegister::Get<ServerTimeSynchronization>().GetCurrentServerTime());
    }
};

// Letters come from the server: one whose rewards cannot be read shows without them, and the others show in full.
TEST_F(FeatureWindowsTest, AMalformedLetterShowsWithoutItsRewardsAndSparesTheOthers) {
    Server().Edit([](server::Player& player) {
        player.inbox.push_back(Letter(50, "Broken", "RANDOM_EQUIP: count:99999999999999999999; COINS:5"));
        player.inbox.push_back(Letter(51, "Plenty", "COINS:1; CREDITS:2; ENERGY:3; LIFE:4; COINS:5"));
        player.inbox.push_back(Letter(52, "Unknown", "MOONBEAMS:3; COINS:7"));
    });
    Run("restart\nuntil RunnerPage/Play 30\nwait 1\nallow \"cannot be read\"\nallow \"MOONBEAMS\"");
    ui::AppMenu::Main().inboxPopup.Get()->Show();
    Run("until InboxPopup/Letter\nwait 1");
    const auto& cells = ui::AppMenu::Main().inboxPopup.Get()->cells;
    ASSERT_EQ(cells.size(), GameRegister::Get<controllers::InboxController>().Inbox().size());
    const auto shown = [](const ui::InboxLetterCell& cell) {
        return std::ranges::count_if(cell.cells, [](const auto& each) { return each->Node().IsActive(); });
    };
    // The newest first.
    EXPECT_EQ(cells[0]->title->VisibleText(), "Unknown");
    EXPECT_EQ(shown(*cells[0]), 1);
    EXPECT_EQ(shown(*cells[1]), ui::InboxLetterCell::kCells);
    EXPECT_EQ(cells[2]->title->VisibleText(), "Broken");
    EXPECT_EQ(shown(*cells[2]), 0);
    EXPECT_TRUE(cells[2]->description->Node().IsActive());
}

// A reward may be a pack of random items, which says how many only when there are several, or one item or scroll of
// its own, which shows as itself.
TEST_F(FeatureWindowsTest, ARewardCountsItemsOnlyInPacksAndShowsANamedItemAsItself) {
    const auto& cells = ui::AppMenu::Main().inboxLetterPopup.Get()->cells;
    ASSERT_GE(cells.size(), 4u);
    EXPECT_TRUE(ui::FillLetterRewards(
        Letter(60, "Items", "RANDOM_EQUIP: count:3; RANDOM_EQUIP: count:1; BELT_SCROLL: 5; BELT_GREEN_RARE: 1"),
        cells));
    const auto& resources = GameRegister::Get<config::ResourceManager>();
    const struct {
        const char* what;
        bool counted;
        std::string count;
        std::string sprite;
    } expected[] = {
        {"a pack of three", true, "x3", {}},
        {"a single item", false, {}, {}},
        {"a named scroll", true, "x5", resources.GetCurrencyResource(protocol::CurrencyType::BELT_SCROLL).iconKey},
        {"a named item", false, {}, resources.GetCurrencyResource(protocol::CurrencyType::BELT_GREEN_RARE).iconKey},
    };
    for (size_t i = 0; i < std::size(expected); ++i) {
        const ui::CommonRewardCell& cell = *cells[i];
        EXPECT_TRUE(cell.Node().IsActive()) << expected[i].what;
        EXPECT_EQ(cell.label->Node().IsActive(), expected[i].counted) << expected[i].what;
        if (expected[i].counted) EXPECT_EQ(cell.label->VisibleText(), expected[i].count) << expected[i].what;
        if (!expected[i].sprite.empty()) EXPECT_EQ(cell.icon->SpriteName(), expected[i].sprite) << expected[i].what;
    }
}

// Offers come from the server too: none at all hides the buttons, inactive ones are skipped, and more than the popup
// has panels for leaves out only the surplus.
TEST_F(FeatureWindowsTest, OffersShowWhatIsValidAndSkipTheRest) {
    ui::OffersPopup& popup = *ui::AppMenu::Main().offersPopup.Get();
    const auto buttonShown = [] {
        return std::ranges::any_of(Scene::FindAllComponents<ui::OffersButton>(Inactive::Include),
                                   [](ui::OffersButton* button) { return button->body->IsActive(); });
    };
    popup.InitByNotify(std::nullopt);
    EXPECT_FALSE(buttonShown());

    protocol::SpecialOffersStructure offers;
    offers.expireTime = Now() + 3600;
    for (int i = 0; i < 5; ++i) {
        protocol::OfferStructure offer;
        offer.id = static_cast<int16_t>(i + 1);
        offer.paymentKey = "offer.test." + std::to_string(i);
        offer.nameKey = "WelcomeOffer";
        offer.priceString = "ADVERTISING:1";
        offer.paymentParams = "COINS:10; CREDITS:1; ENERGY:2; LIFE:1";
        offer.isActive = i != 1;
        offer.value = static_cast<ResourceRarity>(i == 0 ? 9 : 2);
        offers.offers.push_back(offer);
    }
    Run("allow \"more\"");
    popup.InitByNotify(offers);
    EXPECT_TRUE(buttonShown());
    EXPECT_EQ(popup.offersResources.size(), 4u);
    const auto active =
        std::ranges::count_if(popup.OffersCells, [](const auto& panel) { return panel->Node().IsActive(); });
    EXPECT_EQ(active, ui::OffersPopup::kPanels);
    const ui::Offer& first = *popup.OffersCells[0];
    EXPECT_TRUE(first.BacksByRarity[0]->IsActive());
    EXPECT_EQ(std::ranges::count_if(first.Cells, [](const auto& cell) { return cell->Node().IsActive(); }),
              ui::Offer::kCells);
    // Each count sits on the plate of its offer's rarity, and only that one.
    const auto shownLabelBacks = [](const ui::Offer& panel, size_t cell) {
        std::vector<size_t> shown;
        for (size_t i = 0; i < panel.LabelBacks[cell].size(); ++i)
            if (panel.LabelBacks[cell][i]->IsActive()) shown.push_back(i);
        return shown;
    };
    for (size_t cell = 0; cell < ui::Offer::kCells; ++cell) {
        EXPECT_EQ(shownLabelBacks(first, cell), std::vector<size_t>{0}) << cell;
        EXPECT_EQ(shownLabelBacks(*popup.OffersCells[1], cell), std::vector<size_t>{1}) << cell;
    }

    // Taken one by one, the last takes the buttons with it.
    for (const auto& offer : std::vector(popup.offersResources)) popup.RemoveOffer(offer.paymentKey);
    EXPECT_FALSE(buttonShown());
}

// The server's texts are read as they are shown: an offer that cannot be read is left out of its push, the offers after
// it still show, and a starter offer that cannot be read never stands in the way of the bank.
TEST_F(FeatureWindowsTest, AnOfferThatCannotBeReadIsLeftOutAndTheRestOfItsPushShows) {
    constexpr const char* kUnreadable = "COINS_BY_CHAPTER:start:99999999999";
    protocol::SpecialOffersStructure offers;
    offers.expireTime = Now() + 3600;
    for (const auto& [id, params] : {std::pair{1, kUnreadable}, std::pair{2, "COINS:10; ENERGY:2"}}) {
        offers.offers.push_back({.id = static_cast<int16_t>(id),
                                 .paymentKey = "offer.test." + std::to_string(id),
                                 .nameKey = "WelcomeOffer",
                                 .priceString = "ADVERTISING:1",
                                 .paymentParams = params,
                                 .isActive = true});
    }
    const std::optional<ui::BankProduct>& starterBefore = ui::AppMenu::Main().bankMenu.Get()->StarterOfferResource();
    ASSERT_TRUE(starterBefore);
    const std::string starterParams = starterBefore->paymentParams;
    protocol::OfferStructure starter{.paymentKey = starterBefore->paymentKey, .paymentParams = kUnreadable};

    Run("allow \"cannot be read\"");
    auto& pushed = GameRegister::Get<controllers::OffersController>();
    pushed.PopupOffersReceived.Emit(offers);
    pushed.SpecialOffersReceived.Emit(offers);
    pushed.StarterOfferReceived.Emit(starter);

    ui::OffersPopup& popup = *ui::AppMenu::Main().offersPopup.Get();
    ASSERT_EQ(popup.offersResources.size(), 1u);
    EXPECT_EQ(popup.offersResources[0].paymentKey, "offer.test.2");
    EXPECT_EQ(ui::AppMenu::Main().bankMenu.Get()->StarterOfferResource()->paymentParams, starterParams);
    Run("tap Bank\nuntil CrystalPack1/Buy\nwait 1\nexpect StarterOffer/Buy");
    Run("tap Runner\nuntil RunnerPage/OffersButton/Offers\ntap RunnerPage/OffersButton/Offers\nuntil "
        "OffersPopup/Offer1/Button\nabsent OffersPopup/Offer2/Button");
}

// Offers in their last seconds count down by the second and go at their end, with no refresh of the menus.
TEST_F(FeatureWindowsTest, OffersThatRunOutGoAtTheirEnd) {
    ui::OffersPopup& popup = *ui::AppMenu::Main().offersPopup.Get();
    protocol::SpecialOffersStructure offers;
    offers.expireTime = Now() + 10;
    offers.offers.push_back({.id = 1,
                             .paymentKey = "offer.test.1",
                             .nameKey = "WelcomeOffer",
                             .priceString = "ADVERTISING:1",
                             .paymentParams = "COINS:10",
                             .isActive = true});
    popup.InitByNotify(offers);
    Run("until RunnerPage/OffersButton/Offers\ntap RunnerPage/OffersButton/Offers\nuntil "
        "OffersPopup/Offer1/Button");
    Run("read OffersPopup/Timer/Time left\nwait 2.5\nexpect OffersPopup/Timer/Time <= left - 2");
    Run("gone OffersPopup/Offer1/Button 10\nabsent RunnerPage/OffersButton/Offers");
    ui::AppMenu::Main().UpdateAllParameters(false, false);
    Run("wait 0.5\nabsent RunnerPage/OffersButton/Offers");
}

// However often the bank rebuilds, a chest cell keeps one timer, and once the wait is over it does not fire again.
TEST_F(FeatureWindowsTest, AChestCellKeepsOneTimerHoweverOftenTheBankRefreshes) {
    const config::PaymentResource& product = *controllers::ProductPrices::FindProduct("chest.free.1");
    Profile().advertisingPurchases[product.namePayment] = Now() + 3;
    Run("tap Bank\nuntil ChestTab/Button\ntap ChestTab/Button\nuntil FreeChest\nwait 1");
    ui::FreeChestCellBehaviour& cell = *ui::AppMenu::Main().bankMenu.Get()->chestSection->freeChest;
    int refreshes = 0;
    for (int i = 0; i < 5; ++i) cell.Init(product, {}, {Owner::Forever(), [&refreshes] { ++refreshes; }});
    Run("wait 5");
    EXPECT_EQ(refreshes, 1);
    Run("wait 5");
    EXPECT_EQ(refreshes, 1);
}

// The pass's list holds rows only for the tiers in view, each showing its own tier, and glides to the last finished
// tier instead of jumping there.
TEST_F(FeatureWindowsTest, ThePassGlidesToItsLastFinishedTierWithRowsOnlyForTheTiersInView) {
    Server().Grant("pass", 105);  // Eight tiers and a little of the ninth.
    Run("restart\nuntil RunnerPage/Play 30\nwait 1");
    ASSERT_EQ(GameRegister::Get<controllers::BattlePassController>().GetUnlockedTiersCount(), 8);
    ui::BattlePassWindow& window = *ui::AppMenu::Main().battlePassWindow.Get();
    window.Show();
    RecyclingList& list = *window.infinityScrollView;
    Run("wait 0.1");
    const float gliding = list.View().NormalizedPosition();
    Run("wait 1");
    const float resting = list.View().NormalizedPosition();
    const auto expected = ui::BattlePassWindow::ScrollPositionFor(8, list.ItemSize(), list.View().Content().Height(),
                                                                  list.GetWidget().Height());
    ASSERT_TRUE(expected);
    EXPECT_NEAR(resting, *expected, 1e-3);
    EXPECT_GT(gliding, resting + 0.01f);
    EXPECT_LT(gliding, 1);

    EXPECT_LT(list.View().Content().Node().ChildCount(), list.Count() / 2);
    const auto tier = [&list](int index) -> ui::BattlePassTierItem& {
        GameObject* row = list.ItemAt(index);
        if (!row) throw Error(Format("Tier {0} is not in view", index + 1));
        return *row->FindInChildren<ui::BattlePassTierItem>();
    };
    EXPECT_EQ(tier(7).tierNumberText->VisibleText(), "8");
    EXPECT_TRUE(tier(7).selector->IsActive());
    EXPECT_FALSE(tier(7).baseRewardCell->locked->IsActive());
    EXPECT_EQ(tier(8).tierNumberText->VisibleText(), "9");
    EXPECT_FALSE(tier(8).selector->IsActive());
    EXPECT_TRUE(tier(8).goldRewardCell->locked->IsActive());
}

// In the season's last minute the window says so, in words of the language, rather than as a count of nothing.
TEST_F(FeatureWindowsTest, ThePassSaysWhenItsSeasonHasLessThanAMinuteLeft) {
    const int end = GameRegister::Get<controllers::BattlePassController>().GetSeasonEndTime();
    Server().SkipTime(end - Now() - 30);
    Run("restart\nuntil RunnerPage/Play 30\nwait 1");
    ui::AppMenu::Main().battlePassWindow.Get()->Show();
    Run("until BattlePassWindow/TakeAll\nwait 1");
    EXPECT_EQ(ui::AppMenu::Main().battlePassWindow.Get()->description->VisibleText(),
              Localization::Translate("SeasonTimeRemaining") + " " + Localization::Translate("LessThanMinute"));
}

// After a race the leaderboard is fetched anew; when that fails, the page shows no list rather than the old one, and
// the player's own place as unknown.
TEST_F(FeatureWindowsTest, ALeaderboardThatCannotBeFetchedAgainShowsNoOldRows) {
    Run("tap Top\nuntil TopPage/TopCell\nwait 1\nexpect TopPage/PlayerPlace/Place \"1\"");
    GameRegister::Get<controllers::RatingTopController>().Reset();
    Server().DropNext<protocol::TopRequest>();
    Run("allow \"MAIN HTTP FAILED\"\nallow \"NetworkMonitor\"\ntap Bank\nwait 1\ntap Top\nuntil "
        "TopPage/PlayerPlace\nwait 3");
    Run("absent TopPage/TopCell\nexpect TopPage/PlayerPlace/Place \"...\"\nabsent MessageBox/Ok");
    Run("tap Bank\nwait 1\ntap Top\nuntil TopPage/TopCell\nexpect TopPage/PlayerPlace/Place \"1\"");
}

// Offers whose time is up are closed, and stay closed when the bank rebuilds its screens.
TEST_F(FeatureWindowsTest, ExpiredOffersStayClosedInTheBank) {
    Run("tap Bank\nuntil CrystalPack1/Buy\nwait 1");
    ui::BankMenu& bank = *ui::AppMenu::Main().bankMenu.Get();
    protocol::SpecialOffersStructure offers;
    offers.expireTime = Now() + 3;
    protocol::OfferStructure offer;
    offer.id = 9;
    offer.paymentKey = "offer.test.9";
    offer.nameKey = "WelcomeOffer";
    offer.priceString = "ADVERTISING:1";
    offer.paymentParams = "COINS:10";
    offer.isActive = true;
    offers.offers.push_back(offer);
    bank.specialOfferSection->Init(offers, {});
    Run("wait 0.5\ntap SpecialTab/Button\nuntil SpecialSection/Offer1/Button");
    Run("wait 4");
    bank.Refresh();
    Run("wait 1\nabsent SpecialSection/Offer1/Button");
    EXPECT_EQ(bank.ScreenIndex(), ui::BankMenuScreenIndex::CURRENCY);
    bank.Refresh();
    Run("wait 1\nabsent SpecialSection/Offer1/Button\nuntil CrystalPack1/Buy");
}

// The section of special offers is as tall as the offers it shows, and closes with the last of them.
TEST_F(FeatureWindowsTest, TheSpecialSectionGrowsWithItsOffersAndClosesWithTheLast) {
    Run("tap Bank\nuntil CrystalPack1/Buy\nwait 1");
    ui::SpecialOfferSection& section = *ui::AppMenu::Main().bankMenu.Get()->specialOfferSection;
    protocol::SpecialOffersStructure offers;
    offers.expireTime = Now() + 3600;
    for (int id = 1; id <= 3; ++id) {
        offers.offers.push_back({.id = static_cast<int16_t>(id),
                                 .paymentKey = "offer.test." + std::to_string(id),
                                 .nameKey = "WelcomeOffer",
                                 .priceString = "ADVERTISING:1",
                                 .paymentParams = "COINS:10",
                                 .isActive = true});
    }
    section.Init(offers, {});
    section.Node().SetActive(true);
    const auto height = [&] { return section.Node().Get<Widget>().Height(); };
    using Section = ui::SpecialOfferSection;
    EXPECT_EQ(height(), Section::HEADER_HEIGHT + 3 * Section::CELL_HEIGHT);

    section.RemoveOffer("offer.test.2");
    EXPECT_EQ(height(), Section::HEADER_HEIGHT + 2 * Section::CELL_HEIGHT);
    EXPECT_TRUE(section.Node().IsActive());
    section.RemoveOffer("offer.test.1");
    section.RemoveOffer("offer.test.3");
    EXPECT_FALSE(section.Node().IsActive());
    EXPECT_FALSE(section.HasActiveOffers());
}

// A chest answer may carry fewer awards than the window has cells, or none: what came shows, and the bank goes on.
// Each item of a bunch is lit in its own rarity's light, and what has no rarity is not lit; closing puts them out.
TEST_F(FeatureWindowsTest, AChestAnswerWithFewerAwardsShowsWhatCameEachInItsLight) {
    Run("tap Bank\nuntil CrystalPack1/Buy\nwait 1\nallow \"brought no awards\"");
    ui::BankMenu& bank = *ui::AppMenu::Main().bankMenu.Get();
    const config::PaymentResource& bunch = *controllers::ProductPrices::FindProduct("chest.epic.10");
    bank.ShowAward(bunch, {}, Vector2(0), protocol::WithdrawKindEnum::CREDITS, {});
    Run("wait 2\nabsent OpenChestWindow/Close");
    EXPECT_TRUE(bank.CanReceiveProduct());

    bank.ShowAward(bunch,
                   {Award(AwardKindEnum::EQUIPMENT, 1, 11003), Award(AwardKindEnum::COINS, 5),
                    Award(AwardKindEnum::EQUIPMENT, 1, 11000)},
                   Vector2(0), protocol::WithdrawKindEnum::CREDITS, {});
    Run("until OpenChestWindow/Close 15\nwait 1");
    const auto& cells = ui::AppMenu::Main().openChestWindow->RewardCells;
    EXPECT_EQ(std::ranges::count_if(cells, [](const auto& cell) { return cell->Node().IsActive(); }), 3);
    EXPECT_GT(cells.size(), 3u);
    const auto lit = [&](size_t cell) {
        std::vector<std::string> names;
        for (const Ref<GameObject>& effect : cells.at(cell)->rarityEffects)
            if (effect->IsActive()) names.push_back(effect->Name());
        return names;
    };
    EXPECT_THAT(lit(0), testing::ElementsAre("EPIC"));
    EXPECT_THAT(lit(1), testing::IsEmpty());
    EXPECT_THAT(lit(2), testing::ElementsAre("COMMON"));
    const auto& item = GameRegister::Get<config::ResourceManager>().GetCurrencyResource(int16_t{11003});
    EXPECT_EQ(cells.at(0)->descriptionLabel->GetText(), Localization::Translate(item.nameKey));

    Run("tap OpenChestWindow/Close\ngone OpenChestWindow/Close");
    EXPECT_THAT(lit(0), testing::IsEmpty());
}

// The light behind a single prize takes its rarity's glow, and plain white for what has no rarity.
TEST_F(FeatureWindowsTest, TheGlowBehindAPrizeTakesItsRarity) {
    Run("tap Bank\nuntil CrystalPack1/Buy\nwait 1");
    ui::BankMenu& bank = *ui::AppMenu::Main().bankMenu.Get();
    ui::OpenChestWindow& window = *ui::AppMenu::Main().openChestWindow;
    const config::PaymentResource& chest = *controllers::ProductPrices::FindProduct("chest.epic.1");
    const struct {
        GenericAwardStructure award;
        Color glow;
    } cases[] = {
        {Award(AwardKindEnum::EQUIPMENT, 1, 11003), config::RarityHelper::GetGlowColor(ResourceRarity::EPIC)},
        {Award(AwardKindEnum::EQUIPMENT, 1, 11000), config::RarityHelper::GetGlowColor(ResourceRarity::COMMON)},
        {Award(AwardKindEnum::COINS, 40), ui::OpenChestWindow::DEFAULT_ICON_GLOW_COLOR}};
    for (const auto& [award, glow] : cases) {
        bank.ShowAward(chest, {award}, Vector2(0), protocol::WithdrawKindEnum::CREDITS, {});
        Run("until OpenChestWindow/Close 15\nwait 1");
        EXPECT_EQ(window.IconGlowParticles->settings.colors, std::vector<Color>{glow}) << award.itemId;
        EXPECT_GT(window.IconGlowParticles->ParticleCount(), 0) << award.itemId;
        Run("tap OpenChestWindow/Close\ngone OpenChestWindow/Close");
    }
}

// A chest won on the way home flies in from the middle of the screen: its slot stays empty until the chest lands.
TEST_F(FeatureWindowsTest, AWonChestAppearsInItsSlotAsItLands) {
    Run("tap Campaign\nuntil ChestSlot1/Empty\nwait 1");
    protocol::ChestItem won;
    won.chestTypeId = 4;
    const protocol::ChestItem stored = *Profile().AddChest(won);
    ui::AppMenu::Main().campaignMenu->ShowGettingChestReward(stored);
    Run("until GettingRewardChestEffect/Chest/Icon\nwait 1\nexpect ChestSlot1/Empty");
    Run("gone GettingRewardChestEffect/Chest 5\nexpect ChestSlot1/Locked");
}

// With one screen open the bar of screens hides, and the sections rise into its room.
TEST_F(FeatureWindowsTest, TheBanksBarHidesWithOneScreenAndTheSectionsTakeItsRoom) {
    using enum ui::BankMenuScreenIndex;
    Run("tap Bank\nuntil CrystalPack1/Buy\nwait 1");
    ui::BankTopMenu& bar = *ui::AppMenu::Main().bankMenu.Get()->bankTopMenu;
    bar.SetActiveButton(CHEST, true);
    bar.UpdateTabs();
    Run("wait 0.5\nuntil ChestTab/Button");
    EXPECT_EQ(bar.viewport->OffsetMax().y, -bar.barHeight);

    bar.SetActiveButton(CHEST, false);
    bar.SetActiveButton(SPECIAL, false);
    bar.UpdateTabs();
    Run("wait 0.5\nabsent CurrencyTab/Button\nuntil CrystalPack1/Buy");
    EXPECT_EQ(bar.viewport->OffsetMax().y, 0);
}

// Short of runes, the player lands in the bank with the rune packs in view, whichever page was shown.
TEST_F(FeatureWindowsTest, ShortOfRunesThePlayerLandsOnTheRunePacks) {
    Run("tap Campaign\nuntil CampaignPage/Play\nwait 1\nabsent RunePack1/Buy");
    GameRegister::Get<controllers::IShopNavigation>().GoToRunes();
    Run("until RunePack1/Buy\nwait 0.5\nexpect RunePack3/Buy/Price \"240\"\nexpect RunePack3 \"80\"");
    EXPECT_EQ(ui::AppMenu::Main().bankMenu.Get()->ScreenIndex(), ui::BankMenuScreenIndex::CURRENCY);
}

// The starter pack sells once: it leaves the bank when bought, and the server leaves it out of its next push.
TEST_F(FeatureWindowsTest, TheStarterPackSellsOnce) {
    Server().Grant("credits", 200);
    Run("restart\nuntil RunnerPage/Play 30\nwait 1\ntap Bank\nuntil StarterOffer/Buy\nwait 1");
    const int credits = Profile().credits;
    const int coins = Profile().coins;
    Run(R"(
        tap StarterOffer/Buy
        until RewardingPopup/CloseCollider
        wait 3
        tap RewardingPopup/CloseCollider
        gone RewardingPopup/CloseCollider
        wait 1
        absent StarterOffer/Buy
        synced
    )");
    EXPECT_EQ(Profile().credits, credits - 90);
    EXPECT_EQ(Profile().coins, coins + 1500);
    EXPECT_TRUE(Server().Profile().adsAndOffersStructure->offerPayments.contains("starter.pack.1"));
    Run("restart\nuntil RunnerPage/Play 30\nwait 1\ntap Bank\nuntil CrystalPack1/Buy\nwait 1\nabsent StarterOffer/Buy");
    EXPECT_FALSE(ui::AppMenu::Main().bankMenu.Get()->StarterOfferResource());
}

}  // namespace
}  // namespace zarn::test
