#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/enum_names.h"
#include "engine/core/math.h"

// Text for players and logs, with numbered places so that a translation can reorder them:
//
//     Format("{0} {1:00}", name, seconds)
//
// A place is `{index[,width][:style]}`; doubled braces stand for one. The styles of a number are
//     00, 0.#, 0.00   digits that always show (0) or only when needed (#); halves round away from zero
//     D2, F1, N0      least digits; fixed decimals; fixed decimals with thousands separated
//     X, x8           hexadecimal, negative numbers in two's complement
//     G4, g3          significant digits
// Without a style a float is the shortest text that reads back the same. Any thread may format.

namespace zarn::inline engine {

namespace format_detail {

std::string IntegerText(uint64_t bits, bool isSigned, size_t byteCount, std::string_view style);
std::string FloatText(float value, std::string_view style);
std::string FloatText(double value, std::string_view style);
std::string VectorText(const float* components, int count, std::string_view style);

}  // namespace format_detail

/// Takes numbers, texts, "True" and "False", enumerations, vectors, anything with `ToString()`, and pointers and
/// optionals of those, which give an empty text when they hold nothing.
template <class T>
std::string ToText(const T& value, [[maybe_unused]] std::string_view style = {}) {
    if constexpr (std::is_same_v<T, bool>) {
        return value ? "True" : "False";
    } else if constexpr (std::is_same_v<T, char>) {
        return std::string(1, value);
    } else if constexpr (std::is_integral_v<T>) {
        return format_detail::IntegerText(static_cast<uint64_t>(value), std::is_signed_v<T>, sizeof(T), style);
    } else if constexpr (std::is_floating_point_v<T>) {
        return format_detail::FloatText(value, style);
    } else if constexpr (NamedEnum<T>) {
        return style.empty() ? EnumName(value) : ToText(static_cast<int32_t>(value), style);
    } else if constexpr (std::is_enum_v<T>) {
        return ToText(static_cast<std::underlying_type_t<T>>(value), style);
    } else if constexpr (std::is_null_pointer_v<T>) {
        return {};
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        return std::string(std::string_view(value));
    } else if constexpr (requires { value.ToString(); }) {
        return value.ToString();
    } else if constexpr (requires { value.toString(); }) {
        return value.toString();
    } else if constexpr (std::is_same_v<T, Vector2> || std::is_same_v<T, Vector3>) {
        return format_detail::VectorText(&value.x, T::length(), style);
    } else {
        return value ? ToText(*value, style) : std::string();
    }
}

/// One argument of `Format`. It refers to its value, so it must not outlive the call.
class FormatArgument {
public:
    template <class T>
    FormatArgument(const T& value)
        : value_(&value), toText_([](const void* erased, std::string_view style) {
              return ToText(*static_cast<const T*>(erased), style);
          }) {}

    std::string Text(std::string_view style) const { return toText_(value_, style); }

private:
    const void* value_;
    std::string (*toText_)(const void*, std::string_view);
};

std::string FormatList(std::string_view pattern, std::initializer_list<FormatArgument> arguments);

/// Arguments are never scanned for places. Throws `Error` for a malformed pattern or a place without an argument.
template <class... Args>
std::string Format(std::string_view pattern, const Args&... arguments) {
    return FormatList(pattern, {FormatArgument(arguments)...});
}

/// The elements' texts with `separator` between them.
template <class Range>
std::string Join(const Range& elements, std::string_view separator) {
    std::string text;
    std::string_view before;
    for (const auto& element : elements) {
        text.append(before).append(ToText(element));
        before = separator;
    }
    return text;
}

}  // namespace zarn::inline engine
