/*
 * Checks the log file, the loggers, bug reports, assertions and the profiler. Log lines are held
 * in memory before they reach the file, so tests flush before reading, except where unaided
 * writing is the point. Bug reports build on the log fixture: exceptions, failed assertions and
 * console errors lead to a sender that the fixture itself plays, and tests compare what was sent,
 * what the console showed and what the file holds.
 */
#include <fstream>
#include <thread>

#include <gmock/gmock.h>

#include "engine/core/text.h"
#include "foundation/logging/assertion.h"
#include "foundation/logging/debug_utils.h"
#include "foundation/logging/logger.h"
#include "foundation/logging/mobile_logger.h"
#include "foundation/logging/self_profiler.h"
#include "foundation/string_utils.h"
#include "foundation/timing/tick_engine.h"
#include "tests/support/foundation_fixture.h"

namespace zarn {
namespace {

using namespace testing;

class LogTest : public test::FoundationFixture {
protected:
    // Starts from an empty file, whatever earlier tests left waiting in memory.
    LogTest() {
        MobileLogger::Open(dataFolder);
        // This has to come before the removal, or lines still waiting would be written into the
        // new file.
        MobileLogger::flush();
        // Removing a file that does not exist is no error, so the first test needs no special
        // case.
        std::filesystem::remove(path);
    }
    ~LogTest() override { MobileLogger::Close(); }

    static std::string Logged() {
        MobileLogger::flush();
        return StringUtils::GetString(MobileLogger::readAllLog());
    }

