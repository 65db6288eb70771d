/*
 * Pins the number helpers to exact results at their edges: rounding and packing, line and sphere
 * meetings, and a straight-line fit. The tests call static functions with literal values and share
 * no state.
 */
#include <limits>

#include <gmock/gmock.h>

#include "engine/core/error.h"
#include "foundation/numbers/double_utils.h"
#include "foundation/numbers/floats.h"
#include "foundation/numbers/geom_utils.h"
#include "foundation/numbers/linear_regression.h"

namespace zarn {
namespace {

using testing::ElementsAre;
using testing::ThrowsMessage;

TEST(Packing, RoundsHalvesAwayFromZeroAndRefusesWhatDoesNotFit) {
    EXPECT_EQ(Floats::Round(-2.5f), -3);
    EXPECT_EQ(Floats::Round(1e20f), INT32_MAX);
    EXPECT_EQ(Floats::PackUnitToByte(-0.355f), -36);
    EXPECT_EQ(Floats::PackToShort(3.2767f), 32767);
    EXPECT_EQ(Floats::PackToShort(-3.2768f), -32768);
    for (const float value : {3.2768f, 1e30f, std::numeric_limits<float>::quiet_NaN()})
        EXPECT_EQ(Floats::PackToShortSafe(value, -1), -1);
    // At a scale of 1000, 40 would become 40000, past the largest short, 32767.
    EXPECT_THAT([] { Floats::PackToShort(40, 1000); }, ThrowsMessage<Error>("40"));
    EXPECT_THAT([] { Floats::PackUnitToByte(1.3f); },
                ThrowsMessage<Error>("Float 1.3 is too large! Expected [-1..1] values!"));
}

TEST(Packing, KeepsTheTopBitsOfADouble) {
    // As a double, -1 is 0xBFF0000000000000, and its top 24 bits are 0xBFF000.
    EXPECT_EQ(DoubleUtils::PackToInt(-1), 0xBFF000);
    // Those 24 bits leave 12 for the fraction: 0.1 * 4096 is 409.6, cut to 409, and 409 / 4096 is
    // 0.099853515625.
    EXPECT_EQ(DoubleUtils::Rough(-1.1), -1.099853515625);
}

TEST(GeomUtils, OrdersMeetingsWithASphereByNearnessToTheMiddle) {
    const auto meet = [](float from, float to, float y) {
        return GeomUtils::LineSphereIntersections({from, y, 0}, {to, y, 0}, {}, 1);
    };
    EXPECT_THAT(meet(-2, 2, 0), ElementsAre(kRight, -kRight));
    // The middle of this line is x = -1, so the left meeting comes first.
    EXPECT_THAT(meet(-3, 1, 0), ElementsAre(-kRight, kRight));
    EXPECT_THAT(meet(-2, 2, 1), ElementsAre(kUp));
    EXPECT_THAT(meet(-2, 2, 2), ElementsAre());
    // A line of no length has no direction, and meets nothing.
    EXPECT_THAT(meet(0, 0, 0), ElementsAre());
}

TEST(LinearRegression, FitsOnlyTheChosenRange) {
    const std::vector<double> x{9, 0, 1, 2}, y{-50, 1, 2, 6};
    // The end is exclusive: x is 0, 1, 2 and y is 1, 2, 6, so the slope is 5 / 2 and the line
    // passes through the means, 1 and 3. The outlier at index 0 must not count.
    const LinearRegression line = LinearRegression::Eval(x, y, 1, 4);
    EXPECT_DOUBLE_EQ(line.slope, 2.5);
    EXPECT_DOUBLE_EQ(line.yintercept, 0.5);
    EXPECT_DOUBLE_EQ(line.rsquared, 25. / 28);
    EXPECT_THROW(LinearRegression::Eval(x, y, 1, 5), Error);
}

}  // namespace
}  // namespace zarn
