/*
 * Translates between header values and their names on the wire. Both directions build on
 * RawHeaderName, so they can't drift apart.
 */
#include "net/http/auth_header.h"

#include <array>

namespace zarn::net {
namespace {

constexpr std::string_view kHeaderPrefix = "x-drk-";
// Indexed by the enum's value, so the order must match AuthHeader. The assertion below notices a
// missing name but not two swapped ones.
constexpr auto kShortNames =
    std::to_array<std::string_view>({"version", "user-token", "device", "device-platform", "device-model", "device-os",
                                     "platform", "platform-user", "platform-token"});
static_assert(kShortNames.size() == static_cast<size_t>(AuthHeader::PLATFORM_AUTH_TOKEN) + 1);

}  // namespace

std::string AuthHeaderX::RawHeaderName(AuthHeader header) {
    return std::string(kHeaderPrefix).append(kShortNames.at(static_cast<size_t>(header)));
}

std::optional<AuthHeader> AuthHeaderX::HeaderFor(std::string_view rawName) {
    for (const AuthHeader header : EnumValues<AuthHeader>()) {
        if (RawHeaderName(header) == rawName) return header;
    }
    return std::nullopt;
}

}  // namespace zarn::net
