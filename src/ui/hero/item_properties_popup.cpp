/*
 * Lists the properties that an item's kind can roll, with the percentages for its rarity, in a
 * fixed set of cells made by the layout. Show hides every cell and then fills them from the first
 * on.
 */
#include "ui/hero/item_properties_popup.h"

#include "config/resources/currency_resource.h"
#include "config/resources/item_property_resource.h"
#include "config/resources/resource_manager.h"
#include "engine/core/format.h"
#include "engine/core/localization.h"
#include "engine/widgets/text_layout.h"
#include "engine/widgets/widget.h"
#include "foundation/game_register.h"
#include "ui/hero/equipment_rules.h"
#include "ui/hero/item_property_cell.h"

namespace zarn::ui {

void ItemPropertiesPopup::Show(const protocol::EquipmentRef& itemRef) {
    OpenPopup();
    const auto& resources = GameRegister::Get<config::ResourceManager>();
    const protocol::ResourceRarity rarity = resources.GetCurrencyResource(itemRef.currency).rarity;
    for (const Ref<ItemPropertyCell>& cell : propertyCells) cell->Node().SetActive(false);
    size_t shown = 0;
    for (const config::ItemPropertyResource* property : resources.GetPossibleItemProperties(itemRef.currency)) {
        // Properties beyond the last cell are dropped.
        if (shown == propertyCells.size()) break;
        const auto range = equipment::ParsePropertyRange(property->GetRangeByRarity(rarity));
        // Skipped before a cell is taken, so an unreadable range leaves no gap in the list.
        if (!range) continue;
        ItemPropertyCell& cell = *propertyCells[shown++];
        cell.SetStaticProperty(Format(
            "{0}: <color=#00ff00>{1}-{2}%</color>", EscapeMarkup(Localization::Translate(property->descriptionKey)),
            equipment::PropertyPercent(range->least), equipment::PropertyPercent(range->most)));
        cell.Node().SetActive(true);
    }
    // Counts the filled cells, so a kind whose ranges all fail to parse also gets the text for no
    // properties.
    noPropertiesText->SetActive(shown == 0);
    hint->SetActive(shown > 0);
    Widget::Of(Node()).RebuildLayout();
}

void ItemPropertiesPopup::Hide() {
    ClosePopup();
}

}  // namespace zarn::ui
