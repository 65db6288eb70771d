#pragma once

#include <string>

#include "engine/core/callback.h"
#include "net/connection/player_feedback.h"

namespace zarn::ui {

class MessageBoxBehaviour;

/// One box in the queue. Texts are already translated; an empty caption stands for the usual one.
struct MessageBoxRecord {
    enum class Buttons { None, Ok, OkCancel };

    std::string title;
    std::string msg;
    Buttons buttons = Buttons::Ok;
    Action callback;                    ///< For OK in a box with one button.
    Callback<void(bool)> callbackBool;  ///< The answer of a box with two.
    std::string okBtnText;
    std::string cancelBtnText;
    bool doNotCloseByClickOutside = false;
};

/// Modal boxes, shown one after another. Until start-up binds the scene's box, requests are dropped.
class MessageBox : public Object, public net::IDialogs {
public:
    void Init(MessageBoxBehaviour& behaviour);

    /// With `onlyInfoMode` the box has no buttons and closes by a tap.
    void Show(std::string title, std::string msg, bool onlyInfoMode = false);
    void Show(std::string title, std::string msg, Action callback, std::string okBtnText = {});
    /// The answer is true for OK, and false for cancel and the back key. A tap outside gives none.
    void ShowOkCancel(std::string title, std::string msg, Callback<void(bool)> callback, std::string okBtnText = {},
                      std::string cancelBtnText = {}, bool doNotCloseByClickOutside = false);

    /// Applies to the box now on screen.
    void DisableCloseByBackground();
    /// Closes the box on screen without answering it.
    void Hide();
    bool IsShowed() const;

    void Inform(const std::string& title, const std::string& text, Dismissal dismissal) override;
    void Demand(const std::string& title, const std::string& text, const std::string& button, Action onPress) override;
    void Ask(const std::string& title, const std::string& text, const std::string& confirmButton, Action onConfirm,
             Action onCancel) override;

private:
    void Enqueue(MessageBoxRecord record);

    Ref<MessageBoxBehaviour> msgBox_;
};

}  // namespace zarn::ui
