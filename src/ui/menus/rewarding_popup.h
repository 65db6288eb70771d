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

namespace zarn::inline engine {
class ScrollView;
}

namespace zarn::ui {

/// One award: its picture on the plate of its kind or rarity, and its count; in the named form, its name under it.
class CommonRewardCell final : public CommonCell {
public:
    /// `labelBacks` go behind the count, on its plate.
    static View Layout(Views labelBacks = {});
    /// An item's cell of `size` units, with the award's name under it in its rarity's colour.
    static View NamedLayout(std::string name, float size);

    void Init(const protocol::GenericAwardStructure& award);
    /// A reward as a product describes it. False, with the cell hidden, for a kind that the game does not know.
    bool Init(const config::PaymentResource::RewardParam& param);

    Ref<Image> Back;
    Ref<GameObject> LabelBack;
    /// The award's name, in the named form only.
    Ref<Text> Caption;

private:
    void ShowCount(bool shown);
};

/// Lists what the player has just received. The frame grows by rows up to three, the cells pop in one after another,
/// the list scrolls on after each nine, then a tap anywhere closes it.
class RewardingPopup : public PopupWindow {
public:
    static constexpr int kCellsPerRow = 3;
    static constexpr int kVisibleRows = 3;
    /// Between rows, and added to a cell's height for each row the frame grows by.
    static constexpr float kRowSpacing = 55;
    /// The cells that fill the visible rows; after each such run the list scrolls on.
    static constexpr size_t kCellsPerScroll = kCellsPerRow * kVisibleRows;
    static constexpr float kScrollSeconds = 0.3f;

    /// The scroll position (1 at the top, 0 at the bottom) after the next run of nine of `cells` cells has popped.
    static float NextScrollPosition(float position, size_t cells);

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
    /// The frame, which grows with the rows; the cells' scroll view fills it less its title and close text.
    Ref<Widget> decor;
    Ref<ScrollView> scrollRect;
    /// Measured on the first cell shown.
    float cellHeight = 0;

protected:
    /// The panel, the close collider and the pool, with `extra` in the panel under the cells, which keep
    /// `cellsInsets` clear within the panel's body.
    static Views Contents(RewardingPopup& self, Views extra, const Insets& cellsInsets);

    bool enableCloseCollider_ = true;
    /// The frame's height above and below the rows, less the spacing under the last row, so that rows scrolled
    /// above the view stay out of it.
    float frameAroundRows_ = 0;

private:
    void GrowByRow(size_t rows);
    void PopCells();

    bool hasCoinsAward_ = false;
    bool hasCreditsAward_ = false;
    bool showTweensOnClosePopup_ = false;
    Action closeCallBack_;
};

}  // namespace zarn::ui
