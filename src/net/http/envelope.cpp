/*
 * Packs a command as JSON text with its numeric id, and reads it back. Wrap compresses long texts
 * and records that in the encoding, which tells TextOf whether to unzip before the resolver
 * parses. The two sides need not agree on a threshold.
 */
#include "net/http/envelope.h"

#include "engine/core/format.h"
#include "foundation/gzip_utils.h"
#include "foundation/record/json.h"
#include "foundation/string_utils.h"
#include "net/codec/serializer.h"

namespace zarn::net {
namespace {

std::string TextOf(const HttpProtoCommand& envelope) {
    switch (envelope.encoding) {
        case HttpProtoEncoding::JSON: return StringUtils::GetString(envelope.payload);
        case HttpProtoEncoding::COMPRESSED_JSON:
            return StringUtils::GetString(DraskMessageCompressor::Decompress(envelope.payload));
    }
    throw Error(Format("Unsupported encoding type {0}", envelope.encoding));
}

}  // namespace

Bytes DraskMessageCompressor::Compress(ByteSpan payload) {
    return GZipUtils::GZip(payload);
}

Bytes DraskMessageCompressor::Decompress(ByteSpan payload) {
    return GZipUtils::GUnzip(payload);
}

std::shared_ptr<HttpProtoCommand> Envelope::Wrap(const BasicCommand& command, const ICommandResolver& resolver,
                                                 int compressFrom) {
    const auto envelope = std::make_shared<HttpProtoCommand>();
    envelope->commandId = resolver.GetCommandId(typeid(command));
    const std::string json = resolver.CommandToJson(command);
    // The length is that of the JSON before compression: with compressFrom at 1000, a text of 999
    // bytes goes as it is and one of 1000 is zipped.
    if (NeedCompress(std::ssize(json), compressFrom)) {
        envelope->encoding = HttpProtoEncoding::COMPRESSED_JSON;
        envelope->payload = DraskMessageCompressor::Compress(StringUtils::GetBytes(json));
    } else {
        envelope->payload.assign(json.begin(), json.end());
    }
    return envelope;
}

CommandPtr Envelope::Unwrap(const HttpProtoCommand& envelope, const ICommandResolver& resolver) {
    const std::string json = TextOf(envelope);
    // Unpacking stays outside the try, so its errors pass unchanged; only the parser's message can
    // quote the command's text.
    try {
        return resolver.CommandFromJson(envelope.commandId, json);
    } catch (const JsonError&) {
        // The parser quotes the text it stumbled over.
        if (!resolver.CarriesSecrets(envelope.commandId)) throw;
        // For a command that carries secrets, the replacement names just the id and the unpacked
        // size, so nothing of the content reaches a log through the error.
        throw JsonError(Format("Malformed command {0} of {1} bytes", envelope.commandId, json.size()));
    }
}

}  // namespace zarn::net
