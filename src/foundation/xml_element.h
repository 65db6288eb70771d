#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zarn::inline foundation {

/// An XML element without attributes, which is all that records need.
struct XmlElement {
    /// The document's root. Throws when it is malformed; attributes are reported on the console and dropped.
    static XmlElement Parse(std::string_view document);
    /// A document in UTF-8 with this as its root.
    std::string ToString() const;

    std::string name;
    std::string text;
    std::vector<XmlElement> children;
    // Where it was read from, counted from 1.
    int line = 0;
    int position = 0;
};

/// Tell the console what a reader had no place for.
void ReportUnknownElement(const XmlElement& element, std::string_view recordName);
void ReportUnknownText(const XmlElement& parent);

}  // namespace zarn::inline foundation
