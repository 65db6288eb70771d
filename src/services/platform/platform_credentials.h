#pragma once

#include <cstdint>
#include <string>

namespace zarn::services {

/// Who the player is to the game server.
struct PlatformCredentials {
    /// A guest, known by the device.
    static constexpr int16_t kDevice = 10;
    /// An account of the sign-in provider.
    static constexpr int16_t kSignInProvider = 11;

    int16_t platformId = 0;
    std::string login;
    std::string authKey;

    /// Without the key, so that it is safe to log.
    std::string ToString() const {
        return "{platformId: " + std::to_string(platformId) + ", accountId: " + login + ", authKey: ***}";
    }
    bool operator==(const PlatformCredentials&) const = default;
};

}  // namespace zarn::services
