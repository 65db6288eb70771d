#pragma once

#include <optional>
#include <vector>

#include "config/resources/price.h"
#include "protocol/features/purchases.h"
#include "protocol/profile/merchants.h"
#include "ui/core/common_cell.h"
#include "ui/core/tweened_window.h"

namespace zarn::inline engine {
class RowLayout;
}

namespace zarn::ui {

class CommonRewardCell;
class View;

/// One good of a merchant: what it is, its price on the buy button, and a mark once it is sold.
class MerchantItemCell final : public CommonCell {
public:
    using ClickAction = Callback<void(const protocol::MerchantSlotStructure& slot, int slotNum)>;

    static View Layout();

    /// The slot must hold at least one award; the first is the one on show.
    void Init(const protocol::MerchantSlotStructure& slot, ClickAction onClickAction, int slotNum);
    void SetConsumed(bool value);
    void SetVisible(bool value) { Node().SetActive(value); }
    bool IsConsumed() const { return consumed_; }

    Ref<CommonRewardCell> rewardCell;
    Ref<Text> itemName;
    Ref<Text> amount;  ///< The count of the good, or an item's level.
    Ref<GameObject> purchasedIcon;
    Ref<GameObject> soldVeil;  ///< Dims a sold good.

private:
    protocol::MerchantSlotStructure slot_;
    ClickAction onClickAction_;
    int slotNum_ = 0;
    bool consumed_ = false;
};

/// The travelling merchant met on a stage: up to four goods for this chapter and hero, each sold once. It pauses the
/// game while it is open, and stays open after a purchase.
class MerchantEventPopup final : public Tweened<GamePausingUIWindow> {
public:
    static constexpr float TWO_ITEM_SPACING = 190;
    static constexpr float THREE_ITEM_SPACING = 125;
    static constexpr float FOUR_ITEM_SPACING = 34;
    static constexpr int kCells = 4;

    static View Layout();
    /// The layout spacing between the cells of an offer of `slots` goods.
    static float SpacingFor(int slots);

    /// `merchantIx` is the merchant's index among the run's available merchants. Without an offer for this chapter
    /// and hero the window stays closed and `onHide` does not run, but the merchant counts as met.
    void Show(int merchantIx, Action onHide);
    void Hide() override;
    void OnItemClick(const protocol::MerchantSlotStructure& slot, int slotNum);
    void onBuyButtonClick();
    /// False until the last purchase has had its answer.
    bool IsIdle() const { return !buying_; }

    std::vector<Ref<MerchantItemCell>> itemCells;
    Ref<RowLayout> cellsLayoutGroup;

private:
    using GamePausingUIWindow::Show;  // Opening needs the merchant.

    bool Prepare(int merchantIx);
    void SendPurchase();
    void onMerchantPurchaseResponse(const protocol::MerchantPurchaseResponse& response);
    void SetBuying(bool buying);
    /// The top bar's counters, after a purchase has changed the balance.
    void ShowBalance();

    Action onHide_;
    protocol::MerchantStructure merchant_;
    std::optional<protocol::MerchantChapterStructure> merchantChapterStructure_;
    config::Price currentSlotPrice_;
    int currentSlotNum_ = 0;
    protocol::GenericAwardStructure currentSlotAward_;
    bool buying_ = false;
};

}  // namespace zarn::ui
