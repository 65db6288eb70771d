/*
 * Turns each kind of request into one `MessageBoxRecord` and passes it through `Enqueue` to the
 * bound `MessageBoxBehaviour`, which keeps the queue and runs the callbacks. `Init` has to come
 * first, as the callbacks of earlier requests never run.
 */
#include "ui/core/message_box.h"

#include "ui/core/message_box_behaviour.h"

namespace zarn::ui {

using Buttons = MessageBoxRecord::Buttons;

void MessageBox::Init(MessageBoxBehaviour& behaviour) {
    msgBox_ = behaviour;
    behaviour.Node().SetActive(false);
}

void MessageBox::Show(std::string title, std::string msg, bool onlyInfoMode) {
    Enqueue({std::move(title), std::move(msg), onlyInfoMode ? Buttons::None : Buttons::Ok});
}

// The callback runs on Ok, on the back key and on a tap outside, since a one-button box takes each
// of them as acknowledgement; `Hide` skips it.
void MessageBox::Show(std::string title, std::string msg, Action callback, std::string okBtnText) {
    Enqueue({.title = std::move(title),
             .msg = std::move(msg),
             .callback = std::move(callback),
             .okBtnText = std::move(okBtnText)});
}

void MessageBox::ShowOkCancel(std::string title, std::string msg, Callback<void(bool)> callback, std::string okBtnText,
                              std::string cancelBtnText, bool doNotCloseByClickOutside) {
    Enqueue({.title = std::move(title),
             .msg = std::move(msg),
             .buttons = Buttons::OkCancel,
             .callbackBool = std::move(callback),
             .okBtnText = std::move(okBtnText),
             .cancelBtnText = std::move(cancelBtnText),
             .doNotCloseByClickOutside = doNotCloseByClickOutside});
}

void MessageBox::DisableCloseByBackground() {
    if (msgBox_) msgBox_->DisableCloseByBackground();
}

void MessageBox::Hide() {
    if (msgBox_) msgBox_->Hide();
}

// False in the pause between two boxes too, even while others wait in the queue.
bool MessageBox::IsShowed() const {
    return msgBox_ && msgBox_->Node().IsActive();
}

void MessageBox::Inform(const std::string& title, const std::string& text, Dismissal dismissal) {
    Enqueue({.title = title, .msg = text, .doNotCloseByClickOutside = dismissal == Dismissal::ButtonOnly});
}

// The back key also runs `onPress`: the flag stops only taps outside.
void MessageBox::Demand(const std::string& title, const std::string& text, const std::string& button, Action onPress) {
    Enqueue({.title = title,
             .msg = text,
             .callback = std::move(onPress),
             .okBtnText = button,
             .doNotCloseByClickOutside = true});
}

void MessageBox::Ask(const std::string& title, const std::string& text, const std::string& confirmButton,
                     Action onConfirm, Action onCancel) {
    // A tap outside would close the box without an answer and run neither action, so it is
    // blocked. The lambda copies both actions, because the references may be gone by the time the
    // player answers.
    ShowOkCancel(title, text, {this, [=](bool confirmed) { confirmed ? onConfirm() : onCancel(); }}, confirmButton, {},
                 true);
}

void MessageBox::Enqueue(MessageBoxRecord record) {
    if (msgBox_) msgBox_->Enqueue(std::move(record));
}

}  // namespace zarn::ui
