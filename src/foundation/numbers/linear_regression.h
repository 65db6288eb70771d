#pragma once

#include <span>

namespace zarn::inline foundation {

/// The least-squares line through some points.
struct LinearRegression {
    /// No points, or points that all share one x, give values that are not finite.
    static LinearRegression Eval(std::span<const double> xVals, std::span<const double> yVals, size_t inclusiveStart,
                                 size_t exclusiveEnd);

    double rsquared = 0;
    double yintercept = 0;
    double slope = 0;
};

}  // namespace zarn::inline foundation
