/*
 * Runs ticking, waits, coroutines, intervals and time texts on a virtual clock, so that seconds
 * pass only when a test says so. Actions made by Note add a letter to one shared string, and its
 * final text shows what ran and in what order. They belong to the fixture's lifetime, and renewing
 * it cancels those still waiting. The later tests set the device's date apart from elapsed time to
 * show which of the two a helper follows, then check written dates and countdowns.
 */
#include <gmock/gmock.h>

#include "engine/core/scene.h"
#include "foundation/timing/coroutine_manager.h"
#include "foundation/timing/date_time_utils.h"
#include "foundation/timing/server_time_synchronization.h"
#include "foundation/timing/tick_engine.h"
#include "foundation/timing/time_utils.h"
#include "foundation/timing/timers.h"
#include "foundation/timing/wait.h"
#include "tests/support/foundation_fixture.h"

namespace zarn {
namespace {

class TimingTest : public test::FoundationFixture {
protected:
    // The action is tied to life, so it can't run once life is renewed.
    Action Note(char mark) {
        return {life, [this, mark] { notes += mark; }};
    }

    Lifetime life;
    std::string notes;
};

struct Tickable : Object, ITickable {
    explicit Tickable(Action action) : action(std::move(action)) {}
    void Tick(float) override { action(); }
    Action action;
};

TEST_F(TimingTest, AThrowingTickableIsReportedAndTheOthersStillTickThroughSceneLoads) {
    TickEngine& ticks = GameRegister::Get<TickEngine>();
    Tickable late(Note('b'));
    Tickable faulty({life, [] { throw Error("jammed"); }});
    // Adds the same tickable in every frame, from inside a tick. The three b's in three frames
    // show that it ticks in the very frame it joins, and that adding it again doesn't make it tick
    // twice.
    Tickable adder({life, [&] { ticks.Add(late); }});
    auto brief = std::make_unique<Tickable>(Note('a'));
    for (Tickable* tickable : {&faulty, brief.get(), &adder}) ticks.Add(*tickable);
    RunFrames();
    // Destroyed without being removed first: the engine has to drop it by itself, so there is just
    // one a.
    brief.reset();
    Scene::Current().Unload();
    RunFrames(2);
    EXPECT_EQ(notes, "abbb");
    EXPECT_THAT(console.TakeErrors(), testing::ElementsAre("jammed", "jammed", "jammed"));
}

TEST_F(TimingTest, FrameWaitsGoOnWhileTimedOnesStandStill) {
    Time::SetScale(0);
    Wait::ForSeconds(0.5f, Note('s'));
    Wait::ForFrames(2, Note('2'));
    Wait::ForEndOfFrame(Note('e'));
    Wait::ForNextFrame(Note('1'));
    // A wait of no frames, like a While whose condition is already false, runs its action at once,
    // before any frame.
    Wait::ForFrames(0, Note('0'));
    Wait::While([] { return false; }, Note('w'));
    EXPECT_EQ(notes, "0w");
    Scene::Current().Unload();
    // Scaled time stands still, so the half-second wait makes no progress here, while frames go
    // on. The end of the first frame comes after its start and before the second frame, which
    // gives 1, e, 2.
    RunFor(1);
    EXPECT_EQ(notes, "0w1e2");
    Time::SetScale(1);
    RunFor(0.6);
    EXPECT_EQ(notes, "0w1e2s");
}

TEST_F(TimingTest, AWaitDiesWithItsOwnerOrWhenAllAreStopped) {
    int tests = 0;
    // The condition is tested once at the call. The owner is gone before the next frame, so it
    // isn't asked again and the count stays at 1.
    Wait::While([&] { return ++tests > 0; }, Note('w'));
    Wait::ForSeconds(0.1f, Note('s'));
    life.Renew();
    RunFor(0.2);
    Wait::ForNextFrame(Note('n'));
    Wait::StopWaiting();
    RunFrames(2);
    EXPECT_EQ(notes, "");
    EXPECT_EQ(tests, 1);
}

TEST_F(TimingTest, ASecondSingletonDestroysItsOwnObject) {
    Wait& first = Wait::Instance();
    const Ref<GameObject> second = GameObject::Create("Second");
    // The newcomer destroys the object it sits on, and the first instance stays in place.
    second->Add<Wait>();
    EXPECT_FALSE(second);
    EXPECT_EQ(&Wait::Instance(), &first);
}

TEST_F(TimingTest, ATaskResumesAfterAPauseAndStartsOverAfterAStop) {
    // The coroutine reads its captures from this lambda and not from its own frame, so the lambda
    // must outlive it. Keeping it in a named local does that.
    const auto count = [this]() -> Routine {
        for (char mark = 'a'; mark < 'd'; ++mark) {
            notes += mark;
            co_await NextFrame();
        }
    };
    CoroutineTask task(count);
    task.Start();
    task.Pause();
    RunFrames(3);
    // Start runs up to the next wait at once, without a frame: first a, then b on resuming after
    // the pause. After Stop the routine begins again, hence the second a.
    task.Start();
    task.Stop();
    task.Start();
    task.Stop();
    EXPECT_EQ(notes, "aba");
    CoroutineManager::Start(count(), Note('!'));
    RunFrames(4);
    EXPECT_EQ(notes, "abaabc!");
}

TEST_F(TimingTest, AnActionIsAllowedAgainOnlyAfterItsWholeInterval) {
    EXPECT_TRUE(Timers::CheckAndUpdate("ad", 1000));
    // Exactly 1000 ms is still too soon, since the interval must be exceeded. The refused call
    // doesn't restart it: 2 ms later the action is allowed.
    clock.Wait(1);
    EXPECT_FALSE(Timers::CheckAndUpdate("ad", 1000));
    clock.Wait(0.002);
    EXPECT_TRUE(Timers::CheckAndUpdate("ad", 1000));
    EXPECT_FALSE(Timers::CheckAndUpdate("ad", 1000));
}

TEST_F(TimingTest, AnIntervalIsKeptWhicheverWayTheDevicesClockIsMoved) {
    for (const int64_t hours : {-1, 1}) {
        // A name for each direction, so that the first check of the second round isn't held back
        // by the round before.
        const std::string action = "ad" + std::to_string(hours);
        EXPECT_TRUE(Timers::CheckAndUpdate(action, 120'000));
        clock.SetUnixMilliseconds(clock.UnixMilliseconds() + hours * 3'600'000);
        clock.Wait(60);
        EXPECT_FALSE(Timers::CheckAndUpdate(action, 120'000)) << hours;
        // 121 seconds have passed in all, more than the 120 asked for, though the device's date is
        // an hour off.
        clock.Wait(61);
        EXPECT_TRUE(Timers::CheckAndUpdate(action, 120'000)) << hours;
    }
}

TEST_F(TimingTest, ServerTimeRoundsToEvenAndIgnoresTheDevicesDate) {
    ServerTimeSynchronization server;
    clock.Wait(8);
    server.Init(1000);
    clock.SetUnixMilliseconds(0);
    clock.Wait(2.5);
    // Counted from Init, not from the 8 seconds before it: 1002.5 goes to the even 1002, and a
    // second later 1003.5 goes to 1004.
    EXPECT_EQ(server.GetCurrentServerTime(), 1002);
    clock.Wait(1);
    EXPECT_EQ(server.GetCurrentServerTime(), 1004);
}

TEST_F(TimingTest, TheClientTimerIgnoresTheDevicesDate) {
    DateTimeUtils::enableClientTimer();
    clock.SetUnixMilliseconds(0);
    clock.Wait(2);
    // While enabled, time runs on from the date at that moment plus what has elapsed. Once
    // disabled, it follows the device again, which was set to 0 two seconds ago.
    EXPECT_EQ(DateTimeUtils::now(), VirtualClock::kDefaultStart + 2000);
    DateTimeUtils::disableClientTimer();
    EXPECT_EQ(DateTimeUtils::now(), 2000);
}

TEST_F(TimingTest, WritesDates) {
    clock.SetUtcOffsetSeconds(-12600);
    const DateTime date = DateTimeUtils::fromMills(1'715'951'109'042);
    EXPECT_EQ(DateTimeUtils::formatFullDate(date), "2024-05-17 13:05:09.042-03");
    EXPECT_EQ(DateTimeUtils::formatShortDate(date), "2024-05-17 13:05:09");
    EXPECT_EQ(DateTimeUtils::formatPattern(date, "dd-MM-yyyy HH:mm"), "17-05-2024 13:05");
    EXPECT_EQ(DateTimeUtils::formatPattern(date, "HH:mm"), "13:05");
    // Only whole tokens are read: a lone letter and other text stay as they are.
    EXPECT_EQ(DateTimeUtils::formatPattern(date, "y M:ss!"), "y M:09!");
    EXPECT_EQ(DateTimeUtils::MilleniumDay(date), 240517);
    // By the formula: the year's last three digits, so the last day of 1999 is not 991231.
    EXPECT_EQ(DateTimeUtils::MilleniumDay(DateTimeUtils::fromMills(946'684'799'000)), 9991231);
    // The result is a number, not a text, so leading zeros vanish: year 0, month 1, day 1 gives
    // 101.
    EXPECT_EQ(DateTimeUtils::MilleniumDay(DateTimeUtils::fromMills(946'684'800'000)), 101);
}

TEST_F(TimingTest, WritesCountdowns) {
    // Times below zero read as zero. 3725 is 1 * 3600 + 2 * 60 + 5. The clock form has no days and
    // goes on to 48 hours, while the full one splits them off.
    const struct {
        int64_t seconds;
        const char *clock, *full, *minimal, *largest;
    } cases[] = {
        {-7, "00", "00 s", "00 s", "00 s"},
        {59, "59", "59 s", "59 s", "59 s"},
        {65, "01:05", "01 m 05 s", "01 m", "01 m"},
        {3600, "1:00:00", "01 h 00 m 00 s", "1 h", "01 h"},
        {3725, "1:02:05", "01 h 02 m 05 s", "1 h 02 m", "01 h"},
        {172801, "48:00:01", "2 d 00 h 00 m 01 s", "01 s", "2 days"},
    };
    for (const auto& texts : cases) {
        EXPECT_EQ(TimeUtils::StringTime(texts.seconds), texts.clock);
        EXPECT_EQ(TimeUtils::LongStringTime(texts.seconds), texts.full);
        EXPECT_EQ(TimeUtils::LocalizedMinimalSymbolsTime(texts.seconds), texts.minimal);
        EXPECT_EQ(TimeUtils::DayStringTime(texts.seconds), texts.largest);
    }
    EXPECT_EQ(TimeUtils::LongStringTime(7200, {.onlyHighest = true}), " 02 h");
    // Both the seconds and the empty minutes are left out, so the forced hours are all that keeps
    // the text from being empty.
    EXPECT_EQ(TimeUtils::LongStringTime(
                  45, {.showSeconds = false, .showHoursForcibly = true, .disableZeroBeforeHours = true}),
              "0 h");
}

}  // namespace
}  // namespace zarn
