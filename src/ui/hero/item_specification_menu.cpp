/*
 * Shows one owned item and lets the player equip, upgrade or disassemble it. itemRef names the
 * item, and ReInit rebuilds the window from the profile, both on opening and after a successful
 * upgrade. An upgrade runs from OnUpgradeClick, by way of the coin purchase box if coins are
 * short, to UpgradeItem and then, with the answer, to OnUpgraded. The equipment controller's
 * IsItemChanging flag is held from request to answer and keeps a second upgrade from starting.
 */
#include "ui/hero/item_specification_menu.h"

#include <algorithm>

#include "config/resources/rarity_helper.h"
#include "config/resources/resource_manager.h"
#include "controllers/equipment_controller.h"
#include "controllers/spend_money_controller.h"
#include "engine/audio/audio.h"
#include "engine/core/console.h"
#include "engine/core/enum_names.h"
#include "engine/core/format.h"
#include "engine/core/localization.h"
#include "engine/tween/tweens.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "engine/widgets/widget.h"
#include "foundation/game_register.h"
#include "model/profile/equipment_helper.h"
#include "model/profile/user_profile.h"
#include "services/analytics/statistic_events_utils.h"
#include "ui/core/app_menu.h"
#include "ui/core/bank_message.h"
#include "ui/core/message_color.h"
#include "ui/core/popup_message.h"
#include "ui/hero/disassemble_popup.h"
#include "ui/hero/equipment_cell.h"
#include "ui/hero/equipment_menu.h"
#include "ui/hero/equipment_rules.h"
#include "ui/hero/item_properties_popup.h"
#include "ui/hero/item_property_cell.h"
#include "ui/menus/coins_purchase_box.h"
#include "ui/menus/main_menu.h"
#include "ui/menus/top_menu.h"
#include "ui/shop/bank_menu.h"

