/*
 * Fills the popup for one kind of holding and then opens it. Both Show overloads set the icon,
 * texts and quantity before OpenPopup, so the window never opens with the previous contents. They
 * differ in the source of the text keys: the resource carries its own, while a bonus type derives
 * them from its enum name.
 */
#include "ui/hero/currency_item_info_popup.h"

#include "config/resources/currency_resource.h"
#include "config/resources/icon_keys.h"
#include "engine/core/enum_names.h"
#include "engine/core/format.h"
#include "engine/core/localization.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"

namespace zarn::ui {

void CurrencyItemInfoPopup::Show(const config::CurrencyResource& resource, int count) {
    icon->SetSprite(resource.iconKey);
    itemName->SetLiteralText(Localization::Translate(resource.nameKey));
    itemDesc->SetLiteralText(Localization::Translate(resource.descriptionKey));
    ShowQuantity(count);
    OpenPopup();
}

void CurrencyItemInfoPopup::Show(protocol::BonusType bonusType, int count) {
    const std::string name(EnumName(bonusType));
    icon->SetSprite(config::SupplyHelper::GetIconKey(bonusType));
    itemName->SetLiteralText(Localization::Translate(name));
    // A value named Foo needs the translation keys Foo and Foo_Description, so renaming an
    // enumerator also changes the keys it looks up.
    itemDesc->SetLiteralText(Localization::Translate(Format("{0}_Description", name)));
    ShowQuantity(count);
    OpenPopup();
}

void CurrencyItemInfoPopup::ShowQuantity(int count) {
    quantity->SetLiteralText(Format("{0}: {1}", Localization::Translate("Quantity"), count));
    // A count of 0 or less hides the plate along with its text.
    quantityPlate->SetActive(count > 0);
}

void CurrencyItemInfoPopup::Hide() {
    ClosePopup();
}

}  // namespace zarn::ui
