#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/callback.h"
#include "net/command/error_enum.h"
#include "protocol/profile/awards.h"

namespace zarn::ui {

/// Tells the player what a result code means: shortages and network trouble as a toast, the rest in a box.
/// Network errors stay silent unless forced, because the connection already shows them.
class BankMessage {
public:
    /// `details` fills the text's `{0}`; `logging` is given the final text; `unknownErrorNameKey` is the term for codes
    /// that have none of their own.
    static void ShowError(net::ErrorEnum error, std::string_view details = {},
                          const std::function<void(const std::string&)>& logging = {},
                          std::string_view unknownErrorNameKey = {}, bool forceShowNetworkError = false);
    static std::optional<std::string> GetErrorMessage(net::ErrorEnum error, std::string_view unknownErrorNameKey = {},
                                                      bool forceShowNetworkError = false);
    static std::string GetNotEnoughText(protocol::WithdrawKindEnum priceKind);

    static void ShowNotEnoughPopup(protocol::WithdrawKindEnum priceKind);
    static void ShowErrorPopup(std::string_view message, bool translate);
    static void ShowNetworkNotReachablePopup();
    /// `failedTerm` names in words what did not happen, before the code that support asks for.
    static void ShowRetryLaterPopup(net::ErrorEnum error, bool ignoreNetwork, std::string_view failedTerm = {});

    static void ShowMessageBox(std::string title, std::string message, Action callback);
    static void ShowMessageBox(std::string message, Action callback = {});
    /// A box with the error's text, empty for a network error, which the connection names in a toast.
    static void ShowErrorMessageBox(net::ErrorEnum error, Action callback);
};

}  // namespace zarn::ui
