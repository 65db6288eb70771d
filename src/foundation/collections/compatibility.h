#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/enum_names.h"
#include "engine/core/error.h"
#include "engine/core/random_source.h"
#include "engine/core/text.h"
#include "foundation/collections/collection_extenders.h"
#include "foundation/random/seeded_draws.h"

namespace zarn::inline foundation {

/// The list, map and enumeration operations that the standard library has no one word for.
struct Compatibility {
    /// The declared name, or "Undefined#7".
    template <NamedEnum E>
    static std::string name(E value) {
        return IsDeclared(value) ? EnumName(value) : "Undefined#" + EnumName(value);
    }

    /// Ignores case.
    template <NamedEnum E>
    static bool nameEquals(E value, std::string_view name) {
        return IsDeclared(value) && EqualsIgnoreCase(EnumName(value), name);
    }

    /// Ascending as unsigned numbers, so negative values come last.
    template <NamedEnum E>
    static std::vector<E> valuesOf() {
        std::vector<E> values = EnumValues<E>();
        std::ranges::sort(values, {}, [](E value) { return static_cast<uint32_t>(value); });
        return values;
    }

    /// Takes declared names only, in any case. The error carries the text.
    template <NamedEnum E>
    static E parseEnum(std::string_view text) {
        for (const E value : valuesOf<E>()) {
            if (nameEquals(value, text)) return value;
        }
        throw Error(std::string(text));
    }

    /// Draws from the engine's random source.
    static void shuffle(auto& list) {
        seeded_draws::Shuffle(list, [](int n) { return RandomSource::Shared().Range(0, n); });
    }

    /// The index of `key` in a sorted list, or the bitwise complement of the place where it belongs.
    template <class Less = std::less<>>
    static int binarySearch(const auto& list, const auto& key, Less less = {}) {
        const auto place = std::lower_bound(std::begin(list), std::end(list), key, less);
        const auto index = static_cast<int>(place - std::begin(list));
        return place != std::end(list) && !less(key, *place) ? index : ~index;
    }

    template <class T>
    static T getAndRemove(std::vector<T>& list, size_t index) {
        T element = std::move(list.at(index));
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
        return element;
    }

    /// A default value when the key is absent.
    template <class Map>
    static typename Map::mapped_type get(const Map& map, const typename Map::key_type& key) {
        return CollectionExtenders::GetOrDefault(map, key);
    }

    template <class Map>
    static typename Map::mapped_type getAndRemove(Map& map, const typename Map::key_type& key) {
        auto value = get(map, key);
        map.erase(key);
        return value;
    }

    /// A null pointer counts as absent, and is not stored.
    template <class Map>
    static typename Map::mapped_type computeIfAbsent(Map& map, const typename Map::key_type& key,
                                                     auto mappingFunction) {
        if (const auto found = map.find(key); found != map.end() && !isNull(found->second)) return found->second;
        typename Map::mapped_type value = mappingFunction(key);
        if (!isNull(value)) map.insert_or_assign(key, value);
        return value;
    }

    static bool isNull(const auto& value) {
        if constexpr (requires { *value; }) return !value;
        return false;
    }

    /// The difference, which wraps.
    static constexpr int32_t compareTo(int32_t a, int32_t b) {
        return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
    }
    /// 0 when either is NaN.
    static constexpr int compareTo(double a, double b) { return (b < a) - (a < b); }
};

}  // namespace zarn::inline foundation
