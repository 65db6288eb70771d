/*
 * Asks the platform for its advertising identifier and passes it on to the game server. The answer
 * comes back later to `SendToServer`, which posts it only when there is no error and tracking is
 * enabled.
 */
#include "services/platform/advertising_identifier.h"

#include "engine/core/text.h"
#include "foundation/game_register.h"
#include "foundation/logging/mobile_logger.h"
#include "net/connection/main_connection.h"
#include "protocol/features/device.h"

namespace zarn::services {
namespace {

void Log(const std::string& text) {
    MobileLogger::log("AdvertisingIdentifierRequestor: " + text);
}

void SendToServer(const AdvertisingId& answer) {
    if (!IsBlank(answer.error)) return Log("error " + answer.error);
    if (!answer.trackingEnabled) return Log("tracking disabled");

    Log("id = " + answer.identifier);
    protocol::AdvertisingIdSetRequest request;
    request.advertisingId = answer.identifier;
    request.sentFromBackground = true;
    GameRegister::Get<net::MainConnection>().Post(request);
}

}  // namespace

void ReportAdvertisingIdentifier() {
    // `Owner::Forever` because a free function has no object of its own to tie the answer to.
    if (!GameRegister::Get<IAdvertisingIdSource>().Request({Owner::Forever(), SendToServer}))
        Log("platform not supported");
}

}  // namespace zarn::services
