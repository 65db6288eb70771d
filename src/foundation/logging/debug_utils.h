#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/console.h"
#include "engine/core/type_name.h"

namespace zarn::inline foundation {

/// Takes bug reports to the server.
class IBugReportSender {
public:
    virtual ~IBugReportSender() = default;
    virtual void SendBugReport(const std::string& subject, const std::string& body) = 0;
};

/// Who was playing, and where, when something went wrong.
struct PlayerFacts {
    int16_t platformId = 0;
    std::string login;
    int32_t profileId = 0;
    std::string deviceModel;
    bool atMainMenu = true;
    int sceneId = 0;
    int stageProgress = 0;  ///< From 0.
};

class IPlayerFactsSource {
public:
    virtual ~IPlayerFactsSource() = default;
    virtual PlayerFacts GetPlayerFacts() = 0;
};

/// Turns failures into log entries and bug reports. Any thread may report, and reporting never throws.
class DebugUtils {
public:
    /// After this many reports, exceptions and assertions are neither reported nor logged.
    static constexpr int MaxSubsequentErrReportCount = 2;

    /// Starts watching the console for exceptions and assertions, until the engine ends. In debug mode, as before this
    /// call, everything is logged and nothing is sent or counted.
    static void Initialize(bool debugMode);
    static bool ShouldReportMessage(LogType type);

    /// `logToVorlaLogger` says whether the exception also goes to the console; by default it does when it is logged.
    static void reportBug(const std::exception& e, bool logToMobileLogger = true,
                          std::optional<bool> logToVorlaLogger = {}) noexcept;
    /// Sent even past the limit, towards which it counts when it `mayHappenFrequently`.
    static void reportBug(const std::string& subject, const std::string& message,
                          bool mayHappenFrequently = true) noexcept;

    static void HandleLogThreaded(const ConsoleMessage& message);
    /// Fits `Assertion::OnAssertionFailed`, for a game that runs with `RaiseExceptions` off.
    static void HandleAssertionFailed(std::string_view stackTrace, std::string_view message);

    /// "EXCEPTION at: hero.cpp:42"
    static std::string BuildSubject(std::string_view prefix, std::string_view stackTrace);
    static std::string BuildErrMessage(std::string_view prefix, std::string_view message, std::string_view stackTrace);
    template <class Caller>
    static std::string MethodName(const Caller& caller, std::string_view methodName) {
        return (TypeName(typeid(caller)) + '.').append(methodName);
    }

    /// Starts the `SelfProfiler` with the game's usual topics, keeping three minutes of frames from `startFrame`.
    static void StartProfiler(std::function<int()> currentFrame, int startFrame);
};

}  // namespace zarn::inline foundation
