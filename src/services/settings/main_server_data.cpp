/*
 * Works out the main and statistics addresses of the game server. They come either from the
 * build's settings asset as written, or from a bare origin that `ProductionServer` checks and
 * extends with the platform's paths. An asset without a `Url` falls back to the production origin.
 */
#include "services/settings/main_server_data.h"

#include "engine/core/error.h"
#include "engine/core/format.h"
#include "services/settings/service_settings.h"
#include "services/settings/settings_asset.h"

namespace zarn::services {
namespace {

struct ServerRecord {
    ZARN_RECORD(ServerRecord);
    ZARN_FIELD(Url, std::string);
    ZARN_FIELD(StatsUrl, std::string);
    ZARN_FIELD(IsProduction, bool);
};

struct ServerAsset {
    ZARN_RECORD(ServerAsset);
    ZARN_FIELD(server, ServerRecord);
};

bool IsOrigin(std::string_view text) {
    for (const std::string_view scheme : {"https://", "http://"}) {
        if (text.starts_with(scheme))
            return text.size() > scheme.size() && text.find_first_of("/?#@ ", scheme.size()) == text.npos;
    }
    return false;
}

MainServer ProductionServer(std::string origin, std::string_view platform) {
    if (origin.ends_with('/')) origin.pop_back();
    if (!IsOrigin(origin))
        throw Error(Format("\"{0}\" is not a server's origin, such as https://127.0.0.1:8443", origin));
    return {Format("{0}/zarn/{1}/main/0.2/", origin, platform), Format("{0}/zarn/{1}/stats/0.2/", origin, platform),
            true};
}

}  // namespace

MainServer MainServerData::LoadedMainServer() {
    const ServerRecord server = ReadSettingsAsset<ServerAsset>("MainServerData").server;
    return server.Url.empty() ? AndroidProduction() : MainServer{server.Url, server.StatsUrl, server.IsProduction};
}

MainServer MainServerData::AndroidProduction() {
    return AndroidServerAt(ServiceSettings::Current().productionOrigin);
}

MainServer MainServerData::IosProduction() {
    return ProductionServer(ServiceSettings::Current().productionOrigin, "ios");
}

MainServer MainServerData::AndroidServerAt(std::string origin) {
    return ProductionServer(std::move(origin), "android");
}

}  // namespace zarn::services
