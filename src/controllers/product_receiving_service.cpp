/*
 * Buys products through the server and keeps the local profile in step with the answers. A
 * purchase builds a request, sends it, and on an accepted answer takes the price off, adds the
 * awards, saves the profile, tells the sync listener and only then calls the caller back; a
 * refused or failed request leaves the profile untouched. Awards of every origin go through
 * `InitProfile`, which hands them one by one to `AddAward`, while prices go through the
 * `SubtractPrice` overloads. A `config::Price` of several components can also be taken off
 * locally, with no request.
 */
#include "controllers/product_receiving_service.h"

#include "config/resources/price.h"
#include "controllers/energy_controller.h"
#include "controllers/error_text.h"
#include "controllers/roles/bank_messages.h"
#include "controllers/roles/main_menu_view.h"
#include "controllers/roles/reward_presenter.h"
#include "controllers/roles/sync_listener.h"
#include "controllers/tables/user_profile_dao.h"
#include "controllers/user_progress_controller.h"
#include "engine/core/format.h"
#include "engine/core/math.h"
#include "foundation/logging/mobile_logger.h"
#include "foundation/timing/date_time_utils.h"
#include "foundation/timing/server_time_synchronization.h"
#include "model/profile/user_profile.h"
#include "net/monitor/network_monitor.h"
#include "services/advertising/advertising_behaviour.h"
#include "services/analytics/statistic_events_utils.h"

