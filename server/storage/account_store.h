#pragma once

#include <optional>

#include "server/storage/database.h"

namespace zarn::server {

/// An account of a sign-in platform, with the token that is to prove it.
struct Credentials {
    int platformId = 0;
    std::string login;
    std::string token;
};

/// A text's SHA-256, in hexadecimal.
std::string DigestOf(std::string_view text);

/// Which player an account or a user token belongs to. Tokens are kept only as digests.
class AccountStore {
public:
    AccountStore(Database& database, std::string guestKey) : database_(database), guestKey_(std::move(guestKey)) {}

    /// A guest must show the guest key. With no platform to ask, any other account must show the token it first showed.
    bool IsGenuine(const Credentials& credentials) const;
    std::optional<int32_t> PlayerOf(const Credentials& credentials) const;
    bool HasAccountOn(int32_t playerId, int platformId) const;
    void Bind(const Credentials& credentials, int32_t playerId);

    /// The player's earlier tokens stay valid.
    std::string IssueToken(int32_t playerId);
    std::optional<int32_t> PlayerOfToken(std::string_view token) const;

private:
    Database& database_;
    std::string guestKey_;
};

}  // namespace zarn::server
