/*
 * Turns exceptions and failed assertions into bug reports for the server and entries in the log.
 * Failures arrive by direct calls to `reportBug`, from console messages through a subscription, or
 * from the assertion hook. Each path asks `ShouldReportMessage` first, builds a subject and a
 * body, and ends in the two-string `reportBug`, which hands the sending to the main thread. Two
 * atomics are shared by these paths: whether reports are sent, and how many have counted towards
 * the limit. `Initialize` has to run before anything is sent.
 */
#include "foundation/logging/debug_utils.h"

#include <atomic>

#include "engine/core/engine.h"
#include "engine/core/error.h"
#include "engine/core/main_thread.h"
#include "engine/core/text.h"
#include "foundation/game_register.h"
#include "foundation/game_settings.h"
#include "foundation/logging/mobile_logger.h"
#include "foundation/logging/self_profiler.h"
#include "foundation/timing/date_time_utils.h"

namespace zarn::inline foundation {
namespace {

// False until `Initialize` runs without debug mode, and false again after the watcher shuts down.
std::atomic<bool> sendingReports = false;
// Goes up only while reports are being sent, so without sending the limit is not reached and
// logging goes on.
std::atomic<int> reportedErrorsCount = 0;

/// Ties reporting to the engine's life, since reports need the registry.
class ConsoleWatcher final : public System {
    void Shutdown() override {
        // The subscription goes first, so that console messages stop coming in before the state is
        // reset. Clearing the count gives a later `Initialize` the full limit again.
        subscription_.reset();
        sendingReports = false;
        reportedErrorsCount = 0;
    }

