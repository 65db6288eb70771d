#pragma once

#include <string>

#include "foundation/game_settings.h"

namespace zarn::services {

/// Which game server a build talks to. Start-up keeps the answer in `GameSettings::SERVER_MAIN`.
struct MainServerData {
    /// The "server" of "settings/MainServerData.json", or `AndroidProduction` when the build names none.
    static MainServer LoadedMainServer();

    static MainServer AndroidProduction();
    static MainServer IosProduction();
    /// A production server on another host, such as the local one. Throws unless `origin` is a scheme and a host.
    static MainServer AndroidServerAt(std::string origin);
};

}  // namespace zarn::services
