#pragma once

#include "services/platform/abstract_platform_dependent.h"

namespace zarn::services {

struct SignInResult;

/// The variant that runs, on a desktop too: a guest by the device's identifier, until the player signs in.
class AndroidPlatform final : public AbstractPlatformDependent {
public:
    std::string ToString() const override { return "ANDROID"; }
    int16_t GetTruePlatformId() override { return PlatformCredentials::kSignInProvider; }
    std::string GetAppUrl() override;

    void InitAsyncSignIn(CredentialsCallback changeCredentialsCallback, Action defaultCallback) override;
    void PostInitialize() override;
    void RequestUserReview() override;

private:
    PlatformCredentials GenerateCredentials() override;
    void RememberSignIn(const SignInResult& result);

    std::optional<PlatformCredentials> signedIn_;
};

}  // namespace zarn::services
