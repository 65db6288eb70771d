#pragma once

#include <string>
#include <typeinfo>

namespace zarn::inline engine {

/// A class's name without its namespace, for messages.
std::string TypeName(const std::type_info& type);

}  // namespace zarn::inline engine
