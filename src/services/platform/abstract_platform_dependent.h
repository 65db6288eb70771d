#pragma once

#include <optional>
#include <string>

#include "engine/core/callback.h"
#include "net/connection/connection_identity.h"
#include "services/platform/platform_credentials.h"

namespace zarn::services {

/// What differs between the platforms the game is sold on: credentials, sign-in, push notifications and the store.
/// Get it from the registry.
class AbstractPlatformDependent : public Object, public net::IConnectionIdentity {
public:
    using CredentialsCallback = Callback<void(const PlatformCredentials&)>;

    /// The server that the user token came from is, or is not, the one we are about to use.
    enum class Validity { Valid = 0, ServerChanged = 2 };

    virtual std::string ToString() const = 0;

    /// Exactly one callback runs: the first with an account to link, or the second to go on as before.
    virtual void InitAsyncSignIn(CredentialsCallback changeCredentialsCallback, Action defaultCallback) = 0;
    /// Registers for push notifications.
    virtual void PostInitialize() = 0;
    virtual void RequestUserReview() = 0;

    Validity PreValidateCredentials() const;
    PlatformCredentials InitCredentials() { return GetCredentials(); }
    /// The saved ones, or else a guest's, which are saved.
    PlatformCredentials GetCredentials();
    /// Nothing unless all three values are stored.
    std::optional<PlatformCredentials> LoadCredentials() const;
    /// Saving nothing forgets them.
    void SaveCredentials(const std::optional<PlatformCredentials>& credentials);
    /// Whether they are those of an account of this platform's own service.
    bool IsTruePlatform(const PlatformCredentials& credentials);

    int16_t GetPlatformId() final { return GetCredentials().platformId; }
    std::string GetLogin() final { return GetCredentials().login; }
    std::string GetAuthKey() final { return GetCredentials().authKey; }
    /// Fresh device credentials. A device without an identifier keeps its random login, its only way to its profile.
    void RenewCredentials() final;

protected:
    virtual PlatformCredentials GenerateCredentials() = 0;
    static std::string GenerateLogin();

private:
    std::optional<PlatformCredentials> credentials_;
};

}  // namespace zarn::services
