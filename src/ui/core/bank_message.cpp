/*
 * Turns result codes and missing resources into translated text and picks where the player sees
 * it. `GetErrorMessage` chooses the text, and `ShowError` then sends it either to the toast,
 * through `ShowErrorPopup`, or to a box, through `ShowMessageBox`. The shortage table links error
 * codes, price kinds and name terms, so both ways of reporting a shortage end in
 * `GetNotEnoughText`. Nothing is kept between calls; the popup and the box are fetched from the
 * registry each time.
 */
#include "ui/core/bank_message.h"

#include <algorithm>

#include "engine/core/error.h"
#include "engine/core/format.h"
#include "engine/core/localization.h"
#include "foundation/game_register.h"
#include "foundation/logging/mobile_logger.h"
#include "ui/core/message_box.h"
#include "ui/core/popup_message.h"

namespace zarn::ui {
namespace {

using net::ErrorEnum;
using net::ErrorEnumX;
using protocol::WithdrawKindEnum;

struct Shortage {
    ErrorEnum error;
    WithdrawKindEnum kind;
    std::string_view nameTerm;
};

// Searched by `error` in `GetErrorMessage` and by `kind` in `GetNotEnoughText`. Both take the
// first match, so a second row with the same code or kind would never be found.
constexpr Shortage kShortages[] = {
    {ErrorEnum::NOT_ENOUGH_CREDITS, WithdrawKindEnum::CREDITS, "NotEnoughCrystalls"},
    {ErrorEnum::NOT_ENOUGH_COINS, WithdrawKindEnum::COINS, "NotEnoughCoins"},
    {ErrorEnum::NOT_ENOUGH_ENERGY, WithdrawKindEnum::ENERGY, "NotEnoughEnergy"},
    {ErrorEnum::NOT_ENOUGH_GOLD_CHEST_KEYS, WithdrawKindEnum::GOLD_CHEST_KEY, "NotEnoughGoldChest"},
    {ErrorEnum::NOT_ENOUGH_EPIC_CHEST_KEY, WithdrawKindEnum::EPIC_CHEST_KEY, "NotEnoughEpicChest"},
};

// Falls back to the unformatted text when formatting throws an `Error`, so a bad translation still
// leaves the player with a message.
std::string WithDetails(const std::string& text, std::string_view details) {
    try {
        return Format(text, details);
    } catch (const Error&) {
        return text;
    }
}

}  // namespace

void BankMessage::ShowError(ErrorEnum error, std::string_view details,
                            const std::function<void(const std::string&)>& logging,
                            std::string_view unknownErrorNameKey, bool forceShowNetworkError) {
    std::optional<std::string> text = GetErrorMessage(error, unknownErrorNameKey, forceShowNetworkError);
    // No text means a network error that was not forced: the logging callback and the warning are
    // skipped along with the display.
    if (!text) return;
    if (!details.empty()) text = WithDetails(*text, details);
    if (logging) logging(*text);
    MobileLogger::logWarning("BankMessage.ShowError($" + ToText(error));
    if (ErrorEnumX::IsNetworkError(error) || ErrorEnumX::IsNotEnoughError(error)) {
        // The text is translated by now, hence `false`; `true` would look it up again as a term.
        ShowErrorPopup(*text, false);
    } else {
        ShowMessageBox(*text);
    }
}

std::optional<std::string> BankMessage::GetErrorMessage(ErrorEnum error, std::string_view unknownErrorNameKey,
                                                        bool forceShowNetworkError) {
    // Comes before the table and the fallback, so a silent network error can never turn into the
    // general purchase text.
    if (ErrorEnumX::IsNetworkError(error)) {
        return forceShowNetworkError ? std::optional(Localization::Translate("NetworkError")) : std::nullopt;
    }
    const auto* shortage = std::ranges::find(kShortages, error, &Shortage::error);
    if (shortage != std::end(kShortages)) return GetNotEnoughText(shortage->kind);
    return Localization::Translate(unknownErrorNameKey.empty() ? "PurchaseError" : unknownErrorNameKey);
}

std::string BankMessage::GetNotEnoughText(WithdrawKindEnum priceKind) {
    const auto* shortage = std::ranges::find(kShortages, priceKind, &Shortage::kind);
    // A kind outside the table gets an empty name, and the sentence is still built around it.
    const std::string name = shortage == std::end(kShortages) ? "" : Localization::Translate(shortage->nameTerm);
    return Format(Localization::Translate("BankNotEnoughResources"), name);
}

void BankMessage::ShowNotEnoughPopup(WithdrawKindEnum priceKind) {
    ShowErrorPopup(GetNotEnoughText(priceKind), false);
}

void BankMessage::ShowErrorPopup(std::string_view message, bool translate) {
    GameRegister::Get<PopupMessage>().ShowBadNews(translate ? Localization::Translate(message) : std::string(message));
}

void BankMessage::ShowNetworkNotReachablePopup() {
    ShowErrorPopup("InternetConnectionRequired", true);
}

// The numeric value of the code goes into the retry text. With a `failedTerm`, its translation and
// a space come first; without one, the retry text stands alone.
void BankMessage::ShowRetryLaterPopup(ErrorEnum error, bool ignoreNetwork, std::string_view failedTerm) {
    if (ignoreNetwork && ErrorEnumX::IsNetworkError(error)) return;
    const std::string retry = Format(Localization::Translate("ErrorRetryLater"), static_cast<int>(error));
    ShowErrorPopup(failedTerm.empty() ? retry : Localization::Translate(failedTerm) + " " + retry, false);
}

void BankMessage::ShowMessageBox(std::string title, std::string message, Action callback) {
    GameRegister::Get<MessageBox>().Show(std::move(title), std::move(message), std::move(callback));
}

void BankMessage::ShowMessageBox(std::string message, Action callback) {
    ShowMessageBox(Localization::Translate("error"), std::move(message), std::move(callback));
}

// `GetErrorMessage` yields nothing for a network error, and `value_or` turns that into an empty
// message. The box therefore opens for every code, and the callback is always handed to it.
void BankMessage::ShowErrorMessageBox(ErrorEnum error, Action callback) {
    // A network failure has already been named by the connection's toast, so the box only asks for an Ok.
    ShowMessageBox(GetErrorMessage(error, {}, false).value_or(""), std::move(callback));
}

}  // namespace zarn::ui
