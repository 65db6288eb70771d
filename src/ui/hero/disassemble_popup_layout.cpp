/*
 * Describes the disassembly window: the item, a hint, the refund and the confirming button in one
 * column. The item and both refunds use the same cell type, bound to three fields that UpdateMenu
 * fills. The button calls OnContinueClick and is bound as well, so that the popup can lock it.
 */
#include "ui/core/kit.h"
#include "ui/hero/disassemble_popup.h"
#include "ui/hero/equipment_cell.h"

namespace zarn::ui {

View DisassemblePopup::Layout() {
    using Self = DisassemblePopup;
    return kit::Window<Self>("DisassemblePopup", [](Self& self) -> Views {
        // The lines take 220 + 110 + 210 + 140 = 680, and three gaps of 24 make 752 of the popup's
        // 1000. Across, the two refund cells need 170 + 40 + 170 = 380 of the well's 520.
        const View body = kit::Column(
            "Lines", {.spacing = 24},
            {EquipmentCell::Layout("ItemCell", 220).Bind(self.resourceCell),
             kit::Paragraph("Hint", 40).Term("DisassembleHint").TextAlign(Align::kCenter).Size(760, 110),
             kit::Well("Refund", {kit::Row("Cells", {.spacing = 40},
                                           {EquipmentCell::Layout("CoinsRefund", 170).Bind(self.coinsCell),
                                            EquipmentCell::Layout("ScrollsRefund", 170).Bind(self.scrollsCell)})
                                      .Fill(16)})
                 .Size(520, 210),
             kit::ActionButton("Continue", kit::Role::Danger)
                 .Term("Disassemble")
                 .Size(420, 140)
                 .OnClick(self, &Self::OnContinueClick)
                 .Bind(self.continueButton)});
        return {kit::Popup(self, {880, 1000},
                           {.title = "DisassembleTitle", .onClose = {self, [&self] { self.Hide(); }}}, {body})};
    });
}

}  // namespace zarn::ui
