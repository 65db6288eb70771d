#pragma once

#include <algorithm>
#include <string_view>
#include <type_traits>
#include <utility>

// One field list per record. Codecs, log text and table readers all walk it, so adding a field is one line:
//
//     struct Letter : BasicStructure {
//         ZARN_RECORD(Letter, BasicStructure);
//         ZARN_FIELD(id, int64_t, Wire<uint32_t>);
//         ZARN_FIELD(copies, int32_t, Default<1>);
//         ZARN_FIELD(awards, std::vector<Award>);
//     };
//
// Fields are ordinary public members, value-initialised unless they name a default. Members declared without the
// macro are no part of the list.

namespace zarn::inline foundation {

/// A string literal as a template argument.
template <size_t N>
struct Literal {
    char chars[N]{};
    constexpr Literal(const char (&text)[N]) { std::copy_n(text, N, chars); }
    constexpr std::string_view View() const { return {chars, N - 1}; }
};

/// Option: the field travels in binary as this type (an element's type, for a collection) instead of its own.
template <class T>
struct Wire {
    using WireType = T;
};

/// Option: the field's name in JSON and log text, where that is not its C++ name.
template <Literal Text>
struct Named {
    static constexpr std::string_view kOuterName = Text.View();
};

/// Option: the value a new record holds.
template <auto Value>
struct Default {
    static constexpr auto kDefault = Value;
};

template <Literal Text>
struct DefaultText {
    static constexpr std::string_view kDefault = Text.View();
};

/// Option: the field is on the binary wire only while the record's `serialVersion` is at least this.
template <int Version>
struct Since {
    static constexpr int kSinceVersion = Version;
};

/// Option: masked in log text.
struct Secret {};

/// Option: holds a place on the binary wire (written as zero, dropped when read); in neither JSON nor log text.
struct Nameless {};

/// Option: the binary count of a byte array has 32 bits instead of 16.
struct LongCount {};

/// A field's type with its options, which are its base classes.
template <class T, class... Options>
struct FieldSpec : Options... {
    using Type = T;

    template <class Option>
    static constexpr bool kHas = (std::is_same_v<Option, Options> || ...);

    static constexpr T Initial() {
        if constexpr (requires { FieldSpec::kDefault; }) {
            return T(FieldSpec::kDefault);
        } else {
            return T();
        }
    }
};

/// What a visitor learns about a field besides its value.
template <class Spec>
struct FieldInfo : Spec {
    std::string_view memberName;

    constexpr std::string_view Name() const {
        if constexpr (requires { Spec::kOuterName; }) {
            return Spec::kOuterName;
        } else {
            return memberName;
        }
    }
};

template <class T>
concept Record = requires { std::remove_cvref_t<T>::kRecordName; };

namespace detail {

// The record is part of the key so that a derived record never picks up a field of its base by position.
template <class Owner, int Index>
struct FieldKey {};

template <class Owner, int Index, class Value, class Visitor>
constexpr void VisitOwnFields(Value& record, Visitor& visit) {
    if constexpr (requires { Owner::VisitField(FieldKey<Owner, Index>{}, record, visit); }) {
        Owner::VisitField(FieldKey<Owner, Index>{}, record, visit);
        VisitOwnFields<Owner, Index + 1>(record, visit);
    }
}

template <class Owner, class Value, class Visitor>
constexpr void VisitFields(Value& record, Visitor& visit) {
    if constexpr (Record<typename Owner::RecordBase>) VisitFields<typename Owner::RecordBase>(record, visit);
    VisitOwnFields<Owner, 0>(record, visit);
}

template <class Base = void>
using BaseOrVoid = Base;

}  // namespace detail

/// Calls `visit(FieldInfo, member)` for every field in declaration order, those of the base record first.
template <Record Value, class Visitor>
constexpr void ForEachField(Value& record, Visitor&& visit) {
    detail::VisitFields<typename std::remove_cvref_t<Value>::RecordSelf>(record, visit);
}

}  // namespace zarn::inline foundation

/// Opens a field list. The optional second argument is the base class whose fields come first. Declare nested records
/// before this line: fields are numbered by counting from here.
#define ZARN_RECORD(Self, ...)                                              \
    using RecordSelf = Self;                                                \
    using RecordBase = ::zarn::foundation::detail::BaseOrVoid<__VA_ARGS__>; \
    static constexpr std::string_view kRecordName = #Self;                  \
    static constexpr int kFirstField = __COUNTER__ + 1

/// Declares the member `name`; the other arguments are its type and its options.
#define ZARN_FIELD(name, ...)                                                                                     \
    static constexpr void VisitField(::zarn::foundation::detail::FieldKey<RecordSelf, __COUNTER__ - kFirstField>, \
                                     auto& zarnRecord, auto& zarnVisit) {                                         \
        zarnVisit(::zarn::FieldInfo<::zarn::FieldSpec<__VA_ARGS__>>{{}, #name}, zarnRecord.RecordSelf::name);     \
    }                                                                                                             \
    typename ::zarn::FieldSpec<__VA_ARGS__>::Type name = ::zarn::FieldSpec<__VA_ARGS__>::Initial()
