/*
 * Builds the tile of one award, a card with an icon and a count label, whose picture and text are
 * set later through the bound `CommonCell` fields.
 */
#include "ui/campaign/reward_cell.h"

#include "ui/core/common_cell.h"
#include "ui/core/kit.h"

namespace zarn::ui {

View RewardCell(std::string name, float size) {
    return kit::Part<CommonCell>(std::move(name),
                                 [size](CommonCell& self) -> Views {
                                     // Icon and fonts scale with the tile, while the label's side
                                     // margin and lift are fixed. At 140 the icon is 86.8 wide and
                                     // the label 140 - 16 = 124.
                                     return {kit::Card("Tile", {}, palette::kCard).Fill(),
                                             kit::Icon("Icon", {}, size * 0.62f)
                                                 .At(Align::kCenter, Vector2(size * 0.62f), {0, size * 0.08f})
                                                 .Bind(self.icon),
                                             kit::Label("Label", size * 0.22f)
                                                 .At(Align::kBottom, {size - 16, size * 0.28f}, {0, 8})
                                                 .Bind(self.label)};
                                 })
        .Size(size, size);
}

}  // namespace zarn::ui
