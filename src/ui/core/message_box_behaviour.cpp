#include "ui/core/message_box_behaviour.h"

#include "engine/core/localization.h"
#include "engine/widgets/text.h"
#include "foundation/game_register.h"
#include "ui/core/display_window_manager.h"
#include "ui/core/gui_close_by_clicking_outside.h"

namespace zarn::ui {
namespace {

using Buttons = MessageBoxRecord::Buttons;

constexpr float kQueueCheckSeconds = 1;

std::string CaptionOr(const std::string& caption, std::string_view term) {
    return caption.empty() ? Localization::Translate(term) : caption;
}

}  // namespace

void MessageBoxBehaviour::Enqueue(MessageBoxRecord record) {
    msgQueue_.push_back(std::move(record));
    if (msgQueue_.size() == 1) ShowHead();
}

void MessageBoxBehaviour::Hide() {
    answered_ = true;
    WindowTweenHelper::FinishOpening(*this);
    ClosePopup({}, {});
}

void MessageBoxBehaviour::DisableCloseByBackground() {
    background->donNotClose = true;
}

// Not the component's own `StartRoutine`: this one has to run while the box is inactive.
void MessageBoxBehaviour::OnStarted() {
    engine::StartRoutine(this, ShowWaitingBoxes());
}

void MessageBoxBehaviour::OnDisabled() {
    if (!std::exchange(headIsShown_, false)) return;
    // A tap outside closes the box unanswered; one that asks nothing counts as acknowledged.
    if (!answered_ && msgQueue_.front().buttons != Buttons::OkCancel) msgQueue_.front().callback();
    msgQueue_.pop_front();
    // A tap outside can cut either tween short, and what is left of it must not act on the next box.
    WindowTweenHelper::FinishOpening(*this);
    WindowTweenHelper::FinishClosing(*this);
    if (auto* windows = GameRegister::Find<DisplayWindowManager>()) windows->RemoveExitCallback(this);
}

Routine MessageBoxBehaviour::ShowWaitingBoxes() {
    while (true) {
        co_await Seconds(kQueueCheckSeconds);
        if (!Node().IsActive() && !msgQueue_.empty()) ShowHead();
    }
}

void MessageBoxBehaviour::ShowHead() {
    const MessageBoxRecord& record = msgQueue_.front();
    headIsShown_ = true;
    answered_ = false;
    CloseCollider->SetActive(record.buttons == Buttons::None);
    ButtonsContainer->SetActive(record.buttons != Buttons::None);
    cancel->SetActive(record.buttons == Buttons::OkCancel);
    exitButton->SetActive(record.buttons == Buttons::OkCancel);
    background->donNotClose = record.doNotCloseByClickOutside;
    title->SetText(record.title);
    body->SetText(record.msg);
    // A box that only asks for an Ok, after a toast that said why, shows no empty well.
    if (GameObject* well = body->Node().Parent()) well->SetActive(!record.msg.empty());
    okBtnText->SetText(CaptionOr(record.okBtnText, "ok"));
    cancelBtnText->SetText(CaptionOr(record.cancelBtnText, "cancel"));

    GameRegister::Get<DisplayWindowManager>().AddExitCallback({this, [this] { HandleCancelClick(); }});
    OpenPopup();
}

// Closing is what makes a box answered, so a second tap finds nothing to do.
void MessageBoxBehaviour::Answer(bool accepted) {
    WindowTweenHelper::FinishOpening(*this);
    if (!headIsShown_ || !ClosePopup()) return;
    const MessageBoxRecord record = msgQueue_.front();
    answered_ = true;
    // A box that asks nothing is acknowledged by the back key as by its Ok: what waits for it would otherwise wait
    // for ever.
    if (accepted || record.buttons != Buttons::OkCancel) record.callback();
    record.callbackBool(accepted);
}

}  // namespace zarn::ui
