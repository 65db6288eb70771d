/*
 * Gives the feature controllers their shared parts: the profile and connection references, error
 * logging, and the popups, loading indicator and profile storage reached through the registry. The
 * constructor resolves both references once, so the registry must be able to supply them by then.
 * The helpers are static and use no controller state, so callbacks that hold no controller can
 * call them too.
 */
#include "controllers/abstract_controller.h"

#include "controllers/roles/bank_messages.h"
#include "controllers/tables/user_profile_dao.h"
#include "engine/core/enum_names.h"
#include "engine/core/format.h"
#include "foundation/logging/mobile_logger.h"
#include "model/profile/user_profile.h"
#include "net/connection/main_connection.h"
#include "net/connection/player_feedback.h"
#include "net/monitor/network_monitor.h"

namespace zarn::controllers {

AbstractController::AbstractController()
    : profile_(GameRegister::Get<model::UserProfile>()), connection_(GameRegister::Get<net::MainConnection>()) {}

void AbstractController::logError(const net::AbstractResponse& response) {
    const std::string code = EnumName(response.ErrEnum());
    // The request says more about the cause than the answer does, so the whole response is logged
    // only when no request is attached.
    if (response.request) {
        MobileLogger::logError(Format("Got error code: {0}({1}) in response to >> ${2}", code, response.errCode,
                                      response.request->ToString()),
                               true);
    } else {
        MobileLogger::logError(Format("Got error code: {0}({1}) in response, full response << ${2}", code,
                                      response.errCode, response.ToString()),
                               false);
    }
}

std::string AbstractController::Describe(ErrorEnum error, const std::string& message) {
    return message.empty() ? EnumName(error) : EnumName(error) + ": " + message;
}

bool AbstractController::RequireReachableServer() {
    if (Get<net::NetworkMonitor>().IsServerReachable()) return true;
    Get<IBankMessages>().ShowNetworkNotReachablePopup();
    return false;
}

// `next` is called without a check, so the empty default must be callable. The wrapper holds its
// own copy of `next` and belongs to no controller.
ErrorCallback AbstractController::ShowErrorThen(ErrorCallback next) {
    return {Owner::Forever(), [next](ErrorEnum error) {
                Get<IBankMessages>().ShowError(error);
                next(error);
            }};
}

void AbstractController::ShowLoading() {
    Get<net::ILoadingIndicator>().Show();
}

void AbstractController::HideLoading() {
    Get<net::ILoadingIndicator>().Hide();
}

void AbstractController::PersistProfile() {
    Get<UserProfileDao>().Persist();
}

}  // namespace zarn::controllers
