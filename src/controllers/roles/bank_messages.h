#pragma once

#include <string>

#include "engine/core/callback.h"
#include "net/command/error_enum.h"
#include "protocol/profile/awards.h"

namespace zarn::controllers {

/// Tells the player why something could not be bought or claimed.
class IBankMessages {
public:
    virtual ~IBankMessages() = default;

    /// `log`, when set, is first given the text that the player will see.
    virtual void ShowError(net::ErrorEnum code, const std::string& details = {},
                           Callback<void(const std::string&)> log = {}) = 0;
    virtual void ShowNotEnoughPopup(protocol::WithdrawKindEnum kind) = 0;
    virtual void ShowNetworkNotReachablePopup() = 0;
};

}  // namespace zarn::controllers
