/*
 * Turns commands into an HTTP body of back-to-back frames, and such a body back into commands.
 * Writing gathers the frames in one pooled buffer and takes the bytes from it; reading takes a
 * header, then as many bytes as it announces, until none are left. Both directions log through
 * SafeText, and nothing is kept between calls.
 */
#include "net/http/message_converter.h"

#include "engine/core/format.h"
#include "foundation/logging/logger.h"
#include "net/codec/binary_serialize_utils.h"
#include "net/codec/channel_buffer.h"
#include "net/codec/serializer.h"
#include "net/http/http_proto_command.h"

namespace zarn::net {
namespace {

/// Goes back to the pool even when encoding fails.
struct PooledBuffer {
    ~PooledBuffer() { ChannelBufferPool::put(std::move(buffer)); }

    std::unique_ptr<ChannelBuffer> buffer = ChannelBufferPool::get();
};

/// A command masks its own secrets, but an envelope would show them as a hexadecimal dump.
std::string SafeText(const BasicCommand& command, const ICommandResolver& resolver) {
    const auto* envelope = dynamic_cast<const HttpProtoCommand*>(&command);
    // The id inside the envelope decides, and the id and encoding stay readable: a secret payload
    // of 120 bytes shows as "120 bytes".
    if (!envelope || !resolver.CarriesSecrets(envelope->commandId)) return command.ToString();
    return Format(R"({{"COMMAND": "HttpProtoCommand", "commandId": {0}, "encoding": {1}, "payload": {2} bytes}})",
                  envelope->commandId, envelope->encoding, envelope->payload.size());
}

}  // namespace

Bytes CommandHttpMessageConverter::serializeToBytes(const BasicCommand& message) const {
    if (log_.isInfoEnabled()) log_.info("OUT >> " + SafeText(message, serializer_));
    const PooledBuffer pooled;
    serializer_.serializeCommand(message, *pooled.buffer);
    // The result is made before pooled is destroyed, so the buffer returns to the pool only after
    // its bytes were taken.
    return BinarySerializeUtils::getBytes(*pooled.buffer);
}

Bytes CommandHttpMessageConverter::serializeToBytes(std::span<const CommandPtr> messages) const {
    const PooledBuffer pooled;
    for (size_t i = 0; i < messages.size(); ++i) {
        if (log_.isInfoEnabled())
            log_.info(Format("OUT >> #{0}/{1}: {2}", i, messages.size(), SafeText(*messages[i], serializer_)));
        // When one command fails to encode, the exception ends the whole batch and no bytes are
        // returned.
        serializer_.serializeCommand(*messages[i], *pooled.buffer);
    }
    return BinarySerializeUtils::getBytes(*pooled.buffer);
}

void CommandHttpMessageConverter::readFromStream(ByteSpan body, int64_t& headerIx,
                                                 std::vector<CommandPtr>& messages) const {
    ChannelBuffer stream(Bytes(body.begin(), body.end()));
    // The position moves on only after a frame is fully decoded. If the first frame takes 20 bytes
    // and the second throws, headerIx is 20; after a complete read it equals the body's size.
    for (headerIx = 0; stream.readable(); headerIx = stream.readerIndex()) {
        const CommandHeader header = serializer_.deserializeHeader(stream);
        // Commands appended before the short frame stay in the list.
        if (stream.readableBytes() < header.length) {
            log_.error(Format("readCount [{0}] < commandData.length [{1}]", stream.readableBytes(), header.length));
            return;
        }
        // Decoding from a buffer of its own keeps a command from reading into the next frame, and
        // bytes it leaves unread do not shift the next header.
        ChannelBuffer frame(stream.readBytes(header.length));
        messages.push_back(serializer_.deserializeCommand(frame, header.commandId));
        if (log_.isInfoEnabled())
            log_.info(Format("IN << #{0}: {1}", messages.size(), SafeText(*messages.back(), serializer_)));
    }
}

std::vector<CommandPtr> CommandHttpMessageConverter::readFromStream(ByteSpan body) const {
    std::vector<CommandPtr> messages;
    int64_t headerIx = 0;
    // If this throws, the commands read so far and the position are lost with the locals; a caller
    // who needs them uses the other overload.
    readFromStream(body, headerIx, messages);
    return messages;
}

}  // namespace zarn::net
