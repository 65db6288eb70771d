/*
 * Turns the server time that has passed since the last energy update into whole points, or reports
 * how long the next one will take.
 */
#include "controllers/restore_energy_service.h"

#include <algorithm>

#include "controllers/energy_controller.h"
#include "foundation/game_settings.h"
#include "foundation/timing/server_time_synchronization.h"
#include "model/profile/user_profile.h"

namespace zarn::controllers {

void RestoreEnergyService::Tick(float /*deltaTime*/) {
    if (profile_.energy >= GameSettings::MAX_ENERGY) return;
    const int64_t now = Get<ServerTimeSynchronization>().GetCurrentServerTime();
    const int64_t period = EnergyController::GetEnergyRestorePeriod();
    const int64_t elapsed = now - profile_.lastEnergyUpdateTime;
    if (elapsed <= period) return OnChangeEnergy.Emit(period - elapsed);

    // With a period of 100 and 250 elapsed this gives 2 points and a remainder of 50; passing now
    // - 50 keeps that half period counted towards the third.
    const int64_t points = std::min<int64_t>(elapsed / period, GameSettings::MAX_ENERGY);
    const int64_t remainder = elapsed % period;
    Get<EnergyController>().RestoreEnergy(static_cast<int>(points), now - remainder);
    OnRestoreEnergy.Emit(remainder);
}

}  // namespace zarn::controllers
