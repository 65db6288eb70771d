#pragma once

#include <algorithm>
#include <climits>
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/error.h"
#include "engine/core/format.h"
#include "foundation/bytes.h"
#include "foundation/collections/compatibility.h"
#include "foundation/numbers/double_utils.h"
#include "foundation/random/random_int.h"

namespace zarn::inline foundation {

/// List operations beyond `std::vector`'s own. An index or a range outside the list throws.
struct ArrayUtils {
    // Changed copies

    /// Cut short, or padded with default values.
    template <class T>
    static std::vector<T> copyOf(std::vector<T> source, size_t length) {
        source.resize(length);
        return source;
    }

    template <class T>
    static std::vector<T> copyOfRange(const std::vector<T>& source, size_t start, size_t end) {
        if (start > end || end > source.size())
            throw Error(Format("{0} to {1} is outside a list of {2}", start, end, source.size()));
        return {source.begin() + start, source.begin() + end};
    }

    template <class T>
    static std::vector<T> concat(std::vector<T> a, const std::vector<T>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    }

    template <class T>
    static std::vector<T> append(const std::vector<T>& source, T value) {
        return concat(source, {std::move(value)});
    }

    template <class T>
    static std::vector<T> insert(const std::vector<T>& source, T value, size_t index) {
        return concat(append(copyOfRange(source, 0, index), std::move(value)),
                      copyOfRange(source, index, source.size()));
    }

    template <class T>
    static std::vector<T> removeAt(std::vector<T> source, size_t index) {
        Compatibility::getAndRemove(source, index);
        return source;
    }

    template <class T>
    static std::vector<std::vector<T>> rectangularArray(size_t rows, size_t cols, const T& fillValue = {}) {
        return std::vector(rows, std::vector<T>(cols, fillValue));
    }

    static auto ToSet(const auto& items) { return std::set(std::begin(items), std::end(items)); }

    template <class T>
    static void fill(std::vector<T>& values, const T& value) {
        std::ranges::fill(values, value);
    }

    /// Cuts from the end, or pads with `element`.
    template <class T>
    static std::vector<T>& resize(std::vector<T>& list, int newSize, const T& element = {}) {
        if (newSize < 0) throw Error(Format("newSize is out of range: {0}", newSize));
        list.resize(static_cast<size_t>(newSize), element);
        return list;
    }

    // Sorted lists

    template <class T, class Less = std::less<>>
    static void add(std::vector<T>& items, const T& item, bool unique, Less less = {}) {
        const int index = Compatibility::binarySearch(items, item, less);
        if (unique && index >= 0) throw Error("Not unique item " + ToText(item));
        items.insert(items.begin() + (index >= 0 ? index : ~index), item);
    }

    template <class T, class Less = std::less<>>
    static bool remove(std::vector<T>& items, const T& item, Less less = {}) {
        const int index = Compatibility::binarySearch(items, item, less);
        if (index >= 0) items.erase(items.begin() + index);
        return index >= 0;
    }

    /// Searches by a key of another type: `comparator(element, id)` is negative for the elements before it. A missing
    /// key gives the bitwise complement of the place where it belongs.
    static int indexOf(const auto& items, const auto& id, auto comparator) {
        const auto place =
            std::ranges::partition_point(items, [&](const auto& item) { return comparator(item, id) < 0; });
        const auto index = static_cast<int>(place - std::begin(items));
        return place != std::end(items) && comparator(*place, id) == 0 ? index : ~index;
    }

    static bool contains(const auto& items, const auto& id, auto comparator) {
        return indexOf(items, id, comparator) >= 0;
    }

    // Questions

    static bool contains(const auto& values, const auto& value) {
        return std::find(std::begin(values), std::end(values), value) != std::end(values);
    }

    /// Takes a list, or an optional or a pointer holding one.
    static bool isNullOrEmpty(const auto& items) {
        if constexpr (requires { items->empty(); }) {
            return !items || items->empty();
        } else {
            return items.empty();
        }
    }

    /// The first index at which they differ, or -1. Lists of different lengths give the shorter length.
    template <class T>
    static int mismatchIx(const std::vector<T>& a, const std::vector<T>& b) {
        if (a.size() != b.size()) return static_cast<int>(std::min(a.size(), b.size()));
        return a == b ? -1 : static_cast<int>(std::ranges::mismatch(a, b).in1 - a.begin());
    }

    /// The first of equals, and 0 for an empty list.
    static size_t indexOfMin(const std::vector<double>& values) {
        return std::ranges::min_element(values) - values.begin();
    }
    static size_t indexOfMax(const std::vector<double>& values) {
        return std::ranges::max_element(values) - values.begin();
    }
    static double min(const std::vector<double>& values) { return values.at(indexOfMin(values)); }
    static double max(const std::vector<double>& values) { return values.at(indexOfMax(values)); }

