#pragma once

#include <cstdint>

#include "config/resources/economy.h"
#include "controllers/product_receiving_service.h"

namespace zarn::controllers {

/// The energy that starting a game costs. It is kept on the device and reported with each check-in.
class EnergyController : public AbstractController {
public:
    /// Seconds for each point restored.
    static constexpr int ENERGY_RESTORE_PERIOD = config::kEnergyRestorePeriod;

    /// Nothing while energy is unlimited.
    void SpendEnergy(int cost);
    /// Up to the maximum.
    void RestoreEnergy(int points, int64_t energyUpdateTime);
    /// Seconds for one point.
    static int GetEnergyRestorePeriod();

    /// Both show their failures and call nothing then.
    void BuyEnergyByCredits(PurchaseCallback onSuccess);
    void ReceiveEnergyByAds(PurchaseCallback onSuccess);
};

}  // namespace zarn::controllers
