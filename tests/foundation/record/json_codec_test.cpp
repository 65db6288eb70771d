/*
 * Checks how records become JSON and come back, and how they are shown in logs. Sample has a
 * member for each kind of value, and kFull is a text that fills them; reading it and writing it
 * again must give the same characters. The tests start from that text or from a blank Sample, then
 * vary the style, damage the input or switch to the log form, which is made for people and not
 * read back.
 */
#include "foundation/record/json_codec.h"

#include <cmath>
#include <set>

#include <gmock/gmock.h>

#include "engine/core/ordered_map.h"
#include "foundation/record/log_text.h"

namespace zarn {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// The gap before 4 tells the number of a value from its position.
ZARN_ENUM(Mood, Calm, Cross = 4);

struct Part {
    // Set when a list holds null in place of a part, so that null can be written back. It is a
    // plain member, not a field, and doesn't appear in the JSON itself.
    bool isAbsent = false;
    ZARN_RECORD(Part);
    ZARN_FIELD(size, int16_t);
};

struct Sample {
    ZARN_RECORD(Sample);
    ZARN_FIELD(count, int64_t);
    ZARN_FIELD(copies, int32_t, Default<1>);
    ZARN_FIELD(ratio, float);
    ZARN_FIELD(isOn, bool, Named<"on">);
    ZARN_FIELD(mood, Mood);
    ZARN_FIELD(key, std::string, Secret);
    ZARN_FIELD(note, std::optional<std::string>);
    ZARN_FIELD(spare, int32_t, Nameless);
    ZARN_FIELD(bytes, std::vector<uint8_t>);
    ZARN_FIELD(parts, std::vector<Part>);
    ZARN_FIELD(factors, OrderedMap<int32_t, float>);
};

// The count is one past 2^53 in size, which a double can't hold, so it shows that whole numbers
// don't pass through one. Key 5 stands before 1 to show that the map keeps its order. JSON has no
// infinite number, hence the quoted text.
constexpr std::string_view kFull =
    R"({"count":-9007199254740993,"copies":0,"ratio":0.1,"on":true,"mood":4,"key":"a\"\n","note":"","bytes":"AP8QIA==",)"
    R"("parts":[{"size":1},null,{"size":0}],"factors":{"5":0.5,"1":"Infinity"}})";

TEST(JsonCodec, WireStyleWritesEveryNamedMemberAndReadsItBack) {
    EXPECT_EQ(
        ToJson(Sample{}),
        R"({"count":0,"copies":1,"ratio":0,"on":false,"mood":0,"key":"","note":null,"bytes":"","parts":[],"factors":{}})");

    const auto sample = FromJson<Sample>(kFull);
    EXPECT_EQ(sample.bytes, (std::vector<uint8_t>{0, 0xFF, 0x10, 0x20}));
    EXPECT_TRUE(std::isinf(sample.factors.at(1)));
    EXPECT_EQ(ToJson(sample), kFull);
}

TEST(JsonCodec, TableStyleLeavesOutDefaultsWithoutLosingAnything) {
    // Copies is written because 0 differs from its default of 1, while members at their defaults
    // are left out. Collections are written even when empty.
    EXPECT_EQ(ToJson(Sample{.copies = 0}, JsonStyle::Table), R"({"copies":0,"bytes":"","parts":[],"factors":{}})");
    for (const JsonStyle style : {JsonStyle::Table, JsonStyle::IndentedTable}) {
        EXPECT_EQ(ToJson(FromJson<Sample>(ToJson(FromJson<Sample>(kFull), style))), kFull);
    }
    EXPECT_EQ(ToJson(std::vector<Part>{{.size = 2}, {}}, JsonStyle::IndentedTable),
              "[\n  {\n    \"size\": 2\n  },\n  {}\n]");
}

TEST(JsonCodec, SkipsNullUnknownAndNamelessMembers) {
    // Null leaves the default, an unknown member is skipped with all it holds, and a nameless one
    // is ignored even when its name turns up. Enums are also read by name, and numbers from quoted
    // digits.
    const auto sample = FromJson<Sample>(R"({"copies":null,"later":[{}],"spare":3,"mood":"Cross","count":"12"})");
    EXPECT_EQ(sample.copies, 1);
    EXPECT_EQ(sample.spare, 0);
    EXPECT_EQ(sample.mood, Mood::Cross);
    EXPECT_EQ(sample.count, 12);
}

TEST(JsonCodec, SaysWhereBadInputIs) {
    // Errors give the path to the value, list index included. 40000 is past a 16-bit number and
    // 18446744073709551615 past a signed 64-bit one; neither may wrap round. The row of brackets
    // must meet a depth limit before it can use up the stack.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"parts":[{},{"size":40000}]})", "/parts/1/size: expected a whole number from -32768 to 32767"},
        {R"({"count":1.5})", "/count: expected a whole number"},
        {R"({"count":18446744073709551615})", "/count: expected a whole number"},
        {R"({"bytes":"A"})", "/bytes: expected Base64"},
        {R"({"factors":{"x":1}})", "/factors/x:"},
        {R"({"ratio":1e999})", "too large"},
        {"[]", "expected an object"},
        {"{\n\"key\":", "not JSON at line 2"},
        {std::string(100000, '['), "nested too deeply"},
    };
    for (const auto& bad : cases) {
        EXPECT_THAT([&] { FromJson<Sample>(bad.first); }, ThrowsMessage<JsonError>(HasSubstr(bad.second)));
    }
}

TEST(JsonCodec, ReplacesBytesThatAreNotText) {
    // 0xFF can't occur in UTF-8, so it becomes the replacement character U+FFFD, whose bytes are
    // EF BF BD.
    EXPECT_EQ(ToJson(std::string("a\xFF")), "\"a\xEF\xBF\xBD\"");
}

TEST(LogText, ShowsValuesAndMasksSecrets) {
    // Unlike the JSON, this names the enum value, writes bytes in hex, hides the secret, and
    // leaves an absent part as a gap between commas.
    EXPECT_EQ(
        LogText::Of(FromJson<Sample>(kFull)),
        R"({"count": -9007199254740993, "copies": 0, "ratio": 0.1, "on": True, "mood": Cross, "key": "***", )"
        R"("note": "", "bytes": 0x00FF1020, "parts": [{"size": 1}, , {"size": 0}], "factors": {5=0.5, 1=Infinity}})");
}

TEST(LogText, ShortensLongCollections) {
    EXPECT_EQ(LogText::toString(std::vector<uint8_t>()), "0x<none>");
    EXPECT_EQ(LogText::toString(std::vector<uint8_t>(128)), "0x" + std::string(256, '0'));
    // Up to 128 bytes are shown whole. Past that, only the first 64 are, which makes 128 digits.
    EXPECT_EQ(LogText::toString(std::vector<uint8_t>(129)), "129 bytes (0x" + std::string(128, '0') + "...)");
    EXPECT_EQ(LogText::toString(std::vector<int>(101)), "101 items");
    EXPECT_EQ(LogText::toString(std::set<std::string>{"a", "b"}), "[a, b]");
}

}  // namespace
}  // namespace zarn
