#pragma once

#include <deque>

#include "ui/core/message_box.h"
#include "ui/core/tweened_window.h"

namespace zarn::inline engine {
class Text;
}

namespace zarn::ui {

class GuiCloseByClickingOutside;
class View;

/// The scene's message box and its queue, whose head is the box on screen.
class MessageBoxBehaviour final : public PopupWindow {
public:
    static View Layout();

    void Enqueue(MessageBoxRecord record);
    void HandleOkClick() { Answer(true); }
    void HandleCancelClick() { Answer(false); }
    /// Closes without a sound and without an answer.
    void Hide();
    void DisableCloseByBackground();

    Ref<GameObject> CloseCollider;
    Ref<GameObject> ButtonsContainer;
    Ref<Text> title;
    Ref<Text> body;
    Ref<Text> okBtnText;
    Ref<Text> cancelBtnText;
    Ref<GuiCloseByClickingOutside> background;
    Ref<GameObject> cancel;
    Ref<GameObject> exitButton;

private:
    void OnStarted() override;
    void OnDisabled() override;

    Routine ShowWaitingBoxes();
    void ShowHead();
    void Answer(bool accepted);

    std::deque<MessageBoxRecord> msgQueue_;
    bool headIsShown_ = false;
    bool answered_ = false;  // The head box was answered, or hidden without an answer.
};

}  // namespace zarn::ui
