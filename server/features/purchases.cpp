/*
 * Sells whatever a purchase key names: coins for crystals, wheel spins, a repeat of a run's coins,
 * special offers and plain products. Sell picks the branch by the key, and each branch checks the
 * request, charges for it and returns the awards without giving them. Purchase then gives them in
 * one place. Things that can be had once are recorded by key in the profile's offerPayments, which
 * also decides which offers are still shown.
 */
#include "server/features/purchases.h"

#include "config/resources/economy.h"
#include "config/resources/resource_manager.h"
#include "engine/core/text.h"
#include "protocol/features/purchases.h"
#include "server/economy/epic_guarantee.h"
#include "server/economy/ledger.h"
#include "server/economy/loot.h"
#include "server/economy/videos.h"
#include "server/features/features.h"
#include "server/rules.h"

namespace zarn::server {

using namespace protocol;
using net::ErrorEnum;

using config::PaymentResource;

namespace {

// These keys end in a number that is no product's code: the crystals paid, or the chapter being played.
constexpr std::string_view kCoinExchange = "coin_exchange.";
constexpr std::string_view kFreeWheel = "wheel.free.";
constexpr std::string_view kVideoWheel = "wheel.advertising.";

constexpr std::string_view kRepeatRunForVideo = "repeat.chapter.award.ads.1";
constexpr std::string_view kRepeatRunForCredits = "repeat.chapter.award.credits.1";
/// The family whose daily allowance the video counts against.
constexpr const char* kRepeatRunFamily = "repeat.chapter.award";

// An inactive product is refused just like an unknown one.
const PaymentResource& ProductOf(const Call& call, const std::string& key) {
    const PaymentResource* product = call.tables.GetPaymentResource(key);
    Require(product && product->isActive, ErrorEnum::INVALID_ARGUMENT, "There is no such product");
    return *product;
}

// The key must start with the prefix, which the callers have checked. "coin_exchange.50" gives 50,
// while an ending that is empty, zero or not a number is refused.
int32_t NumberAfter(std::string_view prefix, std::string_view key) {
    const std::optional<int32_t> number = TryParse<int32_t>(key.substr(prefix.size()));
    Require(number && *number > 0, ErrorEnum::INVALID_ARGUMENT, "The key must end in a number above 0");
    return *number;
}

// Checks and records in one step, so a second purchase with the same key fails with the error that
// the caller chose.
void MarkTaken(Call& call, const std::string& key, ErrorEnum ifTaken) {
    Require(!WasTaken(call, key), ifTaken);
    call.Profile().adsAndOffersStructure->offerPayments[key] = 1;
}

void Charge(Call& call, const PaymentResource& product, const PurchaseRequest& request) {
    const std::optional<int32_t> price = config::PriceOf(product, request.withdrawKind);
    // Asking for a free purchase is not enough: the product must list a price of that kind or have
    // a blank price string. Otherwise the request falls through to the price check below.
    const bool isFree = request.withdrawKind == WithdrawKindEnum::FREE && (price || IsBlank(product.priceString));
    if (isFree) return;
    Require(price.has_value(), ErrorEnum::INVALID_ARGUMENT,
            "The product has no price in " + EnumName(request.withdrawKind));
    // The two video kinds are settled by product name, and their price is not used. The daily kind
    // also needs the device's local time.
    switch (request.withdrawKind) {
        case WithdrawKindEnum::ADVERTISING: return PayWithVideo(call, product.namePayment);
        case WithdrawKindEnum::ADS_PER_DAY:
            return PayWithDailyVideo(call, product.namePayment, request.clientLocalTime);
        default: return Pay(call, request.withdrawKind, *price);
    }
}

Awards Coins(int64_t count) {
    return {{.awardKind = AwardKindEnum::COINS, .count = SaturatedSum(0, count)}};
}

Awards ExchangeCoins(Call& call, const PurchaseRequest& request) {
    Require(request.withdrawKind == WithdrawKindEnum::CREDITS, ErrorEnum::INVALID_ARGUMENT, "Coins cost crystals");
    const int32_t credits = NumberAfter(kCoinExchange, request.purchaseKey);
    Pay(call, WithdrawKindEnum::CREDITS, credits);
    // Multiplied in 64 bits, because a large number of crystals times the rate could overflow 32.
    // At a rate of 20, 100 crystals bring 2000 coins.
    return Coins(int64_t{credits} * config::CoinExchangeRate(call.tables));
}

Awards SpinWheel(Call& call, const PurchaseRequest& request, std::string_view prefix, FortuneWheelType type) {
    const int32_t chapter = NumberAfter(prefix, request.purchaseKey);
    Require(call.tables.GetChapterSceneByNumber(chapter) != nullptr, ErrorEnum::INVALID_ARGUMENT, "No such chapter");
    // One product sets the price for all chapters: "wheel.free.7" is charged as "wheel.free.1".
    // The chapter number is only checked for existence.
    Charge(call, ProductOf(call, std::string(prefix) + "1"), request);
    const auto sectors = call.tables.GetFortuneWheelResourcesByType(type);
    // The wheel's prize, and whatever it rolls in turn, come from the wheels' own stream.
    struct WheelDraws {
        Call& call;
        // Swapping the streams lets RollAwards go on using call.random unawares. The destructor
        // swaps them back on every way out, an exception included.
        explicit WheelDraws(Call& call) : call(call) { std::swap(call.random, call.wheelRandom); }
        ~WheelDraws() { std::swap(call.random, call.wheelRandom); }
    } draws(call);
    return RollAwards(
        call, PickByWeight(call.random, sectors, &config::FortuneWheelResource::probabilityWeight).rewardParams);
}

Awards RepeatRunCoins(Call& call, const PurchaseRequest& request) {
    // Taking the coins sets them to zero, so one run can't be repeated twice.
    const int32_t coins = std::exchange(call.player.repeatableCoins, 0);
    Require(coins > 0 && coins <= call.rules.handshake.maxVictoryCoinsAllowingBonus, ErrorEnum::REPEAT_AWARDS_ERROR);
    const config::CoinBonus offer = config::CoinBonusFor(call.tables, call.player.repeatableChapter, coins);
    if (request.purchaseKey == kRepeatRunForCredits) {
        Require(request.withdrawKind == WithdrawKindEnum::CREDITS && offer.creditsPrice > 0,
                ErrorEnum::INVALID_ARGUMENT);
        Pay(call, WithdrawKindEnum::CREDITS, offer.creditsPrice);
        // Crystals repeat the full sum, whereas a video is capped: of 900 coins with a cap of 500,
        // it brings 500.
        return Coins(coins);
    }
    Require(request.withdrawKind == WithdrawKindEnum::ADVERTISING, ErrorEnum::INVALID_ARGUMENT);
    PayWithDailyVideo(call, kRepeatRunFamily, request.clientLocalTime);
    return Coins(std::min(coins, offer.mostForVideo));
}

// The offers run for a fixed time from the player's registration, so each player has their own
// end.
int32_t OffersEnd(const Call& call) {
    return call.Profile().regDate + call.rules.offersDuration;
}

Awards TakeOffer(Call& call, const PurchaseRequest& request, const OfferStructure& offer) {
    // The last moment still counts: registered at 1000 with a duration of 500, the player can buy
    // at 1500 but not at 1501. OffersFor draws the same line.
    Require(offer.isActive && call.now <= OffersEnd(call), ErrorEnum::OFFER_NOT_FOUND_OR_EXPIRED);
    MarkTaken(call, offer.paymentKey, ErrorEnum::OFFER_ALREADY_CONSUMED);
    // The offer is turned into a product, so that Charge applies the same price rules to both.
    Charge(call, config::SpecialOfferResource(offer), request);
    return RollAwards(call, offer.paymentParams);
}

Awards BuyProduct(Call& call, const PurchaseRequest& request) {
    const std::string& key = request.purchaseKey;
    const PaymentResource& product = ProductOf(call, key);
    // Rewards for rating or installing an app and products labelled OnlyOnce are recorded as
    // taken. Others can be bought again and again.
    if (key.starts_with("rate.app.reward.")) {
        MarkTaken(call, key, ErrorEnum::RATE_APP_REWARD_ERROR);
    } else if (key.starts_with("install.") || product.label == config::BankProductLabel::OnlyOnce) {
        MarkTaken(call, key, ErrorEnum::OFFER_ALREADY_CONSUMED);
    }
    Charge(call, product, request);

    Awards awards = RollAwards(call, product.paymentParams);
    // Looked at after the roll, because only then is it known which hero comes out. One owned hero
    // refuses the whole purchase.
    for (const GenericAwardStructure& award : awards) {
        const bool isOwnedHero =
            award.awardKind == AwardKindEnum::SKIN && UnlockedSkins(call.Profile()).contains(award.itemId);
        Require(!isOwnedHero, ErrorEnum::ALREADY_REWARDED, "The player has that hero");
    }
    ApplyEpicGuarantee(call, product.namePayment, awards);
    return awards;
}

Awards Sell(Call& call, const PurchaseRequest& request) {
    const std::string& key = request.purchaseKey;
    // Keys that end in a number go first, since they would not be found as products. After them,
    // an offer wins over a product with the same key.
    if (key.starts_with(kCoinExchange)) return ExchangeCoins(call, request);
    if (key.starts_with(kFreeWheel)) return SpinWheel(call, request, kFreeWheel, FortuneWheelType::FINISH);
    if (key.starts_with(kVideoWheel)) return SpinWheel(call, request, kVideoWheel, FortuneWheelType::ADVERTISING);
    if (key == kRepeatRunForVideo || key == kRepeatRunForCredits) return RepeatRunCoins(call, request);
    const auto offer = std::ranges::find(call.rules.offers, key, &OfferStructure::paymentKey);
    return offer != call.rules.offers.end() ? TakeOffer(call, request, *offer) : BuyProduct(call, request);
}

void Purchase(Call& call, const PurchaseRequest& request, PurchaseResponse& response) {
    response.awards = Sell(call, request);
    Give(call, response.awards);
    response.purchaseKey = request.purchaseKey;
}

void DescribeCounters(const Call& call, PurchaseResponse& response) {
    response.serverTime = call.now;
    response.adsAndOffersStructure = call.Profile().adsAndOffersStructure;
    response.guaranteedEpicAwardStatus = call.Profile().guaranteedEpicAwardStatus;
}

}  // namespace

net::CommandPtr OffersFor(const Call& call) {
    const auto push = std::make_shared<OffersNotification>();
    push->specialOffers = {.expireTime = OffersEnd(call), .offers = call.rules.offers};
    // Once the time is over, this empties the list, but the push still goes out with its end time.
    // The starter offer below doesn't depend on that time.
    std::erase_if(push->specialOffers->offers, [&](const OfferStructure& offer) {
        return call.now > OffersEnd(call) || WasTaken(call, offer.paymentKey);
    });
    if (!WasTaken(call, call.rules.starterOffer.paymentKey)) push->actualStarterOffer = call.rules.starterOffer;
    return push;
}

bool WasTaken(const Call& call, std::string_view paymentKey) {
    // The key's presence is what counts, not the number stored with it.
    return call.Profile().adsAndOffersStructure->offerPayments.contains(paymentKey);
}

void AddPurchaseHandlers(HandlerTable& table) {
    table.On(Purchase, DescribeCounters);
}

}  // namespace zarn::server
