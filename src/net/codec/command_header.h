#pragma once

#include <cstdint>
#include <iosfwd>

namespace zarn::net {

class ChannelBuffer;

/// What the seven bytes in front of every command say.
struct CommandHeader {
    static constexpr int kSize = 7;

    int16_t commandId = 0;
    /// Bytes of the body that follows.
    int32_t length = 0;

    bool operator==(const CommandHeader&) const = default;
};

/// Writes and checks frame headers: a flags byte, the command number and the body length. Each of three marks sits
/// either in the flags or in a spare bit of the other two, which makes stray bytes unlikely to pass for a header.
struct BinaryCommandHeaderUtils {
    static constexpr uint8_t CONST_FLAGS = 0x57;
    static constexpr uint8_t B_FLAG = 0x80;
    static constexpr uint8_t D_FLAG = 0x20;
    static constexpr uint8_t E_FLAG = 0x08;
    static constexpr uint16_t B_SYNC = 0x8000;
    static constexpr uint32_t D_SYNC = 0x40000000;
    static constexpr uint32_t E_SYNC = 0x80000000;
    static constexpr int16_t MAX_COMMAND_ID_VALUE = 0x7FFF;
    static constexpr int32_t MAX_LENGTH_VALUE = 0x3FFFFFFF;

    /// The marks change places with every header the process writes, on whichever thread.
    static void writeHeader(ChannelBuffer& buffer, int16_t commandId, int length);
    static bool checkValues(int16_t commandId, int length);

    /// Both consume the seven bytes even when they are refused.
    static CommandHeader readHeader(ChannelBuffer& buffer);
    static CommandHeader readHeader(std::istream& stream);
    static CommandHeader extractHeader(uint8_t flags, uint16_t rawCommandId, uint32_t rawLength);
    static bool validate(uint8_t flags, uint16_t rawCommandId, uint32_t rawLength);
};

}  // namespace zarn::net
