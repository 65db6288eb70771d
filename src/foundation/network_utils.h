#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zarn::inline foundation {

struct NetworkUtils {
    /// Packs "a.b.c.d" a byte a part, `a` highest, so that versions compare as numbers. Further parts are ignored.
    /// Throws unless there are four parts from 0 to 255.
    static int32_t versionFromString(std::string_view appVersion);
    static std::string versionToString(int32_t appVersion);
    /// The host's first address as text. Blocks while it asks, and throws when there is none.
    static std::string ResolveHostName(const std::string& host);
};

}  // namespace zarn::inline foundation
