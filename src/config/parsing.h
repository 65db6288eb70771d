#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/enum_names.h"
#include "engine/core/error.h"
#include "engine/core/format.h"
#include "engine/core/text.h"

// The pieces that the tables' small text grammars are made of. They are strict, and no locale affects them.

namespace zarn::config {

/// A "key:value" text, neither half trimmed.
struct KeyValue {
    std::string key;
    std::string value;
};

/// Ignores whatever follows a second colon. Throws when there is no colon.
KeyValue SplitPair(std::string_view text);
/// The value keeps any further colons. Throws when there is no colon.
KeyValue SplitAtFirstColon(std::string_view text);
/// What stands before the first colon, or the whole text.
std::string_view KeyOf(std::string_view text);

/// The text without any of `characters`.
std::string Without(std::string_view text, std::string_view characters);

/// A comma-separated list. Throws for a piece that is no number, an empty one included.
template <class Number>
std::vector<Number> ParseList(std::string_view text) {
    std::vector<Number> numbers;
    for (const std::string& piece : Split(text, ",")) numbers.push_back(Parse<Number>(piece));
    return numbers;
}

/// Takes exact names only, where `TryParseEnum` takes numbers too.
template <NamedEnum E>
std::optional<E> TryParseName(std::string_view text) {
    const std::optional<E> value = TryParseEnum<E>(text);
    return value && IsDeclared(*value) && EnumName(*value) == text ? value : std::nullopt;
}

/// An exact name, blanks around it allowed. Throws for anything else, a number included.
template <NamedEnum E>
E ParseName(std::string_view text) {
    if (const std::optional<E> value = TryParseName<E>(Trim(text))) return *value;
    throw Error(Format("'{0}' is not the name of a {1}", text, EnumTableOf<E>().TypeName()));
}

/// Runs `read`, and puts `context` before the message of whatever it throws.
template <class Function>
auto WithContext(const std::string& context, Function read) {
    try {
        return read();
    } catch (const std::exception& inner) {
        throw Error(context + inner.what());
    }
}

}  // namespace zarn::config
