/*
 * Registers how the registry builds the two connections. No connection is made here, and the type
 * settings are checked only when a factory runs.
 */
#include "net/connection/connection_factories.h"

#include "engine/core/error.h"
#include "engine/core/format.h"
#include "foundation/game_register.h"
#include "foundation/game_settings.h"
#include "net/connection/main_connection.h"
#include "net/connection/pvp_connection.h"

namespace zarn::net {
namespace {

void RequireHttp(std::string_view connection, const std::string& type) {
    if (type != "http") throw Error(Format("Invalid {0} connection type {1}", connection, type));
}

}  // namespace

void AddConnectionFactories(const ModuleContext& commandTable) {
    GameRegister::AddFactory<MainConnection>([&commandTable] {
        RequireHttp("main", GameSettings::Current().MAIN_CONNECTION_TYPE);
        return std::make_unique<MainConnection>(commandTable);
    });
    // The race connection takes its headers from the main connection and keeps a reference to it,
    // so the main one must be obtainable from the registry first.
    GameRegister::AddFactory<PvpConnection>([&commandTable] {
        RequireHttp("pvp", GameSettings::Current().PVP_CONNECTION_TYPE);
        return std::make_unique<PvpConnection>(commandTable, GameRegister::Get<MainConnection>());
    });
}

}  // namespace zarn::net
