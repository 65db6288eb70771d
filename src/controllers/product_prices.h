#pragma once

#include <string>
#include <string_view>

#include "config/resources/payment_resource.h"
#include "config/resources/price.h"
#include "controllers/abstract_controller.h"
#include "controllers/product_keys.h"

namespace zarn::controllers {

/// What the shop's products cost and what the player can pay with. It is the half of `ProductReceivingService` that
/// never talks to the server; get that from the registry. A key that the table lacks is logged and counts as 0 or
/// false.
class ProductPrices : public AbstractController, public ProductKeys {
public:
    using Product = config::PaymentResource;
    using Kind = protocol::WithdrawKindEnum;
    using DailyCounters = OrderedMap<std::string, std::string>;

    /// Logs an error and gives null when there is none.
    static const Product* FindProduct(std::string_view paymentKey);

    // One kind of price.
    /// 0 when the product has no such price. An advertisement costs 1; `ADS_PER_DAY` gives the daily limit.
    static int GetPriceByKind(const Product& product, Kind kind);
    static bool HasPriceByKind(const Product& product, Kind kind);
    /// Revivals count from 1.
    static int GetOneLifeCost(int number);
    static int GetAbilitySpinCostInCredits() { return PriceOf(ABILITY_SPIN_PAYMENT_NAME, Kind::CREDITS); }
    static int GetAbilitySpinCostInTokens() { return PriceOf(ABILITY_SPIN_PAYMENT_NAME, Kind::ABILITY_TOKEN); }
    static int GetNpcAbilityCostInCredits() { return PriceOf(NPC_ABILITY_PAYMENT_NAME, Kind::CREDITS); }
    static const Product* CoinExchangeResource();
    /// In crystals, rounded up.
    static int GetCoinExchangePrice(int coins);
    /// A sprite's name; empty for kinds that have none.
    static std::string GetPriceIcon(Kind kind);

    // The price to show and use, of several.
    /// An advertisement when there is one, else as `GetPriceByPriorityAvoidAds`.
    config::PriceByPriority GetPriceByPriority(const Product& product) const;
    /// The first price that the player has something towards, keys that don't cover it coming last; else crystals.
    config::PriceByPriority GetPriceByPriorityAvoidAds(const Product& product) const;
    int GetPriorityPriceValue(const Product& product) const { return GetPriceByPriority(product).Value; }
    Kind GetPriorityPriceKind(const Product& product) const { return GetPriceByPriority(product).PriceKind; }

    // Balances.
    /// Advertisements, lives and runes count as 0.
    int GetMoneyFromProfile(Kind kind) const;
    /// Advertisements count as the attempts left for this product.
    int GetMoneyFromProfile(Kind kind, const Product& product) const;
    /// False when the chosen price is an advertisement.
    bool IsEnoughMoneyInProfile(const Product& product) const;
    bool IsEnoughMoneyInProfileByKind(const Product& product, Kind kind) const;
    /// `NONE` when everything is covered.
    Kind GetMissingMoneyTypeInProfile(const config::Price& price) const;
    bool isEnoughAbilityTokens() const;
    /// Says what is missing and takes the player to where it is sold.
    static void OfferToBuy(Kind kind);

    // Advertisements with a cool-down.
    bool IsAdsAttemptAvailable(const Product& product) const;
    /// Seconds; -1 for a product that no advertisement buys.
    double GetAdsAvailableTimeLeft(const Product& product) const;
    bool IsRevivalAdsAvailable() const;
    bool IsCreditsByAdsAvailable() const;