namespace zarn::ui {
namespace {

// Delay and swell follow each other, so the flare is gone 0.5 + 1.2 = 1.7 seconds after the
// upgrade lands.
constexpr float kUpgradeEffectDelay = 0.5f;
constexpr float kUpgradeEffectSeconds = 1.2f;

model::UserProfile& Profile() {
    return GameRegister::Get<model::UserProfile>();
}

const config::ResourceManager& Resources() {
    return GameRegister::Get<config::ResourceManager>();
}

}  // namespace

void ItemSpecificationMenu::Show(const protocol::EquipmentRef& ref, EquipAction onEquipBtnClick) {
    // A cell may still show an item that the profile no longer holds.
    if (!Profile().GetItemByRef(ref)) return Console::LogWarning("The item to show is no longer held: " + ToText(ref));
    // Stored before the window opens, because both the opening callback and ReInit look the item
    // up through it.
    itemRef = ref;
    onEquip_ = std::move(onEquipBtnClick);
    // PlayUpgradeEffect hides the flare only at its end, so a run that was cut short could have
    // left it on.
    upgradeEffect->SetActive(false);
    // An item that goes while the window opens can only be closed once it has opened.
    OpenPopup({this, [this] {
                   if (!itemRef || !Profile().GetItemByRef(*itemRef)) Hide();
               }});
    // The buttons take no taps until ReInit has found the item and set its prices.
    ToggleBtns(false);
    ReInit();
}

void ItemSpecificationMenu::Hide() {
    ToggleBtns(false);
    ClosePopup();
}

// Starts from the profile each time instead of from what is on show, so it can be called after any
// change to the item. If the item is gone, it closes the window and leaves the widgets as they
// were.
void ItemSpecificationMenu::ReInit() {
    model::UserProfile& profile = Profile();
    const config::ResourceManager& resources = Resources();
    int place = -1;
    const protocol::EquipmentItem* found = itemRef ? profile.GetItemByRef(*itemRef, &place) : nullptr;
    if (!found) {
        Hide();
        return;
    }
    // A copy, so that the rest of the method does not lean on a pointer into the profile.
    const protocol::EquipmentItem item = *found;
    const config::CurrencyResource& res = resources.GetCurrencyResource(item.currency);
    const bool wearable = res.CanEquip(profile.currentHeroId);

    resourceCell->SetItem(item, itemRef->equippedAt, 1);
    itemName->SetLiteralText(Localization::Translate(res.nameKey));
    rarityText->SetText("<color=#" + config::RarityHelper::GetTextColor(res.rarity).ToHex() + ">" +
                        EscapeMarkup(Localization::Translate(res.RarityNameKey())) + "</color>");

    InitProperties(model::EquipmentHelper::GetProperties(res, item.level, true));

    const config::EquipmentLevelResource* upgradePrice = resources.GetEquipmentLevelResource(item.level);
    // Begins from the state without an upgrade. The price is filled in only if the level has an
    // entry and the item names a scroll; otherwise upgradeCoins_ stays empty and OnUpgradeClick
    // does nothing.
    upgradeCoins_.reset();
    ShowUpgradePrice(false, res);
    if (upgradePrice && res.resourceToUpgrade != protocol::CurrencyType::INDEFINITE) {
        const config::CurrencyResource& scroll = resources.GetCurrencyResource(res.resourceToUpgrade);
        scrollIcon->SetSprite(scroll.iconKey);
        const int have = profile.GetScrollsCount(res.resourceToUpgrade);
        // Only the held count turns red: 3 scrolls of 5 give a red 3 followed by /5, while 5 of 5
        // stays plain.
        const std::string haveText =
            have < upgradePrice->scrolls ? "<color=#FF4A4A>" + std::to_string(have) + "</color>" : std::to_string(have);
        scrollPrice->SetText(EscapeMarkup(Localization::Translate(scroll.nameKey)) + ": " + haveText + "/" +
                             std::to_string(upgradePrice->scrolls));
        price->SetLiteralText(std::to_string(upgradePrice->coins));
        upgradeCoins_ = upgradePrice->coins;
        // The rules have the last word: a level with a price still shows the message in place of
        // the button if they refuse the upgrade.
        ShowUpgradePrice(equipment::IsUpgradeAvailable(resources, res, item.level), res);
    }

    equipButtonText->SetTerm(itemRef->IsEquipped() ? "Unequip" : "Equip");
    // An item that the current hero cannot wear keeps its button on show, but disabled.
    equipBtn->SetInteractable(wearable);
    ToggleBtns(true);

    // Hidden unless disassembling is enabled and the item's kind is known. A rarity without a
    // disassembling entry shows the button disabled.
    disassembleBtn->Node().SetActive(false);
    if (resources.IsDisassemblingEnabled() && !dynamic_cast<const config::UnknownCurrencyResource*>(&res)) {
        disassembleBtn->Node().SetActive(true);
        disassembleBtn->SetInteractable(resources.GetDisassemblingResource(res.rarity) != nullptr);
    }
    Widget::Of(Node()).RebuildLayout();
}

// Takes the attributes by value because it sorts them. The highest priority comes first and equals
// keep their order, so priorities 1, 5, 5 become 5, 5, 1. With neither attributes nor random
// properties the whole container is hidden and the cells are left alone.
void ItemSpecificationMenu::InitProperties(std::vector<config::ItemPropertyRecord> attributes) {
    const protocol::EquipmentItem* item = itemRef ? Profile().GetItemByRef(*itemRef) : nullptr;
    const std::vector<protocol::ItemProperty> props = item ? item->props : std::vector<protocol::ItemProperty>{};
    propertiesContainer->SetActive(!props.empty() || !attributes.empty());
    if (props.empty() && attributes.empty()) return;
    for (const Ref<ItemPropertyCell>& cell : propertyCells) cell->Node().SetActive(false);

    // The item's own parameters first, by priority, then its random properties; lines beyond the cells are dropped.
    std::ranges::stable_sort(attributes, std::greater{}, &config::ItemPropertyRecord::priority);
    // Counts cells across both loops. With 6 cells, 4 parameters and 3 random properties, the last
    // property finds no room.
    size_t next = 0;
    for (const config::ItemPropertyRecord& line : attributes) {
        if (next == propertyCells.size()) return;
        propertyCells[next]->SetStaticProperty(line.text);
        propertyCells[next++]->Node().SetActive(true);
    }
    for (size_t i = 0; i < props.size() && next < propertyCells.size(); ++i) {
        // The index passed is the place among the item's random properties, not the row: after 3
        // parameters, the first property sits in the fourth cell with index 0. The line is for
        // reading only here, with no reroll button and no callback.
        propertyCells[next]->SetProperty(*itemRef, props[i].id, props[i].value, static_cast<int>(i), false, {});
        propertyCells[next++]->Node().SetActive(true);
    }
}

void ItemSpecificationMenu::InfoBtnClick() {
    if (!itemRef || IsAnimating()) return;
    Audio::Play("Click");
    AppMenu::Main().itemPropertiesPopup->Show(*itemRef);
}

// The price with its button and the message about the level limit exclude each other; this is the
// one place that switches between them.
void ItemSpecificationMenu::ShowUpgradePrice(bool value, const config::CurrencyResource& resource) {
    scrollPricePlate->SetActive(value);
    upgradeBtn->Node().SetActive(value);
    itemMaxLevelReached->Node().SetActive(!value);
    if (!value) {
        // The next rarity is found by adding one to the enum's value, so this relies on the
        // rarities being numbered in a row. The comparison with LEGENDARY comes first and keeps
        // the sum from stepping past it.
        const bool rarerExists =
            resource.rarity < protocol::ResourceRarity::LEGENDARY &&
            Resources().GetCurrencyResource(resource.family, static_cast<protocol::ResourceRarity>(
                                                                 static_cast<int>(resource.rarity) + 1)) != nullptr;
        itemMaxLevelReached->SetTerm(rarerExists ? "ItemMaxLevelReached" : "MaximumUpgradeReached");
    }
}

// Separate from SetInteractable, by which ReInit disables the equip button for an item the hero
// cannot wear.
void ItemSpecificationMenu::ToggleBtns(bool clickable) {
    equipBtn->SetReceivesTaps(clickable);
    upgradeBtn->SetReceivesTaps(clickable);
}

void ItemSpecificationMenu::OnEquipClick() {
    if (IsAnimating() || !itemRef) return;
    ToggleBtns(false);
    // The ref and the action are copied before Hide, so the action runs on its own values even if
    // it opens this window again for another item.
    const protocol::EquipmentRef ref = *itemRef;
    EquipAction action = onEquip_;
    Hide();
    if (action) action(ref);
    Audio::Play("Click");
}

void ItemSpecificationMenu::OnUpgradeClick() {
    if (IsAnimating() || !upgradeCoins_) return;
    const int coinsPrice = *upgradeCoins_;
    const int coins = Profile().coins;
    // Only the shortfall is asked for: a price of 500 with 420 coins held opens the box for 80.
    // Once bought, the upgrade goes on at the price seen at the tap; declining closes this window.
    if (coins < coinsPrice) {
        AppMenu::Main().coinsPurchaseBox->Show(coinsPrice - coins, {this, [this, coinsPrice](bool bought) {
                                                                        if (bought) {
                                                                            UpgradeItem(coinsPrice);
                                                                        } else {
                                                                            Hide();
                                                                        }
                                                                    }});
    } else {
        UpgradeItem(coinsPrice);
    }
    Audio::Play("Click");
}

void ItemSpecificationMenu::UpgradeItem(int coinsPrice) {
    auto& equipment = GameRegister::Get<controllers::EquipmentController>();
    // Checked again here because the purchase box may have been open since the tap.
    if (IsAnimating() || equipment.IsItemChanging || !itemRef) return;
    ToggleBtns(false);
    // Raised before the request goes out: if the answer came during the call, raising it
    // afterwards would leave it set and block later upgrades.
    equipment.IsItemChanging = true;
    GameRegister::Get<controllers::SpendMoneyController>().BuyItemUpgrade(
        *itemRef, {this, [this, coinsPrice](net::ErrorEnum result, bool updateMenuOnError) {
                       OnUpgraded(result, updateMenuOnError, coinsPrice);
                   }});
}

// Runs for success and failure alike, and drops the flag first so that the early return for an
// error cannot leave it raised. An error closes the window; a shortage of materials then leads to
// the bank, and other errors show a message to retry later.
void ItemSpecificationMenu::OnUpgraded(net::ErrorEnum result, bool updateMenuOnError, int coinsPrice) {
    GameRegister::Get<controllers::EquipmentController>().IsItemChanging = false;
    ToggleBtns(true);
    MainMenu& menu = AppMenu::Main();
    if (result != net::ErrorEnum::OK) {
        Console::LogWarning("UpgradeItem(" + itemRef->ToString() + "): false");
        Hide();
        if (updateMenuOnError) menu.equipmentMenu->UpdateMenu();
        if (net::ErrorEnumX::IsNotEnoughError(result)) {
            // Short of scrolls or of coins, the bank from its top: its offers and chests bring both.
            menu.GoToScreen(MainMenuScreenIndex::BANK, false, false);
            if (BankMenu* bank = AppMenu::Main().bankMenu.Get()) bank->ScrollToTop();
            GameRegister::Get<PopupMessage>().Show(Localization::Translate("NotEnoughMaterials"), MessageColor::Red);
        } else {
            BankMessage::ShowRetryLaterPopup(result, true, "UpgradeFailed");
        }
        return;
    }
    // The ref carries the level, and ReInit finds the item by its ref, so it must move on first,
    // say from level 4 to level 5.
    const protocol::EquipmentRef before = *itemRef;
    itemRef = before.NewWithLevel(before.level + 1);
    Console::Log("UpgradeItem(" + before.ToString() + "->" + itemRef->ToString() + "): true");
    ReInit();
    if (GetPopupTransform()) {
        GameObject& panel = GetPopupTransform()->Node();
        // A tween still running is stopped and the scale put back to 1, so that the punch starts
        // from the panel's proper size.
        Tweens::Kill(panel);
        panel.SetLocalScale(1);
        Tweens::PunchScale(panel, Vector3(0.05f), 1, 10, 0.5f);
    }
    resourceCell->ResetMotion();
    StartRoutine(PlayUpgradeEffect());
    menu.topMenu->UpdateAllParameters(true, true);
    menu.equipmentMenu->UpdateMenu();
    Audio::Play("UpgradeItem");
    // Reports the level just reached. The price comes in as a parameter because ReInit has by now
    // replaced upgradeCoins_ with the cost of the next level or cleared it.
    services::StatisticEventsUtils::SendSpendVirtualCurrencyEvent(
        Format("{0}.{1}", EnumName(itemRef->currency), itemRef->level), "COINS", coinsPrice);
}

Routine ItemSpecificationMenu::PlayUpgradeEffect() {
    // The window's own jolt comes first, then the item swells as the flare rises behind it.
    co_await RealSeconds(kUpgradeEffectDelay);
    resourceCell->Punch(0.15f, 2);
    GameObject& effect = *upgradeEffect;
    effect.SetActive(true);
    // Grows from 0.4 to 1, and the OutBack ease carries it a little past 1 before it settles. The
    // tween is unscaled and the waits are in real seconds, so a changed game speed does not pull
    // them apart.
    effect.SetLocalScale(0.4f);
    Tweens::Kill(effect);
    Tweens::Scale(effect, 1, kUpgradeEffectSeconds).SetEase(Ease::OutBack).Unscaled();
    co_await RealSeconds(kUpgradeEffectSeconds);
    effect.SetActive(false);
}

void ItemSpecificationMenu::OnDisassembleClick() {
    if (IsAnimating() || !itemRef) return;
    MainMenu& menu = AppMenu::Main();
    // The popup's Show takes no argument here, so the item has to be handed over before it is
    // called.
    menu.disassemblePopup->itemRef = itemRef;
    menu.disassemblePopup->Show();
    Hide();
}

}  // namespace zarn::ui
