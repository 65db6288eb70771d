/*
 * Fills numbered places in a pattern and lays out numbers by style. `FormatList` finds the braces,
 * `Fill` splits a place into index, width and style, and the argument converts itself to text.
 * Numbers with a digit layout are first written in plain or shortest form and then read back as a
 * `Decimal`, so rounding and padding work on decimal digits rather than on binary values.
 */
#include "engine/core/format.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/error.h"
#include "engine/core/text.h"

namespace zarn::inline engine {
namespace {

constexpr size_t npos = std::string_view::npos;
/// Keeps a slip in a translation from asking for a gigabyte of blanks.
constexpr int kMaxWidth = 999;

/// A number as decimal digits, so that rounding works on what a person would write: 0.15f rounds to 0.2.
struct Decimal {
    bool negative = false;
    std::string digits;
    int wholeCount = 0;  // How many digits stand before the point; may be negative or exceed their number.

    /// Reads "-12.5" or "1.25e-07".
    explicit Decimal(std::string_view text) : negative(text.starts_with('-')) {
        text.remove_prefix(negative);
        const std::string_view mantissa = text.substr(0, text.find('e'));
        // For "1.25e-07" the point stands after 1 digit and the exponent adds -7, so the digits
        // are 125 and the count is -6. Without a point, the whole mantissa counts.
        wholeCount = static_cast<int>(std::min(mantissa.find('.'), mantissa.size()));
        if (mantissa.size() < text.size()) wholeCount += Parse<int>(text.substr(mantissa.size() + 1));
        digits = ReplaceAll(mantissa, ".", "");
    }

    // Positions outside the stored digits read as zero, which lets callers pad on both sides and
    // lets `Round` drop trailing digits.
    char DigitAt(int index) const { return index >= 0 && index < std::ssize(digits) ? digits[index] : '0'; }

    // Halves go away from zero. 0.15 to one decimal keeps "01", sees the 5 and gives "02", that is
    // 0.2.
    void Round(int decimals) {
        const int kept = wholeCount + decimals;
        const bool roundsUp = DigitAt(kept) >= '5';
        digits.resize(std::clamp(kept, 0, static_cast<int>(digits.size())));
        if (!roundsUp) return;
        while (digits.ends_with('9')) digits.pop_back();
        // Only nines were kept, or nothing at all, so the carry makes a new leading digit: 9.96 to
        // one decimal goes from "99" to "1" with two whole places, which is 10.0.
        if (digits.empty()) {
            digits = "1";
            ++wholeCount;
        } else {
            ++digits.back();
        }
    }
};

struct DigitLayout {
    int minWhole = 1;
    int minDecimals = 0;
    int maxDecimals = 0;
    bool grouped = false;
};

std::string Lay(Decimal number, DigitLayout layout) {
    number.Round(layout.maxDecimals);
    std::string text;
    // `left` is the number of whole places still to write, this one included. It starts above the
    // real digits when the style asks for more, and those places read as zeros.
    for (int left = std::max(number.wholeCount, layout.minWhole); left > 0; --left) {
        const char digit = number.DigitAt(number.wholeCount - left);
        // Leading zeros beyond the required digits are dropped, so 0.5 in the style "#.0" is ".5",
        // and 0 in the style "#" is an empty text.
        if (text.empty() && digit == '0' && left > layout.minWhole) continue;
        text += digit;
        // A comma follows when the places still to come are a multiple of three: in 1234567 after
        // the 1 and the 4.
        if (layout.grouped && left > 1 && left % 3 == 1) text += ',';
    }

    // Optional decimals go while they are trailing zeros: 2.5 in the style "0.0#" stays "2.5".
    int decimals = layout.maxDecimals;
    while (decimals > layout.minDecimals && number.DigitAt(number.wholeCount + decimals - 1) == '0') --decimals;
    if (decimals > 0) text += '.';
    for (int i = 0; i < decimals; ++i) text += number.DigitAt(number.wholeCount + i);

    // Checked after rounding, so that -0.04 in the style "0.0" is "0.0" and not "-0.0".
    const bool isZero = number.digits.find_first_not_of('0') == npos;
    return number.negative && !isZero ? '-' + text : text;
}

[[noreturn]] void ThrowBadStyle(std::string_view style) {
    throw Error(fmt::format("Bad number style \"{}\"", style));
}

/// The number after a style's letter.
int PrecisionOf(std::string_view style, int whenAbsent) {
    if (style.size() == 1) return whenAbsent;
    // Read as a byte, so a precision is at most 255 and never negative.
    const auto precision = TryParse<uint8_t>(style.substr(1));
    if (!precision) ThrowBadStyle(style);
    return *precision;
}

DigitLayout LayoutOf(std::string_view style) {
    // At least one digit is asked for, so D0 acts like D1. No decimals are kept, so a float is
    // rounded to a whole number.
    if (style.find_first_of("Dd") == 0) return {.minWhole = std::max(PrecisionOf(style, 1), 1)};
    if (style.find_first_of("FfNn") == 0) {
        const int decimals = PrecisionOf(style, 2);
        return {.minDecimals = decimals, .maxDecimals = decimals, .grouped = style.find_first_of("Nn") == 0};
    }
    if (style.find_first_not_of("0#.,") != npos) ThrowBadStyle(style);
    const std::string_view whole = style.substr(0, style.find('.'));
    const std::string_view fraction = style.substr(std::min(whole.size() + 1, style.size()));
    // Only the number of zeros counts, not their position. "#,##0.0#" gives one whole digit at
    // least, one to two decimals, and grouping.
    return {.minWhole = static_cast<int>(std::ranges::count(whole, '0')),
            .minDecimals = static_cast<int>(std::ranges::count(fraction, '0')),
            .maxDecimals = static_cast<int>(fraction.size()),
            .grouped = whole.find(',') != npos};
}

template <class Float>
std::string AnyFloatText(Float value, std::string_view style) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // Negative zero is replaced to lose its sign. The value keeps its own type here, since a float
    // widened to double would print the extra digits of its binary value.
    const std::string shortest = fmt::format("{}", value == 0 ? Float{0} : value);
    if (style.empty() || style == "R" || style == "G") return ToUpper(shortest);
    if (style[0] == 'G') return fmt::format("{:.{}G}", value, PrecisionOf(style, 0));
    if (style[0] == 'g') return style.size() == 1 ? shortest : fmt::format("{:.{}g}", value, PrecisionOf(style, 0));
    return Lay(Decimal(shortest), LayoutOf(style));
}

/// `place` is what stands between the braces.
std::optional<std::string> Fill(std::string_view place, std::initializer_list<FormatArgument> arguments) {
    const std::string_view head = place.substr(0, place.find(':'));
    const std::string_view style = place.substr(std::min(head.size() + 1, place.size()));
    const size_t comma = head.find(',');
    const auto index = TryParse<size_t>(head.substr(0, comma));
    // A width that can't be read becomes one more than the limit, so the check below rejects it
    // along with the oversized ones.
    const auto width = comma == npos ? 0 : TryParse<int16_t>(head.substr(comma + 1)).value_or(kMaxWidth + 1);
    if (!index || *index >= arguments.size() || std::abs(width) > kMaxWidth) return std::nullopt;

    const std::string text = arguments.begin()[*index].Text(style);
    // A positive width aligns to the right, a negative one to the left.
    return width == 0 ? text : width > 0 ? fmt::format("{:>{}}", text, width) : fmt::format("{:<{}}", text, -width);
}

}  // namespace

