#include "foundation/pools/object_pool.h"
#include "ui/core/kit.h"
#include "ui/hero/equipment_cell.h"
#include "ui/hero/fuse_equipment_menu.h"

namespace zarn::ui {

View FuseEquipmentMenu::Layout() {
    using Self = FuseEquipmentMenu;
    return kit::Window<Self>("FuseEquipmentMenu", [](Self& self) -> Views {
        Views slots;
        for (int i = 0; i < kSlots; ++i) {
            if (i > 0) slots.push_back(kit::Icon("Plus", "iconPlus", 70).Tint(palette::kSoftText));
            slots.push_back(EquipmentCell::Layout("FuseSlot", 200).Bind(self.fusingCells));
        }
        const View grid =
            kit::ScrollGrid("Items",
                            {.cellSize = Vector2(172), .spacing = Vector2(22), .columns = 5, .padding = {0, 16, 0, 16}})
                .With<ObjectPool>(EquipmentCell::Layout("FuseItem", 172).AsTemplate())
                .Bind(self.resourceCellsPool)
                .Bind(self.cellsContainer, "Content");
        const View body = kit::Column(
            "Lines", {.spacing = 24, .align = Align::kTop, .stretch = true},
            {kit::Well("Slots", {kit::Row("Cells", {.spacing = 18}, std::move(slots)).Fill(20)}).Size(0, 250),
             kit::Paragraph("Hint", 38).Term("FuseHint").TextAlign(Align::kCenter).Size(0, 100),
             kit::Row("Buttons", {.spacing = 30},
                      {kit::ActionButton("AutoPut", kit::Role::Neutral)
                           .Term("AutoPut")
                           .Size(360, 130)
                           .OnClick(self, &Self::AutoPutClick)
                           .Bind(self.autoPutBtn),
                       kit::ActionButton("FuseButton", kit::Role::Main)
                           .Term("Fuse")
                           .Size(360, 130)
                           .OnClick(self, &Self::OnFuseClick)
                           .Bind(self.fuseBtn)})
                 .Size(0, 140),
             kit::Well("Grid", {grid.Fill(12)}).Size(0, 0).Flexible()});
        return {kit::Sheet(self, {.title = "FuseTitle", .onClose = {self, [&self] { self.Hide(); }}}, {body})};
    });
}

View FuseResultWindow::Layout() {
    using Self = FuseResultWindow;
    return kit::Window<Self>("FuseResultWindow", [](Self& self) -> Views {
        Views consumed;
        for (int i = 0; i < FuseEquipmentMenu::kSlots; ++i) {
            consumed.push_back(EquipmentCell::Layout("Consumed", 140).Bind(self.consumedCells));
        }
        Views rows;
        for (int i = 0; i < 8; ++i) rows.push_back(kit::Label("Feature", 40).Size(0, 56).Bind(self.featureRows));
        const View body = kit::Column(
            "Lines", {.spacing = 20, .align = Align::kTop, .stretch = true},
            {kit::Row("Consumed", {.spacing = 16}, std::move(consumed)).Size(0, 150),
             kit::Icon("Arrow", "iconArrowDown", 70).Tint(palette::kGoldText).Size(0, 70),
             kit::Group("Result", {kit::Sunburst("Shine", 420).At(Align::kCenter),
                                   EquipmentCell::Layout("ResultCell", 230).At(Align::kCenter).Bind(self.resultCell)})
                 .Size(0, 260),
             kit::Title("ItemName", 56).Size(0, 76).Bind(self.itemName),
             kit::Label("Rarity", 44).Size(0, 56).Bind(self.itemRarity),
             kit::Well(
                 "Features",
                 {kit::Column("List", {.spacing = 4, .align = Align::kTop, .stretch = true}, std::move(rows)).Fill(20)})
                 .Size(0, 0)
                 .Flexible()});
        return {kit::Popup(self, {900, 1400}, {.title = "FuseResultTitle", .onClose = {self, [&self] { self.Hide(); }}},
                           {body})};
    });
}

}  // namespace zarn::ui
