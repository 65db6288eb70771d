#include "ui/hero/fuse_equipment_menu.h"

#include <type_traits>

#include "config/resources/rarity_helper.h"
#include "config/resources/resource_manager.h"
#include "engine/audio/audio.h"
#include "engine/core/format.h"
#include "engine/core/localization.h"
#include "engine/core/routine.h"
#include "engine/tween/tweens.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/text.h"
#include "engine/widgets/widget.h"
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

/// An item's flight between the grid and a slot.
constexpr float kFlySeconds = 0.25f;
/// Over the menus' canvas, under the toasts and message boxes.
constexpr int kFlightLayer = 1;
/// Each part of a fuse's result takes so long to come in.
constexpr float kRevealStepSeconds = 0.3f;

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
    returning_ = 0;
    RestSlots();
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
    returning_ = 0;
    RestSlots();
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
        cell.ShowUpgradable(false);
        cell.ShowCanFuse(entry.canFuse);
        const int free = entry.count - Uses(i);
        if (entry.count > 1) cell.count->SetLiteralText(Format("{0} / {1}", free, entry.count));
        // Another kind is locked out; every copy of this one in the slots is ticked off.
        const bool otherKind = kind && *kind != entry.item.currency;
        cell.ShowLocked(otherKind);
        cell.ShowAllTaken(!otherKind && free <= 0);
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
    if (fusing_ || returning_ > 0 || entry >= entries_.size() || selected_.size() >= kSlots) return;
    const equipment::FuseEntry& chosen = entries_[entry];
    if (!selected_.empty() && entries_[selected_.front().entry].item.currency != chosen.item.currency) return;
    if (Uses(entry) >= chosen.count) return;
    selected_.push_back({entry, protocol::EquipmentRef::To(chosen.item, chosen.slot)});
    Audio::Play("Click");
    UpdateCells();
    Fly(static_cast<int>(selected_.size()) - 1, entry, true, {});
}

void FuseEquipmentMenu::OnUnselectClick(int slot) {
    if (fusing_ || returning_ > 0 || slot >= static_cast<int>(selected_.size())) return;
    Audio::Play("Click");
    // The first slot decides the kind, so taking it out empties them all. The slots give their items up once they
    // have flown back to the grid.
    const int last = slot == 0 ? static_cast<int>(selected_.size()) : slot + 1;
    returning_ = last - slot;
    for (int leaving = slot; leaving < last; ++leaving) {
        Fly(leaving, selected_[leaving].entry, false,
            {this, [this, slot] {
                 if (--returning_ > 0) return;
                 selected_.erase(selected_.begin() + slot, slot == 0 ? selected_.end() : selected_.begin() + slot + 1);
                 RestSlots();
                 UpdateCells();
             }});
    }
}

void FuseEquipmentMenu::Fly(int slot, size_t entry, bool toSlot, Action landed) {
    // The slot's face moves between its grid cell and its own place; the cells themselves stay in their layouts.
    Widget& face = Widget::Of(fusingCells[slot]->button->Node());
    Tweens::Kill(face.Node());
    face.SetAnchoredPosition({0, 0});
    face.Node().SetLocalScale(1);
    Widget* frame = face.Parent();
    if (!frame || entry >= cells_.size()) {
        if (landed) landed();
        return;
    }
    const Widget& grid = Widget::Of(cells_[entry]->Node());
    const Vector2 away =
        frame->ScreenToLocal(grid.ScreenRect().Center()) - frame->ScreenToLocal(face.ScreenRect().Center());
    const float shrink = grid.Width() / std::max(face.Width(), 1.f);
    // In flight it passes over the hint and the buttons between the grid and the slots, and lets taps through to them.
    face.Node().GetOrAdd<Canvas>().sortOrder = kFlightLayer;
    fusingCells[slot]->button->SetReceivesTaps(false);
    Tweens::Progress(face.Node(), kFlySeconds,
                     [ref = Ref<Widget>(face), away, shrink, toSlot](float t) {
                         if (!ref) return;
                         const float there = toSlot ? 1 - t : t;  // 1 over the grid cell, 0 at home
                         ref->SetAnchoredPosition(away * there);
                         ref->Node().SetLocalScale(1 + (shrink - 1) * there);
                     })
        .SetEase(Ease::OutQuad)
        .OnComplete({this,
                     [this, slot, landed = std::move(landed)] {
                         fusingCells[slot]->button->Node().GetOrAdd<Canvas>().sortOrder.reset();
                         fusingCells[slot]->button->SetReceivesTaps(true);
                         if (landed) landed();
                     }})
        .Unscaled();
}

void FuseEquipmentMenu::RestSlots() {
    for (const Ref<EquipmentCell>& cell : fusingCells) {
        Widget& face = Widget::Of(cell->button->Node());
        Tweens::Kill(face.Node());
        face.SetAnchoredPosition({0, 0});
        face.Node().SetLocalScale(1);
        face.Node().GetOrAdd<Canvas>().sortOrder.reset();
        cell->button->SetReceivesTaps(true);
    }
}

void FuseEquipmentMenu::AutoPutClick() {
    if (selected_.empty() || fusing_ || returning_ > 0) return;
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
    const int first = static_cast<int>(selected_.size());
    for (const size_t i : picks)
        selected_.push_back({i, protocol::EquipmentRef::To(entries_[i].item, entries_[i].slot)});
    Audio::Play("Click");
    UpdateCells();
    for (int slot = first; slot < static_cast<int>(selected_.size()); ++slot)
        Fly(slot, selected_[slot].entry, true, {});
}

void FuseEquipmentMenu::OnFuseClick() {
    if (fusing_) return;
    if (selected_.size() < kSlots || returning_ > 0) {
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
    // Last, what the new item does beyond its numbers.
    if (std::string hint = after.GetSpecialEffectHint(); !hint.empty()) rows.push_back(EscapeMarkup(hint));
    for (size_t i = 0; i < featureRows.size(); ++i) {
        featureRows[i]->Node().SetActive(i < rows.size());
        if (i < rows.size()) featureRows[i]->SetText(rows[i]);
        featureRows[i]->Node().SetLocalScale(0);
    }
    reveal_.Kill();
    revealed_ = false;
    OpenPopup({this, [this, refund] { Reveal(refund); }}, "Fuse");
}

void FuseResultWindow::Reveal(const protocol::Awards& refund) {
    // The new item first, then what grew, one line after another; only then may the window be tapped away, and what
    // the extra items had cost comes back.
    reveal_ = Sequence(this);
    reveal_.Append(Tweens::PunchScale(resultCell->Node(), Vector3(0.15f), 2 * kRevealStepSeconds, 5, 0.5f));
    for (const Ref<Text>& row : featureRows) {
        if (!row->Node().IsActive()) continue;
        reveal_.Append(
            WindowTweenHelper::AppearSound(Tweens::Scale(row->Node(), 1, kRevealStepSeconds).SetEase(Ease::OutBounce)));
    }
    reveal_.AppendCallback({this, [this, refund] {
                                revealed_ = true;
                                if (refund.empty()) return;
                                AppMenu::Main().rewardingPopup->Show(refund, "RefundedResources", true, {}, true);
                                services::StatisticEventsUtils::TrySendEarnVirtualCurrencyEvent(refund);
                            }});
    reveal_.Unscaled();
}

void FuseResultWindow::Hide() {
    if (!revealed_ || !ClosePopup()) return;
    AppMenu::Main().equipmentMenu->UpdateMenu();
}

}  // namespace zarn::ui
