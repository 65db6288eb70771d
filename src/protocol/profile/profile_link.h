#pragma once

#include "net/command/command.h"
#include "net/http/auth_header.h"
#include "protocol/profile/user_profile_structure.h"

namespace zarn::protocol {

/// Asks which profile an account of a sign-in platform is bound to.
struct GetProfileRequest : net::AbstractRequest {
    ZARN_COMMAND(GetProfileRequest, net::AbstractRequest, kClient);
    ZARN_FIELD(platformId, int16_t);
    ZARN_FIELD(platformUserId, std::string);
    ZARN_FIELD(platformToken, std::string, Secret);
};

struct GetProfileResponse : net::AbstractResponse {
    ZARN_COMMAND(GetProfileResponse, net::AbstractResponse, kServer);
    /// Absent when the account has none.
    ZARN_FIELD(profileStructure, std::optional<UserProfileStructure>);
};

/// Binds an account to a profile.
struct LinkProfileRequest : net::AbstractRequest, net::ICommandWithDeviceHeaders {
    ZARN_COMMAND(LinkProfileRequest, net::AbstractRequest, kClient);
    ZARN_FIELD(linkProfileId, int32_t);
    ZARN_FIELD(platformId, int16_t);
    ZARN_FIELD(platformUserId, std::string);
    ZARN_FIELD(platformToken, std::string, Secret);
};

struct LinkProfileResponse : net::AbstractResponse {
    ZARN_COMMAND(LinkProfileResponse, net::AbstractResponse, kServer);
    /// The user token from now on.
    ZARN_FIELD(token, std::string, Secret);
    ZARN_FIELD(profileStructure, std::optional<UserProfileStructure>);
};

}  // namespace zarn::protocol
