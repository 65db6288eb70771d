/*
 * Checks how energy comes back with time. Server time is set to kNow, Had moves the last update
 * into the past, and a tick then has to work out the points from the difference. The two events
 * write the seconds they carry into restored and waiting, so a test sees which one fired and with
 * what value.
 */
#include "controllers/energy_controller.h"
#include "controllers/restore_energy_service.h"
#include "foundation/timing/server_time_synchronization.h"
#include "tests/controllers/controllers_fixture.h"

namespace zarn::test {
namespace {

constexpr int64_t kNow = 1'000'000;

class RestoreEnergyTest : public ControllersFixture {
protected:
    RestoreEnergyTest() {
        GameRegister::Get<ServerTimeSynchronization>().Init(kNow);
        restore.OnRestoreEnergy.Subscribe(Owner::Forever(), [this](int64_t seconds) { restored.push_back(seconds); });
        restore.OnChangeEnergy.Subscribe(Owner::Forever(), [this](int64_t seconds) { waiting.push_back(seconds); });
    }

    /// Energy as it was some seconds ago, when the last point was counted.
    void Had(int energy, int64_t secondsAgo) {
        profile.energy = energy;
        profile.lastEnergyUpdateTime = kNow - secondsAgo;
    }

    const int64_t period = controllers::EnergyController::GetEnergyRestorePeriod();
    controllers::RestoreEnergyService& restore = Get<controllers::RestoreEnergyService>();
    std::vector<int64_t> restored;
    std::vector<int64_t> waiting;
};

TEST_F(RestoreEnergyTest, APointComesOnlyOnceAWholePeriodIsOver) {
    // Exactly one period is not yet enough: no point comes and the wait is reported as 0 seconds.
    // One second more gives the point, and that second is carried over into lastEnergyUpdateTime.
    Had(10, period);
    restore.Tick(0);
    EXPECT_EQ(profile.energy, 10);
    EXPECT_EQ(waiting, std::vector<int64_t>{0});

    Had(10, period + 1);
    restore.Tick(0);
    EXPECT_EQ(profile.energy, 11);
    EXPECT_EQ(restored, std::vector<int64_t>{1});
    EXPECT_EQ(profile.lastEnergyUpdateTime, kNow - 1);
}

TEST_F(RestoreEnergyTest, ALongAbsenceFillsUpAndKeepsTheRestOfThePeriod) {
    // The 50 whole periods are used up, even those beyond the maximum, and the 7 seconds left
    // count towards the next one.
    Had(3, 50 * period + 7);
    restore.Tick(0);
    EXPECT_EQ(profile.energy, GameSettings::MAX_ENERGY);
    EXPECT_EQ(profile.lastEnergyUpdateTime, kNow - 7);
    EXPECT_EQ(restored, std::vector<int64_t>{7});
}

TEST_F(RestoreEnergyTest, FullOrBoostedEnergySaysNothing) {
    // The second value checks that energy above the maximum is neither cut back nor added to.
    for (int energy : {GameSettings::MAX_ENERGY, GameSettings::MAX_ENERGY + 15}) {
        Had(energy, 10 * period);
        restore.Tick(0);
        EXPECT_EQ(profile.energy, energy);
    }
    EXPECT_TRUE(restored.empty());
    EXPECT_TRUE(waiting.empty());
}

}  // namespace
}  // namespace zarn::test
