/*
 * Matches each step of a script to a registered command, runs its handler, and fails the step if
 * the console has received an error that no allowed text excuses. Run checks the whole script
 * against the command table first, then fills in remembered names just before each step, because
 * earlier steps may set them. Handlers that wait advance the engine through RunFrame, which also
 * looks at the logged errors. Those arrive through Hear, possibly on another thread, and stay
 * queued under the mutex until ThrowLoggedError takes them on the driver's side.
 */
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
#include "tools/drive/screen_view.h"
#include "tools/drive/sums.h"

namespace zarn::drive {

// The subscription is the last member, so the mutex and the queue that Hear uses exist before the
// first message can arrive and are destroyed after the subscription.
Driver::Driver()
    : print([](std::string_view text) {
          fmt::print("{}", text);
          std::fflush(stdout);
      }),
      listening_(Console::Listen([this](const ConsoleMessage& message) { Hear(message); })) {
    AddCommand("wait SECONDS", [this](Arguments arguments) { RunFor(arguments[0].Number()); });
    AddCommand("allow \"TEXT\"", [this](Arguments arguments) { Allow(arguments[0].text); });
    AddCommand("let NAME VALUE ...", [this](Arguments arguments) {
        // The sum is taken before the name is stored, so it may build on the name's earlier value.
        const double sum =
            Sum(arguments.subspan(1), [this](const std::string& name) -> const std::string& { return Recall(name); });
        Remember(arguments[0].text, fmt::format("{}", sum));
    });
    AddCommand("holds VALUE OP VALUE ...", [this](Arguments arguments) {
        if (Holds(arguments)) return;
        const auto recall = [this](const std::string& name) -> const std::string& { return Recall(name); };
        throw Error(fmt::format("{} is {}, not {} {}", arguments[0].raw, Sum(arguments.first(1), recall),
                                arguments[1].text, Sum(arguments.subspan(2), recall)));
    });
    AddScreenCommands(*this);
}

// The limits come from counting words: "until TARGET [SECONDS]" takes one or two arguments, and
// "let NAME VALUE ..." takes two or more.
void Driver::AddCommand(std::string usage, Handler handler) {
    const std::vector<std::string> words = Split(usage, " ", EmptyPieces::Drop);
    // Words inside brackets, such as "[TOP BOTTOM]", are optional.
    size_t least = 0;
    int depth = 0;
    for (const std::string& word : words | std::views::drop(1)) {
        // Opening brackets are counted before the test and closing ones after it, so "[SECONDS]"
        // is itself inside. The depth carries over from word to word for groups such as "[TOP
        // BOTTOM]".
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
    for (const Step& step : steps) {
        // `when` is not in the command table, as Run handles it itself.
        if (step.command != "when") CommandFor(step);
    }
    for (size_t i = 0; i < steps.size(); ++i) {
        stepIndex_ = i;
        try {
            const std::vector<Word> arguments = Filled(steps[i]);
            if (steps[i].command == "when") {
                // The loop's own increment then steps past the block: a false `when` at index 4
                // with a block of 2 sets i to 6, and the script goes on at 7.
                if (!Holds(arguments)) i += steps[i].blockSize;
                continue;
            }
            CommandFor(steps[i]).handler(arguments);
            // What start-up logged is judged only after the script has said all that it allows.
            if (steps[i].command != "allow" || i + 1 == steps.size()) ThrowLoggedError();
        } catch (const std::exception& error) {
            throw ScriptError(steps[i].line, error.what());
        }
    }
}

void Driver::RunFrame() {
    // Listeners push their input before the engine runs the frame, so that this frame can already
    // use it.
    frameStarting.Emit();
    Engine::Current().RunFrame();
    ThrowLoggedError();
}

void Driver::RunFor(double seconds) {
    std::ignore = RunUntil([] { return false; }, seconds);
}

// The condition is tested before the time, so one that already holds succeeds without a frame,
// even with 0 seconds.
bool Driver::RunUntil(const std::function<bool()>& condition, double seconds) {
    constexpr double kRoundingSlack = 1e-6;
    // Frame times add up with rounding errors. Without the slack, a total that falls a hair short
    // of the end would cost one more frame.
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

bool Driver::Holds(Arguments condition) const {
    // A single word is looked up on the screen. Otherwise the second word is the relation between
    // the first value and the sum of the rest.
    if (condition.size() == 1) return ScreenView().Find(condition[0].raw) != nullptr;
    const auto recall = [this](const std::string& name) -> const std::string& { return Recall(name); };
    return Relates(Sum(condition.first(1), recall), condition[1].text, Sum(condition.subspan(2), recall));
}

void Driver::Remember(const std::string& name, std::string value) {
    remembered_[name] = std::move(value);
}

const std::string& Driver::Recall(const std::string& name) const {
    const auto found = remembered_.find(name);
    if (found == remembered_.end()) throw Error(fmt::format("nothing has been read into {}", name));
    return found->second;
}

std::vector<Word> Driver::Filled(const Step& step) const {
    std::vector<Word> words = step.arguments;
    for (Word& word : words) {
        if (word.raw.find('{') == std::string::npos) continue;
        word.raw = Filled(word.raw);
        word.text = Filled(word.text);
    }
    return words;
}

// With x remembered as 5, "a{x}b" becomes "a5b". An opening brace without a closing one stays as
// it is, and inserted values are not searched for names again.
std::string Driver::Filled(std::string_view text) const {
    std::string filled;
    while (!text.empty()) {
        const size_t open = text.find('{');
        const size_t close = text.find('}', open);
        if (open == text.npos || close == text.npos) break;
        filled += text.substr(0, open);
        filled += Recall(std::string(text.substr(open + 1, close - open - 1)));
        text.remove_prefix(close + 1);
    }
    return filled + std::string(text);
}

const Driver::Command& Driver::CommandFor(const Step& step) const {
    const auto found = commands_.find(step.command);
    if (found == commands_.end()) throw ScriptError(step.line, fmt::format("there is no command \"{}\"", step.command));
    const Command& command = found->second;
    if (step.arguments.size() < command.minArguments || step.arguments.size() > command.maxArguments)
        throw ScriptError(step.line, "usage: " + command.usage);
    return command;
}

// Only queues the error, since an exception thrown here would surface in whatever code was
// logging, not in the step.
void Driver::Hear(const ConsoleMessage& message) {
    if (message.type == LogType::Log || message.type == LogType::Warning) return;
    const std::scoped_lock lock(mutex_);
    errors_.emplace_back(message.text);
}

void Driver::ThrowLoggedError() {
    const std::scoped_lock lock(mutex_);
    // The exchange empties the queue, so each error is judged once. When one throws, those queued
    // behind it are dropped with it.
    for (const std::string& error : std::exchange(errors_, {})) {
        if (std::ranges::none_of(allowed_, [&](const std::string& text) { return error.find(text) != error.npos; }))
            throw Error("the game logged an error: " + error);
    }
}

}  // namespace zarn::drive
