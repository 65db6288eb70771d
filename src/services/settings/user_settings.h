#pragma once

#include <string>

#include "foundation/record/fields.h"

namespace zarn::services {

/// Switches of a developer's machine or a test device. A player's build has none of them.
struct UserSettings {
    ZARN_RECORD(UserSettings);
    /// Overrides the login. The local sign-in takes it as the player's account.
    ZARN_FIELD(platformId, std::string);
    ZARN_FIELD(isAdsMediationDebug, bool);
    ZARN_FIELD(isAttributionDebug, bool);

    /// From "settings/UserSettings.json", or the defaults without it. Tests and scripts may change it.
    static UserSettings& TryLoadUserSettings();

    static const std::string& GetPlatformID() { return TryLoadUserSettings().platformId; }
    static bool IsAdsMediationDebug() { return TryLoadUserSettings().isAdsMediationDebug; }
    static bool IsAttributionDebug() { return TryLoadUserSettings().isAttributionDebug; }
};

}  // namespace zarn::services
