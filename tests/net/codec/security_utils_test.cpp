/*
 * Signs a command with SecurityUtils, then checks the signature with right and wrong lengths and
 * after a change to the command.
 */
#include "net/codec/security_utils.h"

#include "foundation/bytes.h"
#include "net/codec/binary_serialize_utils.h"
#include "net/codec/channel_buffer.h"
#include "tests/support/engine_fixture.h"

namespace zarn::net {
namespace {

TEST(SecurityUtilsTest, SignsWithTheDigestOfCommandAndSecretAndNoticesAChange) {
    test::ConsoleWatch console;
    SecurityUtils::Init("c");
    ChannelBuffer buffer(Bytes{0xFF, 'a', 'b'});
    SecurityUtils::secure(buffer, 1);
    // Signing starts at index 1, so FF is left out: this is the MD5 of "ab" plus the secret "c",
    // that is of "abc".
    EXPECT_EQ(ByteArray::bytesToHex(BinarySerializeUtils::getBytes(buffer)), "900150983CD24FB0D6963F7D28E17F72");

    const auto check = [&](int length) {
        buffer.readerIndex(1);
        return SecurityUtils::isSecure(buffer, length);
    };
    // 18 is 2 bytes of command and 16 of digest. 15 cannot even hold a digest and 19 exceeds the
    // buffer; those two are logged as errors.
    EXPECT_TRUE(check(18));
    EXPECT_FALSE(check(15));
    EXPECT_FALSE(check(19));
    EXPECT_EQ(console.TakeErrors().size(), 2u);
    buffer.set(2, 'B');
    EXPECT_FALSE(check(18));
    // A failed check has still read the buffer to its end.
    EXPECT_FALSE(buffer.readable());
}

}  // namespace
}  // namespace zarn::net
