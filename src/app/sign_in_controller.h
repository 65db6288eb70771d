#pragma once

#include <optional>

#include "controllers/abstract_controller.h"
#include "protocol/profile/user_profile_structure.h"
#include "services/platform/platform_credentials.h"

namespace zarn::protocol {
struct LinkProfileResponse;
}

namespace zarn::app {

/// Binds the account that the player has signed in with to a profile on the server: the current one when the
/// account is new there, or, once the player has agreed, the one the account already has.
class SignInController final : public controllers::AbstractController {
public:
    /// `callback` goes on with start-up; it is not called when the game switches to the account's own profile.
    void OnCredentialsChanged(const services::PlatformCredentials& signInCredentials, Action callback);

private:
    void OnProfileAnswer(const net::AbstractResponse& answer);
    void SendLink(int32_t profileId);
    void OnLinkAnswer(const net::AbstractResponse& answer);
    void HandleLinkedProfileChange();
    bool IsInLevel() const;
    void RestoreChapter();
    void Continue();

    services::PlatformCredentials signInCredentials_;
    Action onCredentialsChangedCallback_;
    std::optional<protocol::UserProfileStructure> newProfile_;
};

}  // namespace zarn::app
