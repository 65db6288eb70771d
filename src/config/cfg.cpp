/*
 * Turns JSON text into a tree of CfgValue and reads typed settings out of it. Parse lets the JSON
 * library build its document, then Convert copies that into the program's own values, so the
 * library's types stay inside this file. The getters of Cfg look a key up with CfgRecord::Find and
 * pass what they find to ParseInt, ParseFloat or ParseBool, most of which work on the value's
 * text. Failures surface as Error, whether from bad JSON, a missing key or a value of the wrong
 * kind.
 */
#include "config/cfg.h"

#include <algorithm>
#include <array>

#include <nlohmann/json.hpp>

#include "engine/core/error.h"
#include "engine/core/format.h"
#include "engine/core/text.h"

namespace zarn::config {
namespace {

using Document = nlohmann::ordered_json;

// The outermost value has depth 0, so a value at depth 64 still passes and one at 65 throws. This
// bounds the recursion of Convert, and so that of ToJson on a parsed value.
constexpr int kMaxDepth = 64;
// In the order of the alternatives of CfgValue::Variant, because ThrowInvalidCast indexes it with
// the variant's index. A new alternative needs its name at the same place.
constexpr std::array kKindNames = {"null", "a switch", "an integer", "a real number", "a text", "a list", "a record"};

CfgValue Convert(const Document& node, int depth) {
    if (depth > kMaxDepth) throw Error("The JSON is nested too deeply");
    if (node.is_boolean()) return node.get<bool>();
    if (node.is_string()) return node.get<std::string>();
    // An unsigned number too big for int64_t becomes a double and may lose digits:
    // 9223372036854775807 stays an integer, while 9223372036854775808 doesn't. This test must come
    // before the general number test, which would read it as int64_t.
    if (node.is_number_float() || (node.is_number_unsigned() && !std::in_range<int64_t>(node.get<uint64_t>()))) {
        return node.get<double>();
    }
    if (node.is_number()) return node.get<int64_t>();
    if (node.is_array()) {
        CfgList list;
        for (const Document& element : node) list.push_back(Convert(element, depth + 1));
        return list;
    }
    if (node.is_object()) {
        CfgRecord record;
        for (const auto& [key, value] : node.items()) record.Set(key, Convert(value, depth + 1));
        return record;
    }
    // Only a JSON null is expected to get this far; a default CfgValue holds null.
    return {};
}

[[noreturn]] void ThrowMissing(std::string_view key, std::string_view errorMsg) {
    throw Error(std::string(errorMsg.empty() ? key : errorMsg));
}

}  // namespace

// Keys and values are parallel vectors, so a key's position is also its value's. The search is
// linear, and the pointer may dangle once Set adds another key.
const CfgValue* CfgRecord::Find(std::string_view key) const {
    const auto found = std::ranges::find(keys_, key);
    return found == keys_.end() ? nullptr : &values_[found - keys_.begin()];
}

// A known key keeps its place and gets the new value; a new one goes to the end. Both vectors must
// grow together, or Find would pair keys with the wrong values.
void CfgRecord::Set(std::string_view key, CfgValue value) {
    const size_t index = std::ranges::find(keys_, key) - keys_.begin();
    if (index == keys_.size()) {
        keys_.emplace_back(key);
        values_.emplace_back();
    }
    values_[index] = std::move(value);
}

// Not a deep merge: a nested record is replaced whole. Merging {"a":{"y":2}} into {"a":{"x":1}}
// leaves {"a":{"y":2}}.
void CfgRecord::Merge(const CfgRecord& other) {
    for (size_t i = 0; i < other.keys_.size(); ++i) Set(other.keys_[i], other.values_[i]);
}

CfgValue CfgValue::Parse(std::string_view json) {
    try {
        // The depth Error thrown by Convert is not a library exception, so it passes the handler
        // below unchanged.
        return Convert(Document::parse(json), 0);
    } catch (const Document::exception& e) {
        throw Error(e.what());
    }
}

// Only a text at the top loses its quotes: the text a gives a, but a list holding it gives ["a"].
std::string CfgValue::ToString() const {
    const auto* text = If<std::string>();
    return text ? *text : ToJson();
}

std::string CfgValue::ToJson() const {
    // The library's dump adds the quotes and escapes what JSON requires.
    if (const auto* text = If<std::string>()) return Document(*text).dump();
    if (const auto* flag = If<bool>()) return *flag ? "true" : "false";
    if (const auto* integer = If<int64_t>()) return ToText(*integer);
    if (const auto* real = If<double>()) return ToText(*real);
    std::vector<std::string> parts;
    if (const auto* list = If<CfgList>()) {
        for (const CfgValue& element : *list) parts.push_back(element.ToJson());
        return '[' + Join(parts, ",") + ']';
    }
    if (const auto* record = If<CfgRecord>()) {
        for (const auto& key : record->Keys())
            parts.push_back(Document(key).dump() + ':' + record->Find(key)->ToJson());
        return '{' + Join(parts, ",") + '}';
    }
    return "null";
}

void CfgValue::ThrowInvalidCast(size_t wantedKind) const {
    throw Error(
        Format("Invalid cast: {0} is {1}, not {2}", ToJson(), kKindNames[value_.index()], kKindNames[wantedKind]));
}

// Returns a copy. An empty list in the file comes back as an empty list, not as nothing.
std::optional<CfgList> Cfg::GetCollection(const CfgRecord& rec, std::string_view key) {
    const CfgValue* value = rec.Find(key);
    if (!value || value->IsNull()) return std::nullopt;
    const auto* list = value->If<CfgList>();
    // The parentheses matter: braces would make a list of two values, the number 1 and the value
    // itself.
    return list ? *list : CfgList(1, *value);
}

// The pointer leads into `rec`, so it lasts no longer than the value stored there.
const CfgRecord* Cfg::GetRec(const CfgRecord& rec, std::string_view key) {
    const CfgValue* value = rec.Find(key);
    return value ? value->If<CfgRecord>() : nullptr;
}

std::string Cfg::GetString(const CfgRecord& rec, std::string_view key, std::string_view defaultValue) {
    const CfgValue* value = rec.Find(key);
    const std::string* text = value ? value->If<std::string>() : nullptr;
    return text ? *text : std::string(defaultValue);
}

// The default covers an absent key only. A null is present, reaches ParseBool as the text "null"
// and throws.
bool Cfg::GetBool(const CfgRecord& rec, std::string_view key, bool defaultValue) {
    const CfgValue* value = rec.Find(key);
    return value ? ParseBool(*value) : defaultValue;
}

int Cfg::GetInt(const CfgRecord& rec, std::string_view key, int defaultValue) {
    const CfgValue* value = rec.Find(key);
    return value ? ParseInt(*value) : defaultValue;
}

float Cfg::GetFloat(const CfgRecord& rec, std::string_view key, float defaultValue) {
    const CfgValue* value = rec.Find(key);
    return value ? ParseFloat(*value) : defaultValue;
}

const CfgValue& Cfg::GetObjectOrThrow(const CfgRecord& rec, std::string_view key, std::string_view errorMsg) {
    const CfgValue* value = rec.Find(key);
    if (!value) ThrowMissing(key, errorMsg);
    return *value;
}

// Unlike GetObjectOrThrow, this treats a null as missing, since GetCollection returns nothing for
// both.
CfgList Cfg::GetCollectionOrThrow(const CfgRecord& rec, std::string_view key) {
    std::optional<CfgList> list = GetCollection(rec, key);
    if (!list) ThrowMissing(key, {});
    // Without the move the list would be copied, as `*list` is not itself a local variable.
    return std::move(*list);
}

// A null reads as an empty text, but a number or a switch throws in As instead of being turned
// into text.
std::string Cfg::GetStringOrThrow(const CfgRecord& rec, std::string_view key, std::string_view errorMsg) {
    const CfgValue& value = GetObjectOrThrow(rec, key, errorMsg);
    return value.IsNull() ? std::string() : value.As<std::string>();
}

int Cfg::GetIntOrThrow(const CfgRecord& rec, std::string_view key, std::string_view errorMsg) {
    return ParseInt(GetObjectOrThrow(rec, key, errorMsg));
}

float Cfg::GetFloatOrThrow(const CfgRecord& rec, std::string_view key, std::string_view errorMsg) {
    return ParseFloat(GetObjectOrThrow(rec, key, errorMsg));
}

// Going through text lets the integer 12 and the text "12" take the same path.
int Cfg::ParseInt(const CfgValue& value) {
    return Parse<int>(value.ToString());
}

// A real number is cast directly, which spares it the trip through text.
float Cfg::ParseFloat(const CfgValue& value) {
    const auto* real = value.If<double>();
    return real ? static_cast<float>(*real) : Parse<float>(value.ToString());
}

// Any integer but 0 is true, yet the text "1" throws: a text must be true or false, though case
// and surrounding spaces don't matter, so " TRUE " passes.
bool Cfg::ParseBool(const CfgValue& value) {
    if (const auto* integer = value.If<int64_t>()) return *integer != 0;
    const std::string text = ToLower(Trim(value.ToString()));
    if (text != "true" && text != "false") throw Error(Format("'{0}' is neither true nor false", value));
    return text == "true";
}

}  // namespace zarn::config
