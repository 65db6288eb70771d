#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/console.h"
#include "engine/core/event.h"
#include "tools/drive/script.h"

namespace zarn::drive {

/// Plays scripts on whatever the running engine shows, through real input events. From its construction on, any console
/// error that a script has not allowed fails the step it happens in. docs/driving.md lists the commands.
class Driver : public Object {
public:
    using Arguments = std::span<const Word>;
    /// Fails by throwing.
    using Handler = std::function<void(Arguments)>;

    Driver();

    /// `usage` is the name and then the arguments, optional ones in brackets: "until TARGET [SECONDS]". It decides how
    /// many the command takes; "..." at the end allows any more. A name that is taken is replaced.
    void AddCommand(std::string usage, Handler handler);
    /// One line for each command.
    std::string Usage() const;

    /// Checks every line before the first runs. Throws `ScriptError`.
    void Run(std::string_view script) { Run(ParseScript(script)); }
    void Run(std::span<const Step> steps);
    /// The place in its script of the step that is running.
    size_t StepIndex() const { return stepIndex_; }

    // For commands and tests. They throw when a frame logs an error.
    void RunFrame();
    /// Unscaled seconds.
    void RunFor(double seconds);
    /// False when the time ran out first.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, double seconds);

    /// From now on, errors that contain this text don't fail the run.
    void Allow(std::string text);

    /// A text that later arguments name as `{NAME}`, such as a balance that `read` took from the screen.
    void Remember(const std::string& name, std::string value);
    /// Throws for a name that nothing has remembered.
    const std::string& Recall(const std::string& name) const;

    /// Before each frame: the moment to push input, as an autopilot does.
    Event<> frameStarting;
    /// Where `dump` writes; standard output by default.
    std::function<void(std::string_view)> print;

private:
    struct Command {
        std::string usage;
        size_t minArguments = 0;
        size_t maxArguments = 0;
        Handler handler;
    };

    const Command& CommandFor(const Step& step) const;
    /// The step's arguments with every `{NAME}` replaced by what it names.
    std::vector<Word> Filled(const Step& step) const;
    std::string Filled(std::string_view text) const;
    /// A `when`'s condition: a target that is visible, or a value that stands so to a sum, as in "bought = 0".
    bool Holds(Arguments condition) const;
    void Hear(const ConsoleMessage& message);
    void ThrowLoggedError();

    std::map<std::string, Command> commands_;
    size_t stepIndex_ = 0;
    std::vector<std::string> allowed_;
    std::map<std::string, std::string> remembered_;
    std::mutex mutex_;
    std::vector<std::string> errors_;  // Any thread may log.
    Console::Subscription listening_;
};

}  // namespace zarn::drive
