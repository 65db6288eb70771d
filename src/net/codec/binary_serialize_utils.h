#pragma once

#include "foundation/record/log_text.h"
#include "net/codec/channel_buffer.h"

namespace zarn::net {

/// Texts, counts and byte ranges on the wire, beside the log text of values.
struct BinarySerializeUtils : LogText {
    /// The most elements of a collection, or bytes of a text, that one count can carry.
    static constexpr size_t kLargestCount = UINT16_MAX;

    /// A 16-bit byte count, then the bytes. A longer text is refused.
    static void writeUTF(ChannelBuffer& buffer, std::string_view text);
    static std::string readUTF(ChannelBuffer& buffer);
    static void skipUTF(ChannelBuffer& buffer);
    /// The 16-bit count in front of a collection. A larger one is refused.
    static void writeCount(ChannelBuffer& buffer, size_t count);

    /// A copy of the readable bytes; the positions stay.
    static std::vector<uint8_t> getBytes(const ChannelBuffer& buffer);
    static std::vector<uint8_t> getBytes(const ChannelBuffer& buffer, int start, int length);
    static bool isOutOfBounds(int index, int length, int capacity);
};

}  // namespace zarn::net
