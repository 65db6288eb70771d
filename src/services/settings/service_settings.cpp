/*
 * Keeps the build's service settings at hand and builds addresses on the statistics server.
 */
#include "services/settings/service_settings.h"

#include "foundation/game_settings.h"
#include "services/settings/settings_asset.h"

namespace zarn::services {

const ServiceSettings& ServiceSettings::Current() {
    return CachedSettingsAsset<ServiceSettings>("ServiceSettings");
}

std::string StatsAddress(std::string_view path) {
    const std::string& base = GameSettings::Current().SERVER_MAIN.StatsUrl;
    return Format(base.ends_with('/') ? "{0}{1}" : "{0}/{1}", base, path);
}

}  // namespace zarn::services
