/*
 * Pins down helpers for bytes, hex, UTF-8 shortening, gzip, packed versions and host names. The
 * tests share no state: they call static functions and compare exact results, or expect an Error
 * for malformed input.
 */
#include <gmock/gmock.h>

#include "engine/core/error.h"
#include "foundation/gzip_utils.h"
#include "foundation/network_utils.h"
#include "foundation/string_utils.h"

namespace zarn {
namespace {

TEST(ByteArray, IsBigEndianAndStrictAboutHex) {
    // The pair FF FE is read as a signed 16-bit number, hence -2, and the unpaired fifth byte is
    // dropped.
    EXPECT_THAT(ByteArray::toShortArray(Bytes{0x12, 0x34, 0xFF, 0xFE, 0x01}), testing::ElementsAre(0x1234, -2));
    // The odd last digit is ignored, leaving 00 AB 0F. The numbers are an offset and a count, so
    // two bytes from offset 1 are printed.
    EXPECT_EQ(ByteArray::bytesToHex(ByteArray::hexToBytes("00ab0F1"), 1, 2), "AB0F");
    EXPECT_THROW(ByteArray::bytesToHex(Bytes{1}, 1, 1), Error);
    for (const char* text : {"0g", "-1", " 1"}) EXPECT_THROW(ByteArray::hexToBytes(text), Error) << text;
}

TEST(StringUtils, ShortensByCharactersNotBytes) {
    EXPECT_EQ(StringUtils::Ellispsize("привет", 6), "привет");
    // The dots count towards the limit: two letters and three dots make five.
    EXPECT_EQ(StringUtils::Ellispsize("привет", 5), "пр...");
    EXPECT_EQ(StringUtils::Ellispsize("привет", -1), "...");
}

TEST(GZipUtils, RoundTripsAndRefusesDamagedOrOversizedData) {
    EXPECT_EQ(GZipUtils::GUnzip(GZipUtils::GZip({})), Bytes());
    Bytes data(100'000);
    for (size_t i = 0; i < data.size(); ++i) data[i] = static_cast<uint8_t>(i * i >> 7);
    const Bytes zipped = GZipUtils::GZip(data);
    EXPECT_EQ(ByteArray::bytesToHex(zipped, 0, 2), "1F8B");
    EXPECT_EQ(GZipUtils::GUnzip(zipped), data);

    EXPECT_THROW(GZipUtils::GUnzip({}), Error);
    EXPECT_THROW(GZipUtils::GUnzip(data), Error);
    // Without its last byte the gzip trailer is incomplete, so the data must be refused even
    // though the compressed part is whole.
    EXPECT_THROW(GZipUtils::GUnzip(ByteSpan(zipped).first(zipped.size() - 1)), Error);
    // The second argument limits the unpacked size, here to one byte less than the data needs.
    EXPECT_THROW(GZipUtils::GUnzip(zipped, data.size() - 1), Error);
}

TEST(NetworkUtils, PacksVersionsOfFourBytes) {
    // Each part fills one byte, the first being the highest, and a fifth part is ignored.
    EXPECT_EQ(NetworkUtils::versionFromString("1.2.3.4.5"), 0x01020304);
    // As 32 bits, -16777215 is 0xFF000001, so a first part above 127 makes the packed number
    // negative.
    EXPECT_EQ(NetworkUtils::versionToString(-16777215), "255.0.0.1");
    for (const char* text : {"1.2.3", "1.2.3.256", "1..3.4", "1.2.3.-4"})
        EXPECT_THROW(NetworkUtils::versionFromString(text), Error) << text;
}

TEST(NetworkUtils, AnAddressResolvesToItself) {
    EXPECT_EQ(NetworkUtils::ResolveHostName("10.1.2.3"), "10.1.2.3");
}

}  // namespace
}  // namespace zarn