    /// Bit 0 is the lowest bit of the first byte.
    static bool isBit(const Bytes& bits, size_t index) { return (bits.at(index / 8) >> index % 8 & 1) != 0; }
    static void setBit(Bytes& bits, size_t index, bool state) {
        if (isBit(bits, index) != state) bits[index / 8] ^= 1 << index % 8;
    }

    // Chance

    static void shuffle(auto& values, RandomSource& random = RandomSource::Shared()) {
        seeded_draws::Shuffle(values, [&](int n) { return random.Range(0, n); });
    }

    /// One of the first elements, as many as `percentile` of the list comes to but at least one.
    template <class T>
    static T random(const std::vector<T>& values, DRandom& rnd, double percentile = 1) {
        if (values.empty()) throw Error("Cannot choose random value from empty list");
        const int64_t share = DoubleUtils::Round(static_cast<double>(values.size()) * percentile);
        return values.at(rnd.nextInt(static_cast<int32_t>(std::clamp<int64_t>(share, 1, std::ssize(values)))));
    }

    // Text for logs

    static std::string toString(const auto& list) { return '[' + Join(list, ", ") + ']'; }

    template <class Key, class Value>
    static std::string toString(const std::pair<Key, Value>& pair) {
        return Format("{0}: {1}", pair.first, pair.second);
    }

    /// "[1, 2...]"
    template <class Formatter = std::identity>
    static std::string toShortString(const auto& list, size_t maxItems = INT_MAX, Formatter formatter = {}) {
        std::vector<std::string> texts;
        for (const auto& item : list) {
            if (texts.size() == maxItems) return '[' + Join(texts, ", ") + "...]";
            const auto& shown = std::invoke(formatter, item);
            texts.push_back(Compatibility::isNull(shown) ? "null" : ToText(shown));
        }
        return toString(texts);
    }
};

/// The copies, fills and texts of the wire code, and content hashes that come out the same on every device and on
/// the server.
struct Arrays {
    /// Never longer than the original.
    template <class T>
    static std::vector<T> CopyOf(const std::vector<T>& original, size_t newLength) {
        return CopyOfRange(original, 0, newLength);
    }

    template <class T>
    static std::vector<T> CopyOfRange(const std::vector<T>& original, size_t fromIndex, size_t toIndex) {
        return ArrayUtils::copyOfRange(original, fromIndex, toIndex);
    }

    template <class T>
    static void Fill(std::vector<T>& array, const T& value) {
        std::ranges::fill(array, value);
    }

    /// Sets what lies inside the list before it throws at the first index past the end.
    template <class T>
    static void Fill(std::vector<T>& array, size_t fromIndex, size_t toIndex, const T& value) {
        for (size_t i = fromIndex; i < toIndex; ++i) array.at(i) = value;
    }

    /// "null" for an absent value.
    static std::string StringValueOf(const auto& value) {
        return Compatibility::isNull(value) ? "null" : ToText(value);
    }

    /// "[1, null]". Doubles are written with all 17 digits, so that they read back exactly.
    template <class T>
    static std::string ToString(const std::vector<T>& array) {
        std::vector<std::string> texts;
        for (const T& element : array) {
            if constexpr (std::is_same_v<T, double>) {
                texts.push_back(ToText(element, "G17"));
            } else {
                texts.push_back(StringValueOf(element));
            }
        }
        return '[' + Join(texts, ", ") + ']';
    }

    /// Takes numbers, flags, and lists of them at any depth.
    template <class T>
    static int32_t HashCode(const std::vector<T>& elements) {
        uint32_t hash = 1;
        for (const T& element : elements) hash = 31 * hash + HashOf(element);
        return static_cast<int32_t>(hash);
    }
    /// The same as `HashCode`, which already looks inside nested lists.
    template <class T>
    static int32_t DeepHashCode(const std::vector<T>& elements) {
        return HashCode(elements);
    }

private:
    template <class T>
    static uint32_t HashOf(const T& element) {
        if constexpr (std::is_same_v<T, bool>) {
            return element ? 1231 : 1237;
        } else if constexpr (std::is_same_v<T, float>) {
            return std::bit_cast<uint32_t>(element);
        } else if constexpr (std::is_arithmetic_v<T> && sizeof(T) == sizeof(uint64_t)) {
            const auto bits = std::bit_cast<uint64_t>(element);
            return static_cast<uint32_t>(bits ^ bits >> 32);
        } else if constexpr (std::is_arithmetic_v<T>) {
            return static_cast<uint32_t>(element);
        } else {
            return static_cast<uint32_t>(HashCode(element));
        }
    }
};

}  // namespace zarn::inline foundation
