/*
 * Works out what a product costs, which of its prices applies to the player now, and whether the
 * player can pay. Products come from the shared tables by payment key, and their prices are
 * weighed against the profile's balances, video times and daily video counters.
 * `GetPriceByPriority` ties these together: an available video comes first, then daily videos,
 * then a currency the player holds. Daily limits are written into the tables, while
 * `RefreshDailyAttempts` copies the attempts left into the profile, so it has to run again after a
 * limit or a counter changes.
 */
#include "controllers/product_prices.h"

#include <cmath>

#include "config/resources/economy.h"
#include "config/resources/resource_manager.h"
#include "controllers/roles/bank_messages.h"
#include "controllers/roles/shop_navigation.h"
#include "engine/core/format.h"
#include "engine/core/text.h"
#include "foundation/game_settings.h"
#include "foundation/logging/mobile_logger.h"
#include "foundation/timing/date_time_utils.h"
#include "foundation/timing/server_time_synchronization.h"
#include "model/profile/user_profile.h"

namespace zarn::controllers {

using config::PriceByPriority;
using protocol::BonusType;
using protocol::WithdrawKindEnum;

namespace {

config::ResourceManager& Tables() {
    return GameRegister::Get<config::ResourceManager>();
}

bool IsChestKey(WithdrawKindEnum kind) {
    return protocol::WithdrawKindEnumX::IsChestKey(kind);
}

bool IsAdvertisement(WithdrawKindEnum kind) {
    return kind == WithdrawKindEnum::ADVERTISING || kind == WithdrawKindEnum::ADS_PER_DAY;
}

/// A price to fall back on when nothing is funded and crystals are no choice: the first that is not a video.
PriceByPriority FallbackPrice(const std::vector<PriceByPriority>& sorted) {
    if (sorted.empty()) return PriceByPriority::None();
    const auto paid =
        std::ranges::find_if(sorted, [](const PriceByPriority& p) { return !IsAdvertisement(p.PriceKind); });
    // When videos are the sole prices, the first of them is taken.
    return paid != sorted.end() ? *paid : sorted.front();
}

}  // namespace

const ProductPrices::Product* ProductPrices::FindProduct(std::string_view paymentKey) {
    const Product* product = std::as_const(Tables()).GetPaymentResource(paymentKey);
    // An unknown key is logged and gives null, which callers have to check. Where a miss is
    // expected, `getPaymentResourceByTemplate` looks the key up without logging.
    if (!product) MobileLogger::logError(Format("There is no product \"{0}\"", paymentKey), true);
    return product;
}

int ProductPrices::GetPriceByKind(const Product& product, Kind kind) {
    // A missing price reads as 0, just as a real 0 does; `HasPriceByKind` tells them apart.
    return config::PriceOf(product, kind).value_or(0);
}

bool ProductPrices::HasPriceByKind(const Product& product, Kind kind) {
    return config::PriceOf(product, kind).has_value();
}

int ProductPrices::PriceOf(std::string_view paymentKey, Kind kind) {
    const Product* product = FindProduct(paymentKey);
    return product ? GetPriceByKind(*product, kind) : 0;
}

int ProductPrices::GetOneLifeCost(int number) {
    return PriceOf(Format(LIFE_BY_CREDITS_PAYMENT_KEY_TEMPLATE, number), Kind::CREDITS);
}

const ProductPrices::Product* ProductPrices::CoinExchangeResource() {
    return FindProduct(Format(COIN_EXCHANGE_PAYMENT_KEY_TEMPLATE, 1));
}

int ProductPrices::GetCoinExchangePrice(int coins) {
    if (!CoinExchangeResource()) return 0;
    const int rate = config::CoinExchangeRate(Tables());
    // Guards the division below; without a usable rate the price is 0.
    if (rate <= 0) return 0;
    // Rounded up, so a started crystal is paid in full: at a rate of 100, 250 coins cost 3
    // crystals.
    return static_cast<int>(std::ceil(static_cast<float>(coins) / static_cast<float>(rate)));
}

std::string ProductPrices::GetPriceIcon(Kind kind) {
    switch (kind) {
        case Kind::CREDITS: return std::string(CRYSTAL_ICON_NAME);
        case Kind::COINS: return std::string(COIN_ICON_NAME);
        case Kind::GOLD_CHEST_KEY: return std::string(GOLD_CHEST_KEY_NAME);
        case Kind::EPIC_CHEST_KEY: return std::string(EPIC_CHEST_KEY_NAME);
        case Kind::ADVERTISING:
        case Kind::ADS_PER_DAY: return std::string(ADVERTISING_ICON_NAME);
        default: return {};
    }
}

config::PriceByPriority ProductPrices::GetPriceByPriority(const Product& product) const {
    // Reading the list first rejects a price string that can't be ordered.
    product.GetSortedPricesByPriority();
    if (IsAdsAttemptAvailable(product)) return PriceByPriority::Advertising();
    // The kind is looked for by name in the price string, so daily videos are chosen whether or
    // not attempts are left today.
    if (product.priceString.find(EnumName(Kind::ADS_PER_DAY)) != std::string::npos) return PriceByPriority::AdsPerDay();
    return GetPriceByPriorityAvoidAds(product);
}

// Walks the prices in order of priority and takes the first currency the player holds. Chest keys
// that don't cover their price are kept as a candidate while later prices are tried. With 4 keys
// for a price of 10 and 50 crystals for a price of 300, the result is crystals; with no crystals,
// it is the keys.
config::PriceByPriority ProductPrices::GetPriceByPriorityAvoidAds(const Product& product) const {
    const std::vector<PriceByPriority> sorted = product.GetSortedPricesByPriority();
    std::optional<PriceByPriority> chosen;
    for (const PriceByPriority& entry : sorted) {
        const int balance = GetMoneyFromProfile(entry.PriceKind);
        // Video prices drop out here, because this overload of `GetMoneyFromProfile` has no
        // balance for them and gives 0.
        if (balance <= 0) continue;
        chosen = entry;
        // Other currencies end the search with whatever balance they have, even one below the
        // price; whether it is enough is a separate question.
        if (!IsChestKey(entry.PriceKind) || balance >= GetPriceByKind(product, entry.PriceKind)) break;
    }
    if (chosen) return *chosen;
    // Nothing is funded at this point, so crystals are preferred as the price to show, wherever
    // they stand in the order.
    const auto credits = std::ranges::find(sorted, Kind::CREDITS, &PriceByPriority::PriceKind);
    return credits != sorted.end() ? *credits : FallbackPrice(sorted);
}

int ProductPrices::GetMoneyFromProfile(Kind kind) const {
    switch (kind) {
        case Kind::CREDITS: return profile_.credits;
        case Kind::COINS: return profile_.coins;
        case Kind::ENERGY: return profile_.energy;
        case Kind::GOLD_CHEST_KEY: return profile_.GetBonusCount(BonusType::GOLD_CHEST_KEY);
        case Kind::EPIC_CHEST_KEY: return profile_.GetBonusCount(BonusType::EPIC_CHEST_KEY);
        case Kind::ABILITY_TOKEN: return profile_.GetBonusCount(BonusType::ABILITY_TOKEN);
        case Kind::FAST_BATTLE_TOKEN: return profile_.GetBonusCount(BonusType::FAST_BATTLE_TOKEN);
        // A kind without a balance in the profile counts as 0, videos included; the overload below
        // answers for those.
        default: return 0;
    }
}

// Treats videos as a currency: the attempts left today for daily ones, and 1 or 0 for a video with
// a waiting time. Other kinds fall through to the plain balance.
int ProductPrices::GetMoneyFromProfile(Kind kind, const Product& product) const {
    if (kind == Kind::ADS_PER_DAY) return GetBuyByAdAttempts(product, profile_.advertisingCountPurchases);
    if (kind == Kind::ADVERTISING) return IsAdsAttemptAvailable(product) ? 1 : 0;
    return GetMoneyFromProfile(kind);
}

bool ProductPrices::IsEnoughMoneyInProfile(const Product& product) const {
    const PriceByPriority price = GetPriceByPriority(product);
    return GetMoneyFromProfile(price.PriceKind) >= price.Value;
}

bool ProductPrices::IsEnoughMoneyInProfileByKind(const Product& product, Kind kind) const {
    return GetMoneyFromProfile(kind) >= GetPriceByKind(product, kind);
}

// Components are compared one by one in their own order, and the first that falls short is
// returned. For 100 coins and 5 crystals against 80 coins and 2 crystals, that is coins. `NONE`
// means that the price is covered, as a price without components is.
ProductPrices::Kind ProductPrices::GetMissingMoneyTypeInProfile(const config::Price& price) const {
    for (const config::PriceComponent& component : price.components) {
        if (component.amount > GetMoneyFromProfile(component.priceKind)) return component.priceKind;
    }
    return Kind::NONE;
}

bool ProductPrices::isEnoughAbilityTokens() const {
    return profile_.GetBonusCount(BonusType::ABILITY_TOKEN) >= GetAbilitySpinCostInTokens();
}

// Sends the player to where the missing currency is sold. Energy has its own purchase box and gets
// no message first; kinds outside the switch are ignored.
void ProductPrices::OfferToBuy(Kind kind) {
    switch (kind) {
        case Kind::CREDITS:
            GameRegister::Get<IBankMessages>().ShowNotEnoughPopup(kind);
            GameRegister::Get<IShopNavigation>().GoToCrystals();
            return;
        case Kind::COINS:
            GameRegister::Get<IBankMessages>().ShowNotEnoughPopup(kind);
            GameRegister::Get<IShopNavigation>().GoToCoins();
            return;
        case Kind::ENERGY: GameRegister::Get<IShopNavigation>().ShowEnergyPurchaseBox(); return;
        default: return;
    }
}

bool ProductPrices::IsAdsAttemptAvailable(const Product& product) const {
    if (!HasPriceByKind(product, Kind::ADVERTISING)) return false;
    // The missing entry is checked by itself because the time left is 0 both for it and at the
    // very moment the wait ends, and 0 doesn't pass the comparison.
    return !profile_.advertisingPurchases.contains(product.namePayment) || GetAdsAvailableTimeLeft(product) < 0;
}

// Gives -1 for a product without a video price and 0 when no video is on record. Otherwise it is
// the stored time less the server's: 1000 stored and 940 now give 60, and the result turns
// negative once the time has passed.
double ProductPrices::GetAdsAvailableTimeLeft(const Product& product) const {
    if (!HasPriceByKind(product, Kind::ADVERTISING)) return -1;
    const auto found = profile_.advertisingPurchases.find(product.namePayment);
    if (found == profile_.advertisingPurchases.end()) return 0;
    return static_cast<double>(found->second - Get<ServerTimeSynchronization>().GetCurrentServerTime());
}

bool ProductPrices::IsRevivalAdsAvailable() const {
    const Product* product = FindProduct(LIFE_BY_ADS_PAYMENT_NAME);
    return product && IsAdsAttemptAvailable(*product);
}

bool ProductPrices::IsCreditsByAdsAvailable() const {
    const Product* product = FindProduct(CREDITS_BY_ADS_PAYMENT_NAME);
    return product && IsAdsAttemptAvailable(*product);
}

int ProductPrices::GetBuyByAdAttempts(const Product& product, const DailyCounters& counters) {
    const int limit = GetPriceByKind(product, Kind::ADS_PER_DAY);
    // The counter holds videos used, not left: a limit of 5 with 2 used today gives 3. The result
    // isn't clamped, so a limit lowered below the count gives a negative number.
    return limit - config::DailyVideos::Of(counters, product.namePayment).UsedOn(getCurrentDateStamp());
}

// Turns attempts left back into videos used before storing: 3 left of 5 are stored as 2 used. A
// later change of the limit therefore shifts what is left. It writes to the given counters and
// leaves the profile's cached attempts alone.
void ProductPrices::SetBuyByAdRemainingAttempts(int remaining, const Product& product, DailyCounters& counters) {
    const int limit = GetPriceByKind(product, Kind::ADS_PER_DAY);
    const std::string date = getCurrentDateStamp();
    const config::DailyVideos stored = config::DailyVideos::Of(counters, product.namePayment);
    const config::DailyVideos today{.day = std::string(stored.DayFrom(date)), .used = limit - remaining};
    counters.insert_or_assign(product.namePayment, today.ToString());
}

int ProductPrices::AttemptsOf(std::string_view paymentKey, const DailyCounters& counters) {
    const Product* product = FindProduct(paymentKey);
    return product ? GetBuyByAdAttempts(*product, counters) : 0;
}

// The four numbers are derived from the counters and today's date, so they also go stale when the
// day changes.
void ProductPrices::RefreshDailyAttempts() {
    const DailyCounters& counters = profile_.advertisingCountPurchases;
    profile_.buyByAdEnergyAttempts = GetBuyByAdEnergyAttempts(counters);
    profile_.buyByAdCoinsAttempts = GetBuyByAdCoinsAttempts(counters);
    profile_.repeatChapterAwardAttempts = GetRepeatChapterAwardAttempts(counters);
    profile_.adsWheelAttempts = GetBuyByAdWheelAttempts(counters);
}

void ProductPrices::UpdateAdsPerDayCountRestrictions(const OrderedMap<std::string, int32_t>& limits) {
    for (const auto& [family, limit] : limits) {
        for (config::PaymentResource* product : Tables().GetPaymentResources()) {
            // There is no early exit, because several products can share a family name and the
            // limit applies to each of them. Names that match no product have no effect.
            if (product->namePayment == family) product->UpdatePriceByKind(Kind::ADS_PER_DAY, limit);
        }
    }
}

std::string ProductPrices::getCurrentDateStamp() {
    // The day follows the local clock, so daily attempts turn over with the local date, while the
    // waiting time of a video follows the server's.
    return DateTimeUtils::formatDay(DateTimeUtils::LocalNow());
}

int ProductPrices::GetFreeChestAttemptsByKeys(const Product& chest) const {
    const std::vector<PriceByPriority> sorted = chest.GetSortedPricesByPriority();
    const auto key = std::ranges::find_if(sorted, [](const PriceByPriority& p) { return IsChestKey(p.PriceKind); });
    // The zero check keeps the division below valid; a chest without a key price has no attempts
    // by keys.
    if (key == sorted.end() || key->Value == 0) return 0;
    // Whole chests only: 7 keys at 3 a chest give 2, and the odd key is left out.
    return GetMoneyFromProfile(key->PriceKind, chest) / key->Value;
}

int ProductPrices::GetTotalFreeChestAttempts(const Product& chest) const {
    // An available video adds one attempt however many keys there are, so 2 chests by keys and a
    // video make 3.
    return (IsAdsAttemptAvailable(chest) ? 1 : 0) + GetFreeChestAttemptsByKeys(chest);
}

int ProductPrices::GetChestsFreeAttemptsSum() const {
    int sum = 0;
    // Just the gold and epic chests count towards the sum. One that the tables lack is logged and
    // adds nothing.
    for (const Key key : {CHEST_GOLD_PAYMENT_KEY, CHEST_EPIC_PAYMENT_KEY}) {
        if (const Product* chest = FindProduct(key)) sum += GetTotalFreeChestAttempts(*chest);
    }
    return sum;
}

int ProductPrices::GetDefaultChestPriceInCredits(const Product& chest) {
    // Gives the crystal price of the family's standard product, so a discounted chest can be
    // compared with it. The single epic chest is what remains when no test below matches.
    std::string_view key = CHEST_EPIC_PAYMENT_KEY;
    if (IsResourceOfFreeChestFamily(chest)) {
        key = CHEST_FREE_PAYMENT_KEY;
    } else if (IsResourceOfEpicChestBunchFamily(chest)) {
        key = GetDefaultEpicChestBunchPaymentName();
    } else if (IsResourceOfGoldChestFamily(chest)) {
        key = CHEST_GOLD_PAYMENT_KEY;
    }
    return PriceOf(key, Kind::CREDITS);
}

std::string_view ProductPrices::GetDefaultEpicChestBunchPaymentName() {
    return GameSettings::Current().IsEpicChestBunchEqualTenEpicChests ? EPIC_CHESTS_KEY_BUNCH_PAYMENT_KEY
                                                                      : EPIC_CHESTS_BUNCH_PAYMENT_KEY;
}

const ProductPrices::Product* ProductPrices::GetNextDiscountChestResource(const Product& product) {
    if (!IsResourceOfChestFamily(product)) return nullptr;
    // A chest without a discount starts at number 1, and one with discount 2 looks for 3. A code
    // that isn't a number counts as 0, which also leads to 1.
    const int number = IsResourceOfDiscountFamily(product) ? TryParse<int>(product.codePayment).value_or(0) + 1 : 1;
    std::string_view keyTemplate = CHEST_EPIC_DISCOUNT_PAYMENT_KEY_TEMPLATE;
    if (IsResourceOfFreeChestFamily(product)) {
        keyTemplate = CHEST_FREE_DISCOUNT_PAYMENT_KEY_TEMPLATE;
    } else if (IsResourceOfEpicChestBunchFamily(product)) {
        keyTemplate = CHEST_EPIC_BUNCH_DISCOUNT_PAYMENT_KEY_TEMPLATE;
    } else if (IsResourceOfGoldChestFamily(product)) {
        keyTemplate = CHEST_GOLD_DISCOUNT_PAYMENT_KEY_TEMPLATE;
    }
    if (const Product* next = getPaymentResourceByTemplate(keyTemplate, number)) return next;
    // Past the last discount the previous number is used again: if 3 doesn't exist, a chest with
    // discount 2 gets 2 once more. The result can still be null, so callers have to check it.
    return getPaymentResourceByTemplate(keyTemplate, number - 1);
}

const ProductPrices::Product* ProductPrices::getPaymentResourceByTemplate(std::string_view keyTemplate, int code) {
    return std::as_const(Tables()).GetPaymentResource(Format(keyTemplate, code));
}

bool ProductPrices::IsOfferPresent(const Product& product) const {
    const auto found = profile_.offerPayments.find(product.paymentKey);
    // An entry with a count of 0 is the same as no entry.
    return found != profile_.offerPayments.end() && found->second > 0;
}

bool ProductPrices::IsRateAppRewardAvailable() const {
    const Product* product = FindProduct(RATE_APP_REWARD_PAYMENT_NAME);
    // The reward stays available until the profile's offer payments hold a count above 0 for this
    // product. If the tables lack the product, there is no reward.
    return product && !IsOfferPresent(*product);
}

}  // namespace zarn::controllers
