#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/error.h"
#include "engine/core/format.h"
#include "engine/core/text.h"
#include "foundation/record/fields.h"
#include "foundation/xml_element.h"

namespace zarn::inline foundation {

/// Records and lists of them as XML, the form that exported worksheets come in: an element for each field, and a root
/// named after the record, or "ArrayOf" and the record for a list. Fields may be numbers, flags, texts, enumerations,
/// records, and lists or optionals of those.
class SerializeUtils {
public:
    template <class T>
    static std::string SerializeToString(const T& obj) {
        return Write(NameOf<T>(), obj).ToString();
    }

    /// Escaped angle brackets count as markup, since a worksheet's cell may hold elements. What has no field is
    /// reported on the console and skipped. Throws for malformed XML, a bad value, or a root of another type.
    template <class T>
    static T DeserializeFromString(std::string_view xml) {
        const XmlElement root = XmlElement::Parse(ReplaceAll(ReplaceAll(xml, "&lt;", "<"), "&gt;", ">"));
        if (root.name != NameOf<T>()) throw Error(Format("Expected <{0}> but found <{1}>", NameOf<T>(), root.name));
        T value{};
        Read(root, value);
        return value;
    }

private:
    template <class T>
    static constexpr bool kIsList = requires(T list) { list.emplace_back(); };
    template <class T>
    static constexpr bool kIsOptional = requires(T optional) { optional.has_value(); };

    template <class T>
    static std::string NameOf() {
        if constexpr (Record<T>) {
            return std::string(T::kRecordName);
        } else if constexpr (kIsList<T>) {
            return "ArrayOf" + NameOf<typename T::value_type>();
        } else {
            return "item";
        }
    }

    template <class T>
    static XmlElement Write(std::string_view name, const T& value) {
        XmlElement element{std::string(name)};
        if constexpr (Record<T>) {
            ForEachField(value, [&]<class Field>(auto info, const Field& field) {
                if constexpr (!kIsOptional<Field>) {
                    element.children.push_back(Write(info.Name(), field));
                } else if (field) {
                    element.children.push_back(Write(info.Name(), *field));
                }
            });
        } else if constexpr (kIsList<T>) {
            for (const auto& item : value) element.children.push_back(Write(NameOf<typename T::value_type>(), item));
        } else {
            element.text = std::is_same_v<T, bool> ? ToLower(ToText(value)) : ToText(value);
        }
        return element;
    }

    template <Record T>
    static void Read(const XmlElement& element, T& record) {
        if (!IsBlank(element.text)) ReportUnknownText(element);
        for (const XmlElement& child : element.children) {
            bool placed = false;
            ForEachField(record, [&](auto info, auto& field) {
                if (info.Name() != child.name) return;
                Read(child, field);
                placed = true;
            });
            if (!placed) ReportUnknownElement(child, T::kRecordName);
        }
    }

    template <class T>
    static void Read(const XmlElement& element, T& value) {
        if constexpr (kIsOptional<T>) {
            Read(element, value.emplace());
        } else if constexpr (kIsList<T>) {
            for (const XmlElement& child : element.children) Read(child, value.emplace_back());
        } else if constexpr (NamedEnum<T>) {
            value = ParseEnum<T>(element.text);
        } else if constexpr (std::is_same_v<T, bool>) {
            const std::string word = ToLower(Trim(element.text));
            value = word == "true" || (word != "false" && Parse<int>(word) != 0);
        } else if constexpr (std::is_arithmetic_v<T>) {
            value = Parse<T>(element.text);
        } else {
            value = element.text;
        }
    }
};

}  // namespace zarn::inline foundation
