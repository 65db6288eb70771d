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
class Widget;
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
    /// Offers the profile's items again when they are no longer those on offer, as after a check-in that brought the
    /// server's: a fuse of items that the server has already fused could never succeed.
    void RefreshItems();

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
    /// Puts a grid cell's item into the first empty slot.
    void SelectCell(size_t entry);
    int FilledSlots() const;
    std::optional<int> FirstEmptySlot() const;
    /// The kind in the first slot, which every other slot must match.
    std::optional<protocol::CurrencyType> SlotKind() const;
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
    /// A slot that is taken out stays empty until something is put in again, so the later ones keep their items.
    std::array<std::optional<Selection>, kSlots> slots_;
    bool fusing_ = false;
    int returning_ = 0;  // Slots whose item is still flying back to the grid: nothing else moves meanwhile.
};

/// One number that a fuse made grow: its name, the old value, an arrow and the new value. A number that the old item
/// did not have shows only the new value.
class FusedItemFeatureCell final : public Component {
public:
    static View Layout();

    void Init(const std::string& feature, const std::string& prevVal, const std::string& nextVal, bool isNew);

    Ref<GameObject> body;
    Ref<Text> featureName;
    Ref<Text> prevValue;
    Ref<Text> nextValue;
    Ref<GameObject> arrow;
};

/// What the new item does beyond its numbers.
class FusedItemAttributeCell final : public Component {
public:
    static View Layout();

    Ref<GameObject> body;
    Ref<Text> attributeName;
    Ref<Text> description;
};

/// What a fuse made: the consumed items, the kind before and after at the result's level, the numbers that grew and
/// what the new item does. It stands alone over the menu: the fuse window and the top bar wait behind it.
class FuseResultWindow final : public PopupWindow {
public:
    /// Seconds that each part of the result takes to come in.
    static constexpr float ELEMENTS_SHOW_SPEED = 0.3f;

    static View Layout();

    /// Once the window stands, what the extra items had cost to upgrade comes back in the reward popup.
    void Show(const protocol::EquipmentItem& prevItem, const protocol::EquipmentItem& nextItem,
              const std::vector<protocol::EquipmentItem>& consumed, int resultLevel, const protocol::Awards& refund);
    void Hide();

    std::vector<Ref<EquipmentCell>> fusingCells;
    Ref<EquipmentCell> resultCell;
    /// The copy of the result that the window's own opening plays with; the real cell takes over from where it ends.
    Ref<EquipmentCell> resultCellAnimated;
    Ref<EquipmentCell> beforeCell;
    Ref<EquipmentCell> afterCell;
    Ref<GameObject> resultGlow;
    Ref<Text> itemName;
    Ref<Text> itemRarity;
    Ref<Text> closeText;
    Ref<Widget> finalStateContainer;
    Ref<Widget> featuresCellContainer;
    Ref<Widget> bottomElements;
    Ref<ObjectPool> featuresCellsPool;
    Ref<ObjectPool> attributeCellsPool;

    /// False until the result has come in, which taps cannot cut short.
    bool IsRevealed() const { return revealed_; }
    /// Where the bottom stands when no attribute row pushes it down.
    void OnBuilt();
    /// The reveal waits for the window's own opening to end.
    void LateUpdate() override;

private:
    struct Row {
        std::string name;
        std::string prev;
        std::string next;
        bool isNew = false;
    };

    /// The rows of the numbers that grew between the old definition and the new, in their order.
    static std::vector<Row> GrownFeatures(const protocol::EquipmentItem& prevItem,
                                          const protocol::EquipmentItem& nextItem);
    void RebuildFeatures(const protocol::EquipmentItem& prevItem, const protocol::EquipmentItem& nextItem,
                         const protocol::Awards& refund);
    /// Places the rows one under another and builds the reveal that brings them in.
    void LayOut(const protocol::Awards& refund);
    /// When the close text would hang below the final state, raises its bottom edge until the text stands clear;
    /// returns how far that lifted all that hangs from its middle.
    float LiftToFit();
    /// The result's rise to its place above the list, with the list opening, before all else of the reveal.
    void PrependRise(float shift);
    void ReturnRows();
    void PlayOpeningAnimation();

    std::vector<Ref<FusedItemFeatureCell>> featuresCells;
    std::vector<Ref<FusedItemAttributeCell>> attributeCells;
    float bottomElementsDefaultPos = 0;
    Sequence tweenSequence;
    Sequence animationClip;
    bool isTweening = false;
    bool revealed_ = true;
};

}  // namespace zarn::ui
