#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

// An enumeration and its names, declared once:
//
//     ZARN_ENUM(Rarity, Common, Rare, Epic = 5, Unknown = -1);
//
// A value is a decimal or hexadecimal literal, `1 << n`, or an earlier name. The type is a 32-bit `enum class`, so it
// also holds numbers that have no name, such as those of a newer server.

namespace zarn::inline engine {

enum class LetterCase { Exact, Ignore };

/// The names of one enumeration, read from the text of its declaration when first needed.
class EnumTable {
public:
    struct Entry {
        std::string_view name;
        int32_t value;
    };

    /// The texts must outlive the table.
    EnumTable(std::string_view typeName, std::string_view declaration);

    std::string_view TypeName() const { return typeName_; }
    /// In declaration order.
    const std::vector<Entry>& Entries() const { return entries_; }
    /// Empty when the value is not declared.
    std::string_view NameOf(int32_t value) const;
    /// Reads a name or a number, declared or not. Blanks around it are ignored.
    std::optional<int32_t> TryParse(std::string_view text, LetterCase letterCase) const;
    int32_t Parse(std::string_view text, LetterCase letterCase) const;

private:
    int32_t Evaluate(std::string_view expression) const;

    std::string_view typeName_;
    std::vector<Entry> entries_;
};

struct EnumDeclaration {
    const char* typeName;
    const char* enumerators;
};

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) { DeclarationOf(value); };

template <NamedEnum E>
const EnumTable& EnumTableOf() {
    static const EnumTable table(DeclarationOf(E{}).typeName, DeclarationOf(E{}).enumerators);
    return table;
}

template <NamedEnum E>
bool IsDeclared(E value) {
    return !EnumTableOf<E>().NameOf(static_cast<int32_t>(value)).empty();
}

/// The declared name, or the number when there is none.
template <NamedEnum E>
std::string EnumName(E value) {
    const std::string_view name = EnumTableOf<E>().NameOf(static_cast<int32_t>(value));
    return name.empty() ? std::to_string(static_cast<int32_t>(value)) : std::string(name);
}

/// Reads what `EnumName` writes.
template <NamedEnum E>
std::optional<E> TryParseEnum(std::string_view text, LetterCase letterCase = LetterCase::Exact) {
    const std::optional<int32_t> value = EnumTableOf<E>().TryParse(text, letterCase);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

/// Throws when the text is neither a name nor a number.
template <NamedEnum E>
E ParseEnum(std::string_view text, LetterCase letterCase = LetterCase::Exact) {
    return static_cast<E>(EnumTableOf<E>().Parse(text, letterCase));
}

/// In declaration order.
template <NamedEnum E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const EnumTable::Entry& entry : EnumTableOf<E>().Entries()) values.push_back(static_cast<E>(entry.value));
    return values;
}

}  // namespace zarn::inline engine

#define ZARN_ENUM(Name, ...)                                                 \
    enum class Name : int32_t;                                               \
    [[maybe_unused]] constexpr ::zarn::EnumDeclaration DeclarationOf(Name) { \
        return {#Name, #__VA_ARGS__};                                        \
    }                                                                        \
    enum class Name : int32_t { __VA_ARGS__ }

/// The same, inside a class.
#define ZARN_NESTED_ENUM(Name, ...)                                                 \
    enum class Name : int32_t { __VA_ARGS__ };                                      \
    [[maybe_unused]] friend constexpr ::zarn::EnumDeclaration DeclarationOf(Name) { \
        return {#Name, #__VA_ARGS__};                                               \
    }                                                                               \
    static_assert(true)