    // Advertisements with a daily limit. `counters` are the profile's `advertisingCountPurchases`.
    /// Below 0 when the limit has since been lowered.
    static int GetBuyByAdAttempts(const Product& product, const DailyCounters& counters);
    static void SetBuyByAdRemainingAttempts(int remaining, const Product& product, DailyCounters& counters);
    static int GetBuyByAdCoinsAttempts(const DailyCounters& counters) { return AttemptsOf(COINS_GROWING_1, counters); }
    static int GetBuyByAdEnergyAttempts(const DailyCounters& counters) {
        return AttemptsOf(ENERGY_BY_ADS_PAYMENT_NAME, counters);
    }
    static int GetBuyByAdWheelAttempts(const DailyCounters& counters) {
        return AttemptsOf(WHEEL_BY_ADS_PAYMENT_KEY, counters);
    }
    static int GetRepeatChapterAwardAttempts(const DailyCounters& counters) {
        return AttemptsOf(REPEAT_CHAPTER_AWARD_PAYMENT_NAME, counters);
    }
    /// Fills the profile's four attempt fields from those.
    void RefreshDailyAttempts();
    /// By payment name, from the handshake.
    static void UpdateAdsPerDayCountRestrictions(const OrderedMap<std::string, int32_t>& limits);
    /// The local date as "yyyy-MM-dd".
    static std::string getCurrentDateStamp();

    // Chests.
    int GetFreeChestAttemptsByKeys(const Product& chest) const;
    int GetTotalFreeChestAttempts(const Product& chest) const;
    /// Of the gold and the epic chest.
    int GetChestsFreeAttemptsSum() const;
    static int GetDefaultChestPriceInCredits(const Product& chest);
    static std::string_view GetDefaultEpicChestBunchPaymentName();
    /// The last of a chain follows itself; null for a product that has no chain.
    static const Product* GetNextDiscountChestResource(const Product& product);
    static const Product* getPaymentResourceByTemplate(std::string_view keyTemplate, int code);

    // Offers.
    /// Whether the player has taken it.
    bool IsOfferPresent(const Product& product) const;
    bool IsRateAppRewardAvailable() const;

    // Families, known by a piece of the key, and their default products.
    static bool IsResourceOfCoinFamily(const Product& product) { return KeyHas(product, COIN); }
    static bool IsResourceOfChestFamily(const Product& product) { return KeyHas(product, CHEST); }
    static bool IsResourceOfSpecialOfferFamily(const Product& product) { return KeyHas(product, OFFER_KEY_NAME); }
    static bool IsResourceOfGoldChestFamily(const Product& product) { return KeyHas(product, CHEST_GOLD_PAYMENT_NAME); }
    static bool IsResourceOfEpicChestFamily(const Product& product) { return KeyHas(product, CHEST_EPIC_PAYMENT_NAME); }
    static bool IsResourceOfEpicChestBunchFamily(const Product& product) {
        return KeyHas(product, EPIC_CHESTS_BUNCH_PAYMENT_KEY);
    }
    static bool IsResourceOfFreeChestFamily(const Product& product) { return KeyHas(product, CHEST_FREE_PAYMENT_NAME); }
    static bool IsResourceOfDiscountFamily(const Product& product) { return KeyHas(product, DISCOUNT); }
    static bool IsDefaultGoldChestResource(const Product& product) {
        return product.paymentKey == CHEST_GOLD_PAYMENT_KEY;
    }
    static bool IsDefaultEpicChestResource(const Product& product) {
        return product.paymentKey == CHEST_EPIC_PAYMENT_KEY;
    }
    static bool IsDefaultFreeChestResource(const Product& product) {
        return product.paymentKey == CHEST_FREE_PAYMENT_KEY;
    }
    static bool IsDefaultEpicChestBunchResource(const Product& product) {
        return product.paymentKey == GetDefaultEpicChestBunchPaymentName();
    }
    static bool IsEnergyByAdsResource(const Product& product) {
        return product.paymentKey == ENERGY_BY_ADS_PAYMENT_NAME;
    }
    static bool IsRepeatChapterAwardResource(const Product& product) {
        return product.paymentKey == REPEAT_CHAPTER_AWARD_PAYMENT_NAME;
    }
    static bool IsAdsWheelResource(const Product& product) { return product.paymentKey == WHEEL_BY_ADS_PAYMENT_KEY; }

protected:
    ProductPrices() = default;

private:
    static bool KeyHas(const Product& product, std::string_view piece) {
        return product.paymentKey.find(piece) != std::string::npos;
    }
    static int PriceOf(std::string_view paymentKey, Kind kind);
    static int AttemptsOf(std::string_view paymentKey, const DailyCounters& counters);
};

}  // namespace zarn::controllers
