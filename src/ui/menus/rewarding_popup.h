#pragma once

#include <string>
#include <vector>

#include "protocol/profile/awards.h"
#include "ui/core/common_cell.h"
#include "ui/core/tweened_window.h"

namespace zarn::inline foundation {
class ObjectPool;
}

namespace zarn::ui {

class View;

/// One award: its picture on the plate of its kind or rarity, and its count.
class CommonRewardCell final : public CommonCell {
public:
    static View Layout();

    void Init(const protocol::GenericAwardStructure& award);

    Ref<Image> Back;
    Ref<GameObject> LabelBack;
};

/// Lists what the player has just received. The cells pop in one after another, then a tap anywhere closes it.
class RewardingPopup final : public PopupWindow {
public:
    static constexpr int kCellsPerRow = 3;
    static constexpr int kVisibleRows = 3;

    static View Layout();

    void Show(const protocol::Awards& awards, std::string_view titleKey, bool enableCloseCollider = true,
              Action closeCallBack = {}, bool showTweensOnClosePopup = false);
    void Hide();

    Ref<Text> title;
    Ref<GameObject> closeText;
    Ref<Button> closeCollider;
    Ref<ObjectPool> cellsPool;
    Ref<GameObject> cellsContainer;
    std::vector<Ref<CommonRewardCell>> rewardCells;

private:
    void PopCells();

    bool hasCoinsAward_ = false;
    bool hasCreditsAward_ = false;
    bool enableCloseCollider_ = true;
    bool showTweensOnClosePopup_ = false;
    Action closeCallBack_;
};

}  // namespace zarn::ui