namespace zarn::controllers {

using protocol::AwardKindEnum;
using protocol::BonusType;
using protocol::GenericAwardStructure;
using protocol::PurchaseResponse;
using protocol::WithdrawKindEnum;
using services::StatisticEventsUtils;

namespace {

// Deeper than the four spaces before the award line in `AddAward`, so that the steps read as
// nested under the award they belong to.
constexpr std::string_view kIndent = "            ";

void LogStep(std::string_view line) {
    MobileLogger::log(Format("{0}{1}", kIndent, line));
}

/// The bonus of the same name, if any.
template <class Kind>
std::optional<BonusType> BonusOf(Kind kind) {
    BonusType bonus = BonusType::INDEFINITE;
    // `if constexpr` drops the branch that doesn't fit, so each enum meets only its own
    // `AsBonusType`. A type other than `AwardKindEnum` is taken for a `WithdrawKindEnum`.
    if constexpr (std::is_same_v<Kind, AwardKindEnum>) {
        bonus = protocol::AwardKindEnumX::AsBonusType(kind);
    } else {
        bonus = protocol::WithdrawKindEnumX::AsBonusType(kind);
    }
    // `INDEFINITE` means that the kind is no bonus. Callers test the optional to choose between
    // `AddBonus` and their own handling.
    return bonus == BonusType::INDEFINITE ? std::nullopt : std::optional(bonus);
}

// The log lines of bonuses, as the support team searches for them.
std::string_view AddBonusLine(AwardKindEnum kind) {
    // Gives a template whose {0} the caller fills with the count. The default carries the rune's
    // name, so a further bonus kind needs a case of its own or it is logged as a rune.
    switch (kind) {
        case AwardKindEnum::LIFE: return "=0= AddBonus, LIFE:{0}";
        case AwardKindEnum::GOLD_CHEST_KEY: return "=0= AddBonus, GOLD_CHEST_KEY:{0}";
        case AwardKindEnum::EPIC_CHEST_KEY: return "=0= AddBonus, EPIC_CHEST_KEY:{0}";
        case AwardKindEnum::ABILITY_TOKEN: return "=0= AddBonus, ABILITY_TOKEN:{0}";
        case AwardKindEnum::FAST_BATTLE_TOKEN: return "=0= AddBonus, FAST_BATTLE_TOKEN:{0}";
        default: return "=0= AddBonus, EQUIP_REROLL_RUNE:{0}";
    }
}

// Unlike the two functions beside it, this gives finished text, and its default prints the bonus's
// own name, so a new bonus kind needs no case. The uneven spacing after "=0=" is part of the text
// that gets searched for.
std::string MinusBonusLine(WithdrawKindEnum kind, BonusType bonus, int amount) {
    switch (kind) {
        case WithdrawKindEnum::GOLD_CHEST_KEY: return Format("=0=  minus Bonus, GOLD_CHEST_KEY:{0}", amount);
        case WithdrawKindEnum::EPIC_CHEST_KEY: return Format("=0= minus Bonus, EPIC_CHEST_KEY:{0}", amount);
        default: return Format("=0= minus Bonus, {0}:{1}", EnumName(bonus), amount);
    }
}

// The counterpart of `MinusBonusLine` for components of a `config::Price`. Call it only for kinds
// that `BonusOf` maps, since the default names the rune whatever the kind is.
std::string_view ComponentBonusLine(WithdrawKindEnum kind) {
    switch (kind) {
        case WithdrawKindEnum::GOLD_CHEST_KEY: return "=0=  minus Bonus, GOLD_CHEST_KEY:{0}";
        case WithdrawKindEnum::EPIC_CHEST_KEY: return "=0= minus Bonus, EPIC_CHEST_KEY:{0}";
        case WithdrawKindEnum::ABILITY_TOKEN: return "=0=  minus Bonus, ABILITY_TOKEN:{0}";
        case WithdrawKindEnum::FAST_BATTLE_TOKEN: return "=0= minus Bonus, FAST_BATTLE_TOKEN:{0}";
        default: return "=0= minus Bonus, EQUIP_REROLL_RUNE:{0}";
    }
}

// A refusal by the server brings its message along; a request that failed on the way has none and
// passes an empty one.
void LogFailedPurchase(net::ErrorEnum error, const std::string& message) {
    MobileLogger::logError("=0= OnPurchaseResponse error: " + ErrorText(error, message));
}

}  // namespace

// `sentFromBackground` isn't set here: `ReceiveProduct` adds it afterwards, and `CoinExchange`
// leaves it at its default.
protocol::PurchaseRequest ProductReceivingService::MakeRequest(std::string purchaseKey, Kind priceKind) const {
    protocol::PurchaseRequest request;
    request.purchaseKey = std::move(purchaseKey);
    request.withdrawKind = priceKind;
    request.currentHeroId = profile_.currentHeroId;
    request.clientLocalTime = GetClientLocalTime();
    return request;
}

// An empty `paymentKey` means the product's own key. Another key changes only what the server is
// asked for: the price and the analytics still follow `product`. Both callbacks are called without
// a test for empty, so callers must pass real ones.
void ProductReceivingService::ReceiveProduct(const Product& product, Kind priceKind, PurchaseCallback onSuccess,
                                             ErrorCallback onFail, std::string paymentKey, bool sentFromBackground) {
    std::string key = paymentKey.empty() ? product.paymentKey : std::move(paymentKey);
    // Logged before the key is moved into the request; afterwards `key` can no longer be relied
    // on.
    MobileLogger::log(Format("=0= try receiveProduct: {0}, priceKind: {1}", key, EnumName(priceKind)));
    protocol::PurchaseRequest request = MakeRequest(std::move(key), priceKind);
    request.sentFromBackground = sentFromBackground;

    // Each request keeps its own product, price and callbacks, so that overlapping purchases never mix them up.
    auto failed = std::make_shared<ErrorCallback>(std::move(onFail));
    // The callbacks hold a bare `this`, so the service must outlive its pending requests.
    // `product` is captured by value, so the caller's reference need not stay valid until the
    // answer comes. `failed` is shared because both the refusal and the transport error lead to
    // the same callback.
    connection_.Send<PurchaseResponse>(
        std::move(request),
        {Owner::Forever(),
         [this, product, priceKind, onSuccess, failed](const PurchaseResponse& response) {
             // An answer that arrives can still be a refusal. Returning here keeps the price and
             // the awards from being applied.
             if (!response.IsOk()) {
                 LogFailedPurchase(response.ErrEnum(), response.errMessage);
                 (*failed)(response.ErrEnum());
                 return;
             }
             MobileLogger::log(Format("=0= OnPurchaseResponse, SUCCESS, resource: {0}, priceKind: {1}",
                                      product.paymentKey, EnumName(priceKind)));
             // Applied before `onSuccess`, so that the callback sees the new balances in the
             // profile.
             ApplyPurchase(response, product, priceKind);
             onSuccess(response, product);
             if (priceKind == Kind::ADVERTISING || priceKind == Kind::ADS_PER_DAY) ReportAdWatched();
         }},
        {Owner::Forever(), [failed](ErrorEnum error) {
             LogFailedPurchase(error, {});
             (*failed)(error);
         }});
}

// An unknown key fails at once, inside this call and before any request, so `onFail` can run
// before the method returns.
void ProductReceivingService::ReceiveProduct(std::string_view productKey, Kind priceKind, PurchaseCallback onSuccess,
                                             ErrorCallback onFail, bool sentFromBackground) {
    const Product* product = FindProduct(productKey);
    if (!product) {
        onFail(ErrorEnum::THERE_IS_NO_ITEM);
        return;
    }
    ReceiveProduct(*product, priceKind, std::move(onSuccess), std::move(onFail), {}, sentFromBackground);
}

// The price goes first because credits stop at 0. With 80 credits, a price of 100 and an award of
// 50, this order leaves 50; awards first would leave 30. The update flags follow the currency
// paid, not the awards: a product bought for coins passes `updateCoins` as true and
// `updateCredits` as false.
void ProductReceivingService::ApplyPurchase(const PurchaseResponse& response, const Product& product, Kind priceKind) {
    SubtractPrice(product, priceKind);
    InitProfile(response.awards, {.adsAndOffers = response.adsAndOffersStructure,
                                  .guaranteedEpicAwardStatus = response.guaranteedEpicAwardStatus,
                                  .updateCredits = priceKind == Kind::CREDITS,
                                  .updateCoins = priceKind == Kind::COINS});
    Get<ServerTimeSynchronization>().Init(response.serverTime);
}

// Credits are the only way to pay here. The price is worked out once from the number of coins and
// then used for the key, the log and the subtraction, so what is asked for and what is charged
// can't differ even if the price table changes meanwhile.
void ProductReceivingService::CoinExchange(int coins, Callback<void(const PurchaseResponse&)> onSuccess,
                                           ErrorCallback onFail) {
    const Product* exchange = CoinExchangeResource();
    if (!exchange) {
        onFail(ErrorEnum::THERE_IS_NO_ITEM);
        return;
    }
    const int price = GetCoinExchangePrice(coins);
    // The key is made from the price, not from the number of coins: a price of 7 puts 7 into the
    // template.
    std::string key = Format(COIN_EXCHANGE_PAYMENT_KEY_TEMPLATE, price);
    MobileLogger::log(Format("=0= try CoinExchange: {0}, coinExchangePrice: {1}", key, price));
    connection_.Send<PurchaseResponse>(
        MakeRequest(std::move(key), Kind::CREDITS),
        {Owner::Forever(),
         [this, product = *exchange, price, onSuccess, onFail](const PurchaseResponse& response) {
             if (!response.IsOk()) {
                 Get<IBankMessages>().ShowError(
                     response.ErrEnum(), {}, {Owner::Forever(), [&response](const std::string& text) {
                                                  MobileLogger::logError("=0= OnCoinExchangeResponse error: " + text +
                                                                         ", " + response.errMessage);
                                              }});
                 onFail(response.ErrEnum());
                 return;
             }
             MobileLogger::log(Format("=0= OnCoinExchangeResponse, SUCCESS, this.coinExchangePrice: {0}", price));
             // The overload with an explicit value is needed because the price depends on the
             // coins asked for. The product serves only to name the purchase in the spending
             // event.
             SubtractPrice(product, price, Kind::CREDITS);
             // The coins come as an award; the counters in the answer are not the exchange's business.
             InitProfile(response.awards,
                         {.guaranteedEpicAwardStatus = response.guaranteedEpicAwardStatus, .updateCredits = true});
             Get<ServerTimeSynchronization>().Init(response.serverTime);
             onSuccess(response);
         }},
        onFail);
}

namespace {

// `ReceiveProduct` calls its error callback without testing it, while the chapter award requests
// let the caller leave it out. This wrapper can be called in either case.
ErrorCallback OrNothing(ErrorCallback onFail) {
    return {Owner::Forever(), [onFail = std::move(onFail)](ErrorEnum error) {
                if (onFail) onFail(error);
            }};
}

}  // namespace

// Both checks run before anything is sent, and each reports through `onFail` if there is one. The
// kind is `ADVERTISING`, so `SubtractPrice` takes nothing off when the purchase succeeds.
void ProductReceivingService::RepeatLastChapterRunAwardByAdsRequest(PurchaseCallback onSuccess, ErrorCallback onFail) {
    if (!Get<net::NetworkMonitor>().IsServerReachable()) {
        Get<IBankMessages>().ShowNetworkNotReachablePopup();
        if (onFail) onFail(ErrorEnum::NET_CONNECT_ERROR);
        return;
    }
    // Not a test for exactly 0, because the attempts left can fall below it when the daily limit
    // is lowered.
    if (profile_.repeatChapterAwardAttempts <= 0) {
        MobileLogger::logError(
            "Попытка получить награду за прохождение уровня за просмотр рекламы, при исчерпаном лимите попыток");
        if (onFail) onFail(ErrorEnum::ADVERTISING_LIMIT_REACHED);
        return;
    }
    ReceiveProduct(REPEAT_CHAPTER_AWARD_ADS_PAYMENT_NAME, Kind::ADVERTISING, std::move(onSuccess),
                   ShowErrorThen(OrNothing(std::move(onFail))));
}

// Has no attempt limit, unlike the variant paid by advertisement. The player's credits aren't
// checked here either; a refusal comes back as an error.
void ProductReceivingService::RepeatLastChapterRunAwardByCreditsRequest(PurchaseCallback onSuccess,
                                                                        ErrorCallback onFail) {
    if (!Get<net::NetworkMonitor>().IsServerReachable()) {
        Get<IBankMessages>().ShowNetworkNotReachablePopup();
        if (onFail) onFail(ErrorEnum::NET_CONNECT_ERROR);
        return;
    }
    ReceiveProduct(REPEAT_CHAPTER_AWARD_CREDITS_PAYMENT_NAME, Kind::CREDITS, std::move(onSuccess),
                   ShowErrorThen(OrNothing(std::move(onFail))));
}

// There is no error callback: on failure the error is logged, the profile stays as it was and
// `onSuccess` isn't called, so a caller that waits for it gets no sign.
void ProductReceivingService::RepeatLevelUpAwardRequest(
    std::vector<int32_t> levels, Callback<void(const protocol::RepeatAwardResponse&)> onSuccess) {
    // The levels must be joined for the log before they are moved into the request.
    MobileLogger::log("=0= try RepeatLevelUpAwardRequest, levels: " + Join(levels, ", "));
    protocol::RepeatLevelUpAwardRequest request;
    request.levels = std::move(levels);
    connection_.Send<protocol::RepeatAwardResponse>(
        std::move(request),
        {Owner::Forever(),
         [this, onSuccess](const protocol::RepeatAwardResponse& response) {
             if (!response.IsOk()) return LogFailedPurchase(response.ErrEnum(), response.errMessage);
             MobileLogger::log("=0= OnRepeatAwardResponse, SUCCESS");
             InitProfile(response.awards);
             onSuccess(response);
         }},
        {Owner::Forever(), [](ErrorEnum error) { LogFailedPurchase(error, {}); }});
}

// Despite its name it adds to the present profile rather than starting a new one, so applying the
// same awards twice grants them twice. Extras that are absent leave their part of the profile
// alone.
void ProductReceivingService::InitProfile(const protocol::Awards& awards, const AwardExtras& extras) {
    int experience = 0;
    bool hasExperience = false;
    for (const GenericAwardStructure& award : awards) {
        if (award.awardKind == AwardKindEnum::EXPERIENCE && award.count < 0) {
            // Experience only ever grows: a level once reached is never taken back.
            MobileLogger::logWarning(Format("=0= An award of {0} experience is refused", award.count));
        } else if (award.awardKind == AwardKindEnum::EXPERIENCE) {
            // Experience is summed and granted in one call after the loop, so awards of 30 and 50
            // reach `AddExpAndLevel` once, as 80. The sum saturates instead of overflowing into a
            // negative number.
            experience = SaturatingAdd(experience, award.count);
            // Kept apart from the sum because an award of 0 experience still leads to the call,
            // while a refused negative one doesn't.
            hasExperience = true;
        } else {
            AddAward(award);
        }
    }
    if (hasExperience) {
        Get<UserProgressController>().AddExpAndLevel(experience, extras.sendEarnVirtualCurrencyEventByExp, true, true);
    }
    if (extras.adsAndOffers) profile_.SetAdsAndOffers(extras.adsAndOffers);
    if (extras.guaranteedEpicAwardStatus) profile_.guaranteedEpicAwardStatus = *extras.guaranteedEpicAwardStatus;
    // Saved before the listener is told, so that it hears of the change only when the awards and
    // counters are all in place.
    PersistProfile();
    Get<ISyncListener>().OnProfileSyncedWithServer(extras.updateCoins, extras.updateCredits);
}

// For awards that are already in hand, with no request. They enter the profile before they are
// shown, so the grant doesn't depend on the display.
void ProductReceivingService::GiveAndShow(const protocol::Awards& awards) {
    InitProfile(awards);
    Get<IRewardPresenter>().ShowRewards(awards);
    StatisticEventsUtils::TrySendEarnVirtualCurrencyEvent(awards);
}

// Expects no `EXPERIENCE`, which `InitProfile` gathers itself. Saving is left to the caller,
// except for a skin.
void ProductReceivingService::AddAward(const GenericAwardStructure& award) {
    MobileLogger::log("    =0= OnPurchaseResponse, award: " + ToText(award));
    const int count = award.count;
    // Bonus kinds are settled here and never reach the switch, so a case for one of them below
    // would have no effect.
    if (const std::optional<BonusType> bonus = BonusOf(award.awardKind)) {
        profile_.AddBonus(*bonus, count);
        LogStep(Format(AddBonusLine(award.awardKind), count));
        return;
    }
    switch (award.awardKind) {
        case AwardKindEnum::CREDITS:
            profile_.AddCredits(count);
            LogStep(Format("=0= AddCredits, CREDITS:{0}", count));
            return;
        case AwardKindEnum::COINS:
            profile_.AddCoins(count);
            LogStep(Format("=0= AddCoins, COINS:{0}", count));
            return;
        case AwardKindEnum::ENERGY:
            profile_.AddEnergy(count);
            // The energy is reported to the DAO as well as added to the profile; the places that
            // take energy away report it with a minus.
            Get<UserProfileDao>().OnServerEnergy(count);
            LogStep(Format("=0= AddEnergy, ENERGY:{0}", count));
            return;
        case AwardKindEnum::SCROLL: {
            // The meaning of `itemId` depends on the award: a currency type for scrolls and
            // equipment, the skin's own id for `SKIN`.
            const auto currency = static_cast<protocol::CurrencyType>(award.itemId);
            profile_.AddScroll(currency, count);
            LogStep(Format("=0= AddScroll, SCROLL {0}:{1}", EnumName(currency), count));
            return;
        }
        case AwardKindEnum::EQUIPMENT: {
            const auto currency = static_cast<protocol::CurrencyType>(award.itemId);
            profile_.AddBackpack(protocol::EquipmentItem(currency, static_cast<int16_t>(count), award.props));
            LogStep(Format("=0= AddBackpack, EQUIPMENT {0}:{1}", EnumName(currency), count));
            return;
        }
        case AwardKindEnum::RATING: profile_.AddRating(count); return;
        case AwardKindEnum::SKIN:
            // A skin is unlocked and put on at once. The tab is refreshed last so that it can show
            // the new hero.
            profile_.UnlockSkin(award.itemId);
            profile_.SetCurrentHero(award.itemId);
            Get<IMainMenuView>().UpdateEquipmentTab();
            PersistProfile();
            return;
        // Other kinds are ignored; the line logged at the top of the method is their only trace.
        default: return;
    }
}

void ProductReceivingService::SubtractPrice(const Product& product, Kind priceKind) {
    // An advertisement counts as a price of 1 but has no balance to take it from. `ADS_PER_DAY`
    // does go on: its value is the daily limit, which the switch ignores in favour of the
    // counters.
    if (priceKind == Kind::ADVERTISING) return;
    SubtractPrice(product, GetPriceByKind(product, priceKind), priceKind);
}

void ProductReceivingService::SubtractPrice(const Product& product, int value, Kind priceKind) {
    switch (priceKind) {
        case Kind::CREDITS:
            LogStep(Format("=0= minus Credits, CREDITS:{0}", value));
            // Held at 0, so 30 credits less a price of 50 leave 0 and not -20. The spending event
            // still reports the full 50.
            profile_.SetCredits(std::max(0, profile_.credits - value));
            StatisticEventsUtils::SendSpendVirtualCurrencyEvent(product.paymentKey, "CREDITS", value);
            break;
        case Kind::COINS:
            LogStep(Format("=0= minus Coins, COINS:{0}", value));
            profile_.AddCoins(-value);
            StatisticEventsUtils::SendSpendVirtualCurrencyEvent(product.paymentKey, "COINS", value);
            break;
        case Kind::ENERGY:
            LogStep(Format("=0= minus energy, ENERGY:{0}", value));
            Get<UserProfileDao>().OnServerEnergy(-value);
            Get<EnergyController>().SpendEnergy(value);
            break;
        case Kind::ADS_PER_DAY: SubtractDailyAdvertisement(product); break;
        case Kind::ADVERTISING:
        case Kind::FREE: break;
        default:
            // A kind that is neither handled above nor a bonus is logged as an error and nothing
            // is taken for it.
            if (const std::optional<BonusType> bonus = BonusOf(priceKind)) {
                LogStep(MinusBonusLine(priceKind, *bonus, value));
                profile_.AddBonus(*bonus, -value);
            } else {
                MobileLogger::logError(Format("=0= minus {0}: do not know how to subtract!", EnumName(priceKind)));
            }
    }
    PersistProfile();
}

// Lowers the count of attempts left by one, say from 3 to 2, and stores it in the daily counters.
// The profile also holds plain fields with such counts, which other code reads, as
// `RepeatLastChapterRunAwardByAdsRequest` does; they are written here together with the counter so
// that the two agree.
void ProductReceivingService::SubtractDailyAdvertisement(const Product& product) {
    LogStep("=0= minus ADS_PER_DAY");
    const int left = GetBuyByAdAttempts(product, profile_.advertisingCountPurchases) - 1;
    SetBuyByAdRemainingAttempts(left, product, profile_.advertisingCountPurchases);
    if (IsEnergyByAdsResource(product)) profile_.buyByAdEnergyAttempts = left;
    if (IsRepeatChapterAwardResource(product)) profile_.repeatChapterAwardAttempts = left;
    if (IsAdsWheelResource(product)) profile_.adsWheelAttempts = left;
}

// Takes off each component in turn without contacting the server. There is no product to name, so
// no spending event is sent. Balances aren't checked either: `GetMissingMoneyTypeInProfile` can
// tell beforehand whether they cover the price.
void ProductReceivingService::SubtractPrice(const config::Price& price) {
    MobileLogger::log("=0= SubtractPrice: " + price.ToString());
    for (const config::PriceComponent& component : price.components) {
        SubtractPriceComponent(component.priceKind, component.amount);
    }
}

void ProductReceivingService::SubtractPriceComponent(Kind kind, int amount) {
    MobileLogger::log("=0= SubtractPriceComponent");
    switch (kind) {
        case Kind::CREDITS:
            LogStep(Format("=0= minus CREDITS:{0}", amount));
            profile_.SetCredits(std::max(0, profile_.credits - amount));
            break;
        case Kind::COINS:
            LogStep(Format("=0= minus COINS:{0}", amount));
            profile_.AddCoins(-amount);
            break;
        case Kind::ENERGY:
            LogStep(Format("=0= minus ENERGY:{0}", amount));
            // Energy is taken from the profile directly here, whereas the overload for products
            // goes through `EnergyController`.
            profile_.AddEnergy(-amount);
            Get<UserProfileDao>().OnServerEnergy(-amount);
            break;
        // A life is accepted as part of a price, but nothing in the profile is reduced for it.
        case Kind::LIFE: break;
        default:
            // A kind without a bonus is passed over silently, where the overload for products logs
            // an error.
            if (const std::optional<BonusType> bonus = BonusOf(kind)) {
                LogStep(Format(ComponentBonusLine(kind), amount));
                profile_.AddBonus(*bonus, -amount);
            }
    }
    PersistProfile();
}

std::string ProductReceivingService::GetClientLocalTime() {
    return DateTimeUtils::formatShortDate(DateTimeUtils::LocalNow());
}

void ProductReceivingService::ReportAdWatched() {
    const auto& reward = GameRegister::Get<services::AdvertisingBehaviour>().RewardPlacement();
    // Without a reward placement the event is still sent, with an empty name, so the view is
    // counted all the same.
    StatisticEventsUtils::SendAdWatchedEvent(reward ? std::string_view(reward->placementName) : std::string_view{});
}

}  // namespace zarn::controllers
