/*
 * Checks when routines wake, how they end and what a failure takes with it. StartRoutine runs a
 * routine at once up to its first wait, so CountFrames has made one step before a frame passes and
 * makes one more in each frame after. The tests read the shared step count to see how far a
 * routine got.
 */
#include "engine/core/routine.h"

#include <gmock/gmock.h>

#include "engine/core/error.h"
#include "engine/core/game_object.h"
#include "tests/support/engine_fixture.h"

namespace zarn {
namespace {

struct Host : Component {};

struct RoutineTest : test::EngineFixture {
    Routine CountFrames() {
        while (true) {
            ++steps;
            co_await NextFrame();
        }
    }

    Routine StepAfter(RoutineWait wait) {
        co_await wait;
        ++steps;
    }

    Ref<Host> host = GameObject::Create("Host").Add<Host>();
    int steps = 0;
};

TEST_F(RoutineTest, WaitsEndOnTheirOwnClocks) {
    // At half speed and 60 frames a second, 0.495 game seconds are 0.99 real seconds, or 59.4
    // frames, rounded up to 60. The same wait in real time takes 29.7, so 30.
    Time::SetScale(0.5f);
    const std::pair<std::function<RoutineWait()>, int> framesTaken[] = {
        {[] { return Frames(0); }, 0},
        {[] { return Frames(3); }, 3},
        {[] { return Seconds(0); }, 1},
        {[] { return Seconds(0.495f); }, 60},
        {[] { return RealSeconds(0.495f); }, 30},
        {[] { return Until([] { return true; }); }, 0},
        {[] { return Until([end = Time::FrameCount() + 5] { return Time::FrameCount() >= end; }); }, 5},
    };
    for (const auto& [wait, frames] : framesTaken) {
        const int64_t start = Time::FrameCount();
        const RoutineHandle routine = host->StartRoutine(StepAfter(wait()));
        ASSERT_TRUE(RunUntil([&] { return !routine.IsRunning(); }));
        EXPECT_EQ(Time::FrameCount() - start, frames);
    }
}

TEST_F(RoutineTest, EndsWithItsHandleItsHostOrItsObject) {
    // The stop that destroys the host has to come last, since the rounds before it start their
    // routines on the same host.
    const std::function<void(RoutineHandle)> stops[] = {
        [](RoutineHandle routine) { routine.Stop(); },
        [&](RoutineHandle) { host->StopAllRoutines(); },
        [&](RoutineHandle) { host->Node().SetActive(false), host->Node().SetActive(true); },
        [&](RoutineHandle) { host->Node().Destroy(); },
    };
    for (const auto& stop : stops) {
        steps = 0;
        const RoutineHandle routine = host->StartRoutine(CountFrames());
        RunFrames(2);
        stop(routine);
        RunFrames(2);
        EXPECT_EQ(steps, 3);
    }
}

TEST_F(RoutineTest, StoppedRoutineGoesOnWhereItWas) {
    RoutineHandle routine = host->StartRoutine([&]() -> Routine { co_await CountFrames(); });
    for (const int pausedFrames : {0, 5}) {
        steps = 0;
        routine.Stop();
        RunFrames(pausedFrames);
        // Resume runs the nested routine on at once instead of waiting out its frame, which gives
        // one step; the two frames below add two.
        routine.Resume();
        RunFrames(2);
        EXPECT_EQ(steps, 3);
    }
}

TEST_F(RoutineTest, CallerDoesNotGoOnAfterANestedRoutineDestroysTheHost) {
    host->StartRoutine([&]() -> Routine {
        co_await StepAfter(NextFrame());
        co_await Routine([&]() -> Routine {
            co_await NextFrame();
            host->Node().Destroy();
        });
        // The host is gone by the time the inner routine ends, so this must not run and the count
        // stays at 1.
        ++steps;
    });
    RunFrames(5);
    EXPECT_EQ(steps, 1);
}

TEST_F(RoutineTest, ExceptionEndsOnlyItsOwnRoutine) {
    host->StartRoutine([&]() -> Routine {
        co_await Routine([]() -> Routine {
            co_await NextFrame();
            throw Error("nested");
        });
        steps += 100;
    });
    host->StartRoutine(CountFrames());
    RunFrames(3);
    // The outer routine ends with the nested one before adding its 100, while the counter makes 1
    // + 3 steps.
    EXPECT_EQ(steps, 4);
    EXPECT_THAT(console.TakeErrors(), testing::ElementsAre("nested"));
}

}  // namespace
}  // namespace zarn
