#pragma once

#include "engine/core/assets.h"
#include "engine/core/engine.h"
#include "engine/core/error.h"
#include "engine/core/format.h"
#include "foundation/record/json_codec.h"

// Include this from .cpp files only.

namespace zarn::services {

/// The record in "settings/NAME.json", or its defaults when the build has no such asset.
template <class Settings>
Settings ReadSettingsAsset(std::string_view name) {
    const std::string asset = Format("settings/{0}.json", name);
    try {
        return FromJson<Settings>(Assets::TryRead(asset).value_or("{}"));
    } catch (const JsonError& error) {
        throw Error(Format("{0}: {1}", asset, error.what()));
    }
}

/// The same, read once and kept until the engine ends.
template <class Settings>
Settings& CachedSettingsAsset(std::string_view name) {
    struct Cache final : System {
        std::optional<Settings> settings;
    };
    std::optional<Settings>& settings = Engine::Get<Cache>().settings;
    if (!settings) settings = ReadSettingsAsset<Settings>(name);
    return *settings;
}

}  // namespace zarn::services
