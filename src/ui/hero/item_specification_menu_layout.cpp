#include "ui/core/kit.h"
#include "ui/hero/equipment_cell.h"
#include "ui/hero/item_property_cell.h"
#include "ui/hero/item_specification_menu.h"

namespace zarn::ui {

View ItemSpecificationMenu::Layout() {
    using Self = ItemSpecificationMenu;
    return kit::Window<Self>("ItemSpecificationMenu", [](Self& self) -> Views {
        Views lines;
        for (int i = 0; i < 6; ++i) {
            lines.push_back(ItemPropertyCell::Layout("Property").Size(0, 54).Bind(self.propertyCells));
        }
        const View header = kit::Row(
            "Header", {.spacing = 30},
            {kit::Group("ItemCellHolder",
                        {kit::Sunburst("UpgradeEffect", 420, palette::kYellow)
                             .At(Align::kCenter)
                             .Hidden()
                             .Bind(self.upgradeEffect),
                         EquipmentCell::Layout("ItemCell", 220).At(Align::kCenter).Bind(self.resourceCell)})
                 .Size(220, 220),
             kit::Column("Names", {.spacing = 6, .stretch = true},
                         {kit::Title("ItemName", 56).TextAlign(Align::kLeft).Size(0, 80).Bind(self.itemName),
                          kit::Label("Rarity", 44).TextAlign(Align::kLeft).Size(0, 60).Bind(self.rarityText)})
                 .Size(0, 160)
                 .Flexible(),
             kit::IconButton("InfoButton", "iconInfo", kit::Role::Quiet, 100).OnClick(self, &Self::InfoBtnClick)});
        const View price = kit::Row("UpgradePrice", {.spacing = 12},
                                    {kit::Icon("ScrollIcon", {}, 72).Bind(self.scrollIcon),
                                     kit::FittedLabel("ScrollPrice", 40).Bind(self.scrollPrice)})
                               .Size(0, 80)
                               .Bind(self.scrollPricePlate);
        const View buttons = kit::Row("Buttons", {.spacing = 18},
                                      {kit::ActionButton("EquipButton", kit::Role::Neutral)
                                           .Size(250, 130)
                                           .OnClick(self, &Self::OnEquipClick)
                                           .Bind(self.equipBtn)
                                           .Bind(self.equipButtonText, "Caption"),
                                       kit::PriceButton("UpgradeButton", kit::Role::Confirm, "Upgrade")
                                           .Size(290, 150)
                                           .OnClick(self, &Self::OnUpgradeClick)
                                           .Bind(self.upgradeBtn)
                                           .Bind(self.price, "Price")
                                           .After([](Widget& button) {
                                               if (GameObject* icon = button.Node().FindDescendant("PriceIcon"))
                                                   icon->Get<Image>().SetSprite("coinIcon");
                                           }),
                                       // The widest of the three, since its one word runs long in Russian.
                                       kit::ActionButton("DisassembleButton", kit::Role::Danger)
                                           .Term("Disassemble")
                                           .Size(290, 130)
                                           .OnClick(self, &Self::OnDisassembleClick)
                                           .Bind(self.disassembleBtn)});
        const View body = kit::Column(
            "Lines", {.spacing = 20, .stretch = true},
            {header.Size(0, 220),
             kit::Well("Properties",
                       {kit::Column("List", {.spacing = 4, .align = Align::kTop, .stretch = true}, std::move(lines))
                            .Fill(24)})
                 .Size(0, 0)
                 .Flexible()
                 .Bind(self.propertiesContainer),
             price, kit::Label("MaxLevel", 40).Size(0, 80).Bind(self.itemMaxLevelReached), buttons.Size(0, 150)});
        return {
            kit::Popup(self, {980, 1120}, {.title = "ItemTitle", .onClose = {self, [&self] { self.Hide(); }}}, {body})};
    });
}

}  // namespace zarn::ui
