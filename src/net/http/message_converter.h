#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "foundation/bytes.h"
#include "net/command/command.h"

namespace zarn::inline foundation {
class ILogger;
}

namespace zarn::net {

class BinarySerializer;

/// An HTTP body is frame after frame, with nothing around them. This writes and reads such bodies, on any thread.
class CommandHttpMessageConverter {
public:
    /// Both must outlive the converter. Every command is logged at the info level.
    CommandHttpMessageConverter(ILogger& log, const BinarySerializer& serializer)
        : log_(log), serializer_(serializer) {}

    Bytes serializeToBytes(const BasicCommand& message) const;
    Bytes serializeToBytes(std::span<const CommandPtr> messages) const;

    /// Appends the body's commands to `messages`. A last frame that is cut short is logged and dropped. Any other bad
    /// frame throws, and leaves its position in `headerIx`.
    void readFromStream(ByteSpan body, int64_t& headerIx, std::vector<CommandPtr>& messages) const;
    std::vector<CommandPtr> readFromStream(ByteSpan body) const;

private:
    ILogger& log_;
    const BinarySerializer& serializer_;
};

}  // namespace zarn::net
