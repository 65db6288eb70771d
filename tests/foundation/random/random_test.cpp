/*
 * Fixes the random generators to known sequences, so that a seed gives the same results on any
 * platform, and checks the helpers that choose, place and round at random. Exact values are
 * expected wherever a generator is seeded by the test. The helpers take no generator, so their
 * tests draw many values and check bounds, sets and averages.
 */
#include <numeric>
#include <set>

#include <gmock/gmock.h>

#include "foundation/bytes.h"
#include "foundation/random/random_int.h"
#include "foundation/random/random_int32.h"
#include "foundation/random/random_utils.h"
#include "tests/support/engine_fixture.h"

namespace zarn {
namespace {

using testing::ElementsAre;

// Holds the draw by value, so a mutable lambda keeps its generator's state between calls. A lambda
// that captures by reference moves the caller's generator on instead.
template <class Draw>
auto Take(int count, Draw draw) {
    std::vector<decltype(draw())> values;
    for (int i = 0; i < count; ++i) values.push_back(draw());
    return values;
}

TEST(Random, GivesTheSameSequencesEverywhere) {
    EXPECT_THAT(Take(3, [r = Random(0)]() mutable { return r.NextInt(); }),
                ElementsAre(-1155484576, -723955400, 1033096058));
    // These are the raw draws above, cut to 31 bits: -1155484576 is 3139482720 unsigned, half of
    // that is 1569741360, and the remainder by 10 is 0.
    EXPECT_THAT(Take(5, [r = Random(0)]() mutable { return r.NextInt(10); }), ElementsAre(0, 8, 9, 7, 5));
    EXPECT_THAT(Take(5, [r = Random(42)]() mutable { return r.NextInt(100); }), ElementsAre(30, 63, 48, 84, 70));
    EXPECT_THAT(Take(8, [r = Random(0)]() mutable { return r.NextBool(); }), ElementsAre(1, 1, 1, 1, 1, 1, 0, 0));
    // The same 31 bits again: 1569741360 leaves 5669197 when divided by 15485863.
    EXPECT_THAT(Take(2, [r = Random(0)]() mutable { return r.NextFloat(); }),
                ElementsAre(5669197 / 15485863.f, 4631703 / 15485863.f));

    Random random(5);
    EXPECT_EQ(random.NextUnitVector(), Vector3(-0x1.54979p-2f, 0x1.e2be0ap-1f, -0x1.44eap-6f));
    EXPECT_EQ(random.NextFloat(2, 7), 0x1.990ae4p+1f);
}

TEST(Random, ShufflesAndRejectsWithExactlyTheSameSteps) {
    Random random(-7);
    random.NextInt();
    random.Reseed(0);
    EXPECT_THROW(random.NextInt(0), Error);
    std::vector<int> values(8);
    std::iota(values.begin(), values.end(), 0);
    random.Shuffle(values);
    EXPECT_THAT(values, ElementsAre(6, 1, 3, 5, 7, 4, 0, 2));
    // Only one whole run of this bound fits in 31 bits, so nearly half of the raw draws are thrown
    // away and drawn again.
    EXPECT_THAT(Take(3, [&] { return random.NextInt((1 << 30) + 1); }), ElementsAre(677675436, 184135245, 425474944));
    // The seed shows how many steps were taken, rejected draws included. The base is still the -7
    // given at construction, since Reseed replaces just the seed.
    EXPECT_EQ(random.ToString(), "RandomLong{baseValue=0xFFFFFFF9, seed=0x32B87701F276}");
}

TEST(RandomInt, DrawsBitFractionsAndOverlappingBytes) {
    RandomInt random(0);
    EXPECT_EQ(random.nextDouble(), 0.730967787376657);
    EXPECT_EQ(random.nextFloat(), 4035531 * 0x1p-24f);
    random.rebase(0);
    Bytes bytes(5);
    random.nextBytes(bytes);
    // Four bytes come from one draw, shifted by a single bit each time: 0xBB20B460 ends in 0x60,
    // then 0x30, 0x18 and 0x8C. The fifth starts the next draw, 0xD4D95138.
    EXPECT_THAT(bytes, ElementsAre(0x60, 0x30, 0x18, 0x8C, 0x38));
}

TEST(RandomInt32, RejectsMostNegativeValuesButNotThoseNearZero) {
    RandomInt32 random(77);
    EXPECT_THAT(Take(6, [&] { return random.nextInt(256); }), ElementsAre(227, 153, 94, 91, 55, 164));
    EXPECT_EQ(random.ToString(), "RandomInt{base=77, seed=2118819492}");

    constexpr int32_t kStepsToMinusOne = 230525735;
    // From this base the first bounded draw is -1 and the first double is exactly 1.0, so callers
    // can't count on 0 to 255, nor on a fraction below 1.
    EXPECT_EQ(RandomInt32(kStepsToMinusOne).nextInt(256), -1);
    EXPECT_EQ(RandomInt32(kStepsToMinusOne).nextDouble(), 1.0);
}

using RandomUtilsTest = test::EngineFixture;

TEST_F(RandomUtilsTest, ChoosesEverythingButWhatIsExcluded) {
    const std::vector<char> list{'a', 'b', 'c', 'd', 'e'};
    const auto chosen = Take(100, [&] { return RandomUtils::GetRandomExcluding(list, std::vector{'d', 'b'}); });
    EXPECT_THAT(std::set(chosen.begin(), chosen.end()), ElementsAre('a', 'c', 'e'));
    EXPECT_EQ(RandomUtils::GetRandomExcluding(std::vector{'a'}, 'z'), 'a');
    // With everything excluded there is nothing to choose, and the helper throws, as it does for
    // an empty list.
    EXPECT_THROW(RandomUtils::GetRandomExcluding(list, list), Error);
    EXPECT_THROW(RandomUtils::GetRandom(std::vector<int>()), Error);
}

TEST_F(RandomUtilsTest, PlacesOnTheGroundByTheSquaredDistance) {
    const Vector3 base(10, 0, -5);
    const auto distances = Take(300, [&] { return Distance(base, RandomUtils::GetRandomPos(base, 3, 4)); });
    // The lower limit is held against the squared distance, so 3 lets points come as near as 1.73.
    // The upper limit is a plain distance.
    EXPECT_NEAR(std::ranges::min(distances), std::sqrt(3), 0.1);
    EXPECT_LE(std::ranges::max(distances), 4);
    // The height of the base is dropped: points lie at y = 0.
    EXPECT_EQ(RandomUtils::GetRandomPos({0, 7, 0}, 3, 4).y, 0);
}

TEST_F(RandomUtilsTest, GivesUpOnADistanceThatCannotBeReached) {
    // Within a radius of 0.5 the square is at most 0.25, so the lower limit of 0.5 is never met.
    // The search must end anyway and still return a point inside the radius.
    EXPECT_LE(Length(RandomUtils::GetRandomPos({}, 0.5f, 0.5f)), 0.5f);
}

TEST_F(RandomUtilsTest, RoundsAFractionUpAsOftenAsItsSize) {
    const auto values = Take(2000, [] { return RandomUtils::GetValueFromFloatRange(-1.7f); });
    // An average of -1.7 takes -2 in about 70 of 100 draws and -1 in the rest. Over 2000 draws the
    // average strays by about 0.01, well inside the tolerance.
    EXPECT_NEAR(std::accumulate(values.begin(), values.end(), 0) / 2000., -1.7, 0.05);
}

}  // namespace
}  // namespace zarn
