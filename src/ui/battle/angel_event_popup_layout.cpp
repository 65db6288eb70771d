/*
 * Builds the popup's window: a title with a close button, a pulsing picture, a line of text and a
 * column of ability cells. The cells are made first and then moved into the column.
 */
#include "ui/battle/ability_cell.h"
#include "ui/battle/angel_event_popup.h"
#include "ui/core/kit.h"

namespace zarn::ui {

View AngelEventPopup::Layout() {
    using Self = AngelEventPopup;
    constexpr int kCells = 3;
    return kit::Window<Self>("AngelEventPopup", [](Self& self) -> Views {
        Views cells;
        // Names run from Ability1 to Ability3. Three cells of 200 and two gaps of 20 take 640 of
        // the column's 660.
        for (int i = 0; i < kCells; ++i)
            cells.push_back(
                AbilityCell::Layout("Ability" + std::to_string(i + 1)).Size(780, 200).Bind(self.abilityCells));
        const kit::Frame frame{.title = "AngelTitle", .onClose = {self, [&self] { self.Hide(); }}};
        return {kit::Popup(self, {920, 1200}, frame,
                           {kit::Column("Lines", {.spacing = 24},
                                        {kit::Pulsing(kit::Icon("Angel", "angelIcon", 170)),
                                         kit::Paragraph("Offer", 40).Term("AngelEventDescription").Size(800, 100),
                                         kit::Column("Cells", {.spacing = 20}, std::move(cells)).Size(780, 660)})
                                .Fill()})};
    });
}

}  // namespace zarn::ui
