#pragma once

#include <optional>

#include "protocol/profile/equipment.h"
#include "ui/core/tweened_window.h"

namespace zarn::protocol {
struct DisassembleEquipResponse;
}

namespace zarn::inline engine {
class Button;
}

namespace zarn::ui {

class EquipmentCell;
class View;

/// Takes an item apart for a refund. Its button stays locked from the tap until the answer or a failure, so a double
/// tap never takes a second, equal item apart.
class DisassemblePopup final : public PopupWindow {
public:
    static View Layout();

    void Show();
    void Hide();
    void UpdateMenu();
    void OnContinueClick();
    bool IsWaiting() const { return waiting_; }

    std::optional<protocol::EquipmentRef> itemRef;

    Ref<EquipmentCell> resourceCell;
    Ref<EquipmentCell> coinsCell;
    Ref<EquipmentCell> scrollsCell;
    Ref<Button> continueButton;

private:
    void OnDisassembleResult(const protocol::DisassembleEquipResponse& response);
    void Lock(bool waiting);
    bool HoldsItem() const;

    bool waiting_ = false;
};

}  // namespace zarn::ui
