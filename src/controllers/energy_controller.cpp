/*
 * Spends and restores energy in the local profile, and starts the two ways of getting more.
 * Spending and restoring keep the energy and the time of its restore clock together and save the
 * profile at once. The purchase methods only check their conditions, then leave the rest to
 * ProductReceivingService.
 */
#include "controllers/energy_controller.h"

#include "config/resources/economy.h"
#include "controllers/product_receiving_service.h"
#include "controllers/roles/bank_messages.h"
#include "controllers/roles/shop_navigation.h"
#include "foundation/game_settings.h"
#include "foundation/logging/mobile_logger.h"
#include "foundation/timing/server_time_synchronization.h"
#include "model/profile/user_profile.h"
#include "net/monitor/network_monitor.h"

namespace zarn::controllers {

using protocol::WithdrawKindEnum;

void EnergyController::SpendEnergy(int cost) {
    if (GameSettings::Current().IsUnlimitedEnergy) return;
    // Kept from before the subtraction, because the test below asks whether the player was full.
    // Spending from below the maximum leaves the running clock alone, so progress towards the next
    // point is not lost.
    const int before = profile_.energy;
    profile_.SetEnergy(before - cost);
    // The restore clock starts when energy leaves the maximum.
    if (before >= GameSettings::MAX_ENERGY) {
        profile_.lastEnergyUpdateTime = Get<ServerTimeSynchronization>().GetCurrentServerTime();
    }
    PersistProfile();
}

void EnergyController::RestoreEnergy(int points, int64_t energyUpdateTime) {
    // Two points below the maximum, a restore of 5 adds only 2.
    profile_.SetEnergy(std::min(profile_.energy + points, GameSettings::MAX_ENERGY));
    // The time comes from the caller, who thereby decides how much of a partly elapsed period
    // still counts.
    profile_.lastEnergyUpdateTime = energyUpdateTime;
    PersistProfile();
}

int EnergyController::GetEnergyRestorePeriod() {
    return ENERGY_RESTORE_PERIOD;
}

void EnergyController::BuyEnergyByCredits(PurchaseCallback onSuccess) {
    if (!RequireReachableServer()) return;
    const ProductPrices::Product* product = ProductPrices::FindProduct(ProductKeys::ENERGY_BY_CREDITS_PAYMENT_NAME);
    if (!product) return;
    // A balance equal to the price is enough.
    if (profile_.credits < ProductPrices::GetPriceByKind(*product, WithdrawKindEnum::CREDITS)) {
        Get<IShopNavigation>().GoToCrystals();
        Get<IBankMessages>().ShowNotEnoughPopup(WithdrawKindEnum::CREDITS);
        return;
    }
    Get<ProductReceivingService>().ReceiveProduct(*product, WithdrawKindEnum::CREDITS, std::move(onSuccess),
                                                  ShowErrorThen());
}

void EnergyController::ReceiveEnergyByAds(PurchaseCallback onSuccess) {
    if (!RequireReachableServer()) return;
    // The counter of attempts is only read here, not lowered.
    if (profile_.buyByAdEnergyAttempts <= 0) {
        MobileLogger::logError("Попытка получить энергию за просмотр рекламы, при исчерпаном лимите попыток");
        return;
    }
    Get<ProductReceivingService>().ReceiveProduct(ProductKeys::ENERGY_BY_ADS_PAYMENT_NAME,
                                                  WithdrawKindEnum::ADS_PER_DAY, std::move(onSuccess), ShowErrorThen());
}

}  // namespace zarn::controllers
