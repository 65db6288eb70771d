#include "net/codec/security_utils.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include "engine/core/console.h"
#include "engine/core/error.h"
#include "engine/core/format.h"
#include "foundation/bytes.h"
#include "net/codec/channel_buffer.h"

namespace zarn::net {
namespace {

std::string sharedSecret;

Bytes DigestOfNext(ChannelBuffer& buffer, int length) {
    Bytes salted = buffer.readBytes(length);
    salted.insert(salted.end(), sharedSecret.begin(), sharedSecret.end());
    Bytes digest(SecurityUtils::kDigestSize);
    if (!EVP_Digest(salted.data(), salted.size(), digest.data(), nullptr, EVP_md5(), nullptr))
        throw Error("MD5 is not available");
    return digest;
}

}  // namespace

void SecurityUtils::Init(std::string_view secret) {
    sharedSecret = secret;
}

void SecurityUtils::secure(ChannelBuffer& buffer, int cmdStartIndex) {
    buffer.markReaderIndex();
    buffer.readerIndex(cmdStartIndex);
    buffer.writeBytes(DigestOfNext(buffer, buffer.readableBytes()));
}

bool SecurityUtils::isSecure(ChannelBuffer& buffer, int commandLength) {
    try {
        if (commandLength < kDigestSize)
            throw Error(Format("commandLength [{0}] leaves no room for a digest", commandLength));
        if (buffer.readableBytes() < commandLength - kDigestSize) {
            throw Error(Format("readableBytes [{0}] < commandLength [{1}]", buffer.readableBytes(), commandLength));
        }
        const Bytes expected = DigestOfNext(buffer, commandLength - kDigestSize);
        return CRYPTO_memcmp(expected.data(), buffer.readBytes(kDigestSize).data(), kDigestSize) == 0;
    } catch (const std::exception& e) {
        Console::LogError(std::string("in secure check: ") + e.what());
        return false;
    }
}

}  // namespace zarn::net
