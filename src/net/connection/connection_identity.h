#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zarn::net {

/// In `ProtectedStore`: the token that the server issued.
inline constexpr std::string_view kUserTokenKey = "auth.user.token";
/// In `Preferences`: the server and the login that the token was last used with.
inline constexpr std::string_view kAuthServerKey = "auth.server";
inline constexpr std::string_view kPlatformUserIdKey = "auth.platform.userId";

/// On whose behalf the connections speak. The platform layer answers.
class IConnectionIdentity {
public:
    virtual ~IConnectionIdentity() = default;

    /// Where an outdated game sends the player.
    virtual std::string GetAppUrl() = 0;

    /// The device's own platform, whatever the player signed in with.
    virtual int16_t GetTruePlatformId() = 0;
    virtual int16_t GetPlatformId() = 0;
    /// An empty login or key is left out of the headers.
    virtual std::string GetLogin() = 0;
    virtual std::string GetAuthKey() = 0;
    /// The server has refused the current credentials.
    virtual void RenewCredentials() = 0;
};

}  // namespace zarn::net
