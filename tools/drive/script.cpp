/*
 * Turns a script's text into a flat list of steps, one line at a time. A stack of open blocks
 * handles nesting: a repeat leaves no step of its own and is copied out at its end, while a when
 * stays in the list and learns at its end how many steps its block holds. Inner blocks close
 * first, so outer ones copy and count steps that are already written out. An error on a line is
 * rethrown with that line's number.
 */
#include "tools/drive/script.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/text.h"

namespace zarn::drive {
namespace {

constexpr size_t kMaxSteps = 100'000;

/// A `repeat` or a `when` whose `end` is still to come. A `when` is a step itself; its block starts after it.
struct OpenBlock {
    int line;
    int count;  // Of a repeat; a when has none.
    size_t firstStep;
    bool isWhen = false;
};

/// Takes one word off the front of `text`.
Word TakeWord(std::string_view& text, std::string_view separators) {
    Word word;
    bool quoted = false;
    size_t i = 0;
    for (; i < text.size() && (quoted || separators.find(text[i]) == separators.npos); ++i) {
        if (text[i] == '"') {
            quoted = !quoted;
        } else {
            // Inside quotes a backslash takes the next character as it is, so an escaped quote
            // does not end the quoting. Outside quotes a backslash is an ordinary character.
            word.text += quoted && text[i] == '\\' && i + 1 < text.size() ? text[++i] : text[i];
        }
    }
    if (quoted) throw Error("a quote is not closed");
    word.raw = text.substr(0, i);
    // The separator goes too. SplitWords thus yields an empty word between two adjacent
    // separators, but none after a trailing one.
    text.remove_prefix(std::min(i + 1, text.size()));
    return word;
}

// Trimming before each word swallows runs of blanks. A # starts a comment only where a word would
// begin, so Cell#2 stays whole.
std::vector<Word> WordsOfLine(std::string_view line) {
    std::vector<Word> words;
    while (!(line = Trim(line)).empty() && !line.starts_with('#')) words.push_back(TakeWord(line, " \t"));
    return words;
}

void WriteOut(const OpenBlock& repeat, std::vector<Step>& steps) {
    // A copy, because a vector cannot insert a range of its own elements. Block sizes are
    // relative, so a when inside stays right in each copy.
    const std::vector<Step> body(steps.begin() + repeat.firstStep, steps.end());
    // Checked before the copies are made: a repeat 1000 within a repeat 1000 around one step would
    // give 1,000,000 steps and stops here. A count of 0 passes and drops the body.
    if (repeat.firstStep + body.size() * repeat.count > kMaxSteps) throw Error("the script is too long");
    steps.resize(repeat.firstStep);
    for (int i = 0; i < repeat.count; ++i) steps.insert(steps.end(), body.begin(), body.end());
}

void AddStep(Step step, std::vector<Step>& steps, std::vector<OpenBlock>& blocks) {
    if (step.command == "repeat") {
        const int count = step.arguments.size() == 1 ? TryParse<int>(step.arguments[0].text).value_or(-1) : -1;
        if (count < 0) throw Error("usage: repeat COUNT");
        blocks.push_back({step.line, count, steps.size()});
    } else if (step.command == "when") {
        if (step.arguments.size() != 1 && step.arguments.size() < 3)
            throw Error("usage: when TARGET|VALUE OP VALUE ...");
        // The block starts one past the when itself. With the when at index 4 and 8 steps at its
        // end, firstStep is 5 and blockSize becomes 3.
        blocks.push_back({step.line, 0, steps.size() + 1, true});
        steps.push_back(std::move(step));
    } else if (step.command == "end") {
        if (blocks.empty()) throw Error("there is no repeat or when to end");
        const OpenBlock& block = blocks.back();
        if (block.isWhen) {
            steps[block.firstStep - 1].blockSize = steps.size() - block.firstStep;
        } else {
            WriteOut(block, steps);
        }
        blocks.pop_back();
    } else {
        steps.push_back(std::move(step));
    }
}

}  // namespace

float Word::Number() const {
    const std::optional<float> number = TryParse<float>(text);
    if (!number || !std::isfinite(*number)) throw Error(fmt::format("{} is not a number", raw));
    return *number;
}

ScriptError::ScriptError(int line, std::string_view message) : Error(fmt::format("line {}: {}", line, message)) {}

std::vector<Step> ParseScript(std::string_view script) {
    std::vector<Step> steps;
    std::vector<OpenBlock> blocks;
    int number = 0;
    for (const std::string& line : Split(script, "\n")) {
        ++number;
        try {
            const std::vector<Word> words = WordsOfLine(line);
            if (!words.empty()) AddStep({number, words[0].text, {words.begin() + 1, words.end()}}, steps, blocks);
        } catch (const Error& error) {
            throw ScriptError(number, error.what());
        }
    }
    // The innermost open block is reported, at the line where it began.
    if (!blocks.empty())
        throw ScriptError(blocks.back().line, blocks.back().isWhen ? "this when has no end" : "this repeat has no end");
    return steps;
}

std::vector<Word> SplitWords(std::string_view text, std::string_view separators) {
    std::vector<Word> words;
    while (!text.empty()) words.push_back(TakeWord(text, separators));
    return words;
}

}  // namespace zarn::drive
