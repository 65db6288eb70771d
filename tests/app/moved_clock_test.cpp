#include <fmt/format.h>

#include "tests/app/live_level_fixture.h"

namespace zarn::test {
namespace {

/// A player who sets the phone's clock back or forward an hour in the middle of a fight.
class LevelOnAMovedClock : public LiveLevelFixture {
protected:
    /// Game steps in two seconds of play.
    static int64_t StepsInTwoSeconds(drive::Driver& driver) {
        const int64_t before = Context().currentGame->currentFrame;
        driver.RunFor(2);
        return Context().currentGame->currentFrame - before;
    }
};

TEST_F(LevelOnAMovedClock, StepsOnAtItsPaceAndIsWonWhicheverWayTheHourGoes) {
    for (const int hours : {-1, 1}) {
        Run(fmt::format("clock {}", hours * 3600));
        // Fifteen steps a second; a moved clock stalls them none and rushes them none.
        const int64_t steps = StepsInTwoSeconds(driver);
        EXPECT_GE(steps, 28) << hours;
        EXPECT_LE(steps, 31) << hours;
    }
    Run("clock -3600");
    WinThisStage();
}

/// A phone whose clock is two hours fast: the server's time, which the game takes at the handshake, is two hours behind
/// the device's, which it starts with.
using ChestOnAFastPhone = GameFixture;

TEST_F(ChestOnAFastPhone, AnOpeningChestTurnsReadyOnTime) {
    StartAtMenus();
    Run(R"(
        server grant run_chest 1
        clock 7200
        restart
        until RunnerPage/Play 30
        wait 1
        tap Campaign
        until ChestSlot1/Locked
        wait 0.5
        tap ChestSlot1/Locked
        until UnlockChestPopup/StartOpening
        expect UnlockChestPopup/TimeGroup/Time "10 s"
        tap UnlockChestPopup/StartOpening
        until UnlockChestPopup/SpeedUp
        tap UnlockChestPopup/Close
        gone UnlockChestPopup/Close
        until ChestSlot1/Opening
        wait 5
        expect ChestSlot1/Opening
        until ChestSlot1/Ready 25
    )");
}

}  // namespace
}  // namespace zarn::test
