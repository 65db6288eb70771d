/*
 * Buys products through the client's services against a test server and compares the profile's
 * balances before and after. A purchase starts with a product key and a kind of payment, goes to
 * the server unless the client refuses it first, and ends in a success or an error callback. The
 * tests also lose answers, move the clock, overlap purchases and hand awards straight to the
 * profile. Profile, server and clock are shared within a test, so each step starts from what the
 * one before it left.
 */
#include "config/resources/economy.h"
#include "config/resources/resource_manager.h"
#include "config/resources/reward_resources.h"
#include "controllers/energy_controller.h"
#include "controllers/product_receiving_service.h"
#include "controllers/spend_money_controller.h"
#include "protocol/profile/check_in.h"
#include "tests/controllers/features_fixture.h"

namespace zarn::controllers {
namespace {

using namespace protocol;
using net::ErrorEnum;

class Purchases : public test::FeaturesFixture {
protected:
    // The result stays empty until one of the two callbacks has run, and paidFor is filled on
    // success alone.
    struct Outcome {
        std::optional<ErrorEnum> result;
        std::string paidFor;
    };

    /// Buys a product and waits for the outcome.
    Outcome Buy(std::string_view key, WithdrawKindEnum kind) {
        // Shared with the callbacks, so an answer that comes after the wait below has timed out
        // still writes to a live object.
        auto outcome = std::make_shared<Outcome>();
        Receiving().ReceiveProduct(key, kind,
                                   {Owner::Forever(),
                                    [outcome](const PurchaseResponse&, const config::PaymentResource& product) {
                                        outcome->result = ErrorEnum::OK;
                                        outcome->paidFor = product.paymentKey;
                                    }},
                                   {Owner::Forever(), [outcome](ErrorEnum error) { outcome->result = error; }});
        // The check is not fatal, because a fatal one can't be used in a function that returns a
        // value. After a timeout the caller gets an empty result, which equals no error code, not
        // even OK.
        EXPECT_TRUE(RunUntil([&] { return outcome->result.has_value(); }, 60));
        return *outcome;
    }
};

TEST_F(Purchases, CrystalsBuyEnergyAtTheClientsOwnPrice) {
    const int credits = profile.credits;
    const int energy = profile.energy;
    EXPECT_EQ(Buy("energy.20", WithdrawKindEnum::CREDITS).result, ErrorEnum::OK);
    EXPECT_EQ(profile.credits, credits - 40);
    EXPECT_EQ(profile.energy, energy + 20);
    // The client reckons the price itself, so its balance has to be compared with the server's own
    // record and not just with the expected number.
    EXPECT_EQ(server.Controls().Profile().credits, profile.credits);
    ExpectInStep();
}

// The server has sold or given the energy even when its answer never arrives; a check-in must not take it back, and
// still takes what the device spent meanwhile.
TEST_F(Purchases, EnergyWhoseAnswerIsLostArrivesWithTheNextCheckIns) {
    Receiving().RefreshDailyAttempts();
    const struct {
        const char* key;
        WithdrawKindEnum kind;
        int energy;
    } purchases[] = {{"energy.20", WithdrawKindEnum::CREDITS, 20}, {"energy.5", WithdrawKindEnum::ADS_PER_DAY, 5}};
    for (const auto& [key, kind, energy] : purchases) {
        const int before = profile.energy;
        server.Controls().DropNext<PurchaseRequest>();
        EXPECT_NE(Buy(key, kind).result, ErrorEnum::OK) << key;
        EXPECT_EQ(profile.energy, before) << key;
        console.TakeErrors();  // the failed exchange is logged

        // The first check-in's own answer is lost too: the next one comes from the same record.
        server.Controls().DropNext<CheckInRequest>();
        EXPECT_NE(CheckIn(), ErrorEnum::OK) << key;
        console.TakeErrors();
        Get<EnergyController>().SpendEnergy(5);
        // Measured instead of assumed to be 5, so the expectation below follows whatever the
        // device's energy really did. With 5 spent, "energy.20" has to end at before + 15 and
        // "energy.5" at before itself.
        const int spent = before - profile.energy;
        ASSERT_EQ(CheckIn(), ErrorEnum::OK) << key;
        EXPECT_EQ(profile.energy, before + energy - spent) << key;
        EXPECT_EQ(server.Controls().Profile().energy, profile.energy) << key;
        ExpectInStep();
    }
}

TEST_F(Purchases, AKeyOpensAChestAndTheItemArrives) {
    Grant("gold_chest_key", 2);
    const size_t items = profile.AllObtainedItems().size();
    const int credits = profile.credits;
    EXPECT_EQ(Buy("chest.gold.1", WithdrawKindEnum::GOLD_CHEST_KEY).result, ErrorEnum::OK);
    EXPECT_EQ(profile.GetBonusCount(BonusType::GOLD_CHEST_KEY), 1);
    EXPECT_EQ(profile.AllObtainedItems().size(), items + 1);
    // Unchanged crystals show that the key alone paid for the chest.
    EXPECT_EQ(profile.credits, credits);
    ExpectInStep();
}

TEST_F(Purchases, AVideoPaysOnceAndThenWaitsForItsCoolDown) {
    const config::PaymentResource& product = *Receiving().FindProduct("credits.advertising.10");
    EXPECT_TRUE(Receiving().IsAdsAttemptAvailable(product));
    const int credits = profile.credits;
    EXPECT_EQ(Buy("credits.advertising.10", WithdrawKindEnum::ADVERTISING).result, ErrorEnum::OK);
    EXPECT_EQ(profile.credits, credits + 10);
    EXPECT_FALSE(Receiving().IsAdsAttemptAvailable(product)) << "the server's cool-down has reached the client";
    EXPECT_GT(Receiving().GetAdsAvailableTimeLeft(product), 0);

    // Bought again within the cool-down, the same video must fail and leave the crystals at the +
    // 10 of the first one.
    EXPECT_NE(Buy("credits.advertising.10", WithdrawKindEnum::ADVERTISING).result, ErrorEnum::OK);
    EXPECT_EQ(profile.credits, credits + 10);
    ExpectInStep();
}

TEST_F(Purchases, ADailyVideoCountsAgainstTodaysAllowance) {
    const config::PaymentResource& product = *Receiving().FindProduct("energy.5");
    Receiving().RefreshDailyAttempts();
    ASSERT_EQ(profile.buyByAdEnergyAttempts, 5);
    const int energy = profile.energy;
    EXPECT_EQ(Buy("energy.5", WithdrawKindEnum::ADS_PER_DAY).result, ErrorEnum::OK);
    EXPECT_EQ(profile.energy, energy + 5);
    EXPECT_EQ(profile.buyByAdEnergyAttempts, 4);
    EXPECT_EQ(ProductPrices::GetBuyByAdAttempts(product, profile.advertisingCountPurchases), 4);
    // The stored record is the day's stamp, a comma and the number of videos used that day. The
    // allowance left is worked out from it: 5 a day less 1 used gives the 4 above.
    EXPECT_EQ(profile.advertisingCountPurchases.at("energy"), ProductPrices::getCurrentDateStamp() + ",1");
    ExpectInStep();
}

TEST_F(Purchases, ADayOfVideosStoredAheadOfTheDevicesDateCountsAsToday) {
    const config::PaymentResource& product = *Receiving().FindProduct("energy.5");
    // Taken before the clock moves, because the record must keep this day's stamp even while the
    // device's date is a day behind it.
    const std::string today = ProductPrices::getCurrentDateStamp();
    EXPECT_EQ(Buy("energy.5", WithdrawKindEnum::ADS_PER_DAY).result, ErrorEnum::OK);
    // Moves are relative to the clock's present time, so they add up over the test. The factor is
    // one day in milliseconds, and its LL suffix makes the product 64 bits wide.
    const auto moveDays = [&](int days) { clock.SetUnixMilliseconds(clock.UnixMilliseconds() + days * 86'400'000LL); };

    // Set back a day, the allowance goes on from today's count, and the next video counts under today too.
    moveDays(-1);
    EXPECT_EQ(ProductPrices::GetBuyByAdAttempts(product, profile.advertisingCountPurchases), 4);
    EXPECT_EQ(Buy("energy.5", WithdrawKindEnum::ADS_PER_DAY).result, ErrorEnum::OK);
    EXPECT_EQ(profile.buyByAdEnergyAttempts, 3);
    EXPECT_EQ(profile.advertisingCountPurchases.at("energy"), today + ",2");
    ExpectInStep();

    // Set forward past it, a new day brings the whole allowance.
    moveDays(2);
    EXPECT_EQ(ProductPrices::GetBuyByAdAttempts(product, profile.advertisingCountPurchases), 5);
}

TEST_F(Purchases, ARefusalChangesNothingAndReachesTheCaller) {
    const test::Balances before = test::Balances::Of(profile);
    // The refusal below needs a player who can't afford the product. A richer starting profile
    // stops the test here instead of looking like a refusal that failed to come.
    ASSERT_LT(profile.credits, 150);
    EXPECT_EQ(Buy("coins.growing.3", WithdrawKindEnum::CREDITS).result, ErrorEnum::NOT_ENOUGH_CREDITS);
    EXPECT_EQ(test::Balances::Of(profile), before);
    ExpectInStep();
}

TEST_F(Purchases, AProductTheTableLacksFailsWithoutAskingTheServer) {
    // The caller hears of the missing product through the error callback, and the key is logged as
    // well, so a wrong key can be traced.
    EXPECT_EQ(Buy("no.such.product", WithdrawKindEnum::CREDITS).result, ErrorEnum::THERE_IS_NO_ITEM);
    EXPECT_THAT(console.TakeErrors(), testing::Contains(testing::HasSubstr("no.such.product")));
}

TEST_F(Purchases, OverlappingPurchasesEachKeepTheirOwnPriceAndCallbacks) {
    const int credits = profile.credits;
    const int coins = profile.coins;
    Outcome first, second;
    // Unlike Buy, this returns without waiting, so the second purchase starts before the first has
    // been answered. Each call writes to the outcome it was given, and paidFor would show the
    // wrong key if the two were mixed up.
    const auto buy = [&](std::string_view key, Outcome& outcome) {
        Receiving().ReceiveProduct(key, WithdrawKindEnum::CREDITS,
                                   {Owner::Forever(),
                                    [&outcome](const PurchaseResponse&, const config::PaymentResource& product) {
                                        outcome.result = ErrorEnum::OK;
                                        outcome.paidFor = product.paymentKey;
                                    }},
                                   {Owner::Forever(), [&outcome](ErrorEnum error) { outcome.result = error; }});
    };
    buy("life.1", first);
    buy("coins.growing.1", second);
    // Both outcomes are locals that the callbacks hold by reference, so the test has to wait for
    // both before it goes on.
    ASSERT_TRUE(RunUntil([&] { return first.result && second.result; }, 60));
    EXPECT_EQ(first.paidFor, "life.1");
    EXPECT_EQ(second.paidFor, "coins.growing.1");
    EXPECT_EQ(profile.credits, credits - 20 - 20);
    EXPECT_EQ(profile.GetBonusCount(BonusType::LIFE), 1) << "a life awards LIFE 1";
    EXPECT_GT(profile.coins, coins);
    ExpectInStep();
}

TEST_F(Purchases, ATrainerShortOfCrystalsSendsThePlayerToTheBankFirst) {
    // The crystals are taken away on the server and on the client alike; emptying one side alone
    // would leave the two profiles different before the purchase begins.
    server.Controls().Edit([](server::Player& player) { player.profile.credits = 0; });
    profile.SetCredits(0);
    std::optional<ErrorEnum> outcome;
    const auto buy = [&] {
        Get<SpendMoneyController>().BuyNpcAbilityByCredits(
            {Owner::Forever(),
             [&](const PurchaseResponse&, const config::PaymentResource&) { outcome = ErrorEnum::OK; }},
            {Owner::Forever(), [&](ErrorEnum error) { outcome = error; }});
    };
    buy();
    Settle();
    ASSERT_FALSE(outcome) << "nothing is asked while the bank is open";
    // Closing the bank is what carries the purchase on. With the balance still at 0 the refusal
    // comes within this very call, so there is nothing to settle before the check.
    menus.simpleBankClose();
    EXPECT_EQ(outcome, ErrorEnum::NOT_ENOUGH_CREDITS);

    // Without the reset the old refusal would still be there, and the checks below couldn't tell
    // it from a new outcome.
    outcome.reset();
    buy();
    // Granted while the bank is open, so the balance has to be looked at again on closing and not
    // remembered from the moment of asking. The final balance is 50 less the ability's cost, since
    // the player started from 0.
    Grant("credits", 50);
    menus.simpleBankClose();
    Settle();
    EXPECT_EQ(outcome, ErrorEnum::OK) << "crystals bought meanwhile pay for it";
    EXPECT_EQ(profile.credits, 50 - ProductPrices::GetNpcAbilityCostInCredits());
    ExpectInStep();
}

TEST_F(Purchases, CoinsAreBoughtForTheCrystalsTheyCost) {
    const int credits = profile.credits;
    const int coins = profile.coins;
    // Coins are sold in whole crystals at ten each, rounded up: 251 coins need 25.1 crystals, so
    // 26 are paid and 260 coins arrive, not 251.
    ASSERT_EQ(ProductPrices::GetCoinExchangePrice(251), 26);
    std::optional<bool> bought;
    Get<SpendMoneyController>().BuyCoins(
        251, {Owner::Forever(), [&](ErrorEnum outcome) { bought = outcome == ErrorEnum::OK; }});
    ASSERT_TRUE(RunUntil([&] { return bought.has_value(); }, 60));
    EXPECT_TRUE(*bought);
    EXPECT_EQ(profile.credits, credits - 26);
    EXPECT_EQ(profile.coins, coins + 260);
    ExpectInStep();

    bought.reset();
    Get<SpendMoneyController>().BuyCoins(
        100000, {Owner::Forever(), [&](ErrorEnum outcome) { bought = outcome == ErrorEnum::OK; }});
    // Checked with no wait in between, so the refusal has to come before BuyCoins returns. An
    // empty value would not equal false, so a callback that was never called fails here too.
    EXPECT_EQ(bought, false) << "too few crystals: refused before asking";
}

TEST_F(Purchases, ExperienceAwardsAreAddedUpIntoOneLevelUp) {
    profile.SetLevel(1);
    profile.experience = 0;
    const int threshold = Get<config::ResourceManager>().GetExpResource(1)->experience;
    const int coins = profile.coins;
    // The two experience awards stand apart with coins between them, so they must be summed over
    // the whole list: threshold - 10 + 20 passes the threshold by 10, which gives level 2 with 10
    // left over.
    Receiving().InitProfile({{.awardKind = AwardKindEnum::EXPERIENCE, .count = threshold - 10},
                             {.awardKind = AwardKindEnum::COINS, .count = 100},
                             {.awardKind = AwardKindEnum::EXPERIENCE, .count = 20}});
    EXPECT_EQ(profile.level, 2);
    EXPECT_EQ(profile.experience, 10);
    // At least 100 coins, not exactly, which leaves room for coins that come with the new level.
    EXPECT_GE(profile.coins, coins + 100);
    // A level-up may be shown in a menu or as a toast, so the two are counted together.
    EXPECT_EQ(menus.levelUps.size() + feedback.toasts.size(), 1u) << "one level-up, shown once";
}

TEST_F(Purchases, ExperienceAwardsStopAtTheEndOfAnIntAndNeverTakeExperienceAway) {
    const auto& tables = Get<config::ResourceManager>();
    // The reference for the overflow case: what a total of INT32_MAX experience earns from level
    // 1. Two awards of INT32_MAX must be held at that total; wrapped to 32 bits their sum would be
    // -2.
    const config::EarnedThingsByExp most = config::EarnedByExperience(tables, 1, INT32_MAX);
    struct Case {
        const char* what;
        Awards awards;
        int level, experience;
    };
    // Each case starts at level 1 with 50 experience. A negative award counts as nothing, so -500
    // leaves 50, and -500 beside 7 gives 57, where a plain sum would give -443.
    const Case cases[] = {
        {"a negative award", {{.awardKind = AwardKindEnum::EXPERIENCE, .count = -500}}, 1, 50},
        {"a negative one beside a sound one",
         {{.awardKind = AwardKindEnum::EXPERIENCE, .count = -500},
          {.awardKind = AwardKindEnum::EXPERIENCE, .count = 7}},
         1,
         57},
        {"two that overflow",
         {{.awardKind = AwardKindEnum::EXPERIENCE, .count = INT32_MAX},
          {.awardKind = AwardKindEnum::EXPERIENCE, .count = INT32_MAX}},
         most.level,
         most.experience},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Set again for each case, because the overflow case and the others change level and
        // experience in the shared profile.
        profile.SetLevel(1);
        profile.experience = 50;
        Receiving().InitProfile(c.awards);
        const std::pair<int, int> reached(profile.level, profile.experience);
        EXPECT_EQ(reached, std::pair(c.level, c.experience));
    }
}

TEST_F(Purchases, AWheelPaysExactlyOneOfItsPrizes) {
    Receiving().RefreshDailyAttempts();
    const int attempts = profile.adsWheelAttempts;
    for (const auto& [key, kind, type] :
         {std::tuple("wheel.free.1", WithdrawKindEnum::FREE, FortuneWheelType::FINISH),
          std::tuple("wheel.advertising.1", WithdrawKindEnum::ADS_PER_DAY, FortuneWheelType::ADVERTISING)}) {
        std::optional<Awards> prize;
        // The key names the chapter being played, and the price is that of the wheel's product.
        Receiving().ReceiveProduct(*ProductPrices::FindProduct(key), kind,
                                   {Owner::Forever(), [&](const PurchaseResponse& response,
                                                          const config::PaymentResource&) { prize = response.awards; }},
                                   {}, key);
        // No error callback is passed above, so a failed spin shows only as a prize that is still
        // empty afterwards.
        Settle();
        ASSERT_TRUE(prize) << key;
        // Which sector wins is not known beforehand, so the prize is compared with all sectors of
        // the wheel's own type. A prize from the other wheel would fail unless this one holds the
        // same reward.
        const auto sectors = Get<config::ResourceManager>().GetFortuneWheelResourcesByType(type);
        EXPECT_TRUE(std::ranges::any_of(sectors, [&](const auto& sector) { return sector.IsSameReward(*prize); }))
            << key << " paid what no sector of its wheel holds";
    }
    // Of the two spins only the one with ADS_PER_DAY uses up an attempt; the free one must not.
    EXPECT_EQ(profile.adsWheelAttempts, attempts - 1);
    ExpectInStep();
}

/// The price that the shop shows, for a product of a key price and a crystal price.
TEST_F(Purchases, ThePriceShownIsTheFirstThePlayerCanPayTowards) {
    config::PaymentResource product;
    product.namePayment = "test";
    struct Case {
        int keys;
        int credits;
        std::string prices;
        WithdrawKindEnum chosen;
    };
    // Having some of a currency is enough to choose its price, even if it doesn't cover it: 3 keys
    // choose a price of 10 keys, and 50 crystals one of 300. With neither keys nor crystals the
    // crystal price is shown. A price in videos is chosen without any balance.
    const Case cases[] = {
        {0, 50, "EPIC_CHEST_KEY:1; CREDITS:300", WithdrawKindEnum::CREDITS},
        {2, 50, "EPIC_CHEST_KEY:1; CREDITS:300", WithdrawKindEnum::EPIC_CHEST_KEY},
        {0, 0, "EPIC_CHEST_KEY:1; CREDITS:300", WithdrawKindEnum::CREDITS},
        {3, 0, "EPIC_CHEST_KEY:10; CREDITS:300", WithdrawKindEnum::EPIC_CHEST_KEY},
        {0, 0, "COINS:30", WithdrawKindEnum::COINS},
        {0, 0, "ADVERTISING:1", WithdrawKindEnum::ADVERTISING},
        {0, 0, "ADS_PER_DAY:3; CREDITS:5", WithdrawKindEnum::ADS_PER_DAY},
    };
    for (const Case& c : cases) {
        // Overwrites the count of the case before; a plain insert would keep the old one.
        profile.bonuses.insert_or_assign(BonusType::EPIC_CHEST_KEY, c.keys);
        profile.credits = c.credits;
        profile.coins = 0;
        product.priceString = c.prices;
        EXPECT_EQ(Receiving().GetPriceByPriority(product).PriceKind, c.chosen) << c.prices << " with " << c.keys;
    }
    // The last case left 0 crystals, so neither price can be paid with 3 keys. Openings are
    // counted in whole prices: 3 / 10 gives 0 and 27 / 10 gives 2.
    product.priceString = "EPIC_CHEST_KEY:10; CREDITS:300";
    profile.bonuses.insert_or_assign(BonusType::EPIC_CHEST_KEY, 3);
    EXPECT_FALSE(Receiving().IsEnoughMoneyInProfile(product));
    EXPECT_EQ(Receiving().GetFreeChestAttemptsByKeys(product), 0);
    profile.bonuses.insert_or_assign(BonusType::EPIC_CHEST_KEY, 27);
    EXPECT_EQ(Receiving().GetFreeChestAttemptsByKeys(product), 2);
}

TEST_F(Purchases, TheDiscountChainOfAChestEndsWithItsLastProduct) {
    const auto next = [](std::string_view key) {
        const config::PaymentResource* found =
            ProductPrices::GetNextDiscountChestResource(*ProductPrices::FindProduct(key));
        return found ? found->paymentKey : std::string("none");
    };
    EXPECT_EQ(next("chest.epic.10"), "chest.epic.10.discount.1");
    // The last product of the chain names itself as the next one, so a loop that follows the chain
    // until it gets null would not end. Null comes for a product that has no chain, which the
    // helper turns into "none".
    EXPECT_EQ(next("chest.epic.10.discount.1"), "chest.epic.10.discount.1");
    EXPECT_EQ(next("coins.growing.1"), "none");
}

}  // namespace
}  // namespace zarn::controllers
