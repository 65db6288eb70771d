#pragma once

#include "engine/core/object.h"
#include "foundation/game_register.h"
#include "net/connection/connection.h"

namespace zarn::model {
class UserProfile;
}

namespace zarn::controllers {

using net::ErrorCallback;
using net::ErrorEnum;

/// A registry service that speaks for one server feature. It changes the profile only once the answer has come, and
/// fetches other services when it uses them, since several of them need each other.
class AbstractController : public Object {
public:
    AbstractController();
    AbstractController(const AbstractController&) = delete;

protected:
    template <class Service>
    static Service& Get() {
        return GameRegister::Get<Service>();
    }

    static void logError(const net::AbstractResponse& response);
    /// "NOT_ENOUGH_COINS", followed by the server's message if there is one.
    static std::string Describe(ErrorEnum error, const std::string& message);
    /// Tells the player when it is not.
    static bool RequireReachableServer();
    /// Shows the player the error, and then calls `next`.
    static ErrorCallback ShowErrorThen(ErrorCallback next = {});

    static void ShowLoading();
    static void HideLoading();
    static void PersistProfile();

    model::UserProfile& profile_;
    net::IConnection& connection_;
};

}  // namespace zarn::controllers
