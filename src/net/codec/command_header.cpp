#include "net/codec/command_header.h"

#include <atomic>
#include <istream>

#include "engine/core/error.h"
#include "net/codec/channel_buffer.h"

namespace zarn::net {
namespace {

std::atomic<uint8_t> switcher = 0;

bool ExactlyOne(uint32_t flagBit, uint32_t syncBit) {
    return (flagBit != 0) != (syncBit != 0);
}

}  // namespace

void BinaryCommandHeaderUtils::writeHeader(ChannelBuffer& buffer, int16_t commandId, int length) {
    if (!checkValues(commandId, length)) throw Error("IllegalVarValuesException");
    // E, D and B take turns, so there are just two forms: D alone outside the flags, or D alone inside.
    const bool isSecondForm = switcher.fetch_xor(1) != 0;
    buffer.writeByte(CONST_FLAGS | (isSecondForm ? D_FLAG : E_FLAG | B_FLAG));
    buffer.writeShort(commandId | (isSecondForm ? B_SYNC : 0));
    buffer.write(static_cast<uint32_t>(length) | (isSecondForm ? E_SYNC : D_SYNC));
}

bool BinaryCommandHeaderUtils::checkValues(int16_t commandId, int length) {
    return commandId >= 0 && length >= 0 && length <= MAX_LENGTH_VALUE;
}

CommandHeader BinaryCommandHeaderUtils::readHeader(ChannelBuffer& buffer) {
    const uint8_t flags = buffer.readUnsignedByte();
    const uint16_t rawCommandId = buffer.readUnsignedShort();
    return extractHeader(flags, rawCommandId, buffer.readUnsignedInt());
}

CommandHeader BinaryCommandHeaderUtils::readHeader(std::istream& stream) {
    ChannelBuffer buffer{std::vector<uint8_t>(CommandHeader::kSize)};
    if (!stream.read(reinterpret_cast<char*>(buffer.array().data()), CommandHeader::kSize)) {
        throw Error("The stream ends inside a command header");
    }
    return readHeader(buffer);
}

CommandHeader BinaryCommandHeaderUtils::extractHeader(uint8_t flags, uint16_t rawCommandId, uint32_t rawLength) {
    if (!validate(flags, rawCommandId, rawLength)) throw Error("IllegalCommandHeaderException");
    return {static_cast<int16_t>(rawCommandId & MAX_COMMAND_ID_VALUE),
            static_cast<int32_t>(rawLength & MAX_LENGTH_VALUE)};
}

bool BinaryCommandHeaderUtils::validate(uint8_t flags, uint16_t rawCommandId, uint32_t rawLength) {
    return (flags & CONST_FLAGS) == CONST_FLAGS && ExactlyOne(flags & E_FLAG, rawLength & E_SYNC) &&
           ExactlyOne(flags & D_FLAG, rawLength & D_SYNC) && ExactlyOne(flags & B_FLAG, rawCommandId & B_SYNC);
}

}  // namespace zarn::net
