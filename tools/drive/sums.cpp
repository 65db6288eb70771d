/*
 * Evaluates small sums and comparisons whose values are written out or read from remembered texts.
 * Sum resolves each operand through ValueOf, which tries a literal first and otherwise recalls a
 * text and takes its number with NumberIn. Relates then compares two such values exactly, without
 * a tolerance.
 */
#include "tools/drive/sums.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/error.h"
#include "engine/core/text.h"

namespace zarn::drive {
namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

/// The length of the number that starts at `text[at]`, digits with perhaps a fraction.
size_t NumberLength(std::string_view text, size_t at) {
    size_t end = at;
    while (end < text.size() && IsDigit(text[end])) ++end;
    // The point counts only with a digit after it, so "20." at the end of a sentence gives 20.
    if (end + 1 < text.size() && text[end] == '.' && IsDigit(text[end + 1])) {
        ++end;
        while (end < text.size() && IsDigit(text[end])) ++end;
    }
    return end - at;
}

double ValueOf(const Word& word, const std::function<const std::string&(const std::string&)>& recall) {
    // A literal wins over a name: a name that reads as a finite number is not looked up.
    if (const std::optional<float> number = TryParse<float>(word.text); number && std::isfinite(*number))
        return *number;
    const std::string& text = recall(word.text);
    const std::optional<double> number = NumberIn(text);
    if (!number) throw Error(fmt::format("{} holds \"{}\", which is not one number", word.raw, text));
    return *number;
}

}  // namespace

std::optional<double> NumberIn(std::string_view text) {
    std::optional<double> found;
    for (size_t i = 0; i < text.size(); ++i) {
        if (!IsDigit(text[i])) continue;
        // A second run of digits makes the text ambiguous, so "62/100" and "12 500" both give
        // none.
        if (found) return std::nullopt;
        const size_t length = NumberLength(text, i);
        found = TryParse<double>(text.substr(i, length));
        // A minus sign just before the digits, and not inside a word, belongs to the number.
        const bool negative = i > 0 && text[i - 1] == '-' && (i == 1 || text[i - 2] == ' ');
        if (found && negative) found = -*found;
        // Jumps to the number's last character; the loop's own step then moves past it.
        i += length - 1;
    }
    return found;
}

double Sum(std::span<const Word> words, const std::function<const std::string&(const std::string&)>& recall) {
    // An even count lacks an operand or a sign. This also rejects an empty list before words[0] is
    // read.
    if (words.size() % 2 == 0) throw Error("a sum is a value, then a + or - and a value, and so on");
    double sum = ValueOf(words[0], recall);
    for (size_t i = 1; i < words.size(); i += 2) {
        const std::string& sign = words[i].text;
        if (sign != "+" && sign != "-") throw Error(fmt::format("{} is neither + nor -", words[i].raw));
        sum += (sign == "+" ? 1 : -1) * ValueOf(words[i + 1], recall);
    }
    return sum;
}

bool Relates(double shown, std::string_view relation, double wanted) {
    if (relation == "=") return shown == wanted;
    if (relation == "!=") return shown != wanted;
    if (relation == "<") return shown < wanted;
    if (relation == "<=") return shown <= wanted;
    if (relation == ">") return shown > wanted;
    if (relation == ">=") return shown >= wanted;
    throw Error(fmt::format("{} is none of =, !=, <, <=, > and >=", relation));
}

}  // namespace zarn::drive
