/*
 * Reports a failed exchange with one GET whose query carries the error's number, the protocol
 * version, the platform and the environment.
 */
#include "net/monitor/connection_report_service.h"

#include "engine/core/format.h"
#include "engine/platform/http.h"
#include "foundation/game_register.h"
#include "foundation/game_settings.h"
#include "net/connection/connection_identity.h"

namespace zarn::net {

void ConnectionReportService::ReportConnectionError(HttpErrorEnum errorCode) const {
    const GameSettings& settings = GameSettings::Current();
    // An empty address switches reporting off, before the platform identity is looked up.
    if (settings.ConnectionReportUrl.empty()) return;
    // No completion handler is passed, so a report that itself fails raises no further report from
    // here.
    Http::Send({.url = Format("{0}/error?code={1}&version={2}&platform={3}&env={4}", settings.ConnectionReportUrl,
                              static_cast<int>(errorCode), GameSettings::PROTOCOL_VERSION,
                              GameRegister::Get<IConnectionIdentity>().GetTruePlatformId(),
                              settings.SERVER_MAIN.IsProduction ? "PROD" : "TEST"),
                .connectTimeoutMs = settings.MainHttpConnectTimeout,
                .timeoutMs = settings.MainHttpTimeout});
}

}  // namespace zarn::net
