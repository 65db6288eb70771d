#pragma once

#include <memory>

#include "net/http/http_proto_command.h"

namespace zarn::net {

class ICommandResolver;

/// Puts commands into the JSON envelope and takes them out again, for either end of a connection. Any thread.
struct Envelope {
    /// A text of at least `compressFrom` bytes is compressed; 0 or less means never.
    static std::shared_ptr<HttpProtoCommand> Wrap(const BasicCommand& command, const ICommandResolver& resolver,
                                                  int compressFrom = 0);
    /// Nothing for the text "null". Throws for an unknown number or encoding, and for a payload that can't be read.
    static CommandPtr Unwrap(const HttpProtoCommand& envelope, const ICommandResolver& resolver);
};

}  // namespace zarn::net
