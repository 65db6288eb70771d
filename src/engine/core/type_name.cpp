/*
 * Shortens type names and function signatures for messages. `TypeName` demangles a name and cuts
 * the scope in front. `FunctionName` first erases the markers of anonymous scopes, then scans
 * once, outside template arguments, for the start of the name, its scopes and its end.
 */
#include "engine/core/type_name.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string_view>
#include <vector>

#include <cxxabi.h>

namespace zarn::inline engine {
namespace {

constexpr std::string_view kAnonymous = "(anonymous";

}  // namespace

std::string TypeName(std::type_index type) {
    // The demangler allocates with `malloc`, hence `free`. It gives null on failure, and the raw
    // name is used instead.
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
    const std::string name = demangled ? demangled.get() : type.name();
    // Searching back from the first '<' passes over scopes inside template arguments:
    // "a::Box<b::Item>" gives "Box<b::Item>".
    const size_t scope = name.rfind("::", name.find('<'));
    return scope == name.npos ? name : name.substr(scope + 2);
}

std::string FunctionName(std::string_view signature) {
    std::string text(signature);
    for (size_t found; (found = text.find(kAnonymous)) != text.npos;) {
        const size_t close = text.find(')', found);
        if (close == text.npos) {
            // A marker that never closes takes the rest of the text with it, and the blanks before
            // it.
            text.erase(found == 0 ? 0 : text.find_last_not_of(' ', found - 1) + 1);
        } else {
            // Takes the "::" after the marker too, or an empty scope would remain.
            text.erase(found, close + 1 - found + (text.compare(close + 1, 2, "::") == 0 ? 2 : 0));
        }
    }
    // Outside template arguments, the return type ends at the last blank and the name at the first parenthesis, which
    // for a lambda, now reading "Run()::operator()() const", is that of the function around it.
    size_t start = 0;
    size_t end = 0;
    std::vector<size_t> scopes;
    for (size_t depth = 0; end < text.size() && !(depth == 0 && text[end] == '('); ++end) {
        const char c = text[end];
        if (c == '<') ++depth;
        if (c == '>' && depth > 0) --depth;
        if (depth > 0) continue;
        if (c == ' ') {
            start = end + 1;
            // Scopes seen before a blank belonged to the return type.
            scopes.clear();
        } else if (text.compare(end, 2, "::") == 0) {
            // Steps over the first colon here and the second in the loop, so a pair is recorded
            // once.
            scopes.push_back(end++);
        }
    }
    if (scopes.empty()) return text.substr(start, end - start);
    const size_t method = scopes.back();
    // Only the innermost class is kept: "void a::HeroView::Refresh()" has scopes after "a" and
    // "HeroView", and gives "HeroView.Refresh".
    const size_t type = scopes.size() > 1 ? scopes[scopes.size() - 2] + 2 : start;
    return text.substr(type, method - type) + '.' + text.substr(method + 2, end - method - 2);
}

}  // namespace zarn::inline engine
