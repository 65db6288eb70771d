/*
 * Ties sign-in accounts and session tokens to player ids through two tables: accounts, keyed by
 * platform and login, and sessions, keyed by a token's digest. Bind stores the digest that
 * IsGenuine compares with on later sign-ins, and IssueToken stores the one that PlayerOfToken
 * looks up. PlayerOf ignores the token, so its answer means something only for credentials that
 * have passed IsGenuine.
 */
#include "server/storage/account_store.h"

#include <array>

#include <openssl/rand.h>
#include <openssl/sha.h>

#include "engine/core/error.h"
#include "foundation/bytes.h"

namespace zarn::server {
namespace {

constexpr int kGuestPlatform = 10;
constexpr size_t kTokenBytes = 32;
constexpr size_t kLongestLogin = 256;

// Null when the query found no row. The statement ends with this call, as the rows are taken by
// value.
std::optional<int32_t> FirstId(Rows rows) {
    return rows.Next() ? std::optional(static_cast<int32_t>(rows.Integer(0))) : std::nullopt;
}

}  // namespace

std::string DigestOf(std::string_view text) {
    std::array<uint8_t, SHA256_DIGEST_LENGTH> digest{};
    SHA256(reinterpret_cast<const uint8_t*>(text.data()), text.size(), digest.data());
    return ByteArray::bytesToHex(digest);
}

bool AccountStore::IsGenuine(const Credentials& credentials) const {
    if (credentials.login.empty() || credentials.login.size() > kLongestLogin || credentials.token.empty())
        return false;
    const std::string shown = DigestOf(credentials.token);
    if (credentials.platformId == kGuestPlatform) return shown == DigestOf(guestKey_);
    Rows known = database_.Query("SELECT token_hash FROM accounts WHERE platform = ? AND login = ?",
                                 credentials.platformId, credentials.login);
    // A login without a row passes, as no earlier token binds it. Next must run first, because
    // Text reads the row it moved to.
    return !known.Next() || known.Text(0) == shown;
}

std::optional<int32_t> AccountStore::PlayerOf(const Credentials& credentials) const {
    return FirstId(database_.Query("SELECT player FROM accounts WHERE platform = ? AND login = ?",
                                   credentials.platformId, credentials.login));
}

bool AccountStore::HasAccountOn(int32_t playerId, int platformId) const {
    return database_.Query("SELECT 1 FROM accounts WHERE player = ? AND platform = ?", playerId, platformId).Next();
}

void AccountStore::Bind(const Credentials& credentials, int32_t playerId) {
    // The values follow the table's column order. A second Bind of the same platform and login
    // breaks the primary key and throws, leaving the first token in force.
    database_.Run("INSERT INTO accounts VALUES (?, ?, ?, ?)", credentials.platformId, credentials.login,
                  DigestOf(credentials.token), playerId);
}

std::string AccountStore::IssueToken(int32_t playerId) {
    std::array<uint8_t, kTokenBytes> secret{};
    if (RAND_bytes(secret.data(), secret.size()) != 1) throw Error("The system has no random bytes for a token");
    // 32 bytes become 64 hexadecimal digits. The digest covers this text, not the raw bytes,
    // because PlayerOfToken hashes the text it is shown.
    const std::string token = ByteArray::bytesToHex(secret);
    database_.Run("INSERT INTO sessions VALUES (?, ?)", DigestOf(token), playerId);
    return token;
}

std::optional<int32_t> AccountStore::PlayerOfToken(std::string_view token) const {
    return FirstId(database_.Query("SELECT player FROM sessions WHERE token_hash = ?", DigestOf(token)));
}

}  // namespace zarn::server
