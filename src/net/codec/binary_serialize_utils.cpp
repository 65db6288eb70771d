/*
 * Puts 16-bit counts in front of texts and collections, reads texts back, and copies byte ranges
 * out of a buffer. Sizes are checked before anything is written, so a refused value leaves the
 * buffer unchanged.
 */
#include "net/codec/binary_serialize_utils.h"

#include "engine/core/error.h"

namespace zarn::net {

void BinarySerializeUtils::writeUTF(ChannelBuffer& buffer, std::string_view text) {
    // writeCount would refuse this too, but its message speaks of elements instead of bytes.
    if (text.size() > kLargestCount) throw Error(Format("encoded string too long: {0} bytes", text.size()));
    writeCount(buffer, text.size());
    buffer.writeBytes({reinterpret_cast<const uint8_t*>(text.data()), text.size()});
}

std::string BinarySerializeUtils::readUTF(ChannelBuffer& buffer) {
    return buffer.readUtf8(buffer.readUnsignedShort());
}

void BinarySerializeUtils::skipUTF(ChannelBuffer& buffer) {
    buffer.skipBytes(buffer.readUnsignedShort());
}

void BinarySerializeUtils::writeCount(ChannelBuffer& buffer, size_t count) {
    // Without this test the cast would wrap: 65536 elements would be announced as 0.
    if (count > kLargestCount) throw Error(Format("collection too long: {0} elements", count));
    buffer.write(static_cast<uint16_t>(count));
}

std::vector<uint8_t> BinarySerializeUtils::getBytes(const ChannelBuffer& buffer) {
    return getBytes(buffer, buffer.readerIndex(), buffer.readableBytes());
}

std::vector<uint8_t> BinarySerializeUtils::getBytes(const ChannelBuffer& buffer, int start, int length) {
    if (isOutOfBounds(start, length, buffer.capacity())) {
        throw Error(Format("expected: 0 <= start({0}) <= start + length({1}) <= buf.capacity({2})", start,
                           int64_t{start} + length, buffer.capacity()));
    }
    // subspan does not check its arguments, so the bounds test above has to come first.
    const std::span<const uint8_t> range = buffer.array().subspan(start, length);
    return {range.begin(), range.end()};
}

bool BinarySerializeUtils::isOutOfBounds(int index, int length, int capacity) {
    // The sum is taken in 64 bits because index 1 with length INT32_MAX would overflow an int.
    return index < 0 || length < 0 || int64_t{index} + length > capacity;
}

}  // namespace zarn::net
