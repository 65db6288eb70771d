#pragma once

#include <memory>

#include "foundation/bytes.h"
#include "net/http/http_proto_command.h"

namespace zarn::net {

class ICommandResolver;

/// Gzips and ungzips envelope payloads.
struct DraskMessageCompressor {
    static Bytes Compress(ByteSpan payload);
    /// Refuses a payload that would unpack to more than `GZipUtils::kMaxUnzippedSize`, which no command comes near.
    static Bytes Decompress(ByteSpan payload);
};

/// Puts commands into the JSON envelope and takes them out again, for either end of a connection. Any thread.
struct Envelope {
    /// A text of at least `compressFrom` bytes is compressed; 0 or less means never.
    static std::shared_ptr<HttpProtoCommand> Wrap(const BasicCommand& command, const ICommandResolver& resolver,
                                                  int compressFrom = 0);
    static bool NeedCompress(int64_t payloadLength, int compressFrom) {
        return compressFrom > 0 && payloadLength >= compressFrom;
    }
    /// Nothing for the text "null". Throws for an unknown number or encoding, and for a payload that can't be read.
    static CommandPtr Unwrap(const HttpProtoCommand& envelope, const ICommandResolver& resolver);
};

}  // namespace zarn::net
