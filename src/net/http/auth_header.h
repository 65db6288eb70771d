#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/enum_names.h"

namespace zarn::net {

/// The request headers that say who is calling.
ZARN_ENUM(AuthHeader, VERSION, USER_AUTH_TOKEN, DEVICE_ID, DEVICE_PLATFORM, DEVICE_MODEL, DEVICE_OS, PLATFORM_ID,
          PLATFORM_USER_ID, PLATFORM_AUTH_TOKEN);

struct AuthHeaderX {
    /// Dropped from requests once a user token is held.
    static constexpr bool ForUnauthorizedOnly(AuthHeader header) { return header >= AuthHeader::DEVICE_PLATFORM; }
    static constexpr bool IsDeviceHeader(AuthHeader header) {
        return header >= AuthHeader::DEVICE_PLATFORM && header <= AuthHeader::DEVICE_OS;
    }
    /// Its value never goes into a log.
    static constexpr bool IsSecret(AuthHeader header) {
        return header == AuthHeader::USER_AUTH_TOKEN || header == AuthHeader::PLATFORM_AUTH_TOKEN;
    }

    /// Such as "x-drk-user-token".
    static std::string RawHeaderName(AuthHeader header);
    /// Names are compared exactly, and all are in lower case.
    static std::optional<AuthHeader> HeaderFor(std::string_view rawName);
};

/// Marks a command that carries the device's details even when a user token is held.
struct ICommandWithDeviceHeaders {};

}  // namespace zarn::net
