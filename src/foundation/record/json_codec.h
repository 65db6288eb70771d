#pragma once

#include <limits>
#include <memory>

#include "engine/core/enum_names.h"
#include "engine/core/math.h"
#include "engine/core/text.h"
#include "foundation/record/json.h"
#include "foundation/record/shapes.h"

// Records, and the values they are made of, to and from JSON. Include it from .cpp files only.
//
// Enumerations are written as numbers and read from numbers or names; byte arrays are Base64; a vector is an object of
// x, y and z. Another type joins in by declaring, beside itself,
//
//     void WriteJsonValue(JsonWriter&, const Type&);
//     void ReadJsonValue(JsonValue, Type&);

namespace zarn::inline foundation {

template <class T>
void WriteJson(JsonWriter& writer, const T& value);

/// Members that are null, missing or unknown are skipped, so those fields keep what they held. Throws `JsonError`.
template <class T>
void ReadJson(JsonValue json, T& value);

namespace json_detail {

template <class T>
concept SharedField = std::is_same_v<T, std::shared_ptr<typename T::element_type>>;

template <class T>
concept VectorField = std::is_same_v<T, Vector2> || std::is_same_v<T, Vector3>;

inline constexpr std::string_view kAxes[] = {"x", "y", "z"};

template <class T>
bool IsDefault(const T& value) {
    if constexpr (OptionalField<T> || SharedField<T>) {
        return !value;
    } else if constexpr (std::is_scalar_v<T> || TextField<T> || VectorField<T>) {
        return value == T{};
    } else {
        return false;
    }
}

template <class Key>
std::string KeyText(const Key& key) {
    if constexpr (TextField<Key>) {
        return key;
    } else if constexpr (NamedEnum<Key>) {
        return EnumName(key);
    } else {
        return std::to_string(static_cast<int64_t>(key));
    }
}

template <class Key>
Key ParseKey(const std::string& text) {
    std::optional<Key> key;
    if constexpr (TextField<Key>) {
        key = text;
    } else if constexpr (NamedEnum<Key>) {
        key = TryParseEnum<Key>(text, LetterCase::Ignore);
    } else {
        key = TryParse<Key>(text);
    }
    if (!key) throw JsonError("\"" + text + "\" is not a known name or number");
    return *key;
}

template <class T>
void WriteRecord(JsonWriter& writer, const T& record) {
    writer.BeginObject();
    ForEachField(record, [&]<class Field>(Field field, const auto& value) {
        if constexpr (!Field::template kHas<Nameless>) {
            // A zero left out would read back as the field's own default.
            constexpr bool kHasOwnDefault = requires { Field::kDefault; };
            if (writer.OmitsDefaults() && !kHasOwnDefault && IsDefault(value)) return;
            writer.Name(field.Name());
            WriteJson(writer, value);
        }
    });
    writer.EndObject();
}

template <class T>
void ReadMember(JsonValue object, std::string_view name, T& value) {
    const std::optional<JsonValue> member = object.Member(name);
    try {
        if (member) ReadJson(*member, value);
    } catch (const JsonError& error) {
        throw error.Inside(name);
    }
}

template <class T>
T ReadElement(JsonValue json) {
    if (json.IsNull()) return NullElement<T>();
    T element{};
    ReadJson(json, element);
    return element;
}

template <class T>
void ReadSequence(JsonValue json, T& sequence) {
    using Element = typename T::value_type;
    sequence = T{};
    [[maybe_unused]] size_t count = 0;
    json.ForEachElement([&](JsonValue element) {
        if constexpr (requires { sequence.clear(); }) {
            sequence.insert(sequence.end(), ReadElement<Element>(element));
        } else {
            if (count == sequence.size()) throw JsonError("too many elements");
            sequence[count++] = ReadElement<Element>(element);
        }
    });
}

}  // namespace json_detail

template <class T>
void WriteJson(JsonWriter& writer, const T& value) {
    using namespace json_detail;
    if constexpr (requires { WriteJsonValue(writer, value); }) {
        WriteJsonValue(writer, value);
    } else if constexpr (OptionalField<T> || SharedField<T>) {
        value ? WriteJson(writer, *value) : writer.Null();
    } else if constexpr (Record<T>) {
        IsNullElement(value) ? writer.Null() : WriteRecord(writer, value);
    } else if constexpr (std::is_same_v<T, bool>) {
        writer.Bool(value);
    } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
        writer.Integer(static_cast<int64_t>(value));
    } else if constexpr (std::is_floating_point_v<T>) {
        writer.Number(value);
    } else if constexpr (TextField<T>) {
        writer.Text(value);
    } else if constexpr (BytesField<T>) {
        writer.Base64(value);
    } else if constexpr (VectorField<T>) {
        writer.BeginObject();
        for (int axis = 0; axis < T::length(); ++axis) {
            writer.Name(kAxes[axis]);
            writer.Number(value[axis]);
        }
        writer.EndObject();
    } else if constexpr (MapField<T>) {
        writer.BeginObject();
        for (const auto& [key, held] : value) {
            writer.Name(KeyText(key));
            WriteJson(writer, held);
        }
        writer.EndObject();
    } else {
        writer.BeginArray();
        for (const auto& element : value) WriteJson<typename T::value_type>(writer, element);
        writer.EndArray();
    }
}

