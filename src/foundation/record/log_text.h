#pragma once

#include <span>
#include <string>

#include "engine/core/format.h"
#include "foundation/record/shapes.h"

namespace zarn::inline foundation {

/// Records and their values as they appear in the log: close to JSON, but unescaped, shortened and without secrets.
struct LogText {
    static constexpr size_t kLongestList = 100;
    static constexpr std::string_view kMask = "\"***\"";

    /// `opening` is an item to show before the fields.
    template <Record T>
    static std::string Of(const T& record, std::string opening = {}) {
        std::string items = std::move(opening);
        ForEachField(record, [&]<class Field>(Field field, const auto& value) {
            if constexpr (Field::template kHas<Secret>) {
                AddItem(items, field.Name(), kMask);
            } else if constexpr (!Field::template kHas<Nameless>) {
                AddItem(items, field.Name(), toString(value));
            }
        });
        return "{" + items + "}";
    }

    template <class T>
    static std::string toString(const T& value) {
        if constexpr (OptionalField<T>) {
            using Held = typename T::value_type;
            if constexpr (std::ranges::range<Held> && !TextField<Held>) {
                if (!value) return MapField<Held> ? "{}" : "[]";
            }
            return value ? toString(*value) : "null";
        } else if constexpr (TextField<T>) {
            return '"' + value + '"';
        } else if constexpr (MapField<T>) {
            std::vector<std::string> entries;
            for (const auto& [key, held] : value) entries.push_back(ElementText(key) + "=" + ElementText(held));
            return "{" + Join(entries, ", ") + "}";
        } else if constexpr (BytesField<T> || SequenceField<T>) {
            return arrayToString(value, false);
        } else {
            return ElementText(value);
        }
    }

    template <SequenceField T>
    static std::string arrayToString(const T& list, bool printLongArrays) {
        if (list.size() > kLongestList && !printLongArrays) return ToText(list.size()) + " items";
        std::vector<std::string> elements;
        for (const auto& element : list) elements.push_back(ElementText(element));
        return "[" + Join(elements, ", ") + "]";
    }
    static std::string arrayToString(const std::vector<uint8_t>& bytes, bool printLongArrays);
    static std::string arrayToHexString(std::span<const uint8_t> bytes);

private:
    static void AddItem(std::string& items, std::string_view name, std::string_view value);

    template <class T>
    static std::string ElementText(const T& element) {
        if (IsNullElement(element)) return {};
        if constexpr (OptionalField<T>) {
            return ElementText(*element);
        } else if constexpr (Record<T> && !requires { element.ToString(); }) {
            return Of(element);
        } else if constexpr (MapField<T> || SequenceField<T>) {
            return toString(element);
        } else {
            return ToText(element);
        }
    }
};

}  // namespace zarn::inline foundation
