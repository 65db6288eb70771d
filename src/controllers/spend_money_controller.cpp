/*
 * Lets the player spend crystals, tokens, coins, scrolls and watched advertisements, and hands
 * each outcome to the caller's callbacks. Product purchases pass through Buy to
 * ProductReceivingService, and coins go through its CoinExchange. Talents and item upgrades go
 * through a check-in first, then send their own request and write the server's answer into the
 * profile. Where a price is checked locally, a shortage is reported without sending anything.
 */
#include "controllers/spend_money_controller.h"

#include "config/resources/currency_resource.h"
#include "config/resources/resource_manager.h"
#include "controllers/check_in_controller.h"
#include "controllers/roles/bank_messages.h"
#include "controllers/roles/shop_navigation.h"
#include "engine/core/format.h"
#include "foundation/logging/mobile_logger.h"
#include "model/profile/user_profile.h"
#include "net/monitor/network_monitor.h"
#include "protocol/features/upgrades.h"

namespace zarn::controllers {

using protocol::EquipmentRef;
using protocol::WithdrawKindEnum;

namespace {

ProductReceivingService& Receiving() {
    return GameRegister::Get<ProductReceivingService>();
}

IBankMessages& Bank() {
    return GameRegister::Get<IBankMessages>();
}

}  // namespace

// With showNetworkError an unreachable server is noticed before anything is sent; without it the
// purchase is attempted regardless. The popup has told the player already, so onFail is called
// directly there, while later failures pass through ShowErrorThen.
void SpendMoneyController::Buy(WithdrawKindEnum priceKind, std::string_view paymentKey, PurchaseCallback onSuccess,
                               ErrorCallback onFail, bool showNetworkError, bool sentFromBackground) {
    if (showNetworkError && !Get<net::NetworkMonitor>().IsServerReachable()) {
        Bank().ShowNetworkNotReachablePopup();
        onFail(ErrorEnum::NET_CONNECT_ERROR);
        return;
    }
    Receiving().ReceiveProduct(paymentKey, priceKind, std::move(onSuccess), ShowErrorThen(std::move(onFail)),
                               sentFromBackground);
}

// Compares no balance, whatever the name suggests: the methods that call it have checked the price
// beforehand.
void SpendMoneyController::BuyIfAffordable(WithdrawKindEnum priceKind, std::string_view paymentKey,
                                           PurchaseCallback onSuccess, ErrorCallback onFail) {
    Buy(priceKind, paymentKey, std::move(onSuccess), std::move(onFail), true, false);
}

// A balance equal to the price is enough: with a cost of 20, 20 crystals go through and 19 are
// refused.
void SpendMoneyController::BuyAbilitySpinByCredits(PurchaseCallback onSuccess, ErrorCallback onFail) {
    if (profile_.credits < ProductPrices::GetAbilitySpinCostInCredits()) {
        Bank().ShowNotEnoughPopup(WithdrawKindEnum::CREDITS);
        onFail(ErrorEnum::NOT_ENOUGH_CREDITS);
        return;
    }
    BuyIfAffordable(WithdrawKindEnum::CREDITS, ProductKeys::ABILITY_SPIN_PAYMENT_NAME, std::move(onSuccess),
                    std::move(onFail));
}

// Sells the same product as the purchase by crystals; only the price kind and the local check
// differ.
void SpendMoneyController::BuyAbilitySpinByToken(PurchaseCallback onSuccess, ErrorCallback onFail) {
    if (!Receiving().isEnoughAbilityTokens()) {
        Bank().ShowNotEnoughPopup(WithdrawKindEnum::ABILITY_TOKEN);
        onFail(ErrorEnum::NOT_ENOUGH_ABILITY_TOKEN);
        return;
    }
    BuyIfAffordable(WithdrawKindEnum::ABILITY_TOKEN, ProductKeys::ABILITY_SPIN_PAYMENT_NAME, std::move(onSuccess),
                    std::move(onFail));
}

// There is no balance to check here. The two flags go to Buy unchanged, so the caller decides
// whether an unreachable server is announced up front and whether the purchase is marked as sent
// from the background.
void SpendMoneyController::BuyAbilitySpinByAds(PurchaseCallback onSuccess, ErrorCallback onFail, bool showNetworkError,
                                               bool sentFromBackground) {
    Buy(WithdrawKindEnum::ADS_PER_DAY, ProductKeys::ABILITY_SPIN_PAYMENT_NAME, std::move(onSuccess), std::move(onFail),
        showNetworkError, sentFromBackground);
}

// A shortage is not final here: onFail waits until the small bank closes, and the balance is then
// compared again. The callbacks are copied into that lambda, as they are needed after this method
// has returned.
void SpendMoneyController::BuyNpcAbilityByCredits(PurchaseCallback onSuccess, ErrorCallback onFail) {
    if (profile_.credits >= ProductPrices::GetNpcAbilityCostInCredits()) {
        BuyIfAffordable(WithdrawKindEnum::CREDITS, ProductKeys::NPC_ABILITY_PAYMENT_NAME, std::move(onSuccess),
                        std::move(onFail));
        return;
    }
    Bank().ShowNotEnoughPopup(WithdrawKindEnum::CREDITS);
    // The small bank may sell the player the crystals; the purchase goes ahead if it did.
    Get<IShopNavigation>().ShowSimpleBank(
        {this, [this, onSuccess, onFail] {
             if (profile_.credits >= ProductPrices::GetNpcAbilityCostInCredits()) {
                 BuyIfAffordable(WithdrawKindEnum::CREDITS, ProductKeys::NPC_ABILITY_PAYMENT_NAME, onSuccess, onFail);
             } else {
                 onFail(ErrorEnum::NOT_ENOUGH_CREDITS);
             }
         }});
}

void SpendMoneyController::BuyNpcAbilityByAds(PurchaseCallback onSuccess, ErrorCallback onFail, bool showNetworkError,
                                              bool sentFromBackground) {
    Buy(WithdrawKindEnum::ADS_PER_DAY, ProductKeys::NPC_ABILITY_PAYMENT_NAME, std::move(onSuccess), std::move(onFail),
        showNetworkError, sentFromBackground);
}

// The attempt number selects both the price that is checked and the product key that is sent, so
// both must come from the same number.
void SpendMoneyController::BuyOneLifeByCredits(int revivalAttemptNumber, PurchaseCallback onSuccess,
                                               ErrorCallback onFail) {
    if (profile_.credits < ProductPrices::GetOneLifeCost(revivalAttemptNumber)) {
        Bank().ShowNotEnoughPopup(WithdrawKindEnum::CREDITS);
        onFail(ErrorEnum::NOT_ENOUGH_CREDITS);
        return;
    }
    BuyIfAffordable(WithdrawKindEnum::CREDITS,
                    Format(ProductKeys::LIFE_BY_CREDITS_PAYMENT_KEY_TEMPLATE, revivalAttemptNumber),
                    std::move(onSuccess), std::move(onFail));
}

// Uses ADVERTISING as the price kind, unlike the ability purchases, which use ADS_PER_DAY.
void SpendMoneyController::BuyOneLifeByAds(PurchaseCallback onSuccess, ErrorCallback onFail) {
    Buy(WithdrawKindEnum::ADVERTISING, ProductKeys::LIFE_BY_ADS_PAYMENT_NAME, std::move(onSuccess), std::move(onFail),
        true, false);
}

void SpendMoneyController::BuyTenCreditsByAds(PurchaseCallback onSuccess, ErrorCallback onFail) {
    Buy(WithdrawKindEnum::ADVERTISING, ProductKeys::CREDITS_BY_ADS_PAYMENT_NAME, std::move(onSuccess),
        std::move(onFail), true, false);
}

// The amount is in coins, but the balance is checked in crystals at the exchange price. One
// callback serves both outcomes, with OK standing for success.
void SpendMoneyController::BuyCoins(int needToBuy, Callback<void(ErrorEnum outcome)> callback) {
    if (profile_.credits < ProductPrices::GetCoinExchangePrice(needToBuy)) {
        Bank().ShowNotEnoughPopup(WithdrawKindEnum::CREDITS);
        callback(ErrorEnum::NOT_ENOUGH_CREDITS);
        return;
    }
    Receiving().CoinExchange(
        needToBuy, {Owner::Forever(), [callback](const protocol::PurchaseResponse&) { callback(ErrorEnum::OK); }},
        {Owner::Forever(), [callback](ErrorEnum error) {
             // A refusal has been shown already; a lost answer has not.
             if (net::ErrorEnumX::IsNetworkError(error)) Bank().ShowError(error);
             callback(error);
         }});
}

// The request names no talent and no local price check is made: the server chooses, and
// resultTalent says which one it was. A refusal arrives through the success handler with its own
// error code, while a failed check-in or a lost answer gives -1 as the talent.
void SpendMoneyController::BuyTalent(TalentCallback callback) {
    auto send = [this, callback] {
        connection_.SendMatched<protocol::UpgradeTalentResponse>(
            protocol::UpgradeTalentRequest{},
            {Owner::Forever(),
             [this, callback](const protocol::UpgradeTalentResponse& response) {
                 // Even a refusal carries the server's talents and coins.
                 for (const protocol::TalentItem& talent : response.talents)
                     profile_.SetTalent(talent.talent, talent.level);
                 profile_.talentUpgradeCount = static_cast<int16_t>(response.talentUpgradeCount);
                 // The server's total replaces the local one instead of a price being subtracted,
                 // so any earlier difference is corrected too.
                 profile_.SetCoins(response.coins);
                 // A race takes its bonuses from the profile, so the new talent must count at once.
                 profile_.RecalculateParameters();
                 PersistProfile();
                 callback(response.ErrEnum(), response.resultTalent);
             }},
            {Owner::Forever(), [callback](ErrorEnum error) { callback(error, -1); }});
    };
    // The request leaves only once the check-in has succeeded; if that fails, nothing is sent.
    Get<CheckInController>().SyncIfNeedAndThen({Owner::Forever(), send},
                                               {Owner::Forever(), [callback](ErrorEnum error) { callback(error, -1); }},
                                               false, false);
}

// The order decides which refusal the player hears. If the level asks for 10 scrolls and 500
// coins, a player with 9 scrolls and 400 coins gets NOT_ENOUGH_SCROLLS; exact amounts pass.
ErrorEnum SpendMoneyController::CheckItemUpgrade(const EquipmentRef& itemRef) const {
    auto& tables = Get<config::ResourceManager>();
    const protocol::EquipmentItem* item = profile_.GetItemByRef(itemRef);
    const config::CurrencyResource* resource = item ? tables.FindCurrencyResource(item->currency) : nullptr;
    if (!resource) return ErrorEnum::THERE_IS_NO_ITEM;
    // The price row is found by the item's present level, and a level without a row cannot be
    // raised further.
    const config::EquipmentLevelResource* level = tables.GetEquipmentLevelResource(item->level);
    if (!level) return ErrorEnum::MAX_UPGRADE_REACHED;
    if (profile_.GetScrollsCount(resource->resourceToUpgrade) < level->scrolls) return ErrorEnum::NOT_ENOUGH_SCROLLS;
    if (profile_.coins < level->coins) return ErrorEnum::NOT_ENOUGH_COINS;
    return ErrorEnum::OK;
}

// The callback's flag is false for a local refusal, a failed check-in or a failed request. It is
// true when the server has answered, even with a refusal, and when the item was no longer the same
// after the check-in.
void SpendMoneyController::BuyItemUpgrade(EquipmentRef itemRef, UpgradeCallback callback) {
    if (const ErrorEnum refusal = CheckItemUpgrade(itemRef); refusal != ErrorEnum::OK) {
        callback(refusal, false);
        return;
    }
    // A check-in replaces every item, so the item is kept by value and found again afterwards.
    const protocol::EquipmentItem before = *profile_.GetItemByRef(itemRef);
    auto send = [this, itemRef, before, callback] {
        const protocol::EquipmentItem* now = profile_.GetItemByRef(itemRef);
        // The reference may now lead to nothing or to a changed item, for which the check made
        // before the check-in says nothing. The whole item is compared, not just its presence.
        if (!now || !(*now == before)) {
            MobileLogger::logError("internal error: item to upgrade disappeared after sync, cannot upgrade");
            callback(ErrorEnum::THERE_IS_NO_ITEM, true);
            return;
        }
        protocol::UpgradeEquipRequest request;
        request.item = itemRef;
        connection_.SendMatched<protocol::UpgradeEquipResponse>(
            std::move(request),
            {Owner::Forever(),
             [this, itemRef, callback](const protocol::UpgradeEquipResponse& response) {
                 ApplyItemUpgrade(itemRef, response);
                 callback(response.ErrEnum(), true);
             }},
            {Owner::Forever(), [callback](ErrorEnum error) { callback(error, false); }});
    };
    Get<CheckInController>().SyncIfNeedAndThen(
        {Owner::Forever(), send}, {Owner::Forever(), [callback](ErrorEnum error) { callback(error, false); }}, true,
        false);
}

// Coins and scrolls are taken over in either case. After a success only the level is raised
// locally; after a refusal the server's equipment and backpack replace the local ones, which
// brings a differing profile back in step.
void SpendMoneyController::ApplyItemUpgrade(const EquipmentRef& itemRef,
                                            const protocol::UpgradeEquipResponse& response) {
    profile_.SetCoins(response.coins);
    profile_.SetScrolls(response.scrolls);
    if (response.IsOk()) {
        // Looked up again, since pointers from before the request may no longer hold. If the item
        // is gone, the new coins and scrolls are still persisted.
        if (protocol::EquipmentItem* item = profile_.GetItemByRef(itemRef)) {
            ++item->level;
            profile_.RecalculateParameters();
        }
    } else {
        // The position in the list serves as the equipment type, so the order must match the enum.
        // The double bound keeps a shorter or longer list within both.
        for (size_t slot = 0; slot < response.equipment.size() && slot < profile_.equipments.size(); ++slot) {
            profile_.SetEquipmentItem(static_cast<protocol::EquipmentType>(slot), response.equipment[slot]);
        }
        profile_.backpack = response.backpack;
    }
    PersistProfile();
}

// Changes only the profile in memory, with nothing sent or persisted here. The upgrade count is
// set from the level's row, not increased by one.
void SpendMoneyController::SpendMoneyOnTalent(const config::TalentLevelResource& level) {
    profile_.AddCoins(-level.price);
    profile_.talentUpgradeCount = static_cast<int16_t>(level.level);
}

}  // namespace zarn::controllers
