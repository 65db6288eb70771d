#pragma once

#include <source_location>
#include <string>
#include <string_view>
#include <typeindex>

namespace zarn::inline engine {

/// A class's name without its namespace, for messages.
std::string TypeName(std::type_index type);

/// The function's class and name, such as "HeroView.Refresh", for messages. A lambda gives the function around it.
std::string FunctionName(std::string_view signature);
inline std::string FunctionName(const std::source_location& where) {
    return FunctionName(where.function_name());
}

}  // namespace zarn::inline engine