template <class T>
void ReadJson(JsonValue json, T& value) {
    using namespace json_detail;
    if constexpr (requires { ReadJsonValue(json, value); }) {
        ReadJsonValue(json, value);
    } else if constexpr (OptionalField<T>) {
        value = json.IsNull() ? T() : T(ReadElement<typename T::value_type>(json));
    } else if constexpr (SharedField<T>) {
        using Held = std::remove_const_t<typename T::element_type>;
        value = json.IsNull() ? nullptr : std::make_shared<Held>(ReadElement<Held>(json));
    } else if constexpr (Record<T>) {
        json.RequireObject();
        ForEachField(value, [&]<class Field>(Field field, auto& member) {
            if constexpr (!Field::template kHas<Nameless>) ReadMember(json, field.Name(), member);
        });
    } else if constexpr (std::is_same_v<T, bool>) {
        value = json.AsBool();
    } else if constexpr (std::is_enum_v<T>) {
        if constexpr (NamedEnum<T>) {
            if (json.IsText()) return void(value = ParseKey<T>(json.AsText()));
        }
        value = static_cast<T>(ReadElement<std::underlying_type_t<T>>(json));
    } else if constexpr (std::is_integral_v<T>) {
        constexpr int64_t kMost = sizeof(T) < sizeof(int64_t) ? int64_t(std::numeric_limits<T>::max()) : INT64_MAX;
        value = static_cast<T>(json.AsInteger(std::numeric_limits<T>::min(), kMost));
    } else if constexpr (std::is_floating_point_v<T>) {
        value = static_cast<T>(json.AsNumber());
    } else if constexpr (TextField<T>) {
        value = json.AsText();
    } else if constexpr (BytesField<T>) {
        value = json.AsBase64();
    } else if constexpr (VectorField<T>) {
        for (int axis = 0; axis < T::length(); ++axis) ReadMember(json, kAxes[axis], value[axis]);
    } else if constexpr (MapField<T>) {
        value.clear();
        json.ForEachMember([&](const std::string& name, JsonValue held) {
            value.insert_or_assign(ParseKey<typename T::key_type>(name), ReadElement<typename T::mapped_type>(held));
        });
    } else {
        ReadSequence(json, value);
    }
}

template <class T>
std::string ToJson(const T& value, JsonStyle style = JsonStyle::Wire) {
    JsonWriter writer(style);
    WriteJson(writer, value);
    return writer.Finish();
}

/// Reads any style. Throws `JsonError`; ask for an optional where the whole text may be "null".
template <class T>
T FromJson(std::string_view text) {
    T value{};
    ReadJson(JsonDocument(text).Root(), value);
    return value;
}

}  // namespace zarn::inline foundation
