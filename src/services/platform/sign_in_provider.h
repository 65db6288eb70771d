#pragma once

#include <functional>
#include <string>

#include "engine/core/enum_names.h"

namespace zarn::services {

struct SignInOptions {
    std::string webClientId;
    bool requestEmail = false;
    bool requestIdToken = false;
    bool requestAuthCode = false;
    bool debugLogging = false;
};

ZARN_ENUM(SignInStatus, Succeeded, Cancelled, Faulted);

struct SignInResult {
    SignInStatus status = SignInStatus::Cancelled;
    std::string email;
    std::string idToken;
    int errorCode = 0;
    std::string errorMessage;
};

/// The outside service that holds players' accounts.
class ISignInProvider {
public:
    virtual ~ISignInProvider() = default;

    /// Asks the player to choose an account. `onDone` is called once, on any thread.
    virtual void SignIn(const SignInOptions& options, std::function<void(SignInResult)> onDone) = 0;
};

}  // namespace zarn::services
