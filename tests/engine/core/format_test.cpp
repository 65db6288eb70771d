/*
 * Checks the core's text helpers: pattern formatting, number styles, enum names, UTF-8, number
 * parsing and a map that keeps insertion order. Style strings such as 00 work both inside a Format
 * pattern and on their own in ToText. Bad patterns, unmatched enum names and absent keys are
 * expected to throw Error, whereas a failed TryParse returns an empty result.
 */
#include "engine/core/format.h"

#include <limits>
#include <optional>

#include <gtest/gtest.h>

#include "engine/core/error.h"
#include "engine/core/ordered_map.h"
#include "engine/core/text.h"

namespace zarn {
namespace {

// Unnumbered entries continue from the one before, so Star is 11. Best repeats Gold's 10, which
// gives one value two names; EnumName answers with the one declared first.
ZARN_ENUM(Metal, Tin, Iron, Gold = 10, Star, None = -1, Rust = 1 << 5, Lead = 0x40, Best = Gold, );

struct Forge {
    ZARN_NESTED_ENUM(Heat, Cold, Hot);
    std::string ToString() const { return "forge"; }
};

TEST(Format, FillsPlacesInAnyOrderAndNeverRescansArguments) {
    EXPECT_EQ(Format("{1} {0} {1}", "{1}", std::string("b")), "b {1} b");
    // Doubled braces stand for one literal brace, and a negative int is written in hex as its
    // 32-bit two's complement.
    EXPECT_EQ(Format("R{{v=0x{0:X}}}", -2), "R{v=0xFFFFFFFE}");
    EXPECT_EQ(Format("[{0,4}|{0,-4:00}]", 7), "[   7|07  ]");
    EXPECT_EQ(
        Format("{0} {1} {2} {3}|{4}|{5}", true, Metal::Iron, Forge{}, uint8_t{65}, std::optional<int>(), Vector2(1, 2)),
        "True Iron forge 65||(1.00, 2.00)");
}

TEST(Format, RefusesBadPatterns) {
    for (const char* pattern : {"{1}", "{0", "}", "{}", "{x}", "{-1}", "{0,99999}", "{0:Q}", "{0:F999}"}) {
        EXPECT_THROW(Format(pattern, 1), Error) << pattern;
    }
}

TEST(Format, WritesNumbersAsAPersonWould) {
    const struct {
        float value;
        const char* style;
        const char* text;
    } cases[] = {
        {0.1f, "", "0.1"},
        {100, "", "100"},
        {1e-5f, "", "1E-05"},
        {-0.f, "", "0"},
        {2, "0.#", "2"},
        {0.15f, "0.#", "0.2"},
        {2.5f, "0", "3"},
        {-2.5f, "0", "-3"},
        {9.96f, "0.#", "10"},
        {-0.04f, "0.#", "0"},
        {0.5f, "0", "1"},
        {5e-5f, "0.0000", "0.0001"},
        {1e-9f, "F2", "0.00"},
        {1234567, "N0", "1,234,567"},
        {0.12345f, "g3", "0.123"},
        {5, "00", "05"},
        {std::numeric_limits<float>::quiet_NaN(), "0.#", "NaN"},
    };
    // Halves go away from zero, so -2.5 gives -3, and a result that rounds to nothing loses its
    // sign: -0.04 gives 0.
    for (const auto& [value, style, text] : cases) EXPECT_EQ(ToText(value, style), text) << value << ' ' << style;
    EXPECT_EQ(ToText(0.1, "G17"), "0.10000000000000001");
    EXPECT_EQ(ToText(-5, "D3"), "-005");
    // The smallest int64_t has no positive counterpart, so writing a minus and then the negated
    // value would overflow.
    EXPECT_EQ(ToText(std::numeric_limits<int64_t>::min(), "0"), "-9223372036854775808");
}

TEST(EnumNames, GoBothWaysAndKeepUndeclaredNumbers) {
    using enum Metal;
    EXPECT_EQ(EnumValues<Metal>(), (std::vector{Tin, Iron, Gold, Star, None, Rust, Lead, Best}));
    for (const Metal metal : {Tin, Star, None, Rust, Lead, Metal{77}})
        EXPECT_EQ(ParseEnum<Metal>(EnumName(metal)), metal);
    EXPECT_EQ(EnumName(Best), "Gold");
    EXPECT_EQ(EnumName(Metal{77}), "77");
    EXPECT_EQ(EnumName(Forge::Heat::Hot), "Hot");
    EXPECT_EQ(TryParseEnum<Metal>(" gold ", LetterCase::Ignore), Gold);
    EXPECT_THROW(ParseEnum<Metal>("gold"), Error);
}

TEST(Text, DecodesUtf8AndReplacesWhatIsMalformed) {
    EXPECT_EQ(EncodeUtf8(DecodeUtf8("aё€😀")), "aё€😀");
    // An overlong form, a surrogate and a cut-off sequence, each replaced as a whole by one
    // U+FFFD.
    EXPECT_EQ(DecodeUtf8("\xC0\x80 \xED\xA0\x80 \xE2\x82"), U"\uFFFD \uFFFD \uFFFD");
    EXPECT_EQ(ToUpper("ёж é 1z"), "ЁЖ É 1Z");
}

TEST(Text, ParsesOnlyWholeNumbersThatFit) {
    EXPECT_EQ(TryParse<int>(" +12 "), 12);
    EXPECT_EQ(TryParse<float>("-0.25"), -0.25f);
    // 40000 is a whole number but exceeds 32767, the largest int16_t.
    for (const char* text : {"", "1x", "+-1", "40000", "1.5"}) EXPECT_FALSE(TryParse<int16_t>(text)) << text;
}

TEST(OrderedMap, KeepsTheOrderKeysWereAddedIn) {
    OrderedMap<std::string, int> map{{"z", 1}, {"a", 2}, {"m", 3}};
    // Assigning to a present key keeps its place, while an erased key that comes back goes to the
    // end.
    map["z"] = 4;
    map.erase("a");
    map["a"] = 5;
    EXPECT_FALSE(map.emplace("m", 9).second);
    EXPECT_EQ(std::vector(map.begin(), map.end()),
              (std::vector<std::pair<std::string, int>>{{"z", 4}, {"m", 3}, {"a", 5}}));
    EXPECT_THROW(map.at("q"), Error);
}

}  // namespace
}  // namespace zarn
