/*
 * Takes one item from confirmation to refund. The caller sets itemRef before Show, which opens the
 * window and fills it through UpdateMenu. A tap locks the button and sends the request; a failure
 * unlocks it, and an answer clears itemRef, closes the window, refreshes the main menu and shows
 * the refund.
 */
#include "ui/hero/disassemble_popup.h"

#include "config/resources/resource_manager.h"
#include "controllers/fuse_equipment_controller.h"
#include "engine/audio/audio.h"
#include "engine/core/console.h"
#include "engine/widgets/button.h"
#include "foundation/game_register.h"
#include "model/profile/user_profile.h"
#include "protocol/features/upgrades.h"
#include "services/analytics/statistic_events_utils.h"
#include "ui/core/app_menu.h"
#include "ui/hero/equipment_cell.h"
#include "ui/hero/equipment_menu.h"
#include "ui/hero/equipment_rules.h"
#include "ui/menus/main_menu.h"
#include "ui/menus/rewarding_popup.h"

namespace zarn::ui {

void DisassemblePopup::Show() {
    if (!HoldsItem()) return Console::LogWarning("The item to take apart is no longer held");
    // An item that goes while the window opens can only be closed once it has opened.
    if (!OpenPopup({this, [this] {
                        if (!HoldsItem()) Hide();
                    }}))
        return;
    // Unlocking comes first because it enables the button unconditionally. UpdateMenu then
    // disables it again if the item gives no refund; in the other order that would be undone.
    Lock(false);
    UpdateMenu();
}

bool DisassemblePopup::HoldsItem() const {
    // A set reference does not prove that the item is still there, so the profile is asked each
    // time.
    return itemRef && GameRegister::Get<model::UserProfile>().GetItemByRef(*itemRef);
}

void DisassemblePopup::Hide() {
    ClosePopup();
}

void DisassemblePopup::UpdateMenu() {
    if (!itemRef) return;
    auto& profile = GameRegister::Get<model::UserProfile>();
    const auto& resources = GameRegister::Get<config::ResourceManager>();
    const protocol::EquipmentItem* item = profile.GetItemByRef(*itemRef);
    // The item may have gone since the window opened, in which case there is nothing left to show.
    if (!item) {
        Hide();
        return;
    }
    resourceCell->SetItem(*item, itemRef->equippedAt, 1);
    const config::CurrencyResource& res = resources.GetCurrencyResource(item->currency);
    // Without a refund both cells show x0 and the button is disabled.
    const auto refund = equipment::DisassembleRefund(resources, *item);
    coinsCell->SetResource("coinIcon", protocol::ResourceRarity::COMMON, refund ? refund->coins : 0);
    std::string scrollSprite = "PotionScroll";
    // An item whose resource names no upgrade currency keeps the default scroll picture.
    if (res.resourceToUpgrade != protocol::CurrencyType::INDEFINITE)
        scrollSprite = resources.GetCurrencyResource(res.resourceToUpgrade).iconKey;
    scrollsCell->SetResource(scrollSprite, protocol::ResourceRarity::COMMON, refund ? refund->scrolls : 0);
    continueButton->SetInteractable(refund.has_value());
}

void DisassemblePopup::Lock(bool waiting) {
    waiting_ = waiting;
    continueButton->SetInteractable(!waiting);
}

void DisassemblePopup::OnContinueClick() {
    // The flag is tested besides the button's own state, because UpdateMenu sets the button from
    // the refund alone.
    if (waiting_ || !itemRef || IsAnimating()) return;
    // Locked before the request is sent, so that a callback arriving during the call unlocks after
    // this and not before it.
    Lock(true);
    Audio::Play("Click");
    GameRegister::Get<controllers::FuseEquipmentController>().DisassembleEquip(
        *itemRef, {this, [this](const protocol::DisassembleEquipResponse& response) { OnDisassembleResult(response); }},
        {this, [this](net::ErrorEnum) { Lock(false); }});
}

void DisassemblePopup::OnDisassembleResult(const protocol::DisassembleEquipResponse& response) {
    Console::Log("--- OnDisassembleResult, msg: " + response.ToString());
    Lock(false);
    // Cleared before closing, so further taps and UpdateMenu calls do nothing while the window
    // goes away.
    itemRef.reset();
    Hide();
    MainMenu& menu = AppMenu::Main();
    // The reward popup counts the coins up as it closes; without one they are shown at once.
    const bool refunded = !response.refund.empty() && menu.rewardingPopup;
    menu.UpdateAllParameters(!refunded, true);
    // With nothing refunded the menu has already been given its final values, and no reward is
    // shown.
    if (!refunded) return;
    menu.rewardingPopup->Show(response.refund, "RefundedResources", true, {}, true);
    services::StatisticEventsUtils::TrySendEarnVirtualCurrencyEvent(response.refund);
}

}  // namespace zarn::ui