    // Listening begins when the watcher is constructed and lasts as long as this member holds the
    // subscription.
    Console::Subscription subscription_ = Console::Listen(DebugUtils::HandleLogThreaded);
};

// Puts a header of facts above the message: the message is argument {0}, yet it stands last in the
// template. Progress counts from 0 and is shown from 1, so a `stageProgress` of 4 reads "Stage:
// 5".
std::string WithPlayerFacts(const std::string& message) {
    try {
        const PlayerFacts facts = GameRegister::Get<IPlayerFactsSource>().GetPlayerFacts();
        const DateTime now = DateTimeUtils::UtcNow();
        return Format(
            "SocialNetwork: {1}\nSocialUserId: {2}\nUserId: {3}\nMainServer: {4}\nDeviceModel: {5}\nVersion: {6}\n"
            "GameId: {7}\nScene: {8}\nStage: {9}\nUtcNow: {10}\n------\n\n{0}",
            message, facts.platformId, facts.login, facts.profileId, GameSettings::Current().MainServerUrl(),
            facts.deviceModel, GameSettings::PROTOCOL_VERSION, 0,
            facts.atMainMenu ? "Main menu" : Format("Chapter #{0}", facts.sceneId), facts.stageProgress + 1,
            DateTimeUtils::formatDay(now) + '-' + DateTimeUtils::formatFullTime(now));
    } catch (...) {
        // A report without the facts is better than none, so any failure to gather them falls back
        // to the bare message.
        return message;
    }
}

// Runs on the main thread, either called directly by `reportBug` or posted there. It lets no
// exception out, so a posted call can't disturb the main thread's queue.
void Send(const std::string& subject, const std::string& message) {
    try {
        GameRegister::Get<IBugReportSender>().SendBugReport(subject, WithPlayerFacts(message));
    } catch (const std::exception& failure) {
        // Kept off the console, where it would be reported in turn.
        MobileLogger::logError("Can't send a bug report", failure);
    } catch (...) {
        // This overload also shows a plain line on the console. That can't start another report,
        // because `ShouldReportMessage` accepts only exceptions and assertions.
        MobileLogger::logError("Can't send a bug report: the sender threw something that is no exception");
    }
}

/// "hero.cpp:42" from a line that ends in a path and a line number.
std::string PlaceOf(std::string_view traceLine) {
    // For "Hero::Jump() (src/game/hero.cpp:42)" the last piece is "hero.cpp:42)", and dropping the
    // bracket leaves "hero.cpp:42". Both kinds of slash are separators, so Windows paths work too.
    std::string place = Split(traceLine, "/\\").back();
    if (place.ends_with(')')) place.pop_back();
    return place;
}

// The result points into `text` and must not outlive it. Without a line break `find_first_of`
// gives `npos`, and `substr` then returns the whole text.
std::string_view FirstLine(std::string_view text) {
    return text.substr(0, text.find_first_of("\r\n"));
}

// Leaves `mayHappenFrequently` at its default, so a report made here counts towards the limit.
void ReportFailure(std::string_view prefix, std::string_view message, std::string_view stackTrace) {
    DebugUtils::reportBug(DebugUtils::BuildSubject(prefix, stackTrace),
                          DebugUtils::BuildErrMessage(prefix, message, stackTrace));
}

}  // namespace

void DebugUtils::Initialize(bool debugMode) {
    Engine::Get<ConsoleWatcher>();
    // Set after the watcher exists, since it is the watcher's `Shutdown` that clears the flag
    // again.
    sendingReports = !debugMode;
}

bool DebugUtils::ShouldReportMessage(LogType type) {
    // With a limit of 2, failures pass at counts 0 and 1 and are refused from 2 on. Plain logs,
    // warnings and errors are refused at any count.
    return reportedErrorsCount < MaxSubsequentErrReportCount && (type == LogType::Exception || type == LogType::Assert);
}

void DebugUtils::reportBug(const std::exception& e, bool logToMobileLogger,
                           std::optional<bool> logToVorlaLogger) noexcept {
    if (!ShouldReportMessage(LogType::Exception)) return;
    // Its callers are the catch blocks that keep the game going, which must not be left by the reporter's own failure.
    try {
        ReportFailure("EXCEPTION", e.what(), TraceOf(e));
        // An unset flag follows `logToMobileLogger`. So (true, unset) logs to both file and
        // console, (true, false) to the file alone, (false, true) to the console alone, and
        // (false, unset) to neither.
        const bool toConsole = logToVorlaLogger.value_or(logToMobileLogger);
        if (logToMobileLogger) {
            MobileLogger::logError("", e, toConsole);
        } else if (toConsole) {
            LogException(e);
        }
    } catch (...) {
    }
}

void DebugUtils::reportBug(const std::string& subject, const std::string& message, bool mayHappenFrequently) noexcept {
    // Returns before counting, so that debug mode doesn't use up the limit and go silent.
    if (!sendingReports) return;
    // Counted before the attempt, so a report that fails to send uses up the limit as well.
    if (mayHappenFrequently) ++reportedErrorsCount;
    try {
        if (MainThread::IsCurrent()) {
            Send(subject, message);
        } else {
            // The strings are captured by value, because the caller's references may be gone by
            // the time the main thread runs this.
            MainThread::Post(Owner::Forever(), [subject, message] { Send(subject, message); });
        }
    } catch (...) {
    }
}

void DebugUtils::HandleLogThreaded(const ConsoleMessage& message) {
    if (!ShouldReportMessage(message.type)) return;
    // It runs inside every console write, on every thread, so nothing may escape it.
    try {
        const std::string_view prefix = message.type == LogType::Assert ? "ASSERT" : "EXCEPTION";
        // A console message may come without a trace. When a report will be sent, the trace of an
        // `Error` made on the spot stands in for it; otherwise that work is spared.
        const std::string trace =
            sendingReports && IsBlank(message.trace) ? Error("").Trace() : std::string(message.trace);
        reportBug(BuildSubject(prefix, message.trace), BuildErrMessage(prefix, message.text, trace));
        // Leaves the flag off, so the console gets only a plain line. That line comes back to this
        // handler and is refused by `ShouldReportMessage`, which keeps it from calling itself
        // without end.
        MobileLogger::logError(Format("{0}\n{1}", message.text, trace));
    } catch (...) {
    }
}

void DebugUtils::HandleAssertionFailed(std::string_view stackTrace, std::string_view message) {
    if (!ShouldReportMessage(LogType::Assert)) return;
    // The assertion's own exception follows; a failure to report it must not take its place.
    try {
        constexpr std::string_view kPrefix = "ASSERT";
        const std::string_view firstLine = FirstLine(stackTrace);
        const size_t at = firstLine.find(" at ");
        // A first line such as "Hero::Jump at src/hero.cpp:42" is cut at " at ", four characters
        // long, and gives "ASSERT at: Hero::Jump (hero.cpp:42)". A line without " at " gets the
        // usual subject, with the place alone.
        reportBug(at == firstLine.npos ? BuildSubject(kPrefix, stackTrace)
                                       : Format("{0} at: {1} ({2})", kPrefix, firstLine.substr(0, at),
                                                PlaceOf(firstLine.substr(at + 4))),
                  BuildErrMessage(kPrefix, message, stackTrace));
        MobileLogger::logError(Format("ASSERT FAILED: {0}\n{1}", message, stackTrace));
    } catch (...) {
    }
}

// Only the first line of the trace counts. If no place can be read from it, the subject is the
// prefix alone.
std::string DebugUtils::BuildSubject(std::string_view prefix, std::string_view stackTrace) {
    const std::string place = PlaceOf(FirstLine(stackTrace));
    return place.empty() ? std::string(prefix) : Format("{0} at: {1}", prefix, place);
}

std::string DebugUtils::BuildErrMessage(std::string_view prefix, std::string_view message,
                                        std::string_view stackTrace) {
    // The prefix is argument {2} but comes first: "EXCEPTION: text", a blank line, then the trace.
    return Format("{2}: {0}\n\nStacktrace:\n{1}\n", message, stackTrace, prefix);
}

void DebugUtils::StartProfiler(std::function<int()> currentFrame, int startFrame) {
    // Three minutes at 60 frames a second: 3 * 60 * 60 = 10800. The ring of manifolds has room for
    // three per frame.
    constexpr int kFrameCount = 10800;
    constexpr int kManifoldCount = 32400;
    const SelfProfiler::TimeSlots frameSlots = {500,  750,   1000,  1500,  2000,  3000,
                                                5000, 10000, 20000, 30000, 50000, 100000};
    // Samples of 5,000,000 ticks or more are dropped entirely, so one long stall doesn't distort
    // totals, histogram or frame records.
    const auto isUnderHalfASecond = [](int64_t, int64_t elapsed) { return elapsed < SelfProfiler::kFrequency / 2; };

    SelfProfiler& profiler = SelfProfiler::Shared();
    const auto addTopic = [&](std::string_view name, SelfProfiler::TimeSlots slots) {
        profiler.addTopic(name, std::move(slots), isUnderHalfASecond);
    };
    // Must come before the topics, since `build` forgets those already there. `currentFrame` is
    // later called on whichever thread records, with the profiler's lock held, so it must not call
    // back into the profiler's locking methods.
    profiler.build(std::move(currentFrame), {}, startFrame, kFrameCount, kManifoldCount);
    addTopic(SelfProfiler::TOTAL_NAME, {10000, 15000, 20000, 30000, 40000, 50000, 60000, 70000, 80000, 100000});
    addTopic(SelfProfiler::UPDATE_GAME, frameSlots);
    addTopic(SelfProfiler::FRAME_NAME, frameSlots);
    addTopic(SelfProfiler::PING_NAME, {10000, 20000, 30000, 50000, 70000, 100000, 110000, 120000, 130000, 140000,
                                       150000, 175000, 200000, 220000, 250000, 300000, 500000});
    addTopic(SelfProfiler::SYNC_NAME, {50, 100, 200, 500, 1000, 2000, 5000, 10000, 20000, 50000, 100000});
    // Takes the default slots, which `build` received empty, so this topic keeps totals and frame
    // records but no histogram. It has no filter either, so long samples count.
    profiler.addTopic(SelfProfiler::GC_NAME);
    profiler.start();
}

}  // namespace zarn::inline foundation
