#pragma once

#include <string_view>

namespace zarn::net {

class ChannelBuffer;

/// Signs a frame with the MD5 digest of its bytes and a shared secret, for servers that ask for it. Ours doesn't.
struct SecurityUtils {
    static constexpr int kDigestSize = 16;

    /// Once, before anything is signed.
    static void Init(std::string_view secret);
    /// Appends the digest of the bytes from `cmdStartIndex` on. Afterwards the digest alone is readable, and the
    /// reader's mark holds its earlier position.
    static void secure(ChannelBuffer& buffer, int cmdStartIndex);
    /// Consumes `commandLength` bytes, the digest included. Never throws.
    static bool isSecure(ChannelBuffer& buffer, int commandLength);
};

}  // namespace zarn::net
