/*
 * Holds the header values, chooses which of them go with a request, and takes in those that an
 * answer brings. Whether a user token is present decides the choice, so an answer with a token
 * changes what the next request carries.
 */
#include "net/http/header_authenticator.h"

#include "engine/core/console.h"
#include "engine/platform/http.h"
#include "engine/platform/protected_store.h"
#include "net/command/command.h"
#include "net/connection/connection_identity.h"

namespace zarn::net {

std::optional<std::string> HeaderAuthenticator::Get(AuthHeader header) const {
    return Contains(header) ? std::optional(headers_.at(header)) : std::nullopt;
}

void HeaderAuthenticator::Set(AuthHeader header, std::optional<std::string> value) {
    if (value) {
        headers_[header] = std::move(*value);
    } else {
        headers_.erase(header);
    }
}

RequestHeaders HeaderAuthenticator::GetRawAuthHeaders(const BasicCommand& command) const {
    const bool describesDevice = dynamic_cast<const ICommandWithDeviceHeaders*>(&command) != nullptr;
    RequestHeaders raw;
    for (const auto& [header, value] : headers_) {
        // With a token held, VERSION and DEVICE_ID still go out, DEVICE_MODEL goes only with a
        // command marked for device headers, and PLATFORM_ID stays behind. Without a token,
        // everything held is sent.
        const bool replacedByToken = IsAuthorized() && AuthHeaderX::ForUnauthorizedOnly(header);
        if (!replacedByToken || (describesDevice && AuthHeaderX::IsDeviceHeader(header))) {
            raw[AuthHeaderX::RawHeaderName(header)] = value;
        }
    }
    return raw;
}

void HeaderAuthenticator::UpdateAuthHeaders(const std::map<std::string, std::string>& rawHeaders) {
    // Kept for comparison at the end, so that the store is written only when the token has really
    // changed.
    const std::optional<std::string> previous = Get(AuthHeader::USER_AUTH_TOKEN);
    for (const auto& [name, value] : rawHeaders) {
        const std::optional<AuthHeader> header = AuthHeaderX::HeaderFor(name);
        // Unrelated headers of the answer are passed over, and values that the answer doesn't
        // mention stay as they were.
        if (!header) continue;
        // Taken, it would make every later request fail before it is sent. The value may be a secret.
        if (!Http::IsHeaderValue(value)) {
            Console::LogWarning("An answer's " + name + " can't be sent back, and is ignored");
            continue;
        }
        Set(*header, value);
    }
    const std::optional<std::string> token = Get(AuthHeader::USER_AUTH_TOKEN);
    if (token && token != previous) ProtectedStore::Set(kUserTokenKey, *token);
}

}  // namespace zarn::net
