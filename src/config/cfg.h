#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/enum_names.h"

namespace zarn::config {

class CfgValue;
using CfgList = std::vector<CfgValue>;

/// A JSON object of the configuration, with its keys in the order they were written.
class CfgRecord {
public:
    /// Null when the key is absent, which is not the same as a null value.
    const CfgValue* Find(std::string_view key) const;
    bool Has(std::string_view key) const { return Find(key) != nullptr; }
    void Set(std::string_view key, CfgValue value);
    /// Writes every key of `other` over this record's.
    void Merge(const CfgRecord& other);
    const std::vector<std::string>& Keys() const { return keys_; }

private:
    std::vector<std::string> keys_;
    CfgList values_;
};

/// Any JSON value. A number written with a fraction or an exponent is a `double`, any other an `int64_t`.
class CfgValue {
public:
    using Variant = std::variant<std::nullptr_t, bool, int64_t, double, std::string, CfgList, CfgRecord>;

    CfgValue() = default;
    template <class T>
        requires std::is_constructible_v<Variant, T>
    CfgValue(T value) : value_(std::move(value)) {}

    /// Throws for malformed text.
    static CfgValue Parse(std::string_view json);

    bool IsNull() const { return If<std::nullptr_t>(); }
    /// Null when the value is of another kind.
    template <class T>
    const T* If() const {
        return std::get_if<T>(&value_);
    }
    /// Throws when the value is of another kind; nothing is converted.
    template <class T>
    const T& As() const {
        if (const T* value = If<T>()) return *value;
        ThrowInvalidCast(Variant(std::in_place_type<T>).index());
    }

    /// A text as it is; anything else as JSON.
    std::string ToString() const;

private:
    [[noreturn]] void ThrowInvalidCast(size_t wantedKind) const;
    std::string ToJson() const;

    Variant value_;
};

/// Typed reading of records. Numbers and switches may also be written as text; a value that can't be read throws.
class Cfg {
public:
    /// A single value counts as a list of one. Nothing when the key is absent or null.
    static std::optional<CfgList> GetCollection(const CfgRecord& rec, std::string_view key);
    /// Null unless the value is a record.
    static const CfgRecord* GetRec(const CfgRecord& rec, std::string_view key);
    /// The default also stands in for a value that is not a text.
    static std::string GetString(const CfgRecord& rec, std::string_view key, std::string_view defaultValue = {});
    static bool GetBool(const CfgRecord& rec, std::string_view key, bool defaultValue = false);
    static int GetInt(const CfgRecord& rec, std::string_view key, int defaultValue = 0);
    static float GetFloat(const CfgRecord& rec, std::string_view key, float defaultValue = 0);

    template <NamedEnum E>
    static E GetEnum(const CfgRecord& rec, std::string_view key, E defaultValue = {}) {
        const std::string name = GetString(rec, key);
        return name.empty() ? defaultValue : ParseEnum<E>(name);
    }

    // An absent key throws `errorMsg`, or the key itself when there is no message.
    static const CfgValue& GetObjectOrThrow(const CfgRecord& rec, std::string_view key, std::string_view errorMsg = {});
    static CfgList GetCollectionOrThrow(const CfgRecord& rec, std::string_view key);
    static std::string GetStringOrThrow(const CfgRecord& rec, std::string_view key, std::string_view errorMsg = {});
    static int GetIntOrThrow(const CfgRecord& rec, std::string_view key, std::string_view errorMsg = {});
    static float GetFloatOrThrow(const CfgRecord& rec, std::string_view key, std::string_view errorMsg = {});

    template <NamedEnum E>
    static E GetEnumOrThrow(const CfgRecord& rec, std::string_view key, std::string_view errorMsg = {}) {
        return ParseEnum<E>(GetStringOrThrow(rec, key, errorMsg));
    }

    /// Takes 2.0 but not 2.5.
    static int ParseInt(const CfgValue& value);
    static float ParseFloat(const CfgValue& value);
    static bool ParseBool(const CfgValue& value);
};

}  // namespace zarn::config
