/*
 * Pins down the bytes that ChannelBuffer and the command header produce, and the input they
 * refuse. A buffer has a reading and a writing position, so the tests write, compare the unread
 * bytes and then read the values back in the same order. The pool and the choice of header form
 * are static state that outlives a call, so their tests first bring it to a known start.
 */
#include "net/codec/channel_buffer.h"

#include <sstream>

#include <gmock/gmock.h>

#include "engine/core/error.h"
#include "net/codec/binary_serialize_utils.h"
#include "net/codec/command_header.h"
#include "tests/support/hex.h"

namespace zarn::net {
namespace {

using testing::ThrowsMessage;

TEST(ChannelBuffer, HoldsBigEndianNumbers) {
    ChannelBuffer buffer;
    // Just the low 16 bits are kept, so 0x12345 is stored as 2345.
    buffer.writeShort(0x12345);
    buffer.writeFloat(1);
    buffer.writeMedium(0x800001);
    buffer.writeLong(-2);
    EXPECT_EQ(BinarySerializeUtils::getBytes(buffer), Hex("2345 3F800000 800001 FFFFFFFFFFFFFFFE"));
    EXPECT_EQ(buffer.capacity(), 32);

    EXPECT_EQ(buffer.readShort(), 0x2345);
    EXPECT_EQ(buffer.readFloat(), 1);
    // Index 6 follows the short and the float (2 + 4 bytes). An indexed read leaves the reading
    // position alone, so readMedium() gets the same three bytes, this time with their sign.
    EXPECT_EQ(buffer.getUnsignedMedium(6), (1 << 23) + 1);
    EXPECT_EQ(buffer.readMedium(), 1 - (1 << 23));
    // The long -2 is read as two halves, FFFFFFFF and FFFFFFFE.
    EXPECT_EQ(buffer.readUnsignedInt(), 4294967295u);
    EXPECT_EQ(buffer.readInt(), -2);

    // The named forms, and the signs that they read with.
    ChannelBuffer named;
    named.writeChar(0xFFFE);
    named.writeUnsignedByte(0x1FF);
    // Overwrites the char in place, again cut to 16 bits: FFFE, which is -2 signed and 65534
    // unsigned.
    named.setShort(0, 0x1FFFE);
    EXPECT_EQ(named.getShort(0), -2);
    EXPECT_EQ(named.getUnsignedShort(0), 65534);
    EXPECT_EQ(named.getByte(2), -1);
    EXPECT_EQ(named.getUnsignedByte(2), 255);
    EXPECT_EQ(named.readChar(), u'\xFFFE');
    EXPECT_NO_THROW(ChannelBuffer().discardReadBytes());
    // With nothing read the call passes; here readChar() has moved the reading position to 2, and
    // it throws.
    EXPECT_THROW(named.discardReadBytes(), Error);
}

TEST(ChannelBuffer, RefusesToLeaveItsBounds) {
    // Four bytes are there but three count as written, so readInt() fails although the storage
    // would hold it.
    ChannelBuffer buffer(Hex("010203 04"), 0, 3);
    EXPECT_THAT([&] { buffer.readInt(); }, ThrowsMessage<Error>("Not enough readable bytes - Need 4, maximum is 3"));
    EXPECT_THROW(buffer.readBytes(-1), Error);
    EXPECT_THROW(buffer.readerIndex(4), Error);
    EXPECT_THROW(buffer.writerIndex(5), Error);
    // A short at index 3 would need index 4 too, one past the end.
    EXPECT_THROW(buffer.get<int16_t>(3), Error);
    EXPECT_THAT([&] { buffer.ensureWritableBytes(1 << 30); }, ThrowsMessage<Error>("Maximum size of 2gb exceeded"));
    EXPECT_EQ(buffer.ToString(), "0 of 3 bytes");
}

TEST(ChannelBuffer, PacksWhatIsUnreadToTheStart) {
    // Reading starts at 2 and writing at 5, so 02 03 04 are unread. They move to the front, and
    // the zeros land right behind them, not behind the old 05.
    ChannelBuffer buffer(Hex("000102030405"), 2, 5);
    buffer.pack();
    buffer.writeZero(2);
    EXPECT_EQ(buffer.readerIndex(), 0);
    EXPECT_EQ(BinarySerializeUtils::getBytes(buffer), Hex("020304 0000"));
}

TEST(ChannelBufferPool, HandsBackTheLastBufferClearedAndKeepsToItsLimit) {
    ChannelBufferPool::clear();
    ChannelBufferPool::setSizeLimit(2);
    // With a limit of 2 the third buffer is dropped. The rest come back last in, first out: 2,
    // then 1, and then a new one of 512 from the empty pool.
    for (const int size : {1, 2, 3}) ChannelBufferPool::put(std::make_unique<ChannelBuffer>(Bytes(size)));
    const auto last = ChannelBufferPool::get();
    EXPECT_EQ(last->capacity(), 2);
    EXPECT_EQ(last->writerIndex(), 0);
    EXPECT_EQ(ChannelBufferPool::get()->capacity(), 1);
    EXPECT_EQ(ChannelBufferPool::get()->capacity(), 512);
}

TEST(CommandHeader, AlternatesBetweenTwoForms) {
    const auto written = [](int16_t commandId, int length) {
        ChannelBuffer buffer;
        BinaryCommandHeaderUtils::writeHeader(buffer, commandId, length);
        return BinarySerializeUtils::getBytes(buffer);
    };
    // The form changes with every header written. If this one came out as DF, a second is written,
    // so that the next is DF in either case.
    if (written(0, 0)[0] == 0xDF) written(0, 0);

    EXPECT_EQ(written(2, 10), Hex("DF 0002 4000000A"));
    EXPECT_THAT([&] { written(-1, 0); }, ThrowsMessage<Error>("IllegalVarValuesException"));
    EXPECT_THROW(written(1, 0x40000000), Error);
    // The other form marks the top bit of the id (03E8 becomes 83E8) and the top bit of the
    // length. The DF form marks the length's second highest bit instead, which is why 0x40000000
    // is too long.
    EXPECT_EQ(written(1000, 6), Hex("77 83E8 80000006"));
}

TEST(CommandHeader, AcceptsEachMarkInExactlyOnePlace) {
    const auto read = [](std::string_view digits) {
        const Bytes bytes = Hex(digits);
        std::istringstream stream(std::string(bytes.begin(), bytes.end()));
        return BinaryCommandHeaderUtils::readHeader(stream);
    };
    EXPECT_EQ(read("DF 0002 40000005"), (CommandHeader{2, 5}));
    // 57 is accepted as well as 77. The marks are masked off: one bit of the id and two of the
    // length.
    EXPECT_EQ(read("57 FFFF FFFFFFFF"), (CommandHeader{0x7FFF, 0x3FFFFFFF}));
    for (const char* bad : {"DF 0002 00000005", "FF 0002 40000005", "57 0002 00000005", "DE 0002 40000005",
                            "DF 8002 40000005", "DF 0002 C0000005"}) {
        EXPECT_THAT([&] { read(bad); }, ThrowsMessage<Error>("IllegalCommandHeaderException")) << bad;
    }
    // Three of the seven header bytes, then the stream ends.
    EXPECT_THROW(read("DF 0002"), Error);
}

}  // namespace
}  // namespace zarn::net
