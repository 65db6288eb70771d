#pragma once

#include <string>
#include <vector>

#include "config/resources/payment_resource.h"
#include "protocol/profile/awards.h"
#include "ui/core/common_cell.h"
#include "ui/core/tweened_window.h"
#include "ui/core/view.h"

namespace zarn::inline foundation {
class ObjectPool;
}

namespace zarn::ui {

/// One award: its picture on the plate of its kind or rarity, and its count.
class CommonRewardCell final : public CommonCell {
public:
    static View Layout();

    void Init(const protocol::GenericAwardStructure& award);
    /// A reward as a product describes it. False, with the cell hidden, for a kind that the game does not know.
    bool Init(const config::PaymentResource::RewardParam& param);

    Ref<Image> Back;
    Ref<GameObject> LabelBack;
};

/// Lists what the player has just received. The cells pop in one after another, then a tap anywhere closes it.
class RewardingPopup : public PopupWindow {
public:
    static constexpr int kCellsPerRow = 3;
    static constexpr int kVisibleRows = 3;

    static View Layout();

    virtual void Show(const protocol::Awards& awards, std::string_view titleKey, bool enableCloseCollider = true,
                      Action closeCallBack = {}, bool showTweensOnClosePopup = false);
    void Hide();

    Ref<Text> title;
    Ref<GameObject> closeText;
    Ref<Button> closeCollider;
    Ref<ObjectPool> cellsPool;
    Ref<GameObject> cellsContainer;
    std::vector<Ref<CommonRewardCell>> rewardCells;

protected:
    /// The panel, the close collider and the pool, with `extra` in the panel under the cells.
    static Views Contents(RewardingPopup& self, Views extra);

    bool enableCloseCollider_ = true;

private:
    void PopCells();

    bool hasCoinsAward_ = false;
    bool hasCreditsAward_ = false;
    bool showTweensOnClosePopup_ = false;
    Action closeCallBack_;
};

}  // namespace zarn::ui
