#pragma once

#include "net/command/command.h"

namespace zarn::net {

ZARN_ENUM(HttpProtoEncoding, JSON, COMPRESSED_JSON);

/// The envelope in which a command travels as JSON text.
struct HttpProtoCommand : BasicCommand {
    ZARN_COMMAND(HttpProtoCommand, BasicCommand, kHttp);
    ZARN_FIELD(commandId, int16_t);
    ZARN_FIELD(encoding, HttpProtoEncoding, Wire<uint8_t>);
    ZARN_FIELD(payload, std::vector<uint8_t>, LongCount);
    ZARN_ACCESSORS(getCommandId, setCommandId, commandId)
    ZARN_ACCESSORS(getEncoding, setEncoding, encoding)
    ZARN_ACCESSORS(getPayload, setPayload, payload)
};

}  // namespace zarn::net
