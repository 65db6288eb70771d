#pragma once

#include <string>
#include <string_view>

#include "engine/core/console.h"
#include "engine/core/error.h"
#include "engine/core/format.h"

namespace zarn::inline foundation {

/// Look-ups in any kind of map.
struct CollectionExtenders {
    /// A missing key also writes `errorMsg` to the console, when there is one.
    template <class Map>
    static typename Map::mapped_type GetOrDefault(const Map& dictionary, const typename Map::key_type& key,
                                                  typename Map::mapped_type defaultValue = {},
                                                  std::string_view errorMsg = {}) {
        if (const auto found = dictionary.find(key); found != dictionary.end()) return found->second;
        if (!errorMsg.empty()) Console::LogError(errorMsg);
        return defaultValue;
    }

    /// Without `errorMsg` the error carries the key's text.
    template <class Map>
    static auto& GetOrThrow(Map& dictionary, const typename Map::key_type& key, std::string_view errorMsg = {}) {
        if (const auto found = dictionary.find(key); found != dictionary.end()) return found->second;
        throw Error(errorMsg.empty() ? ToText(key) : std::string(errorMsg));
    }
};

}  // namespace zarn::inline foundation
