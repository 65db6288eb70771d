/*
 * Describes the views of the reward cell, in its plain and named forms, and of the popup that
 * lists such cells. Building a view also binds its nodes to the fields that `Init` and `Show`
 * later fill, so a field left unbound here switches off the code that checks for it. `Contents`
 * also works out the frame's height without rows, to which `Show` adds the rows, so its insets and
 * grid spacing have to agree with that sum.
 */
#include "engine/core/game_object.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"
#include "foundation/pools/object_pool.h"
#include "ui/core/kit.h"
#include "ui/menus/rewarding_popup.h"

namespace zarn::ui {
namespace {

constexpr Vector2 kCellSize{230, 250};

/// The icon keeps the share of the cell that it has in the popup's own cells, so that it stays inside the smaller
/// cells of letters, offers and merchants.
Anchoring RewardIconPlace() {
    // Measured in the popup's 230 by 250 cell, then turned into anchors: about 0.17 to 0.83 across
    // and 0.29 to 0.89 up. In a cell of half that size the icon is 75 units wide and high. The
    // zero `sizeDelta` makes it span exactly those anchors.
    constexpr float kIconSide = 150;
    constexpr float kIconRaise = 22;
    const Vector2 half = Vector2(kIconSide / 2) / kCellSize;
    const Vector2 middle = Vector2(0.5f) + Vector2(0, kIconRaise / kCellSize.y);
    return {.anchorMin = middle - half, .anchorMax = middle + half, .sizeDelta = Vector2(0)};
}

}  // namespace

// `Caption` is not bound in this form, so `Init` stops before it sets a name.
View CommonRewardCell::Layout(Views labelBacks) {
    return kit::Part<CommonRewardCell>("RewardCell", [labelBacks = std::move(labelBacks)](CommonRewardCell& self) {
        // Copied, not moved, so that the builder can run again with the same views. The count is
        // added last, after the views that belong behind it.
        Views plate = labelBacks;
        plate.push_back(kit::Label("Count", 44).Fill({10, 2, 10, 2}).Bind(self.label));
        return Views{kit::Card("Back", {kit::Icon("Icon").Place(RewardIconPlace()).Bind(self.icon)})
                         .Fill({0, 0, 0, 0})
                         .Bind(self.Back),
                     kit::Pill("LabelBack", std::move(plate)).Bottom(64, {20, 0, 20, 14}).Bind(self.LabelBack)};
    });
}

// The cell is 40 units wider than the prize to give the name room, with 10 units between the two:
// a size of 200 makes a cell of 240 by 286.
View CommonRewardCell::NamedLayout(std::string name, float size) {
    constexpr float kNameHeight = 76;  // Two lines, for the longer names.
    return kit::Part<CommonRewardCell>(
               std::move(name),
               [size](CommonRewardCell& self) -> Views {
                   return {
                       kit::ItemCell("Prize", protocol::ResourceRarity::COMMON, {}, size)
                           .At(Align::kTop, {size, size}, {0, 0})
                           .Bind(self.Back, "Back")
                           .Bind(self.icon, "Icon")
                           .Bind(self.label, "Count")
                           .Bind(self.LabelBack, "CountPlate"),
                       kit::Label("Name", 30).At(Align::kBottom, {size + 40, kNameHeight}, {0, 0}).Bind(self.Caption)};
               })
        .Size(size + 40, size + kNameHeight + 10);
}

View RewardingPopup::Layout() {
    return kit::Window<RewardingPopup>("RewardingPopup",
                                       [](RewardingPopup& self) { return Contents(self, {}, {0, 70, 0, 110}); });
}

Views RewardingPopup::Contents(RewardingPopup& self, Views extra, const Insets& cellsInsets) {
    const Vector2 around = kit::kPopupInsets.Total() + cellsInsets.Total();
    // The rows' formula adds a spacing for each row, one more than there are gaps, and the
    // subtraction takes it back. Within the popup's own insets, three rows of 250 need 180 + 750 +
    // 110 = 1040 units, and the formula gives 125 + 3 * 305 = 1040.
    self.frameAroundRows_ = around.y - kRowSpacing;
    // The 55 between rows has to equal `kRowSpacing`, or the frame's height would no longer match
    // its rows.
    const GridOptions grid{.cellSize = kCellSize,
                           .spacing = {24, 55},
                           .columns = kCellsPerRow,
                           .align = Align::kTop,
                           .alignLastRow = true};
    // One view fills two fields: the scroll view that `PopCells` moves, and its content node,
    // under which `Show` puts the cells.
    const View cells =
        kit::ScrollGrid("Cells", grid).Fill(cellsInsets).Bind(self.scrollRect).Bind(self.cellsContainer, "Content");
    Views body{
        cells,
        kit::Label("TapToClose", 40).Term("TapToClose").At(Align::kBottom, {700, 70}, {0, 10}).Bind(self.closeText)};
    for (View& view : extra) body.push_back(std::move(view));
    // A tap anywhere closes it once the close text is up, so the collider lies over everything.
    // Show sets the frame's height by the rows it lists.
    return {kit::Popup(self, {940, 1200}, {.closeOnBackdrop = false}, std::move(body))
                .Bind(self.title, "Title")
                .Bind(self.decor, "Panel"),
            kit::TapArea("CloseCollider").Bind(self.closeCollider),
            kit::Group("Pool")
                .With<ObjectPool>(CommonRewardCell::Layout().Size(kCellSize.x, kCellSize.y).AsTemplate())
                .Bind(self.cellsPool)};
}

}  // namespace zarn::ui
