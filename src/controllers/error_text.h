#pragma once

#include <string>

#include "engine/core/enum_names.h"
#include "net/command/error_enum.h"

namespace zarn::controllers {

/// "NOT_ENOUGH_COINS", followed by ", " and the server's message if there is one: the form of the failure logs.
inline std::string ErrorText(net::ErrorEnum error, const std::string& message) {
    return message.empty() ? EnumName(error) : EnumName(error) + ", " + message;
}

}  // namespace zarn::controllers
