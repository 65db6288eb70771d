#pragma once

#include <map>
#include <optional>
#include <string>

#include "net/http/auth_header.h"
#include "net/http/http_client.h"

namespace zarn::net {

struct BasicCommand;

/// The values of a connection's authentication headers.
class HeaderAuthenticator {
public:
    std::optional<std::string> Get(AuthHeader header) const;
    /// Nothing removes the header.
    void Set(AuthHeader header, std::optional<std::string> value);
    bool Contains(AuthHeader header) const { return headers_.contains(header); }
    bool IsAuthorized() const { return Contains(AuthHeader::USER_AUTH_TOKEN); }

    /// The headers of one request. `command` is the caller's own, not its envelope.
    RequestHeaders GetRawAuthHeaders(const BasicCommand& command) const;
    /// Takes over those of an answer. A new user token is remembered for the next run. A value that no header could
    /// carry back is ignored.
    void UpdateAuthHeaders(const std::map<std::string, std::string>& rawHeaders);

private:
    std::map<AuthHeader, std::string> headers_;
};

}  // namespace zarn::net
