/*
 * Checks the edge cases of the battle's vector and bounded value types. The vector tests cover
 * normalizing zero and very large components, and signed ground angles. The value tests subscribe
 * to the change event and compare both the stored number and the reported deltas.
 */
#include <gmock/gmock.h>

#include "foundation/numbers/double_utils.h"
#include "model/battle/dvector3.h"
#include "model/battle/param_value.h"

namespace zarn::test {
namespace {

using battle::DVector3;
using battle::ParamValue;

TEST(DVector3Test, SafeNormalizeScalesByTheLargestComponentFirst) {
    DVector3 zero;
    EXPECT_FALSE(zero.SafeNormalize());
    // A failed normalize still leaves a unit vector along x.
    EXPECT_TRUE(zero.Equals(1, 0, 0));

    DVector3 back(0, 0, -3);
    EXPECT_TRUE(back.SafeNormalize());
    EXPECT_TRUE(back.Equals(0, 0, -1));

    // Squaring 1e300 would overflow a double. Dividing by the largest component first gives (1, 1,
    // 0), whose length is the square root of 2.
    DVector3 huge(1e300, 1e300, 0);
    EXPECT_TRUE(huge.SafeNormalize());
    EXPECT_NEAR(huge.x, 0.70710678, 1e-8);
    EXPECT_NEAR(huge.y, 0.70710678, 1e-8);
}

TEST(DVector3Test, NormalizingZeroThrowsWithTheFormerComponents) {
    DVector3 zero;
    try {
        zero.Normalize();
        FAIL() << "no error";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "Vector3 normalization failed: (0;0;0)");
    }
    EXPECT_TRUE(zero.Equals(1, 0, 0));
}

TEST(DVector3Test, AngleOnTheGroundIsSigned) {
    EXPECT_DOUBLE_EQ(DVector3(1, 0, 0).Angle2d({0, 0, 1}), 90);
    EXPECT_DOUBLE_EQ(DVector3(1, 0, 0).Angle2d({0, 0, -1}), -90);
    EXPECT_DOUBLE_EQ(DVector3(1, 5, 0).Angle2d({1, -5, 0}), 0);
    const Vector3 raised = battle::WithZeroY({2, 7, 3});
    // The height becomes a tiny positive number, not exactly zero.
    EXPECT_EQ(raised.y, 1e-5f);
    EXPECT_EQ(raised.x, 2);
    EXPECT_EQ(raised.z, 3);
    EXPECT_EQ(DVector3(1, 2, 3).ToString(), "[1; 2; 3]");
}

struct ChangeCase {
    int start;
    int requested;
    bool notify;
    int expected;
    std::vector<int> events;
};

TEST(ParamValueTest, ChangesStayWithinTheBoundsAndReportTheRealDelta) {
    // Asking for -40 from 10 stops at 0 and reports -10. From 0, asking for -50 still reports a
    // delta of 0, while asking 70 for 70 reports nothing.
    const ChangeCase cases[] = {
        {100, 70, true, 70, {-30}}, {10, -40, true, 0, {-10}},  {0, -50, true, 0, {0}},
        {70, 70, true, 70, {}},     {100, 500, false, 100, {}}, {50, 120, true, 100, {50}},
    };
    for (const ChangeCase& c : cases) {
        ParamValue value(100, 0, c.start);
        std::vector<int> events;
        value.ChangedEvent.Subscribe(Owner::Forever(), [&](int delta) { events.push_back(delta); });
        value.ChangeTo(c.requested, c.notify);
        EXPECT_EQ(value.value, c.expected) << c.start << " to " << c.requested;
        EXPECT_EQ(events, c.events) << c.start << " to " << c.requested;
    }
}

TEST(ParamValueTest, NewMaximumKeepsTheShareOnlyWhenAsked) {
    ParamValue value(100, 0, 33);
    std::vector<int> events;
    value.ChangedEvent.Subscribe(Owner::Forever(), [&](int delta) { events.push_back(delta); });
    // A share of 33/100 of the new 150 is 49.5, which rounds to 50, so the event reports 17.
    value.SetMaxValue(150, true, true);
    EXPECT_EQ(value.ToString(), "50/150");
    EXPECT_EQ(events, std::vector{17});

    ParamValue over(100, 0, 80);
    over.SetMaxValue(50, false, true);
    EXPECT_EQ(over.ToString(), "80/50");
    // Without keeping the share, 80 stays above the new maximum of 50, and the rate is not capped
    // at 1.
    EXPECT_FALSE(over.GetRate() < 1);
}

}  // namespace
}  // namespace zarn::test
