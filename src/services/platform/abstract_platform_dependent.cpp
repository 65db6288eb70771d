/*
 * Finds, stores and renews the platform credentials: a platform id, a login and a key.
 * GetCredentials tries memory, then the disk, and generates new ones only when both have none.
 * SaveCredentials writes memory and disk together, with the id and login in the preferences and
 * the key in the protected store.
 */
#include "services/platform/abstract_platform_dependent.h"

#include "engine/core/text.h"
#include "engine/platform/device.h"
#include "engine/platform/preferences.h"
#include "engine/platform/protected_store.h"
#include "foundation/game_settings.h"
#include "foundation/logging/mobile_logger.h"

namespace zarn::services {
namespace {

constexpr std::string_view kPlatformIdKey = "auth.platform.id";
constexpr std::string_view kPlatformTokenKey = "auth.platform.token";
constexpr size_t kRandomLoginBytes = 16;

}  // namespace

// Only compares and answers; the stored credentials are left as they are, so acting on
// ServerChanged is up to the caller.
AbstractPlatformDependent::Validity AbstractPlatformDependent::PreValidateCredentials() const {
    const std::string& current = GameSettings::Current().MainServerUrl();
    const std::string previous = Preferences::GetString(net::kAuthServerKey);
    if (current == previous) return Validity::Valid;
    MobileLogger::logWarning(
        Format("CLEARED remembered auth token: detected last server mismatch - current {0} differs from previous {1}",
               current, previous));
    return Validity::ServerChanged;
}

PlatformCredentials AbstractPlatformDependent::GetCredentials() {
    if (credentials_) return *credentials_;
    // What was loaded is not kept in credentials_, so this method reads the disk again on each
    // call until a save fills the member.
    if (const std::optional<PlatformCredentials> loaded = LoadCredentials()) return *loaded;
    RenewCredentials();
    return *credentials_;
}

std::optional<PlatformCredentials> AbstractPlatformDependent::LoadCredentials() const {
    PlatformCredentials stored{static_cast<int16_t>(Preferences::GetInt(kPlatformIdKey)),
                               Preferences::GetString(net::kPlatformUserIdKey), ProtectedStore::Get(kPlatformTokenKey)};
    // A partial set counts as none, which makes GetCredentials generate a whole new one.
    if (stored.platformId == 0 || stored.login.empty() || stored.authKey.empty()) return std::nullopt;
    return stored;
}

void AbstractPlatformDependent::SaveCredentials(const std::optional<PlatformCredentials>& credentials) {
    // An empty optional forgets the credentials in memory and deletes all three stored parts.
    credentials_ = credentials;
    if (credentials) {
        Preferences::SetInt(kPlatformIdKey, credentials->platformId);
        Preferences::SetString(net::kPlatformUserIdKey, credentials->login);
        ProtectedStore::Set(kPlatformTokenKey, credentials->authKey);
    } else {
        Preferences::DeleteKey(kPlatformIdKey);
        Preferences::DeleteKey(net::kPlatformUserIdKey);
        ProtectedStore::Delete(kPlatformTokenKey);
    }
    // The key is already on disk, and must not be found there beside another account's login.
    Preferences::Save();
}

void AbstractPlatformDependent::RenewCredentials() {
    const std::optional<PlatformCredentials> current = credentials_ ? credentials_ : LoadCredentials();
    PlatformCredentials fresh = GenerateCredentials();
    const bool randomLogin = Device::UniqueIdentifier() == Device::kUnsupportedIdentifier;
    // Without a device identifier a generated login is random, and each renewal would bring a
    // different one. The old login is kept while the platform is the same, and only the rest is
    // renewed.
    if (randomLogin && current && current->platformId == fresh.platformId) fresh.login = current->login;
    SaveCredentials(fresh);
}

bool AbstractPlatformDependent::IsTruePlatform(const PlatformCredentials& credentials) {
    return !credentials.login.empty() && credentials.platformId == GetTruePlatformId();
}

std::string AbstractPlatformDependent::GenerateLogin() {
    if (const std::string device = Device::UniqueIdentifier(); device != Device::kUnsupportedIdentifier) {
        MobileLogger::log("---- USE Device ID");
        return device;
    }
    MobileLogger::log("---- Device ID COULD NOT BE USED, Generating Random Id !!!");
    // The 16 bytes become 32 hexadecimal digits, 35 characters with the prefix. Another call gives
    // another login, so the result has to be saved to last.
    return "2::" + ToUpper(SecureRandomHex(kRandomLoginBytes));
}

}  // namespace zarn::services
