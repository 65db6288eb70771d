#pragma once

#include <functional>
#include <memory>
#include <string_view>

namespace zarn::inline engine {

enum class LogType { Error, Assert, Warning, Log, Exception };

struct ConsoleMessage {
    LogType type;
    std::string_view text;
    std::string_view trace;
};

/// The engine's log. Any thread may write to it.
class Console {
public:
    /// Called on the writing thread with no lock held, so it may write to the console itself. What it throws is
    /// dropped, so that writing never fails and the other listeners still hear the message.
    using Listener = std::function<void(const ConsoleMessage&)>;
    /// The listener hears messages for as long as this is kept.
    using Subscription = std::shared_ptr<const Listener>;

    static void Log(std::string_view text) { Write(LogType::Log, text); }
    static void LogWarning(std::string_view text) { Write(LogType::Warning, text); }
    static void LogError(std::string_view text) { Write(LogType::Error, text); }
    static void Write(LogType type, std::string_view text, std::string_view trace = {});

    [[nodiscard]] static Subscription Listen(Listener listener);

    /// What is also printed on standard error. Listeners hear everything regardless.
    enum class Echo { Nothing, Problems, Everything };
    static void SetEcho(Echo echo);
};

}  // namespace zarn::inline engine
