#pragma once

#include <cmath>
#include <limits>
#include <optional>

namespace zarn::inline foundation {

/// Rounds halves away from zero. Nothing when the result doesn't fit the signed `Integer`, or is not a number.
template <class Integer>
std::optional<Integer> TryRound(double value) {
    constexpr double kLowest = static_cast<double>(std::numeric_limits<Integer>::min());
    const double rounded = std::round(value);
    return rounded >= kLowest && rounded < -kLowest ? std::optional(static_cast<Integer>(rounded)) : std::nullopt;
}

/// The same, giving the nearest `Integer` for a value that doesn't fit, and 0 for NaN.
template <class Integer>
Integer RoundSaturating(double value) {
    using Limits = std::numeric_limits<Integer>;
    return TryRound<Integer>(value).value_or(value > 0 ? Limits::max() : value < 0 ? Limits::min() : 0);
}

}  // namespace zarn::inline foundation
