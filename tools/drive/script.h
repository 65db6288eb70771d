#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/error.h"

namespace zarn::drive {

/// A run of characters up to a blank outside quotes.
struct Word {
    std::string raw;   ///< As written.
    std::string text;  ///< Without quotes and escapes.

    /// Throws unless it is a finite number.
    float Number() const;
};

/// One command of a script.
struct Step {
    int line = 0;
    std::string command;
    std::vector<Word> arguments;
    /// For `when`: how many steps follow that belong to its block, which run only when its target is visible.
    size_t blockSize = 0;
};

/// A fault of a script, or a step that failed. Its message starts with the line's number.
class ScriptError : public Error {
public:
    ScriptError(int line, std::string_view message);
};

/// The steps in the order they run, with `repeat` blocks written out and each `when` knowing the size of its block.
std::vector<Step> ParseScript(std::string_view script);

/// Cuts at the separators that are outside quotes. Throws for a quote left open.
std::vector<Word> SplitWords(std::string_view text, std::string_view separators);

}  // namespace zarn::drive
