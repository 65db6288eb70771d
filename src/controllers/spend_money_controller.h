#pragma once

#include <string_view>

#include "config/resources/progression_resources.h"
#include "controllers/product_receiving_service.h"
#include "protocol/profile/equipment.h"

namespace zarn::protocol {
struct UpgradeEquipResponse;
}

namespace zarn::controllers {

/// What the hero, ability and revival windows spend money on. A purchase that fails tells the player why.
class SpendMoneyController : public AbstractController {
public:
    /// The talent that rose, or -1 when no answer came.
    using TalentCallback = Callback<void(ErrorEnum, int16_t talent)>;
    /// The flag says that the profile may have changed in spite of an error.
    using UpgradeCallback = Callback<void(ErrorEnum, bool updateMenuOnError)>;

    /// Without `showNetworkError` the request goes out even when the server seems unreachable.
    void Buy(protocol::WithdrawKindEnum priceKind, std::string_view paymentKey, PurchaseCallback onSuccess,
             ErrorCallback onFail, bool showNetworkError = true, bool sentFromBackground = false);

    void BuyAbilitySpinByCredits(PurchaseCallback onSuccess, ErrorCallback onFail);
    void BuyAbilitySpinByToken(PurchaseCallback onSuccess, ErrorCallback onFail);
    void BuyAbilitySpinByAds(PurchaseCallback onSuccess, ErrorCallback onFail, bool showNetworkError,
                             bool sentFromBackground);
    /// A player who is short of crystals gets a visit to the small bank first.
    void BuyNpcAbilityByCredits(PurchaseCallback onSuccess, ErrorCallback onFail);
    void BuyNpcAbilityByAds(PurchaseCallback onSuccess, ErrorCallback onFail, bool showNetworkError,
                            bool sentFromBackground);
    void BuyOneLifeByCredits(int revivalAttemptNumber, PurchaseCallback onSuccess, ErrorCallback onFail);
    void BuyOneLifeByAds(PurchaseCallback onSuccess, ErrorCallback onFail);
    void BuyTenCreditsByAds(PurchaseCallback onSuccess, ErrorCallback onFail);
    /// `outcome` is `OK` once the coins are bought; `NOT_ENOUGH_CREDITS` alone says that crystals are short.
    void BuyCoins(int needToBuy, Callback<void(ErrorEnum outcome)> callback);

    // The upgrades show nothing themselves.
    void BuyTalent(TalentCallback callback);
    void BuyItemUpgrade(protocol::EquipmentRef itemRef, UpgradeCallback callback);
    /// Local bookkeeping only.
    void SpendMoneyOnTalent(const config::TalentLevelResource& level);

private:
    void BuyIfAffordable(protocol::WithdrawKindEnum priceKind, std::string_view paymentKey, PurchaseCallback onSuccess,
                         ErrorCallback onFail);
    ErrorEnum CheckItemUpgrade(const protocol::EquipmentRef& itemRef) const;
    void ApplyItemUpgrade(const protocol::EquipmentRef& itemRef, const protocol::UpgradeEquipResponse& response);
};

}  // namespace zarn::controllers
