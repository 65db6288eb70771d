/*
 * Fits a straight line to a range of points in one pass, gathering five sums from which slope,
 * intercept and fit quality follow.
 */
#include "foundation/numbers/linear_regression.h"

#include <algorithm>

#include "engine/core/error.h"

namespace zarn::inline foundation {

LinearRegression LinearRegression::Eval(std::span<const double> xVals, std::span<const double> yVals,
                                        size_t inclusiveStart, size_t exclusiveEnd) {
    if (inclusiveStart > exclusiveEnd || exclusiveEnd > std::min(xVals.size(), yVals.size()))
        throw Error("The range is outside the points");

    double sumX = 0, sumY = 0, sumXY = 0, sumXX = 0, sumYY = 0;
    for (size_t i = inclusiveStart; i < exclusiveEnd; ++i) {
        sumX += xVals[i];
        sumY += yVals[i];
        sumXY += xVals[i] * yVals[i];
        sumXX += xVals[i] * xVals[i];
        sumYY += yVals[i] * yVals[i];
    }

    const auto n = static_cast<double>(exclusiveEnd - inclusiveStart);
    // Each spread equals a sum of products of distances from the mean. For x = 1, 2, 3 and y = 2,
    // 4, 6 they are 2, 8 and 4, so the slope is 4 / 2 = 2, the intercept 4 - 2 * 2 = 0 and
    // rsquared 16 / 16 = 1.
    const double spreadX = sumXX - sumX * sumX / n;
    const double spreadY = sumYY - sumY * sumY / n;
    const double spreadTogether = sumXY - sumX * sumY / n;
    const double slope = spreadTogether / spreadX;
    return {.rsquared = spreadTogether * spreadTogether / (spreadY * spreadX),
            .yintercept = sumY / n - sumX / n * slope,
            .slope = slope};
}

}  // namespace zarn::inline foundation
