/*
 * Converts between XML text and a tree of XmlElement, with pugixml doing the parsing and printing.
 * Parse loads the whole document first, then Reader copies it element by element and works out
 * where each one stood. WriteContent goes the other way and serves both ToString and the report on
 * unknown elements.
 */
#include "foundation/xml_element.h"

#include <algorithm>
#include <sstream>

#include <pugixml.hpp>

#include "engine/core/console.h"
#include "engine/core/error.h"
#include "engine/core/format.h"

namespace zarn::inline foundation {
namespace {

// Bounds the recursion of Read. The root has depth 0, so 65 nested levels pass and the 66th
// throws.
constexpr int kMaxDepth = 64;

/// Walks the document once, front to back, counting lines as it goes.
class Reader {
public:
    explicit Reader(std::string_view document) : document_(document) {}

    XmlElement Read(pugi::xml_node node, int depth = 0) {
        if (depth > kMaxDepth) throw Error("The XML is nested too deeply");
        AdvanceTo(node.offset_debug());
        XmlElement element{.name = node.name(), .text = node.text().get(), .line = line_, .position = position_};
        for (const pugi::xml_attribute attribute : node.attributes()) {
            // Namespace declarations are dropped without a report.
            if (std::string_view(attribute.name()).starts_with("xmlns")) continue;
            Console::LogError(Format("Unknown attribute! line: {0} pos: {1}", line_, position_));
        }
        for (const pugi::xml_node child : node.children()) {
            if (child.type() == pugi::node_element) element.children.push_back(Read(child, depth + 1));
        }
        return element;
    }

private:
    void AdvanceTo(std::ptrdiff_t offset) {
        // Counts bytes, so a character of several bytes in UTF-8 moves the position by more than
        // one.
        for (; offset_ < std::min(offset, std::ssize(document_)); ++offset_) {
            const bool endsLine = document_[offset_] == '\n';
            line_ += endsLine;
            position_ = endsLine ? 1 : position_ + 1;
        }
    }

    std::string_view document_;
    std::ptrdiff_t offset_ = 0;
    int line_ = 1;
    int position_ = 1;
};

// Fills a node that already exists and doesn't write the element's own name. The text goes ahead
// of the children, wherever it stood between them when it was read.
void WriteContent(pugi::xml_node node, const XmlElement& element) {
    if (!element.text.empty()) node.append_child(pugi::node_pcdata).set_value(element.text.c_str());
    for (const XmlElement& child : element.children) WriteContent(node.append_child(child.name.c_str()), child);
}

std::string TextOf(const pugi::xml_document& document, unsigned format) {
    std::ostringstream text;
    document.save(text, "  ", format | pugi::format_no_declaration);
    return std::move(text).str();
}

}  // namespace

XmlElement XmlElement::Parse(std::string_view document) {
    pugi::xml_document tree;
    const pugi::xml_parse_result result =
        tree.load_buffer(document.data(), document.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!result) throw Error(Format("Malformed XML at byte {0}: {1}", result.offset, result.description()));
    return Reader(document).Read(tree.document_element());
}

std::string XmlElement::ToString() const {
    pugi::xml_document tree;
    WriteContent(tree.append_child(name.c_str()), *this);
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n" + TextOf(tree, pugi::format_indent);
}

void ReportUnknownElement(const XmlElement& element, std::string_view recordName) {
    pugi::xml_document content;
    // Written straight into the document node, so only what is inside the element is printed; its
    // name is added in the log line below.
    WriteContent(content, element);
    Console::Log("Unknown Element");
    Console::Log(Format("\t{0} {1}", element.name, TextOf(content, pugi::format_raw)));
    Console::Log(Format("\t LineNumber: {0}", element.line));
    Console::Log(Format("\t LinePosition: {0}", element.position));
    Console::Log(recordName);
}

void ReportUnknownText(const XmlElement& parent) {
    Console::LogError(Format("Unknown node! line:{0} pos:{1}", parent.line, parent.position));
}

}  // namespace zarn::inline foundation
