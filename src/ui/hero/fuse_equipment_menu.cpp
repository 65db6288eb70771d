#include "ui/hero/fuse_equipment_menu.h"

#include <type_traits>

#include "config/resources/rarity_helper.h"
#include "config/resources/resource_manager.h"
#include "engine/audio/audio.h"
#include "engine/core/format.h"
#include "engine/core/localization.h"
#include "engine/core/routine.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "foundation/game_register.h"
#include "foundation/pools/object_pool.h"
#include "model/profile/user_profile.h"
#include "services/analytics/statistic_events_utils.h"
#include "ui/core/app_menu.h"
#include "ui/core/bank_message.h"
#include "ui/core/message_color.h"
#include "ui/core/popup_message.h"
#include "ui/hero/equipment_cell.h"
#include "ui/hero/equipment_menu.h"
#include "ui/menus/main_menu.h"
#include "ui/menus/rewarding_popup.h"
#include "ui/menus/top_menu.h"

namespace zarn::ui {
namespace {

using controllers::FuseEquipmentController;
using protocol::EquipmentItem;

constexpr float kRefundAfterSeconds = 1.5f;

FuseEquipmentController& Fuser() {
    return GameRegister::Get<FuseEquipmentController>();
}

void Toast(std::string_view term) {
    GameRegister::Get<PopupMessage>().Show(Format(Localization::Translate(term), FuseEquipmentMenu::kSlots),
                                           MessageColor::Red);
}

}  // namespace

void FuseEquipmentMenu::Show() {
    ClearSelected();
    UpdateBackpack();
    OpenPopup({this, [] { AppMenu::Main().SetEnableTabRender(false, false); }});
}

void FuseEquipmentMenu::Hide() {
    if (!IsOpen() || fusing_) return;
    if (!ClosePopup()) return;
    AppMenu::Main().equipmentMenu->UpdateMenu();
    AppMenu::Main().SetEnableTabRender(true, false);
}

void FuseEquipmentMenu::ClearSelected() {
    selected_.clear();
    UpdateCells();
}

void FuseEquipmentMenu::UpdateBackpack() {
    const auto& profile = GameRegister::Get<model::UserProfile>();
    const auto& resources = GameRegister::Get<config::ResourceManager>();
    entries_ = equipment::ListFusible(
        profile, resources, [](const EquipmentItem& item) { return FuseEquipmentController::IsFusible(item); },
        [](const EquipmentItem& item) { return Fuser().CanFuse(item); });
    while (cells_.size() < entries_.size()) {
        GameObject& object = resourceCellsPool->GetObject(true);
        object.SetParent(cellsContainer.Get(), Keep::Local);
        cells_.emplace_back(object.Get<EquipmentCell>());
    }
    while (cells_.size() > entries_.size()) {
        cells_.back()->ResetMotion();
        resourceCellsPool->ReturnObject(cells_.back()->Node());
        cells_.pop_back();
    }
    selected_.clear();
    UpdateCells();
}

int FuseEquipmentMenu::Uses(size_t entry) const {
    return static_cast<int>(std::ranges::count(selected_, entry, &Selection::entry));
}

void FuseEquipmentMenu::UpdateCells() {
    const auto kind = selected_.empty() ? std::optional<protocol::CurrencyType>()
                                        : std::optional(entries_[selected_.front().entry].item.currency);
    for (size_t i = 0; i < cells_.size() && i < entries_.size(); ++i) {
        EquipmentCell& cell = *cells_[i];
        const equipment::FuseEntry& entry = entries_[i];
        cell.Node().SetName("FuseItem");
        cell.Node().SetSiblingIndex(static_cast<int>(i));
        cell.SetItem(entry.item, entry.slot, entry.count);
        cell.equipped->SetActive(entry.slot != protocol::EquipmentType::NONE);
        cell.ShowDressable(false);
        cell.ShowUpgradable(entry.canFuse);
        const int free = entry.count - Uses(i);
        if (entry.count > 1) cell.count->SetLiteralText(Format("{0} / {1}", free, entry.count));
        cell.ShowLocked((kind && *kind != entry.item.currency) || free <= 0);
        cell.SetListener({this, [this, i] { OnSelectClick(i); }});
    }
    for (int slot = 0; slot < kSlots; ++slot) {
        EquipmentCell& cell = *fusingCells[slot];
        if (slot < static_cast<int>(selected_.size())) {
            const equipment::FuseEntry& entry = entries_[selected_[slot].entry];
            cell.SetItem(entry.item, entry.slot, 1);
            cell.SetListener({this, [this, slot] { OnUnselectClick(slot); }});
        } else if (kind) {
            cell.SetEmpty(GameRegister::Get<config::ResourceManager>().GetCurrencyResource(*kind).iconKey);
            cell.SetListener({});
        } else {
            cell.SetEmpty("iconPlus");
            cell.SetListener({});
        }
    }
    autoPutBtn->SetActive(!selected_.empty() && selected_.size() < kSlots);
    fuseBtn->SetInteractable(!fusing_);
}

void FuseEquipmentMenu::OnSelectClick(size_t entry) {
    if (fusing_ || entry >= entries_.size() || selected_.size() >= kSlots) return;
    const equipment::FuseEntry& chosen = entries_[entry];
    if (!selected_.empty() && entries_[selected_.front().entry].item.currency != chosen.item.currency) return;
    if (Uses(entry) >= chosen.count) return;
    selected_.push_back({entry, protocol::EquipmentRef::To(chosen.item, chosen.slot)});
    Audio::Play("Click");
    UpdateCells();
}

void FuseEquipmentMenu::OnUnselectClick(int slot) {
    if (fusing_ || slot >= static_cast<int>(selected_.size())) return;
    // The first slot decides the kind, so taking it out empties them all.
    if (slot == 0) {
        selected_.clear();
    } else {
        selected_.erase(selected_.begin() + slot);
    }
    Audio::Play("Click");
    UpdateCells();
}

void FuseEquipmentMenu::AutoPutClick() {
    if (selected_.empty() || fusing_) return;
    const protocol::CurrencyType kind = entries_[selected_.front().entry].item.currency;
    std::vector<size_t> picks;
    const size_t needed = kSlots - selected_.size();
    for (size_t i = 0; i < entries_.size() && picks.size() < needed; ++i) {
        if (entries_[i].item.currency != kind) continue;
        int free = entries_[i].count - Uses(i) - static_cast<int>(std::ranges::count(picks, i));
        while (free-- > 0 && picks.size() < needed) picks.push_back(i);
    }
    if (picks.size() < needed) {
        Toast("NotEnoughItems");
        return;
    }
    for (const size_t i : picks)
        selected_.push_back({i, protocol::EquipmentRef::To(entries_[i].item, entries_[i].slot)});
    Audio::Play("Click");
    UpdateCells();
}

void FuseEquipmentMenu::OnFuseClick() {
    if (fusing_) return;
    if (selected_.size() < kSlots) {
        Toast("FuseNotEnoughItems");
        return;
    }
    fusing_ = true;
    fuseBtn->SetInteractable(false);
    std::vector<protocol::EquipmentRef> refs;
    // The result window shows these; the slots may be emptied before the answer comes.
    std::vector<EquipmentItem> consumed;
    for (const Selection& selection : selected_) {
        refs.push_back(selection.ref);
        consumed.push_back(entries_[selection.entry].item);
    }
    Audio::Play("Click");
    Fuser().FuseItems(std::move(refs), {this, [this, consumed](const FuseEquipmentController::FusingResult& result) {
                                            OnFused(result, consumed);
                                        }});
}

void FuseEquipmentMenu::OnFused(const FuseEquipmentController::FusingResult& result,
                                const std::vector<EquipmentItem>& consumed) {
    fusing_ = false;
    fuseBtn->SetInteractable(true);
    if (result.IsOk() && result.prevItem && result.nextItem) {
        AppMenu::Main().fuseResultWindow->Show(*result.prevItem, *result.nextItem, consumed, result.refund);
        AppMenu::Main().topMenu->UpdateAllParameters(true, true);
    } else if (!result.IsOk()) {
        BankMessage::ShowRetryLaterPopup(result.result, true);
    }
    ClearSelected();
    UpdateBackpack();
}

void FuseResultWindow::Show(const EquipmentItem& prevItem, const EquipmentItem& nextItem,
                            const std::vector<EquipmentItem>& consumed, const protocol::Awards& refund) {
    const auto& resources = GameRegister::Get<config::ResourceManager>();
    for (size_t i = 0; i < consumedCells.size(); ++i) {
        consumedCells[i]->Node().SetActive(i < consumed.size());
        if (i < consumed.size()) consumedCells[i]->SetItem(consumed[i], protocol::EquipmentType::NONE, 1);
    }
    resultCell->SetItem(nextItem, protocol::EquipmentType::NONE, 1);
    const config::CurrencyResource& before = resources.GetCurrencyResource(prevItem.currency);
    const config::CurrencyResource& after = resources.GetCurrencyResource(nextItem.currency);
    itemName->SetLiteralText(Localization::Translate(after.nameKey));
    itemRarity->SetText("<color=#" + config::RarityHelper::GetTextColor(after.rarity).ToHex() + ">" +
                        EscapeMarkup(Localization::Translate(after.RarityNameKey())) + "</color>");

    // The numbers that grew, as the definitions store them.
    std::vector<std::string> rows;
    const auto grew = [&rows](std::string_view term, double was, double now, bool percent) {
        if (!(was < now)) return;
        std::string name = Localization::Translate(term);
        std::erase(name, ':');
        const std::string unit = percent ? "%" : "";
        const std::string next = Format("{0:0.#}", now) + unit;
        rows.push_back(
            was == 0 ? Format("{0}: <color=#A6FF7A>{1}</color>", EscapeMarkup(name), next)
                     : Format("{0}: {1:0.#}{2} → <color=#A6FF7A>{3}</color>", EscapeMarkup(name), was, unit, next));
    };
    grew("LevelCap", config::RarityHelper::GetLevelCap(before.rarity), config::RarityHelper::GetLevelCap(after.rarity),
         false);
    // Each kind compares its own fields; `both` gives the old and the new definition when both are of that kind.
    const auto both = [&]<class T>(std::type_identity<T>) -> std::pair<const T*, const T*> {
        return {dynamic_cast<const T*>(&before), dynamic_cast<const T*>(&after)};
    };
    if (const auto [a, b] = both(std::type_identity<config::SimpleItemResource>{}); a && b) {
        grew("FirstRowChance", a->firstRowChance, b->firstRowChance, true);
        grew("NotLastRowChance", a->notLastRowChance, b->notLastRowChance, true);
    }
    if (const auto [a, b] = both(std::type_identity<config::PotionResource>{}); a && b) {
        grew("Acceleration", a->accelerationBonus, b->accelerationBonus, true);
        grew("Attack", a->attack, b->attack, false);
        grew("AttackSpeed", a->attackSpeed, b->attackSpeed, false);
        grew("AttackPerLevel", a->attackPerLevel, b->attackPerLevel, false);
        grew("CritDamage", a->critDamage, b->critDamage, true);
    }
    if (const auto [a, b] = both(std::type_identity<config::SocksResource>{}); a && b) {
        grew("Speed", a->speedBonus, b->speedBonus, true);
        grew("MaxHp", a->maxHp, b->maxHp, false);
        grew("ProjectilesProtection", a->projectilesProtection, b->projectilesProtection, true);
        grew("CollisionsProtection", a->collisionsProtection, b->collisionsProtection, true);
        grew("DamageProtection", a->damageProtection, b->damageProtection, true);
        grew("HealBonus", a->healBonus, b->healBonus, true);
        grew("DodgeBonus", a->dodgeBonus, b->dodgeBonus, true);
    }
    if (const auto [a, b] = both(std::type_identity<config::BeltResource>{}); a && b)
        grew("JumpHeight", a->jumpHeight, b->jumpHeight, true);
    if (const auto [a, b] = both(std::type_identity<config::AccessoryResource>{}); a && b) {
        grew("HpBonus", a->hpBonus, b->hpBonus, true);
        grew("CritBonus", a->critBonus, b->critBonus, true);
        grew("DodgeBonus", a->dodgeBonus, b->dodgeBonus, true);
        grew("DamageAirBonus", a->damageAirBonus, b->damageAirBonus, false);
        grew("DamageGroundBonus", a->damageGroundBonus, b->damageGroundBonus, false);
        grew("DamageMeleeBonus", a->damageMeleeBonus, b->damageMeleeBonus, false);
        grew("DamageRangedBonus", a->damageRangedBonus, b->damageRangedBonus, false);
        grew("AttackSpeed", a->attackSpeed, b->attackSpeed, true);
        grew("ObtainedCoinsBonus", a->obtainedCoinsBonus, b->obtainedCoinsBonus, true);
    }
    if (const auto [a, b] = both(std::type_identity<config::AmuletResource>{}); a && b) {
        grew("ArrowAcceleration", a->arrowAccelerationBonus, b->arrowAccelerationBonus, true);
        grew("ElementalDamage", a->elementalDamage, b->elementalDamage, false);
        grew("SphereDamage", a->sphereDamageBonus, b->sphereDamageBonus, true);
        grew("HeartChancePropDesc", a->heartChanceBonus, b->heartChanceBonus, true);
        grew("BossDamagePropDesc", a->bossDamageBonus, b->bossDamageBonus, true);
        grew("BossDamageResistPropDesc", a->bossDamageReduction, b->bossDamageReduction, true);
    }
    for (size_t i = 0; i < featureRows.size(); ++i) {
        featureRows[i]->Node().SetActive(i < rows.size());
        if (i < rows.size()) featureRows[i]->SetText(rows[i]);
    }
    const Action showRefund{this, [this, refund] {
                                if (!refund.empty()) StartRoutine(ShowRefund(refund));
                            }};
    if (!OpenPopup(showRefund, "Fuse")) return;
    resultCell->Punch(0.15f, 2);
}

// The result is read first.
Routine FuseResultWindow::ShowRefund(protocol::Awards refund) {
    co_await RealSeconds(kRefundAfterSeconds);
    AppMenu::Main().rewardingPopup->Show(refund, "RefundedResources", true, {}, true);
    services::StatisticEventsUtils::TrySendEarnVirtualCurrencyEvent(refund);
}

void FuseResultWindow::Hide() {
    if (!ClosePopup()) return;
    AppMenu::Main().equipmentMenu->UpdateMenu();
}

}  // namespace zarn::ui
