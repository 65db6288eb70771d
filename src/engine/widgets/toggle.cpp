/*
 * Taps and setters that change the value meet in Switch, which stores it, switches off the others
 * in the group, updates the looks and, if asked, raises the event last.
 */
#include "engine/widgets/toggle.h"

namespace zarn::inline engine {

void Toggle::SetChecked(bool on) {
    if (on != on_) Switch(on, true);
}

void Toggle::SetCheckedSilently(bool on) {
    if (on != on_) Switch(on, false);
}

void Toggle::SetLooks(GameObject* onLook, GameObject* offLook) {
    onLook_ = onLook;
    offLook_ = offLook;
    ShowValue();
}

void Toggle::OnClick() {
    // Inside a group this is always true, so tapping the chosen toggle changes nothing.
    SetChecked(!on_ || Node().FindInParents<ToggleGroup>());
    Button::OnClick();
}

void Toggle::Switch(bool on, bool notify) {
    on_ = on;
    if (const auto* group = Node().FindInParents<ToggleGroup>(); group && on) {
        for (Toggle* other : group->Node().FindAllInChildren<Toggle>(Inactive::Include)) {
            // Switching off skips the group search, so the recursion ends here.
            if (other != this && other->on_) other->Switch(false, notify);
        }
    }
    ShowValue();
    if (notify) changed.Emit(on);
}

void Toggle::ShowValue() {
    if (onLook_) onLook_->SetActive(on_);
    if (offLook_) offLook_->SetActive(!on_);
}

}  // namespace zarn::inline engine
