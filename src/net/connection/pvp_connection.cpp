/*
 * Sets up the race connection, which borrows its headers and its logging switch from the main one.
 */
#include "net/connection/pvp_connection.h"

#include "foundation/game_settings.h"
#include "net/connection/main_connection.h"

namespace zarn::net {

PvpConnection::PvpConnection(const ModuleContext& commandTable, const MainConnection& mainConnection)
    : BaseHttpConnection(commandTable, WireFormat::Binary, [] { return GameSettings::Current().PvpServerUrl; }),
      mainConnection_(mainConnection) {
    // Taken once, so the main connection's authenticator must be installed before this runs.
    SetAuthenticator(mainConnection.Authenticator());
}

bool PvpConnection::LogsBackgroundFailures() const {
    return mainConnection_.ErrorPopupEnabled;
}

}  // namespace zarn::net
