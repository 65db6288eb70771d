/*
 * Lays out the rewards popup: a title, a grid of award cells and a button that closes it just as
 * the frame does. The number of cells bound here is the limit on what `Show` can display.
 */
#include "ui/core/kit.h"
#include "ui/shop/award_cell.h"
#include "ui/shop/shop_rewards_popup.h"

namespace zarn::ui {

View ShopRewardsPopup::Layout() {
    using Self = ShopRewardsPopup;
    return kit::Window<Self>("RewardsPopup", [](Self& self) -> Views {
        Views cells;
        for (int i = 0; i < kCells; ++i)
            cells.push_back(AwardCell::Layout("Reward" + std::to_string(i)).Bind(self.cells));
        const kit::Frame frame{.onClose = {self, [&self] { self.Close(); }}, .accent = palette::kYellow};
        // Three columns take 3 * 240 + 2 * 20 = 760 of 800, and three rows 3 * 254 + 2 * 20 = 802
        // of 810, so raising `kCells` needs more room.
        return {kit::Popup(
                    self, {920, 1180}, frame,
                    {kit::Sunburst("Shine", 700).At(Align::kCenter, {0, 120}),
                     kit::Grid("Rewards",
                               {.cellSize = {240, 254}, .spacing = {20, 20}, .columns = 3, .alignLastRow = true}, cells)
                         .At(Align::kTop, {800, 810}, {0, -20}),
                     kit::ActionButton("Collect")
                         .Term("Collect")
                         .At(Align::kBottom, {440, 140}, {0, 10})
                         .OnClick(self, &Self::Close)})
                    .Bind(self.titleText, "Title")};
    });
}

}  // namespace zarn::ui
