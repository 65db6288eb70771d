#pragma once

#include <string>

#include "engine/core/ordered_map.h"
#include "foundation/record/fields.h"

namespace zarn::services {

/// The build's addresses, and its keys for outside services.
struct ServiceSettings {
    ZARN_RECORD(ServiceSettings);
    ZARN_FIELD(productionOrigin, std::string);
    ZARN_FIELD(storeUrl, std::string);
    ZARN_FIELD(testDistributionUrl, std::string);
    /// The store pages of our other games, by their names.
    ZARN_FIELD(otherAppsUrls, OrderedMap<std::string, std::string>);
    /// What a guest shows the server in place of an account's token.
    ZARN_FIELD(guestKey, std::string, Secret);
    ZARN_FIELD(signInWebClientId, std::string);
    ZARN_FIELD(adMediationAppKey, std::string);
    ZARN_FIELD(attributionDeveloperKey, std::string);
    ZARN_FIELD(crmAppToken, std::string);
    /// Under the statistics server's address.
    ZARN_FIELD(crmPath, std::string);

    /// From "settings/ServiceSettings.json".
    static const ServiceSettings& Current();
};

/// The address of something on the current statistics server.
std::string StatsAddress(std::string_view path);

}  // namespace zarn::services
