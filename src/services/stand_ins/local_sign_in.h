#pragma once

#include "services/platform/sign_in_provider.h"

namespace zarn::services {

/// Signs in as the account that `UserSettings::platformId` names. Without one the player has cancelled.
class LocalSignIn final : public ISignInProvider {
public:
    void SignIn(const SignInOptions& options, std::function<void(SignInResult)> onDone) override;
};

}  // namespace zarn::services
