#pragma once

#include <array>
#include <optional>
#include <vector>

#include "controllers/fuse_equipment_controller.h"
#include "engine/core/routine.h"
#include "engine/tween/tween.h"
#include "protocol/profile/equipment.h"
#include "ui/core/tweened_window.h"
#include "ui/hero/equipment_rules.h"

namespace zarn::inline engine {
class Button;
class Text;
}  // namespace zarn::inline engine

namespace zarn::inline foundation {
class ObjectPool;
}

namespace zarn::ui {

class EquipmentCell;
class View;

/// Three copies of one kind become one rarer item. The first item put into a slot decides the kind.
class FuseEquipmentMenu final : public SheetWindow {
public:
    static constexpr int kSlots = 3;

    static View Layout();

    void Show();
    void Hide();
    void OnFuseClick();
    void AutoPutClick();
    void ClearSelected();
    void UpdateBackpack();

    Ref<ObjectPool> resourceCellsPool;
    Ref<GameObject> cellsContainer;
    std::vector<Ref<EquipmentCell>> fusingCells;
    Ref<Button> fuseBtn;
    Ref<GameObject> autoPutBtn;

private:
    struct Selection {
        size_t entry = 0;
        protocol::EquipmentRef ref;
    };

    void OnSelectClick(size_t entry);
    void OnUnselectClick(int slot);
    /// Flies a slot's item from its grid cell in, or back out to it; `landed` runs at the end.
    void Fly(int slot, size_t entry, bool toSlot, Action landed);
    /// Every slot's face back in its place, flights ended.
    void RestSlots();
    int Uses(size_t entry) const;
    void UpdateCells();
    void OnFused(const controllers::FuseEquipmentController::FusingResult& result,
                 const std::vector<protocol::EquipmentItem>& consumed);

    std::vector<equipment::FuseEntry> entries_;
    std::vector<Ref<EquipmentCell>> cells_;
    std::vector<Selection> selected_;
    bool fusing_ = false;
    int returning_ = 0;  // Slots whose item is still flying back to the grid: nothing else moves meanwhile.
};

/// What a fuse made: the consumed items, the new one, and the numbers that grew.
class FuseResultWindow final : public PopupWindow {
public:
    static View Layout();

    /// Once the window stands, what the extra items had cost to upgrade comes back in the reward popup.
    void Show(const protocol::EquipmentItem& prevItem, const protocol::EquipmentItem& nextItem,
              const std::vector<protocol::EquipmentItem>& consumed, const protocol::Awards& refund);
    void Hide();

    std::vector<Ref<EquipmentCell>> consumedCells;
    Ref<EquipmentCell> resultCell;
    Ref<Text> itemName;
    Ref<Text> itemRarity;
    std::vector<Ref<Text>> featureRows;

    /// False until the result has come in, which taps cannot cut short.
    bool IsRevealed() const { return revealed_; }

private:
    void Reveal(const protocol::Awards& refund);

    Sequence reveal_;
    bool revealed_ = true;
};

}  // namespace zarn::ui