    const std::filesystem::path path = dataFolder / "logs/Zarnfolk.log";
};

TEST_F(LogTest, StampsLinesWithLocalTimeAndEchoesThemAsAsked) {
    // Three hours turn the clock's 12:00 UTC into 15:00. The number in the manifold line is the
    // same moment in Unix milliseconds and does not move with the offset.
    clock.SetUtcOffsetSeconds(3 * 3600);
    MobileLogger::logWarning("careful", true);
    // The null argument becomes an empty field, so the later fields keep their places.
    MobileLogger::logManifold("hit", 5, 1.5f, nullptr, "x");
    MobileLogger::logError("quiet", std::runtime_error("why"));
    // The logged exception gets a line of its own after its message, and the empty last piece
    // comes from the final line break.
    EXPECT_THAT(Split(Logged(), "\n"),
                ElementsAre("15:00:00.000+03:00  WARNING: careful", "15:00:00.000+03:00  1780315200000;hit;5;1.5;;x",
                            "15:00:00.000+03:00  ERROR: quiet", EndsWith("runtime_error: why"), ""));
    // The echoed warning shows up twice on the console, once as a log line and once bare, while
    // the error without an echo shows up not at all.
    EXPECT_THAT(console.Text(), AllOf(HasSubstr("WARNING: careful\ncareful\n"), Not(HasSubstr("quiet"))));
}

TEST_F(LogTest, TheFileStartsAgainAtLocalMidnight) {
    // At eleven hours ahead the local time is 23:00, so one hour more crosses local midnight while
    // the UTC date stays the same.
    clock.SetUtcOffsetSeconds(11 * 3600);
    MobileLogger::log("evening");
    // Opening the log again on the same day must add to the file, not replace it.
    MobileLogger::Open(dataFolder);
    MobileLogger::log("restarted");
    clock.Wait(3600);
    // Midnight alone clears nothing: yesterday's lines can still be read until the first line of
    // the new day is logged.
    EXPECT_THAT(Logged(), AllOf(HasSubstr("evening"), HasSubstr("restarted")));
    MobileLogger::log("morning");
    EXPECT_EQ(Logged(), "00:00:00.000+11:00  morning\n");
}

TEST_F(LogTest, EveryLineOfEveryThreadArrivesWholeWithoutAFlush) {
    constexpr int kLinesEach = 300;
    {
        // The threads are joined at the end of this block, so all the lines have been handed over
        // before the wait begins.
        std::vector<std::jthread> threads;
        for (const char* word : {"aaaaaaaa", "bbbbbbbb"}) {
            threads.emplace_back([word] {
                for (int i = 0; i < kLinesEach; ++i) MobileLogger::log(word, false);
            });
        }
    }
    // The size of the literal includes its terminating zero, which stands in for the line break:
    // 28 + 1 bytes, times 600 lines, makes 17,400.
    const uintmax_t size = 2 * kLinesEach * sizeof "12:00:00.000+00:00  aaaaaaaa";
    std::error_code notYet;
    // No flush is called, since the lines must reach the file by themselves. While the file is
    // missing, file_size returns the largest value instead of throwing, so the loop goes on, for
    // at least 30 seconds before it gives up.
    for (int i = 0; i < 30'000 && file_size(path, notYet) != size; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_EQ(file_size(path), size);
    EXPECT_THAT(Split(Logged(), "\n", EmptyPieces::Drop), Each(AnyOf(EndsWith("  aaaaaaaa"), EndsWith("  bbbbbbbb"))));
}

TEST_F(LogTest, TheLastLineIsWrittenAtExit) {
    // EXPECT_EXIT runs the lambda in a child process, so the log is closed here first, then opened
    // by the child and, after that, by this process again.
    MobileLogger::Close();
    const auto logAndExit = [this] {
        MobileLogger::Open(dataFolder);
        MobileLogger::log("farewell");
        // Exiting does not unwind the stack, so the fixture's destructor never closes the log in
        // the child. The line has to be written by cleanup that runs at exit.
        std::exit(0);
    };
    EXPECT_EXIT(logAndExit(), ExitedWithCode(0), "");
    MobileLogger::Open(dataFolder);
    EXPECT_THAT(Logged(), EndsWith("farewell\n"));
}

TEST_F(LogTest, AFolderThatCannotBeWrittenIsOnlyAWarning) {
    // No folder can be made beneath an ordinary file, whatever rights the tests run with.
    std::ofstream(dataFolder / "blocked") << "a file, not a folder";
    MobileLogger::Open(dataFolder / "blocked");
    MobileLogger::log("lost");
    EXPECT_EQ(Logged(), "");
    EXPECT_THAT(console.Text(),
                AllOf(HasSubstr("can't create directory >>> False"), HasSubstr("Can't write the log file")));
}

TEST_F(LogTest, NamedLoggersAreOneLoggerThatFiltersByLevel) {
    Logger& logger = LoggerFactory::getLogger("platform");
    // A name and a type lead to the same object, so a setting made through one holds for the
    // other.
    EXPECT_EQ(&LoggerFactory::getLogger(typeid(int)), &logger);
    logger.debug("hidden");
    logger.error("broken", Error("cause"));
    // The message and the text of the exception arrive as two separate errors.
    EXPECT_THAT(console.TakeErrors(), ElementsAre("broken", "cause"));
    EXPECT_THAT(console.Text(), Not(HasSubstr("hidden")));
}

// Placed after a faulty tickable, this shows whether the tick pass got that far.
struct Counter : ITickable {
    void Tick(float) override { ++ticks; }
    int ticks = 0;
};

struct Jammed : ITickable {
    void Tick(float) override { throw Error("jammed"); }
};

// The fixture is itself the sender and the source of player facts, so a test steers both through
// plain fields and finds the sent reports in `reports`.
class BugReportTest : public LogTest, IBugReportSender, IPlayerFactsSource {
protected:
    BugReportTest() {
        GameRegister::Set<IBugReportSender>(*this);
        GameRegister::Set<IPlayerFactsSource>(*this);
        DebugUtils::Initialize(false);
    }

    void SendBugReport(const std::string& subject, const std::string& body) override {
        // Both failures come before the report is stored, so `reports` holds only what was really
        // sent. The thrown 7 is not derived from std::exception, so a handler for that type alone
        // would let it through.
        if (offline) throw Error("offline");
        if (throwsNoException) throw 7;
        reports.emplace_back(subject, body);
    }
    // This throws while no facts are set, which lets a test see how a report copes with an unknown
    // player.
    PlayerFacts GetPlayerFacts() override { return facts.value(); }
    /// Ticks `faulty` and a counter after it for so many frames: how often the counter ticked.
    int TicksAfter(ITickable& faulty, int frames) {
        // The order matters: the counter is added last, so it ticks only if the fault before it
        // did not end the pass.
        TickEngine& tickEngine = GameRegister::Get<TickEngine>();
        tickEngine.Add(faulty);
        tickEngine.Add(after_);
        RunFrames(frames);
        return after_.ticks;
    }

    std::optional<PlayerFacts> facts;
    bool offline = false;
    bool throwsNoException = false;
    std::vector<std::pair<std::string, std::string>> reports;

private:
    Counter after_;
};

TEST_F(BugReportTest, ABodyNamesThePlayerAndThePlaceWhenItCan) {
    // No facts are set yet, so the body must go out as it was given instead of the report being
    // lost.
    DebugUtils::reportBug("Lost", "bare");
    GameSettings::Current().SERVER_MAIN.Url = "https://main";
    facts = PlayerFacts{3, "ann", 42, "Phone", false, 4, 0};
    DebugUtils::reportBug("Lost", "text");
    EXPECT_THAT(
        reports,
        ElementsAre(
            Pair("Lost", "bare"),
            Pair("Lost",
                 "SocialNetwork: 3\nSocialUserId: ann\nUserId: 42\nMainServer: https://main\nDeviceModel: Phone\n"
                 "Version: 1.2.2.5\nGameId: 0\nScene: Chapter #4\nStage: 1\nUtcNow: "
                 "2026-06-01-12:00:00.000\n------\n\ntext")));
}

TEST_F(BugReportTest, OneLoggedExceptionUsesUpTheLimitButNamedReportsStillGo) {
    // This one exception makes two reports, its own and another from its echo on the console, and
    // that is the whole allowance. The second exception is therefore neither sent nor logged,
    // while the named report is not counted against the limit.
    DebugUtils::reportBug(Error("first"), true);
    DebugUtils::reportBug(Error("second"), true);
    DebugUtils::reportBug("Named", "third");
    const auto first =
        Pair(MatchesRegex("EXCEPTION at: logging_test.cpp:[0-9]{3}"), StartsWith("EXCEPTION: first\n\nStacktrace:\n"));
    EXPECT_THAT(reports, ElementsAre(first, first, Pair("Named", "third")));
    EXPECT_THAT(console.TakeErrors(), ElementsAre("first"));
    EXPECT_THAT(Logged(), Not(HasSubstr("second")));
}

TEST_F(BugReportTest, AJammedTickUsesUpBothReportsWhileTheOthersGoOnTicking) {
    Counter before, after;
    Jammed jammed;
    TickEngine& tickEngine = GameRegister::Get<TickEngine>();
    // A counter on either side of the jammed one shows that neither an earlier nor a later
    // neighbour loses a tick.
    for (ITickable* tickable : std::initializer_list<ITickable*>{&before, &jammed, &after}) tickEngine.Add(*tickable);
    RunFrames(3);

    EXPECT_EQ(before.ticks, 3);
    EXPECT_EQ(after.ticks, 3);
    // The first report is the tick's own; the second comes from the console, where the logged exception is echoed.
    const auto jammedReport =
        Pair(MatchesRegex("EXCEPTION at: logging_test.cpp:[0-9]+"), StartsWith("EXCEPTION: jammed"));
    // The tick throws in all three frames, yet only the first is reported and echoed, as it uses
    // up the allowance.
    EXPECT_THAT(reports, ElementsAre(jammedReport, jammedReport));
    EXPECT_THAT(console.TakeErrors(), ElementsAre("jammed"));
    EXPECT_THAT(Split(Logged(), "\n"), Contains(HasSubstr("  ERROR: ")).Times(2));
}

TEST_F(BugReportTest, ATickThatThrowsWhatIsNoExceptionIsReportedAndTheOthersStillTick) {
    struct Odd : ITickable {
        // An int gets past handlers for std::exception, so the engine has to catch it separately
        // and can describe it only by the type that threw it.
        void Tick(float) override { throw 42; }
    } odd;
    EXPECT_EQ(TicksAfter(odd, 2), 2);
    EXPECT_THAT(reports, Contains(Pair(_, HasSubstr("Odd threw something that is no exception"))));
    console.TakeErrors();
}

TEST_F(BugReportTest, AReporterThatFailsOddlyEndsNoConsoleWriteAndSilencesNoListener) {
    throwsNoException = true;
    // The handlers are called directly here, so anything the sender throws would come straight out
    // to this test.
    EXPECT_NO_THROW(DebugUtils::HandleLogThreaded({LogType::Exception, "broken", "at hero.cpp:1"}));
    EXPECT_NO_THROW(DebugUtils::HandleAssertionFailed("Run at here.cpp:2", "wrong"));

    // This listener subscribes first and throws at every message, so the later one hears something
    // only if the console contains the throw.
    const Console::Subscription careless = Console::Listen([](const ConsoleMessage&) { throw 7; });
    std::vector<std::string> heard;
    const Console::Subscription later =
        Console::Listen([&](const ConsoleMessage& message) { heard.emplace_back(message.text); });
    EXPECT_NO_THROW(Console::LogWarning("still heard"));
    // Joining at once makes sure the message has been delivered before the list is compared.
    std::jthread([] { Console::LogWarning("from afar"); }).join();
    EXPECT_THAT(heard, ElementsAre("still heard", "from afar"));
    console.TakeErrors();
}

// The reports that a jammed tick makes cannot be sent, and the sender says so with something that is no exception.
TEST_F(BugReportTest, AReporterThatFailsOddlyStopsNoTickPassAndNoCaller) {
    throwsNoException = true;
    Jammed jammed;
    EXPECT_EQ(TicksAfter(jammed, 2), 2);

    EXPECT_NO_THROW(DebugUtils::reportBug("Named", "text"));
    // A report made on another thread is sent in the next frame, so the sender's throw comes up in
    // RunFrames below, which must survive it as well.
    std::jthread([] { DebugUtils::reportBug("Far", "text"); }).join();
    EXPECT_NO_THROW(RunFrames());
    EXPECT_THAT(Logged(), HasSubstr("Can't send a bug report"));
    console.TakeErrors();
}

TEST_F(BugReportTest, DebugModeLogsEverythingAndSendsNothing) {
    DebugUtils::Initialize(true);
    // Three exceptions are more than the allowance covers, but in debug mode all of them are
    // logged, as nothing is sent.
    for (int i = 0; i < 3; ++i) DebugUtils::reportBug(Error("again"), true);
    EXPECT_THAT(console.TakeErrors(), SizeIs(3));
    EXPECT_THAT(reports, IsEmpty());
}

TEST_F(BugReportTest, AReportFromAnotherThreadWaitsForTheNextFrame) {
    // The place is cut down to the file name after the last separator of either kind, so the
    // subject ends in foo.cpp:42. The thread is joined first, so the empty list below is no
    // accident of timing.
    std::jthread([] { Console::Write(LogType::Assert, "off thread", "Run (at src\\deep/foo.cpp:42)\nmore"); }).join();
    EXPECT_THAT(reports, IsEmpty());
    RunFrames();
    EXPECT_THAT(reports, ElementsAre(Pair("ASSERT at: foo.cpp:42", _)));
    console.TakeErrors();
}

TEST_F(BugReportTest, AFailingSenderIsOnlyLogged) {
    offline = true;
    DebugUtils::reportBug("Named", "text");
    // The sender's own error must end up in the log, as that is the only trace of the lost report.
    EXPECT_THAT(Logged(), HasSubstr("offline"));
}

TEST_F(BugReportTest, AFailedAssertionIsAnnouncedAndThenThrown) {
    // The connection is held so that the subscription ends with this test.
    const ScopedConnection connection =
        Assertion::OnAssertionFailed.Subscribe(Owner::Forever(), DebugUtils::HandleAssertionFailed);
    // This assertion holds, so it must announce nothing: the single report below belongs to the
    // one that fails.
    Assertion::IsFalse(false, "fine");
    EXPECT_THAT([] { Assertion::IsTrue(false, "wrong"); }, ThrowsMessage<AssertionException>("wrong"));
    // The place contains the class that TEST_F generates from the fixture and test names, so
    // renaming the test means changing this pattern.
    EXPECT_THAT(
        reports,
        ElementsAre(Pair(MatchesRegex("ASSERT at: BugReportTest_AFailedAssertionIsAnnouncedAndThenThrown_Test.TestBody "
                                      "\\(logging_test.cpp:[0-9]+\\)"),
                         StartsWith("ASSERT: wrong"))));
}

TEST(SelfProfiler, SortsSamplesIntoBucketsAndFramesOnlyWhileRunning) {
    SelfProfiler profiler;
    int frame = 9;
    // The 10 and the 2 select the frames to keep, 10 and 11. The first sample falls in frame 9 and
    // the last in frame 12, so both are missing from the frame statistics.
    profiler.build([&] { return frame; }, {10, 100, 1000}, 10, 2);
    profiler.addTopic("draw");
    // The profiler has not been started, so this sample must not count.
    profiler.logElapsed("draw", 1);
    profiler.start();
    for (const int64_t ticks : {50, 100, 50'000}) {
        profiler.logElapsed("draw", ticks);
        ++frame;
    }
    profiler.logElapsed("draw", 30, 3);
    EXPECT_THAT(profiler.get("draw")->callSlots, ElementsAre(1, 1, 1));
    // Three single samples and one that stands for 3 calls make 6, and 50 + 100 + 50,000 + 30
    // ticks make 50,180.
    EXPECT_EQ(profiler.get("draw")->ToString(), "[draw ix=0 calls=6 ticks=50180]");
    std::vector<int64_t> output(6, -1);
    profiler.dumpFrameStat("draw", output);
    // The output holds a pair of calls and ticks for each kept frame. The places beyond the two
    // frames keep the -1 they were filled with.
    EXPECT_THAT(output, ElementsAre(1, 100, 1, 50'000, -1, -1));
}

TEST(SelfProfiler, KeepsTheNewestRecordsInTheirOwnOrder) {
    SelfProfiler profiler;
    // There is room for 3 records, so the fourth pushes out "a", and the rest are given oldest
    // first.
    profiler.build({}, {}, 0, 0, 3);
    for (const char* name : {"a", "b", "c", "d"})
        profiler.logManifold(std::make_shared<ArbitraryEventManifold>(1000, 5, name, "x"));
    std::vector<std::string> lines;
    for (const auto& record : profiler.dumpManifolds<ArbitraryEventManifold>()) lines.push_back(record->toCsvString());
    EXPECT_THAT(lines, ElementsAre(EndsWith(";1000;5;b;x"), EndsWith("c;x"), EndsWith("d;x")));
}

}  // namespace
}  // namespace zarn
