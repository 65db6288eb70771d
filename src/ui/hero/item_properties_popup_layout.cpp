/*
 * Builds the popup's window: a hint above a well that holds the property lines and the text for an
 * item without them.
 */
#include "ui/core/kit.h"
#include "ui/hero/item_properties_popup.h"
#include "ui/hero/item_property_cell.h"

namespace zarn::ui {
namespace {

// Also the most properties the popup can show, as Show stops at the last bound cell. Eight lines
// of 58 with seven gaps of 4 take 492 units of height.
constexpr int kLines = 8;

}  // namespace

View ItemPropertiesPopup::Layout() {
    using Self = ItemPropertiesPopup;
    return kit::Window<Self>("ItemPropertiesPopup", [](Self& self) -> Views {
        Views lines;
        for (int i = 0; i < kLines; ++i)
            lines.push_back(ItemPropertyCell::Layout("Property").Size(0, 58).Bind(self.propertyCells));
        // Shares the column with the lines; Show makes it active only when no line is.
        lines.push_back(kit::Paragraph("NoProperties", 40)
                            .Term("NoItemProperties")
                            .TextAlign(Align::kCenter)
                            .Size(0, 120)
                            .Bind(self.noPropertiesText));
        const View body = kit::Column(
            "Lines", {.spacing = 20, .stretch = true},
            {kit::Paragraph("Hint", 38)
                 .Term("ItemPropertiesHint")
                 .TextAlign(Align::kCenter)
                 .Size(0, 100)
                 .Bind(self.hint),
             kit::Well("Properties",
                       {kit::Column("List", {.spacing = 4, .align = Align::kTop, .stretch = true}, std::move(lines))
                            .Fill(24)})
                 .Size(0, 0)
                 .Flexible()});
        return {kit::Popup(self, {900, 880},
                           {.title = "ItemPropertiesTitle", .onClose = {self, [&self] { self.Hide(); }}}, {body})};
    });
}

}  // namespace zarn::ui
