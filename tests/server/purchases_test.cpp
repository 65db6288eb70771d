/*
 * Buys goods of each sort and compares what was paid, given or refused with the tables and rules.
 * A request names a product key and a means of payment; `Buy` expects success, and `Refused`
 * expects a given error code. The player lives on the server through the whole test, so balances,
 * limits and used-up gifts carry over from one purchase to the next. `controls` supplies the
 * means, moves time and edits the stored player where a purchase couldn't lead there.
 */
#include "tests/server/server_fixture.h"

namespace zarn::server {
namespace {

using namespace net;
using namespace protocol;
using enum ErrorEnum;
using Kind = WithdrawKindEnum;

class Purchases : public test::PlayerFixture {
protected:
    // The day is the one the device claims, and daily limits are counted by it. It is separate
    // from the server's clock, which `controls.SkipTime` moves.
    static PurchaseRequest Buying(const std::string& key, Kind kind, const std::string& day = "2026-06-01") {
        return Make<PurchaseRequest>(key, kind, day + " 12:00:00");
    }
    PurchaseResponse Buy(const std::string& key, Kind kind) { return ExpectOk<PurchaseResponse>(Buying(key, kind)); }
    void Refused(const PurchaseRequest& request, ErrorEnum code) {
        // A refusal still carries the server's time.
        EXPECT_EQ(ExpectRefusal<PurchaseResponse>(request, code).serverTime, controls.Now());
    }
    // `value()` throws if the product doesn't list this kind. For `ADS_PER_DAY` the amount is the
    // number of videos allowed in a day.
    int Price(const std::string& key, Kind kind) const {
        return config::PriceOf(*tables->GetPaymentResource(key), kind).value();
    }
};

TEST_F(Purchases, EveryProductCanBeHadAtEveryPriceItLists) {
    // These double the coins of a run, so they need a run first; `ARunsCoinsCanBeDoubledOnce`
    // covers two of them.
    const std::set<std::string> notSoldAsListed = {"repeat.chapter.award.1", "repeat.chapter.award.ads.1",
                                                   "repeat.chapter.award.credits.1"};
    for (const char* means : {"credits", "coins", "gold_chest_key", "epic_chest_key", "ability_token"})
        controls.Grant(means, 1'000'000);
    // Taken after the grants and put back before each purchase, so that no spent balance, reached
    // limit or used-up gift affects the next product.
    const Player rich = controls.PlayerState();
    for (const config::PaymentResource* product : tables->GetPaymentResources()) {
        if (notSoldAsListed.contains(product->paymentKey) || !product->isActive) continue;
        for (const Kind kind : EnumValues<Kind>()) {
            if (!config::PriceOf(*product, kind)) continue;
            controls.Edit([&](Player& player) { player = rich; });
            EXPECT_FALSE(Buy(product->paymentKey, kind).awards.empty()) << product->paymentKey;
        }
    }
}

TEST_F(Purchases, ThePriceIsTakenAndTheAwardGiven) {
    Buy("life.1", Kind::CREDITS);
    EXPECT_EQ(Profile().credits, rules.startingCredits - Price("life.1", Kind::CREDITS));
    EXPECT_EQ(Bonus(BonusType::LIFE), 1);

    Buy("coin_exchange.3", Kind::CREDITS);
    // The number at the end of the key is the amount exchanged, here 3 times the rate.
    EXPECT_EQ(Profile().coins, rules.startingCoins + 3 * config::CoinExchangeRate(*tables));

    Refused(Buying("chest.gold.1", Kind::GOLD_CHEST_KEY), NOT_ENOUGH_GOLD_CHEST_KEYS);
    // The largest 32-bit amount: multiplying it by a rate above 1 would overflow an `int`, yet the
    // request must end in an ordinary refusal.
    Refused(Buying("coin_exchange.2147483647", Kind::CREDITS), NOT_ENOUGH_CREDITS);
    for (const char* key : {"coin_exchange.-5", "coin_exchange.", "chest.gold.1", "wheel.free.77", "nothing.1"})
        Refused(Buying(key, Kind::FREE), INVALID_ARGUMENT);
    // The same key as above with a kind that the exchange accepts, so the negative amount itself
    // is the reason. Taken as a price, it would add credits.
    Refused(Buying("coin_exchange.-5", Kind::CREDITS), INVALID_ARGUMENT);
}

TEST_F(Purchases, VideosKeepToTheirWaitsAndDailyLimits) {
    const auto counters = Buy("credits.advertising.10", Kind::ADVERTISING).adsAndOffersStructure;
    // The counter holds the moment when the next video is allowed, under the key without its
    // amount.
    const int32_t wait = counters->advertisingPurchases.at("credits.advertising") - controls.Now();
    // Tests the exact edge: refused one second early, accepted when the wait is over. The refused
    // attempt must not extend the wait.
    controls.SkipTime(wait - 1);
    Refused(Buying("credits.advertising.10", Kind::ADVERTISING), ADVERTISING_LIMIT_REACHED);
    controls.SkipTime(1);
    Buy("credits.advertising.10", Kind::ADVERTISING);

    // The limit is read once, before the first purchase, and the loop uses it up.
    for (int left = Price("energy.5", Kind::ADS_PER_DAY); left > 0; --left) Buy("energy.5", Kind::ADS_PER_DAY);
    Refused(Buying("energy.5", Kind::ADS_PER_DAY), ADVERTISING_LIMIT_REACHED);
    // Setting the device's day back doesn't open a new allowance, while the following day does and
    // starts its count at 1.
    Refused(Buying("energy.5", Kind::ADS_PER_DAY, "2026-05-31"), ADVERTISING_LIMIT_REACHED);
    Refused(Buying("energy.5", Kind::ADS_PER_DAY, "tomorrow"), INVALID_ARGUMENT);
    const auto nextDay = ExpectOk<PurchaseResponse>(Buying("energy.5", Kind::ADS_PER_DAY, "2026-06-02"));
    EXPECT_EQ(nextDay.adsAndOffersStructure->advertisingCountPurchases.at("energy"), "2026-06-02,1");
}

TEST_F(Purchases, GiftsOffersAndHeroesComeOnce) {
    controls.Grant("credits", 100'000);
    // Each row is bought once and then refused with its own code. The credits granted above keep
    // the hero's second refusal from being about money.
    const std::tuple<std::string, Kind, ErrorEnum> cases[] = {
        {"rate.app.reward.1", Kind::FREE, RATE_APP_REWARD_ERROR},
        {"install.draskelo.reward.1", Kind::FREE, OFFER_ALREADY_CONSUMED},
        {rules.offers[0].paymentKey, Kind::ADVERTISING, OFFER_ALREADY_CONSUMED},
        {tables->GetHeroResource(3)->purchaseKey, Kind::CREDITS, ALREADY_REWARDED},
    };
    for (const auto& [key, kind, code] : cases) {
        Buy(key, kind);
        Refused(Buying(key, kind), code);
    }
    // Buying a hero also puts it on.
    EXPECT_EQ(Profile().skin, 3);

    CheckInRequest start = CheckInFrom(device);
    start.handshake = true;
    const Commands pushes = Put(device, BodyOf(start));
    // A new handshake must reflect the purchases: the install reward is no longer on offer, and
    // the consumed offer is gone from the list.
    EXPECT_FALSE(Pick<HandshakeNotification>(pushes).installAppsReward.at("draskelo"));
    EXPECT_TRUE(Pick<OffersNotification>(pushes).specialOffers->offers.empty());
}

TEST_F(Purchases, StoredDataThatNoLongerFitsIsRefusedWithAnError) {
    // A level that the table no longer reaches.
    controls.Edit([](Player& player) { player.repeatableLevels.insert(10'000); });
    ExpectRefusal<RepeatAwardResponse>(Make<RepeatLevelUpAwardRequest>(std::vector{10'000}), REPEAT_AWARDS_ERROR);

    // A profile that lists no heroes, as one stored before the list was kept.
    controls.Grant("credits", 100'000);
    controls.Edit([](Player& player) { player.profile.unlockedSkins.reset(); });
    ExpectRefusal<CheckInResponse>(CheckInFrom(device), ERROR);
    // With credits at hand, the missing list is what stops the purchase, not the price.
    Refused(Buying(tables->GetHeroResource(3)->purchaseKey, Kind::CREDITS), ERROR);
}

TEST_F(Purchases, AWheelPaysOneOfItsSectors) {
    controls.Grant("credits", 100'000);
    for (const auto& [key, kind, type] :
         {std::tuple("wheel.free.2", Kind::FREE, FortuneWheelType::FINISH),
          std::tuple("wheel.advertising.3", Kind::CREDITS, FortuneWheelType::ADVERTISING)}) {
        // Sectors are drawn by chance, so each wheel is spun 40 times and each prize must equal a
        // whole sector of that wheel's own type.
        for (int spin = 0; spin < 40; ++spin) {
            const Awards prize = Buy(key, kind).awards;
            EXPECT_TRUE(std::ranges::any_of(tables->GetFortuneWheelResourcesByType(type), [&](const auto& sector) {
                return sector.IsSameReward(prize);
            })) << Join(prize, ", ");
        }
    }
}

TEST_F(Purchases, AnEpicItemComesBeforeTheCountRunsOut) {
    controls.Grant("epic_chest_key", 40);
    // A model of the server's counter: it restarts at an item of epic rarity or above and
    // otherwise drops by one. With a guarantee of 3, two plain chests leave 2 and then 1; a third
    // plain one would give 0 and fail, so the third must be epic.
    int countsLeft = rules.epicGuarantees.at("chest.epic");
    for (int chest = 0; chest < 40; ++chest) {
        const PurchaseResponse opened = Buy("chest.epic.1", Kind::EPIC_CHEST_KEY);
        const bool isEpic = tables->GetCurrencyResource(opened.awards.at(0).itemId).rarity >= ResourceRarity::EPIC;
        countsLeft = isEpic ? rules.epicGuarantees.at("chest.epic") : countsLeft - 1;
        // An assertion that ends the test, since later counts would mean nothing once the
        // guarantee is broken.
        ASSERT_GT(countsLeft, 0);
        for (const auto& status : opened.guaranteedEpicAwardStatus.value()) EXPECT_EQ(status.countsLeft, countsLeft);
    }
}

TEST_F(Purchases, ARunsCoinsCanBeDoubledOnce) {
    const auto forCredits = Buying("repeat.chapter.award.credits.1", Kind::CREDITS);
    const auto forVideo = Buying("repeat.chapter.award.ads.1", Kind::ADVERTISING);
    const config::CoinBonus offer = config::CoinBonusFor(*tables, 1, 900);
    // There is no run yet whose coins could be doubled.
    Refused(forVideo, REPEAT_AWARDS_ERROR);

    const auto wholeChapter = std::vector<int16_t>(tables->GetChapterById(1).stages);
    CheckIn(CheckInFrom(device, {{.chapter = 1, .stages = wholeChapter, .coins = {900}}}));
    // The award is the extra 900, on top of the 900 the run itself paid.
    EXPECT_EQ(ExpectOk<PurchaseResponse>(forCredits).awards.at(0).count, 900);
    EXPECT_EQ(Profile().credits, rules.startingCredits - offer.creditsPrice);
    // Credits and video share one doubling for a run, so paying the other way doesn't give a
    // second.
    Refused(forVideo, REPEAT_AWARDS_ERROR);

    // A new run opens the doubling again, for its own 20 coins and not for the earlier 900.
    CheckIn(CheckInFrom(device, {{.chapter = 1, .coins = {20}}}));
    const auto doubled = ExpectOk<PurchaseResponse>(forVideo);
    EXPECT_EQ(doubled.awards.at(0).count, 20);
    EXPECT_EQ(doubled.adsAndOffersStructure->advertisingCountPurchases.at("repeat.chapter.award"), "2026-06-01,1");
}

TEST_F(Purchases, AMerchantSellsEachGoodOnceAndReturnsWithNewOnes) {
    // Slots are numbered from 1: the last argument, 1, means `slots.at(0)` below, and 0 finds no
    // slot.
    const auto request = Make<MerchantPurchaseRequest>(MerchantType::EQUIPMENT, 1, 1, 1);
    // A copy taken before the purchase, so the price and awards are those first shown.
    const MerchantSlotStructure slot = Profile().merchants.at(0).slotsByChapter.at(0).slots.at(0);
    ExpectRefusal<MerchantPurchaseResponse>(request, NOT_ENOUGH_COINS);
    // Exactly the price is granted, so the purchase must bring the balance back to
    // `startingCoins`.
    controls.Grant("coins", slot.withdraw->count);
    EXPECT_EQ(ExpectOk<MerchantPurchaseResponse>(request).awards, slot.awards);
    EXPECT_EQ(Profile().coins, rules.startingCoins);
    ExpectRefusal<MerchantPurchaseResponse>(request, MERCHANTS_SLOT_ALREADY_CONSUMED);
    ExpectRefusal<MerchantPurchaseResponse>(Make<MerchantPurchaseRequest>(MerchantType::SCROLL, 1, 1, 0),
                                            MERCHANTS_SLOT_NOT_FOUND);

    // Meeting the merchant in a run renews the goods: the same request now fails for lack of
    // coins, no longer because the slot is consumed.
    CheckIn(CheckInFrom(device, {{.chapter = 1, .metMerchants = {MerchantType::EQUIPMENT}}}));
    ExpectRefusal<MerchantPurchaseResponse>(request, NOT_ENOUGH_COINS);
}

TEST_F(Purchases, FastBattlesCostEnergyAndNeedAFinishedChapter) {
    const auto three = Make<FastBattleRequest>(1, 3, Kind::FAST_BATTLE_TOKEN);
    const auto params = config::FastBattleParams::Of(tables->GetChapterById(1));
    // Enough tokens for the three battles, so the refusals below come from progress, count and
    // energy.
    controls.Grant("fast_battle_token", 30);
    ExpectRefusal<FastBattleResponse>(three, NOT_ENOUGH_PROGRESS);
    controls.Grant("chapter", 2);
    ExpectRefusal<FastBattleResponse>(Make<FastBattleRequest>(1, -1, Kind::CREDITS), INVALID_ARGUMENT);
    // The update time is set together with the energy; an older one would let energy restored
    // since then count at once.
    controls.Edit([&](Player& player) { player.profile.energy = 0, player.profile.energyUpdateTime = controls.Now(); });
    ExpectRefusal<FastBattleResponse>(three, NOT_ENOUGH_ENERGY);

    // Energy returns with time, one restore period after another; 20 of them cover the three
    // battles.
    controls.SkipTime(20 * config::kEnergyRestorePeriod);
    const auto fought = ExpectOk<FastBattleResponse>(three);
    EXPECT_FALSE(fought.userProfile);
    EXPECT_EQ(fought.loots.size(), 3u);
    // At least, not exactly: the loot may hold more coins than the chapter's base amount.
    EXPECT_GE(Profile().coins, rules.startingCoins + 3 * params.coinsLoot);
    // The three refused requests before must have taken no tokens.
    EXPECT_EQ(Bonus(BonusType::FAST_BATTLE_TOKEN),
              30 - 3 * config::PriceHelper::GetPriceAmount(params.priceSet, Kind::FAST_BATTLE_TOKEN));
}

}  // namespace
}  // namespace zarn::server
