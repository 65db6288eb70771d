#include "foundation/record/json.h"

#include <cmath>
#include <limits>

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <openssl/evp.h>

#include "engine/core/text.h"

namespace zarn::inline foundation {
namespace {

using Node = nlohmann::ordered_json;

constexpr int kDeepestNesting = 64;
constexpr double kLargestExactInteger = 9007199254740992.0;

// The library copies and prints values recursively, so a peer could otherwise exhaust the stack.
void RefuseDeepNesting(std::string_view text) {
    int depth = 0;
    bool inText = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char letter = text[i];
        if (inText && letter == '\\') ++i;
        if (letter == '"') inText = !inText;
        if (inText) continue;
        if (letter == ']' || letter == '}') --depth;
        if ((letter == '[' || letter == '{') && ++depth > kDeepestNesting) throw JsonError("JSON is nested too deeply");
    }
}

std::optional<int64_t> IntegerOf(const Node& node) {
    if (node.is_string()) return TryParse<int64_t>(node.get_ref<const std::string&>());
    if (node.is_number_unsigned() && !std::in_range<int64_t>(node.get<uint64_t>())) return std::nullopt;
    if (node.is_number_integer()) return node.get<int64_t>();
    if (!node.is_number_float()) return std::nullopt;
    const double number = node.get<double>();
    if (number != std::trunc(number) || std::abs(number) > kLargestExactInteger) return std::nullopt;
    return static_cast<int64_t>(number);
}

template <class Float>
std::string NumberToken(Float value) {
    if (std::isnan(value)) return "\"NaN\"";
    if (std::isinf(value)) return value > 0 ? "\"Infinity\"" : "\"-Infinity\"";
    return fmt::format("{}", value);
}

}  // namespace

JsonError JsonError::Inside(std::string_view step) const {
    return JsonError(fmt::format("/{}{}{}", step, what()[0] == '/' ? "" : ": ", what()));
}

bool JsonValue::IsNull() const {
    return node_->is_null();
}

bool JsonValue::IsText() const {
    return node_->is_string();
}

bool JsonValue::AsBool() const {
    if (!node_->is_boolean()) Mismatch("true or false");
    return node_->get<bool>();
}

int64_t JsonValue::AsInteger(int64_t least, int64_t most) const {
    const std::optional<int64_t> value = IntegerOf(*node_);
    if (!value || *value < least || *value > most) Mismatch(fmt::format("a whole number from {} to {}", least, most));
    return *value;
}

double JsonValue::AsNumber() const {
    if (node_->is_number()) return node_->get<double>();
    const std::optional<double> value = IsText() ? TryParse<double>(AsText()) : std::nullopt;
    if (!value) Mismatch("a number");
    return *value;
}

std::string JsonValue::AsText() const {
    if (node_->is_number()) return node_->dump();
    if (!IsText()) Mismatch("text");
    return node_->get<std::string>();
}

std::vector<uint8_t> JsonValue::AsBase64() const {
    const std::string text = AsText();
    const size_t padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
    std::vector<uint8_t> bytes(text.size());
    const int count =
        EVP_DecodeBlock(bytes.data(), reinterpret_cast<const uint8_t*>(text.data()), static_cast<int>(text.size()));
    if (std::cmp_less(count, padding)) Mismatch("Base64 text");
    bytes.resize(count - padding);
    return bytes;
}

void JsonValue::RequireObject() const {
    if (!node_->is_object()) Mismatch("an object");
}

std::optional<JsonValue> JsonValue::Member(std::string_view name) const {
    RequireObject();
    const auto found = node_->find(name);
    return found == node_->end() || found->is_null() ? std::nullopt : std::optional(JsonValue(*found));
}

void JsonValue::ForEachMember(const std::function<void(const std::string&, JsonValue)>& visit) const {
    RequireObject();
    for (auto member = node_->begin(); member != node_->end(); ++member) {
        try {
            visit(member.key(), JsonValue(*member));
        } catch (const JsonError& error) {
            throw error.Inside(member.key());
        }
    }
}

void JsonValue::ForEachElement(const std::function<void(JsonValue)>& visit) const {
    if (!node_->is_array()) Mismatch("an array");
    for (size_t i = 0; i < node_->size(); ++i) {
        try {
            visit(JsonValue((*node_)[i]));
        } catch (const JsonError& error) {
            throw error.Inside(std::to_string(i));
        }
    }
}

// Neither error quotes the text it met, which may be a token.
void JsonValue::Mismatch(std::string_view expected) const {
    throw JsonError(
        fmt::format("expected {}, found {}", expected, node_->is_number() ? node_->dump() : node_->type_name()));
}

JsonDocument::JsonDocument(std::string_view text) {
    RefuseDeepNesting(text);
    try {
        root_ = std::make_shared<Node>(Node::parse(text));
    } catch (const Node::parse_error& error) {
        const std::string_view before = text.substr(0, error.byte);
        throw JsonError(fmt::format("not JSON at line {}, byte {}", std::ranges::count(before, '\n') + 1, error.byte));
    } catch (const Node::out_of_range&) {
        throw JsonError("a number is too large");
    }
}

void JsonWriter::Name(std::string_view name) {
    Text(name);
    text_ += style_ == JsonStyle::IndentedTable ? ": " : ":";
    position_ = Position::AfterName;
}

void JsonWriter::Number(float value) {
    Put(NumberToken(value));
}

void JsonWriter::Number(double value) {
    Put(NumberToken(value));
}

void JsonWriter::Text(std::string_view text) {
    Put(Node(text).dump(-1, ' ', false, Node::error_handler_t::replace));
}

void JsonWriter::Base64(std::span<const uint8_t> bytes) {
    std::string text((bytes.size() + 2) / 3 * 4, '\0');
    EVP_EncodeBlock(reinterpret_cast<uint8_t*>(text.data()), bytes.data(), static_cast<int>(bytes.size()));
    Text(text);
}

void JsonWriter::Put(std::string_view token) {
    if (position_ == Position::Next) text_ += ',';
    if (position_ != Position::AfterName) BreakLine();
    text_ += token;
    position_ = Position::Next;
}

void JsonWriter::Open(char bracket) {
    Put({&bracket, 1});
    ++depth_;
    position_ = Position::First;
}

void JsonWriter::Close(char bracket) {
    --depth_;
    if (position_ != Position::First) BreakLine();
    text_ += bracket;
    position_ = Position::Next;
}

void JsonWriter::BreakLine() {
    if (style_ == JsonStyle::IndentedTable) text_.append("\n").append(2 * depth_, ' ');
}

}  // namespace zarn::inline foundation
