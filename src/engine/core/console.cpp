/*
 * Sends each message to standard error, as the echo setting allows, and then to the live
 * listeners. The shared list holds weak pointers, so dropping a Subscription is all it takes to
 * stop listening. Write collects the live ones under the mutex and calls them after releasing it,
 * which lets a listener write or subscribe without a deadlock.
 */
#include "engine/core/console.h"

#include <atomic>
#include <cstdio>
#include <mutex>
#include <vector>

#include <fmt/format.h>

namespace zarn::inline engine {
namespace {

struct ConsoleState {
    std::mutex mutex;
    std::vector<std::weak_ptr<const Console::Listener>> listeners;
    // Atomic, so Print can read it without taking the mutex.
    std::atomic<Console::Echo> echo = Console::Echo::Problems;
};

// Never destroyed: worker threads and static destructors log during exit.
ConsoleState& State() {
    static auto* state = new ConsoleState;
    return *state;
}

std::string_view Prefix(LogType type) {
    switch (type) {
        case LogType::Error: return "error: ";
        case LogType::Assert: return "assertion: ";
        case LogType::Warning: return "warning: ";
        case LogType::Exception: return "exception: ";
        case LogType::Log: break;
    }
    return "";
}

void Print(const ConsoleMessage& message) {
    const Console::Echo echo = State().echo;
    if (echo == Console::Echo::Nothing || (echo == Console::Echo::Problems && message.type == LogType::Log)) return;
    // The whole message is built first and written in one call, which keeps messages from
    // different threads from mixing mid-line.
    const std::string line = fmt::format("{}{}{}{}\n", Prefix(message.type), message.text,
                                         message.trace.empty() ? "" : "\n  ", message.trace);
    std::fwrite(line.data(), 1, line.size(), stderr);
}

// The returned pointers keep every listener alive through the calls, even if its owner drops the
// subscription meanwhile. Such a listener may therefore still hear this one message.
std::vector<Console::Subscription> LiveListeners() {
    const std::scoped_lock lock(State().mutex);
    std::vector<Console::Subscription> live;
    for (const auto& listener : State().listeners) {
        if (auto held = listener.lock()) live.push_back(std::move(held));
    }
    return live;
}

}  // namespace

void Console::Write(LogType type, std::string_view text, std::string_view trace) {
    // Holds views of the caller's text, so a listener that keeps a message must copy the strings.
    const ConsoleMessage message{type, text, trace};
    Print(message);
    for (const Subscription& listener : LiveListeners()) {
        // A listener's failure can't go to the console, where it would meet the listener again.
        try {
            (*listener)(message);
        } catch (...) {
            constexpr std::string_view kFailure = "error: a console listener failed\n";
            std::fwrite(kFailure.data(), 1, kFailure.size(), stderr);
        }
    }
}

Console::Subscription Console::Listen(Listener listener) {
    auto subscription = std::make_shared<const Listener>(std::move(listener));
    const std::scoped_lock lock(State().mutex);
    // Expired entries are cleared out only here; LiveListeners merely skips them.
    std::erase_if(State().listeners, [](const auto& old) { return old.expired(); });
    State().listeners.push_back(subscription);
    return subscription;
}

void Console::SetEcho(Echo echo) {
    State().echo = echo;
}

}  // namespace zarn::inline engine
