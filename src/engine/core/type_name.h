#pragma once

#include <string>
#include <typeindex>

namespace zarn::inline engine {

/// A class's name without its namespace, for messages.
std::string TypeName(std::type_index type);

}  // namespace zarn::inline engine
