#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "controllers/product_prices.h"
#include "protocol/features/purchases.h"
#include "protocol/features/rewards.h"

namespace zarn::controllers {

/// Runs once the price and the awards are in the profile. The product is a copy of the one that was asked for.
using PurchaseCallback = Callback<void(const protocol::PurchaseResponse&, const config::PaymentResource&)>;

/// Buys products with in-game means, and is the one way in which awards and prices reach the profile.
class ProductReceivingService final : public ProductPrices {
public:
    /// What comes with a list of awards.
    struct AwardExtras {
        std::optional<protocol::AdsAndOffersStructure> adsAndOffers;
        std::optional<std::vector<protocol::GuaranteedEpicAwardStatus>> guaranteedEpicAwardStatus;
        bool updateCredits = false;
        bool sendEarnVirtualCurrencyEventByExp = false;
        bool updateCoins = false;
    };

    /// Exactly one callback runs, and nothing is shown. A `paymentKey` is sent in place of the product's own.
    void ReceiveProduct(const Product& product, Kind priceKind, PurchaseCallback onSuccess = {},
                        ErrorCallback onFail = {}, std::string paymentKey = {}, bool sentFromBackground = false);
    /// The same by key. A product that the table lacks fails with `THERE_IS_NO_ITEM`.
    void ReceiveProduct(std::string_view productKey, Kind priceKind, PurchaseCallback onSuccess = {},
                        ErrorCallback onFail = {}, bool sentFromBackground = false);
    /// Buys so many coins for crystals. The server's refusal is shown.
    void CoinExchange(int coins, Callback<void(const protocol::PurchaseResponse&)> onSuccess, ErrorCallback onFail);

    /// Both show their failures, then report them to `onFail`, also when nothing was sent.
    void RepeatLastChapterRunAwardByAdsRequest(PurchaseCallback onSuccess, ErrorCallback onFail = {});
    void RepeatLastChapterRunAwardByCreditsRequest(PurchaseCallback onSuccess, ErrorCallback onFail = {});
    /// A failure is only logged.
    void RepeatLevelUpAwardRequest(std::vector<int32_t> levels,
                                   Callback<void(const protocol::RepeatAwardResponse&)> onSuccess);

    /// Gives the awards, experience last; persists the profile and refreshes the menus.
    void InitProfile(const protocol::Awards& awards) { InitProfile(awards, AwardExtras{}); }
    void InitProfile(const protocol::Awards& awards, const AwardExtras& extras);
    /// Gives them, shows them under "Rewards" and counts them as earned in the statistics.
    void GiveAndShow(const protocol::Awards& awards);
    /// Leaves out experience, and persists nothing but a new hero.
    void AddAward(const protocol::GenericAwardStructure& award);

    // These take a price off the local profile and persist it. Those with a product also count it as spent.
    void SubtractPrice(const Product& product, Kind priceKind);
    void SubtractPrice(const Product& product, int value, Kind priceKind);
    void SubtractPrice(const config::Price& price);
    void SubtractPriceComponent(Kind kind, int amount);

    /// "yyyy-MM-dd HH:mm:ss"
    static std::string GetClientLocalTime();
    /// For the statistics: a rewarded video has just paid for something.
    static void ReportAdWatched();

private:
    protocol::PurchaseRequest MakeRequest(std::string purchaseKey, Kind priceKind) const;
    void ApplyPurchase(const protocol::PurchaseResponse& response, const Product& product, Kind priceKind);
    void SubtractDailyAdvertisement(const Product& product);
};

}  // namespace zarn::controllers
