/*
 * Splits the text of an enumeration's declaration into names and values, and looks them up in
 * either direction. The constructor reads the enumerators left to right and adds each to the table
 * before the next, so a value can refer to names already read. Lookups scan in the same order, so
 * of two names with one value the first declared is returned.
 */
#include "engine/core/enum_names.h"

#include <fmt/format.h>

#include "engine/core/error.h"
#include "engine/core/text.h"

namespace zarn::inline engine {

EnumTable::EnumTable(std::string_view typeName, std::string_view declaration) : typeName_(typeName) {
    while (!IsBlank(declaration)) {
        const std::string_view enumerator = declaration.substr(0, declaration.find(','));
        // The last enumerator has no comma after it, so the extra character is capped at what is
        // left.
        declaration.remove_prefix(std::min(enumerator.size() + 1, declaration.size()));

        const size_t equals = enumerator.find('=');
        // Without a value it counts on from the previous entry: after `Epic = 5` the next name
        // gets 6.
        const int32_t value = equals != std::string_view::npos ? Evaluate(Trim(enumerator.substr(equals + 1)))
                              : entries_.empty()               ? 0
                                                               : entries_.back().value + 1;
        entries_.push_back({Trim(enumerator.substr(0, equals)), value});
    }
}

int32_t EnumTable::Evaluate(std::string_view expression) const {
    if (const size_t shift = expression.find("<<"); shift != std::string_view::npos) {
        return engine::Parse<int32_t>(expression.substr(0, shift)) << engine::Parse<int>(expression.substr(shift + 2));
    }
    if (expression.starts_with("0x")) return std::stoi(std::string(expression), nullptr, 16);
    // Digit separators go first, so 1'000 reads as 1000. What remains may be an earlier name,
    // found among the entries so far.
    return Parse(ReplaceAll(expression, "'", ""), LetterCase::Exact);
}

std::string_view EnumTable::NameOf(int32_t value) const {
    for (const Entry& entry : entries_) {
        if (entry.value == value) return entry.name;
    }
    return {};
}

std::optional<int32_t> EnumTable::TryParse(std::string_view text, LetterCase letterCase) const {
    text = Trim(text);
    for (const Entry& entry : entries_) {
        if (letterCase == LetterCase::Exact ? entry.name == text : EqualsIgnoreCase(entry.name, text))
            return entry.value;
    }
    // Names have been tried by now; a number is returned even when no entry has it.
    return engine::TryParse<int32_t>(text);
}

int32_t EnumTable::Parse(std::string_view text, LetterCase letterCase) const {
    if (const std::optional<int32_t> value = TryParse(text, letterCase)) return *value;
    throw Error(fmt::format("\"{}\" is not a {}", text, typeName_));
}

}  // namespace zarn::inline engine
