#pragma once

#include <string>

#include "ui/core/tweened_window.h"

namespace zarn::inline engine {
class InputField;
}

namespace zarn::ui {

class View;

/// Where the player edits the name. It opens by itself once for a new player who still has a made-up name.
class ChangeNamePopup final : public Tweened<BaseUIWindow> {
public:
    static constexpr const char* kLocalNicknameKey = "LOCAL_NICKNAME";
    static constexpr const char* kShownKey = "CHANGE_NAME_SHOWN";

    static View Layout();

    using BaseUIWindow::Show;
    void Show(std::string oldName, Action callback = {});
    void Hide() override;
    void OnOkClick();
    /// Opens once for a level-1 player with a made-up name; true when it did.
    bool ShowIfNeed();

    /// The name as it will be saved: trimmed, without markup; empty when nothing is left.
    static std::string CleanName(std::string_view typed);

    Ref<InputField> inputField;

private:
    std::string oldName_;
    Action callback_;
};

}  // namespace zarn::ui
