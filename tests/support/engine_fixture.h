#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/clock.h"
#include "engine/core/console.h"
#include "engine/core/engine.h"
#include "engine/core/time.h"

namespace zarn::test {

/// Records the console. Errors and exceptions that the test has not taken fail it.
class ConsoleWatch {
public:
    ~ConsoleWatch() {
        for (const std::string& error : TakeErrors()) ADD_FAILURE() << "Unexpected console error: " << error;
    }

    std::vector<std::string> TakeErrors() {
        const std::scoped_lock lock(mutex_);
        return std::exchange(errors_, {});
    }

    /// Every message so far, one a line.
    std::string Text() const {
        const std::scoped_lock lock(mutex_);
        return text_;
    }

private:
    void Record(const ConsoleMessage& message) {
        const std::scoped_lock lock(mutex_);
        (text_ += message.text) += '\n';
        if (message.type != LogType::Log && message.type != LogType::Warning) errors_.emplace_back(message.text);
    }

    mutable std::mutex mutex_;
    std::vector<std::string> errors_;
    std::string text_;
    Console::Subscription subscription_ = Console::Listen([this](const ConsoleMessage& message) { Record(message); });
};

/// A headless engine on a virtual clock with a fixed seed.
class EngineFixture : public ::testing::Test {
protected:
    void RunFrames(int count = 1) {
        for (int i = 0; i < count; ++i) engine.RunFrame();
    }

    /// Unscaled seconds.
    void RunFor(double seconds) {
        const double end = Time::RealTime() + seconds - 1e-6;
        while (Time::RealTime() < end) engine.RunFrame();
    }

    /// False when the time ran out first.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, double seconds = 10) {
        const double end = Time::RealTime() + seconds;
        while (!condition()) {
            if (Time::RealTime() >= end) return false;
            engine.RunFrame();
        }
        return true;
    }

    ConsoleWatch console;
    VirtualClock clock;
    Engine engine{{.clock = &clock, .seed = 1}};
};

}  // namespace zarn::test
