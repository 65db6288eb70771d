#include "engine/core/type_name.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string_view>

#include <cxxabi.h>

namespace zarn::inline engine {
namespace {

constexpr std::string_view kAnonymous = "(anonymous";

}  // namespace

std::string TypeName(std::type_index type) {
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
    const std::string name = demangled ? demangled.get() : type.name();
    const size_t scope = name.rfind("::", name.find('<'));
    return scope == name.npos ? name : name.substr(scope + 2);
}

std::string FunctionName(const std::source_location& where) {
    std::string signature = where.function_name();
    for (size_t found; (found = signature.find(kAnonymous)) != signature.npos;) {
        size_t end = std::min(signature.find(')', found), signature.size());
        if (signature.compare(end + 1, 2, "::") == 0) end += 2;
        signature.erase(found, end + 1 - found);
    }
    // A lambda's name now reads "Run()::operator()() const", so the first parenthesis ends the enclosing name.
    signature.erase(std::min(signature.find('('), signature.size()));
    signature.erase(0, signature.rfind(' ') + 1);
    const size_t method = signature.rfind("::");
    if (method == signature.npos) return signature;
    const size_t type = signature.rfind("::", method - 1);
    const size_t typeStart = type == signature.npos ? 0 : type + 2;
    return signature.substr(typeStart, method - typeStart) + '.' + signature.substr(method + 2);
}

}  // namespace zarn::inline engine
