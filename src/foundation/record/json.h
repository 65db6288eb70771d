#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/error.h"

// JSON text in and out, for any thread. Most code wants json_codec.h, which maps whole records.

namespace zarn::inline foundation {

/// Text that is not JSON, or a value of the wrong kind. The message starts with the path to the value.
class JsonError : public Error {
public:
    using Error::Error;

    /// The same error, as seen from the value that holds the faulty one under `step`.
    JsonError Inside(std::string_view step) const;
};

/// A look at one value of a `JsonDocument`, which must outlive it. Every `As...` throws `JsonError` on a mismatch.
class JsonValue {
public:
    explicit JsonValue(const nlohmann::ordered_json& node) : node_(&node) {}

    bool IsNull() const;
    bool IsText() const;

    bool AsBool() const;
    /// Also takes a whole number written with a point, or as text.
    int64_t AsInteger(int64_t least, int64_t most) const;
    /// Also takes the texts "NaN", "Infinity" and "-Infinity".
    double AsNumber() const;
    /// Also takes a number, as its digits.
    std::string AsText() const;
    std::vector<uint8_t> AsBase64() const;

    void RequireObject() const;
    /// Nothing when the object lacks the member or holds null for it.
    std::optional<JsonValue> Member(std::string_view name) const;
    void ForEachMember(const std::function<void(const std::string& name, JsonValue)>& visit) const;
    void ForEachElement(const std::function<void(JsonValue)>& visit) const;

private:
    [[noreturn]] void Mismatch(std::string_view expected) const;

    const nlohmann::ordered_json* node_;
};

class JsonDocument {
public:
    /// Throws `JsonError`.
    explicit JsonDocument(std::string_view text);

    JsonValue Root() const { return JsonValue(*root_); }

private:
    std::shared_ptr<const nlohmann::ordered_json> root_;
};

enum class JsonStyle {
    /// Every member is written, nulls and zeros included.
    Wire,
    /// Members that are null, zero, false or empty text are left out.
    Table,
    /// As `Table`, on many lines.
    IndentedTable,
};

/// Builds JSON text value by value.
class JsonWriter {
public:
    explicit JsonWriter(JsonStyle style) : style_(style) {}

    bool OmitsDefaults() const { return style_ != JsonStyle::Wire; }

    void BeginObject() { Open('{'); }
    void EndObject() { Close('}'); }
    void BeginArray() { Open('['); }
    void EndArray() { Close(']'); }
    void Name(std::string_view name);

    void Null() { Put("null"); }
    void Bool(bool value) { Put(value ? "true" : "false"); }
    void Integer(int64_t value) { Put(std::to_string(value)); }
    void Number(float value);
    void Number(double value);
    /// Bytes that are not UTF-8 become U+FFFD.
    void Text(std::string_view text);
    void Base64(std::span<const uint8_t> bytes);

    std::string Finish() { return std::move(text_); }

private:
    enum class Position { First, Next, AfterName };

    void Put(std::string_view token);
    void Open(char bracket);
    void Close(char bracket);
    void BreakLine();

    JsonStyle style_;
    std::string text_;
    Position position_ = Position::AfterName;
    int depth_ = 0;
};

}  // namespace zarn::inline foundation
