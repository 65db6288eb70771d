#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

// Plain operations on UTF-8 text. Any thread may use them.

namespace zarn::inline engine {

std::string_view Trim(std::string_view text);
/// Empty, or nothing but white space.
inline bool IsBlank(std::string_view text) {
    return Trim(text).empty();
}

enum class EmptyPieces { Keep, Drop };
/// Cuts at every one of the `separators`.
std::vector<std::string> Split(std::string_view text, std::string_view separators,
                               EmptyPieces empty = EmptyPieces::Keep);
std::string ReplaceAll(std::string_view text, std::string_view find, std::string_view replacement);

/// A malformed sequence gives U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view characters);

// Case is known for the Latin-1 and Cyrillic letters, which are those our languages use.
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

/// Reads a whole text as a decimal number, allowing blanks around it and a plus sign. Nothing when it doesn't fit.
template <class Number>
std::optional<Number> TryParse(std::string_view text) {
    text = Trim(text);
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc{} && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

[[noreturn]] void ThrowNotANumber(std::string_view text);

template <class Number>
Number Parse(std::string_view text) {
    if (const std::optional<Number> value = TryParse<Number>(text)) return *value;
    ThrowNotANumber(text);
}

}  // namespace zarn::inline engine
