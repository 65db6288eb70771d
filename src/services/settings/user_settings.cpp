/*
 * Loads the developer's switches once and hands out the same changeable copy.
 */
#include "services/settings/user_settings.h"

#include "services/settings/settings_asset.h"

namespace zarn::services {

UserSettings& UserSettings::TryLoadUserSettings() {
    return CachedSettingsAsset<UserSettings>("UserSettings");
}

}  // namespace zarn::services
