#pragma once

#include <string>
#include <string_view>

#include "engine/core/callback.h"
#include "net/command/error_enum.h"
#include "protocol/profile/awards.h"

namespace zarn::controllers {

/// Tells the player why something could not be bought or claimed.
class IBankMessages {
public:
    virtual ~IBankMessages() = default;

    /// `log`, when set, is first given the text that the player will see. `unknownErrorNameKey` is the term for codes
    /// without a text of their own; `forceShowNetworkError` names a network failure that would otherwise stay unsaid.
    virtual void ShowError(net::ErrorEnum code, const std::string& details = {},
                           Callback<void(const std::string&)> log = {}, std::string_view unknownErrorNameKey = {},
                           bool forceShowNetworkError = false) = 0;
    virtual void ShowNotEnoughPopup(protocol::WithdrawKindEnum kind) = 0;
    virtual void ShowNetworkNotReachablePopup() = 0;
};

}  // namespace zarn::controllers