std::string format_detail::IntegerText(uint64_t bits, bool isSigned, size_t byteCount, std::string_view style) {
    if (style.find_first_of("Xx") == 0) {
        // Widening a negative number filled the upper bits with ones. The mask keeps the type's
        // own bytes, so an 8-bit -1 is "ff".
        const uint64_t mask = ~uint64_t{0} >> (64 - 8 * byteCount);
        const std::string hex = fmt::format("{:0{}x}", bits & mask, PrecisionOf(style, 1));
        return style[0] == 'X' ? ToUpper(hex) : hex;
    }
    const std::string plain = isSigned ? std::to_string(static_cast<int64_t>(bits)) : std::to_string(bits);
    if (style.find_first_of("Gg") == 0) return FloatText(Parse<double>(plain), style);
    return style.empty() ? plain : Lay(Decimal(plain), LayoutOf(style));
}

std::string format_detail::FloatText(float value, std::string_view style) {
    return AnyFloatText(value, style);
}

std::string format_detail::FloatText(double value, std::string_view style) {
    return AnyFloatText(value, style);
}

std::string format_detail::VectorText(const float* components, int count, std::string_view style) {
    std::vector<std::string> texts;
    for (int i = 0; i < count; ++i) texts.push_back(FloatText(components[i], style.empty() ? "0.00" : style));
    return '(' + Join(texts, ", ") + ')';
}

std::string FormatList(std::string_view pattern, std::initializer_list<FormatArgument> arguments) {
    std::string text;
    size_t at = 0;
    for (size_t brace; (brace = pattern.find_first_of("{}", at)) != npos;) {
        text += pattern.substr(at, brace - at);
        // Doubled braces must be recognised before places, or "{{" would be taken for the start of
        // one.
        if (brace + 1 < pattern.size() && pattern[brace + 1] == pattern[brace]) {
            text += pattern[brace];
            at = brace + 2;
            continue;
        }
        const size_t close = pattern.find('}', brace);
        // A lone closing brace finds itself here, so it is no place and ends in the error below.
        const bool isPlace = close != npos && close > brace;
        const auto filled = isPlace ? Fill(pattern.substr(brace + 1, close - brace - 1), arguments) : std::nullopt;
        if (!filled) throw Error(fmt::format("Can't fill \"{}\" with {} arguments", pattern, arguments.size()));
        text += *filled;
        at = close + 1;
    }
    return text += pattern.substr(at);
}

}  // namespace zarn::inline engine
