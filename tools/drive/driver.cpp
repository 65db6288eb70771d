#include "tools/drive/driver.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <ranges>

#include <fmt/format.h>

#include "engine/core/engine.h"
#include "engine/core/text.h"
#include "engine/core/time.h"
#include "tools/drive/screen_commands.h"

namespace zarn::drive {

Driver::Driver()
    : print([](std::string_view text) {
          fmt::print("{}", text);
          std::fflush(stdout);
      }),
      listening_(Console::Listen([this](const ConsoleMessage& message) { Hear(message); })) {
    AddCommand("wait SECONDS", [this](Arguments arguments) { RunFor(arguments[0].Number()); });
    AddCommand("allow \"TEXT\"", [this](Arguments arguments) { Allow(arguments[0].text); });
    AddScreenCommands(*this);
}

void Driver::AddCommand(std::string usage, Handler handler) {
    const std::vector<std::string> words = Split(usage, " ", EmptyPieces::Drop);
    // Words inside brackets, such as "[TOP BOTTOM]", are optional.
    size_t least = 0;
    int depth = 0;
    for (const std::string& word : words | std::views::drop(1)) {
        depth += static_cast<int>(std::ranges::count(word, '['));
        if (depth == 0 && word != "...") ++least;
        depth -= static_cast<int>(std::ranges::count(word, ']'));
    }
    const size_t most = usage.ends_with("...") ? std::numeric_limits<size_t>::max() : words.size() - 1;
    commands_[words.at(0)] = {std::move(usage), least, most, std::move(handler)};
}

std::string Driver::Usage() const {
    std::string usage;
    for (const auto& [name, command] : commands_) usage += fmt::format("  {}\n", command.usage);
    return usage;
}

void Driver::Run(std::span<const Step> steps) {
    for (const Step& step : steps) CommandFor(step);
    for (size_t i = 0; i < steps.size(); ++i) {
        stepIndex_ = i;
        try {
            CommandFor(steps[i]).handler(steps[i].arguments);
            // What start-up logged is judged only after the script has said all that it allows.
            if (steps[i].command != "allow" || i + 1 == steps.size()) ThrowLoggedError();
        } catch (const std::exception& error) {
            throw ScriptError(steps[i].line, error.what());
        }
    }
}

void Driver::RunFrame() {
    frameStarting.Emit();
    Engine::Current().RunFrame();
    ThrowLoggedError();
}

void Driver::RunFor(double seconds) {
    std::ignore = RunUntil([] { return false; }, seconds);
}

bool Driver::RunUntil(const std::function<bool()>& condition, double seconds) {
    constexpr double kRoundingSlack = 1e-6;
    const double end = Time::RealTime() + seconds - kRoundingSlack;
    while (!condition()) {
        if (Time::RealTime() >= end) return false;
        RunFrame();
    }
    return true;
}

void Driver::Allow(std::string text) {
    if (text.empty()) throw Error("an empty text would allow every error");
    allowed_.push_back(std::move(text));
}

const Driver::Command& Driver::CommandFor(const Step& step) const {
    const auto found = commands_.find(step.command);
    if (found == commands_.end()) throw ScriptError(step.line, fmt::format("there is no command \"{}\"", step.command));
    const Command& command = found->second;
    if (step.arguments.size() < command.minArguments || step.arguments.size() > command.maxArguments)
        throw ScriptError(step.line, "usage: " + command.usage);
    return command;
}

void Driver::Hear(const ConsoleMessage& message) {
    if (message.type == LogType::Log || message.type == LogType::Warning) return;
    const std::scoped_lock lock(mutex_);
    errors_.emplace_back(message.text);
}

void Driver::ThrowLoggedError() {
    const std::scoped_lock lock(mutex_);
    for (const std::string& error : std::exchange(errors_, {})) {
        if (std::ranges::none_of(allowed_, [&](const std::string& text) { return error.find(text) != error.npos; }))
            throw Error("the game logged an error: " + error);
    }
}

}  // namespace zarn::drive
