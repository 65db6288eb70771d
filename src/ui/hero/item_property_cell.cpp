/*
 * Runs one text line that is either fixed or a random property with a reroll button. SetProperty
 * stores the item, the property's id, the price and the callback that Reroll later works from;
 * SetStaticProperty drops the item and the callback, so one cell can serve both kinds in turn.
 * During a reroll the foreground covers the line until the controller answers, and a changed item
 * then goes to the callback.
 */
#include "ui/hero/item_property_cell.h"

#include "config/resources/item_property_resource.h"
#include "config/resources/resource_manager.h"
#include "controllers/equipment_controller.h"
#include "controllers/roles/shop_navigation.h"
#include "engine/audio/audio.h"
#include "engine/core/console.h"
#include "engine/core/format.h"
#include "engine/core/localization.h"
#include "engine/tween/tweens.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "engine/widgets/text_layout.h"
#include "foundation/game_register.h"
#include "model/profile/user_profile.h"
#include "ui/core/bank_message.h"
#include "ui/core/kit.h"
#include "ui/hero/equipment_rules.h"

namespace zarn::ui {

View ItemPropertyCell::Layout(std::string name) {
    using Self = ItemPropertyCell;
    return kit::Part<Self>(std::move(name), [](Self& self) -> Views {
        return {kit::Row("Line", {.spacing = 12},
                         {kit::Label("Label", 38).TextAlign(Align::kLeft).Size(0, 54).Flexible().Bind(self.label),
                          kit::PriceButton("RerollButton", kit::Role::Neutral)
                              .Size(190, 54)
                              .OnClick(self, &Self::Reroll)
                              .Bind(self.button)
                              .Bind(self.price, "Price")
                              .After([](Widget& button) {
                                  // The icon is looked up by name inside the price button; if
                                  // there is none, the button stays as built.
                                  if (GameObject* icon = button.Node().FindDescendant("PriceIcon"))
                                      icon->Get<Image>().SetSprite("rock");
                              })
                              .Hidden()})
                    .Fill(),
                kit::Backdrop("Foreground").Fill().Hidden().Bind(self.foreground)};
    });
}

void ItemPropertyCell::SetStaticProperty(const std::string& text) {
    // With no item stored, Reroll returns at once.
    itemRef.reset();
    index = -1;
    foreground->SetActive(false);
    // Killed before the scale is reset, since a tween still running would overwrite it.
    Tweens::Kill(label->Node());
    label->Node().SetLocalScale(Vector3(1));
    label->SetText(text);
    ToggleBtn(false);
    onPropertyUpdate = {};
}

void ItemPropertyCell::SetProperty(const protocol::EquipmentRef& ref, int16_t id, int16_t value, int at, bool enableBtn,
                                   PropertyUpdate onUpdate) {
    const auto& resources = GameRegister::Get<config::ResourceManager>();
    auto& profile = GameRegister::Get<model::UserProfile>();
    const config::ItemPropertyResource* property = resources.GetItemPropertyResource(id);
    foreground->SetActive(false);
    Tweens::Kill(label->Node());
    label->Node().SetLocalScale(Vector3(1));
    // A property missing from the tables shows its number as its name, so id 17 reads "17: +...".
    const std::string name = property ? Localization::Translate(property->descriptionKey) : std::to_string(id);
    label->SetText(Format("{0}: <color=#00ff00>+{1}%</color>", EscapeMarkup(name), equipment::PropertyPercent(value)));

    itemRef = ref;
    index = at;
    onPropertyUpdate = std::move(onUpdate);
    propertyId = id;
    const config::CurrencyResource& item = resources.GetCurrencyResource(ref.currency);
    const protocol::EquipmentItem* owned = profile.GetItemByRef(ref);
    const config::ItemPropertiesPriceResource* cost = resources.GetItemPropertyPriceResource(item.rarity);
    // Zero when the rarity has no price entry or the profile no longer holds the item. The price
    // depends on how often this item has been rolled, so it has to be worked out again after a
    // reroll.
    rerollPrice = cost && owned ? cost->RerollPrice(owned->rollCount) : 0;
    const int runes = profile.GetBonusCount(protocol::BonusType::EQUIP_REROLL_RUNE);
    // Having exactly the price is enough: 2 runes for a price of 5 read 2/5 in red, and 5 runes
    // read 5/5 in green.
    price->SetText(
        Format("<color=#{0}>{1}/{2}</color>", runes < rerollPrice ? "FF4A4A" : "7CF25C", runes, rerollPrice));
    ToggleBtn(enableBtn);
}

void ItemPropertyCell::ToggleBtn(bool enable) {
    // The line's row gives the label whatever room the button leaves.
    button->Node().SetActive(enable);
}

void ItemPropertyCell::Reroll() {
    if (!itemRef) return;
    Audio::Play("Click");
    // The runes are counted afresh at the tap, as the number in the text dates from the last
    // SetProperty; the price is still the stored one.
    if (GameRegister::Get<model::UserProfile>().GetBonusCount(protocol::BonusType::EQUIP_REROLL_RUNE) < rerollPrice) {
        BankMessage::ShowErrorPopup("NotEnoughRunes", true);
        if (auto* shop = GameRegister::Find<controllers::IShopNavigation>()) shop->GoToRunes();
        return;
    }
    foreground->SetActive(true);
    GameRegister::Get<controllers::EquipmentController>().RerollItemProperty(
        *itemRef, propertyId, {this, [this](const std::optional<protocol::EquipmentItem>& item) {
                                   // Uncovers the line whatever the outcome. An empty item leaves
                                   // the text as it was, and with a new one it is up to the
                                   // callback to refresh the line.
                                   foreground->SetActive(false);
                                   if (item && onPropertyUpdate) onPropertyUpdate(*item);
                               }});
}

}  // namespace zarn::ui
