#pragma once

#include "engine/widgets/button.h"

namespace zarn::inline engine {

/// A button that is on or off.
class Toggle : public Button {
public:
    explicit Toggle(bool on = false) : on_(on) {}

    bool IsChecked() const { return on_; }
    /// Raises `changed` only when the value is new.
    void SetChecked(bool on);
    void SetCheckedSilently(bool on);
    /// The objects that are active while it is on and while it is off. Either may be null.
    void SetLooks(GameObject* onLook, GameObject* offLook = nullptr);

    Event<bool> changed;

private:
    void OnClick() override;
    void Switch(bool on, bool notify);
    void ShowValue();

    bool on_;
    Ref<GameObject> onLook_;
    Ref<GameObject> offLook_;
};

/// Makes the toggles inside its object a choice of one: switching one on switches the others off first, and a tap
/// doesn't switch one off.
class ToggleGroup final : public Component {};

}  // namespace zarn::inline engine
