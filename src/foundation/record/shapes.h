#pragma once

#include <cstdint>
#include <optional>
#include <ranges>
#include <string>
#include <vector>

#include "foundation/record/fields.h"

// The shapes a field can have, as every codec tells them apart.

namespace zarn::inline foundation {

template <class T>
concept OptionalField = std::is_same_v<T, std::optional<typename T::value_type>>;

template <class T>
concept TextField = std::is_same_v<T, std::string>;

template <class T>
concept BytesField = std::is_same_v<T, std::vector<uint8_t>>;

template <class T>
concept MapField = std::ranges::range<T> && requires { typename T::mapped_type; };

/// A list or a set.
template <class T>
concept SequenceField = std::ranges::range<T> && !TextField<T> && !BytesField<T> && !MapField<T>;

/// A record that can stand in for a null element of a list, so that lists need not be lists of optionals.
template <class T>
concept MayBeAbsent = Record<T> && requires(T record) { record.isAbsent = true; };

template <class T>
bool IsNullElement(const T& element) {
    if constexpr (OptionalField<T>) return !element.has_value();
    if constexpr (MayBeAbsent<T>) return element.isAbsent;
    return false;
}

/// What keeps the place of a null element.
template <class T>
T NullElement() {
    T element{};
    if constexpr (MayBeAbsent<T>) element.isAbsent = true;
    return element;
}

}  // namespace zarn::inline foundation
