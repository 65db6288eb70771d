/*
 * Translates between HTTP bodies and commands. Read cuts a body into frames and passes each
 * through ReadOne, which decodes the command, unwraps it if it came in a JSON envelope and records
 * the form. Write takes that form back to frame the answer alike. Both rely on the registry that
 * the constructor sets up.
 */
#include "server/transport/frames.h"

#include "engine/core/console.h"
#include "foundation/bytes.h"
#include "net/http/envelope.h"
#include "protocol/command_table.h"

namespace zarn::server {

using namespace net;

Frames::Frames(int compressFrom) : compressFrom_(compressFrom) {
    protocol::DraskModuleContext::INSTANCE.init(context_);
}

std::vector<Frames::Incoming> Frames::Read(std::string_view body) const {
    ChannelBuffer buffer(Bytes(body.begin(), body.end()));
    std::vector<Incoming> frames;
    // Runs at least once, so even an empty body yields an entry and back() is valid.
    do {
        try {
            // The entry is added before it is read, so a failure leaves it in place with a null
            // command, which ends the loop.
            ReadOne(buffer, frames.emplace_back());
        } catch (const std::exception& error) {
            const std::string reason = error.what();
            Console::LogWarning("Server: unreadable frame: " + reason.substr(0, reason.find('\n')));
        }
    } while (frames.back().command && buffer.readable());
    return frames;
}

void Frames::Write(const BasicCommand& command, Form form, ChannelBuffer& body) const {
    const BinarySerializer& registry = context_.serializer;
    if (form == Form::Binary) return registry.serializeCommand(command, body);
    // The envelope is itself a command and is framed like any other.
    registry.serializeCommand(*Envelope::Wrap(command, registry, compressFrom_), body);
}

void Frames::ReadOne(ChannelBuffer& body, Incoming& incoming) const {
    const BinarySerializer& registry = context_.serializer;
    const CommandHeader header = registry.deserializeHeader(body);
    // Gives the frame a buffer of its own, so decoding can't run on into the next one.
    ChannelBuffer frame(body.readBytes(header.length));
    CommandPtr command = registry.deserializeCommand(frame, header.commandId);
    if (const auto* envelope = dynamic_cast<const HttpProtoCommand*>(command.get())) {
        incoming.form = Form::Json;
        command = Envelope::Unwrap(*envelope, registry);
    }
    // Set last, so that an exception anywhere above leaves the command null.
    incoming.command = std::move(command);
}

}  // namespace zarn::server
