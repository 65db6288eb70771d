/*
 * Packs four-part versions into one integer and back, and turns a host name into a numeric address
 * through the system resolver.
 */
#include "foundation/network_utils.h"

#include <array>
#include <memory>

#include <netdb.h>

#include "engine/core/error.h"
#include "engine/core/format.h"
#include "engine/core/text.h"
#include "foundation/bytes.h"

namespace zarn::inline foundation {

int32_t NetworkUtils::versionFromString(std::string_view appVersion) {
    const std::vector<std::string> parts = Split(appVersion, ".");
    std::array<uint8_t, sizeof(int32_t)> bytes;
    if (parts.size() < bytes.size()) throw Error(Format("The version \"{0}\" doesn't have four parts", appVersion));
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = Parse<uint8_t>(parts[i]);
    return ByteArray::toIntArray(bytes).front();
}

std::string NetworkUtils::versionToString(int32_t appVersion) {
    return Join(ByteArray::fromIntArray({&appVersion, 1}), ".");
}

std::string NetworkUtils::ResolveHostName(const std::string& host) {
    // Naming one socket type keeps the resolver from listing an address once for each type.
    const addrinfo hints{.ai_socktype = SOCK_STREAM};
    addrinfo* first = nullptr;
    int status = getaddrinfo(host.c_str(), nullptr, &hints, &first);
    // Owned at once, so the throw below can't leak the list.
    const std::unique_ptr<addrinfo, void (*)(addrinfo*)> addresses(first, freeaddrinfo);

    char text[NI_MAXHOST];
    if (status == 0)
        status = getnameinfo(first->ai_addr, first->ai_addrlen, text, sizeof text, nullptr, 0, NI_NUMERICHOST);
    if (status != 0) throw Error(Format("Can't resolve \"{0}\": {1}", host, gai_strerror(status)));
    return text;
}

}  // namespace zarn::inline foundation
