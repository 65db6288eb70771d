/*
 * Trims, splits, replaces, recodes and changes the case of UTF-8 text. A case change decodes the
 * text to code points, shifts the letters found in a table and encodes the result, so malformed
 * bytes come back as U+FFFD. Decoding and encoding share one test of what a valid character is.
 */
#include "engine/core/text.h"

#include <algorithm>
#include <bit>

#include <fmt/format.h>

#include "engine/core/error.h"

namespace zarn::inline engine {
namespace {

constexpr char32_t kReplacementCharacter = 0xFFFD;

struct CaseRange {
    char32_t firstUpper;
    char32_t firstLower;
    char32_t count;
};

// In each row the nth letter of one run pairs with the nth of the other. Latin-1 takes two rows
// because the signs × and ÷ interrupt its letters.
constexpr CaseRange kCaseRanges[] = {
    {U'A', U'a', 26}, {U'À', U'à', 23}, {U'Ø', U'ø', 7}, {U'Ѐ', U'ѐ', 16}, {U'А', U'а', 32},
};

std::string ChangeCase(std::string_view text, char32_t CaseRange::* from, char32_t CaseRange::* to) {
    std::u32string characters = DecodeUtf8(text);
    for (char32_t& c : characters) {
        // The subtraction is unsigned, so a character below the run wraps to a huge value and one
        // comparison checks both ends. Going to upper case, 'b' is 1 past 'a', and 1 < 26 makes it
        // 'B'.
        const auto* range =
            std::ranges::find_if(kCaseRanges, [&](const CaseRange& r) { return c - r.*from < r.count; });
        if (range != std::end(kCaseRanges)) c = c - range->*from + range->*to;
    }
    return EncodeUtf8(characters);
}

// Surrogates are left out: they are halves of UTF-16 pairs, not characters.
bool IsScalarValue(char32_t c) {
    return c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF);
}

// Reads one character and moves `at` past it; `at` must be inside the text. A byte that fails as a
// continuation isn't consumed, so it starts the next character.
char32_t DecodeNext(std::string_view text, size_t& at) {
    // Indexed by sequence length, to refuse overlong forms: C0 80 decodes to 0, which is below
    // 0x80.
    constexpr char32_t kLeastOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
    const auto lead = static_cast<unsigned char>(text[at++]);
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    // One leading 1 bit marks a continuation byte without a lead.
    if (length == 1 || length > 4) return kReplacementCharacter;

    char32_t c = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        if (at == text.size() || (text[at] & 0xC0) != 0x80) return kReplacementCharacter;
        c = c << 6 | (text[at++] & 0x3F);
    }
    return c >= kLeastOfLength[length] && IsScalarValue(c) ? c : kReplacementCharacter;
}

}  // namespace

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n\v\f";
    const size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::vector<std::string> Split(std::string_view text, std::string_view separators, EmptyPieces empty) {
    std::vector<std::string> pieces;
    // With `<=`, a separator at the end still leaves a piece after it: "a," gives "a" and "", and
    // an empty text gives one empty piece, unless they are dropped.
    for (size_t start = 0; start <= text.size();) {
        const size_t end = std::min(text.find_first_of(separators, start), text.size());
        if (end > start || empty == EmptyPieces::Keep) pieces.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

std::string ReplaceAll(std::string_view text, std::string_view find, std::string_view replacement) {
    std::string result;
    // An empty `find` would match at 0 forever. The text is cut past each match, so replacements
    // are not searched again.
    for (size_t at; !find.empty() && (at = text.find(find)) != std::string_view::npos;) {
        result.append(text.substr(0, at)).append(replacement);
        text.remove_prefix(at + find.size());
    }
    return result.append(text);
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string characters;
    characters.reserve(text.size());
    for (size_t at = 0; at < text.size();) characters += DecodeNext(text, at);
    return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
    constexpr unsigned char kLeadOfTrailCount[] = {0x00, 0xC0, 0xE0, 0xF0};
    std::string text;
    text.reserve(characters.size());
    for (char32_t c : characters) {
        if (!IsScalarValue(c)) c = kReplacementCharacter;
        // U+00E9 needs one trailing byte: C3 holds its upper bits and A9 the lower six.
        const int trailCount = (c >= 0x80) + (c >= 0x800) + (c >= 0x10000);
        text += static_cast<char>(kLeadOfTrailCount[trailCount] | c >> 6 * trailCount);
        for (int i = trailCount - 1; i >= 0; --i) text += static_cast<char>(0x80 | (c >> 6 * i & 0x3F));
    }
    return text;
}

std::string ToUpper(std::string_view text) {
    return ChangeCase(text, &CaseRange::firstLower, &CaseRange::firstUpper);
}

std::string ToLower(std::string_view text) {
    return ChangeCase(text, &CaseRange::firstUpper, &CaseRange::firstLower);
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    // Both cases of a letter in the table take equally many bytes, so for well-formed text a
    // difference in size rules out a match.
    return a.size() == b.size() && ToLower(a) == ToLower(b);
}

void ThrowNotANumber(std::string_view text) {
    throw Error(fmt::format("\"{}\" is not a number that fits here", text));
}

}  // namespace zarn::inline engine
