/*
 * Lets the player pick three items of one currency from a grid, sends them to the fuse controller
 * and then stages the outcome in a result window. The grid is built from the profile: a cell and
 * its entry share an index, and a filled slot stores that index, so replacing the entries must
 * also empty the slots. Selection changes the slots first and animates afterwards, while taking
 * out animates first and empties the slots on landing. A fuse locks the menu until its answer
 * arrives, which opens the result window and rebuilds the grid. That window lays out a paused
 * reveal, plays it after its opening clip, and may be closed once the reveal has ended.
 */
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

FuseEquipmentController& Fuser() {
    return GameRegister::Get<FuseEquipmentController>();
}

// The slot count goes in as the format argument, so a translated text can name how many items a
// fuse takes.
void Toast(std::string_view term) {
    GameRegister::Get<PopupMessage>().Show(Format(Localization::Translate(term), FuseEquipmentMenu::kSlots),
                                           MessageColor::Red);
}

// Builds the list afresh from the profile on each call. UpdateBackpack stores the result and
// RefreshItems compares against it, so both must go through here to see the same grouping and
// order.
std::vector<equipment::FuseEntry> FusibleEntries() {
    return equipment::ListFusible(
        GameRegister::Get<model::UserProfile>(), GameRegister::Get<config::ResourceManager>(),
        [](const EquipmentItem& item) { return FuseEquipmentController::IsFusible(item); },
        [](const EquipmentItem& item) { return Fuser().CanFuse(item); });
}

}  // namespace

void FuseEquipmentMenu::Show() {
    ClearSelected();
    UpdateBackpack();
    OpenPopup({this, [] { AppMenu::Main().SetEnableTabRender(false, false); }});
}

// Refuses while a fuse is under way, because OnFused still has to unlock and refill this menu. The
// tab's rendering, switched off by Show, comes back after the popup has agreed to close.
void FuseEquipmentMenu::Hide() {
    if (!IsOpen() || fusing_) return;
    if (!ClosePopup()) return;
    AppMenu::Main().equipmentMenu->UpdateMenu();
    AppMenu::Main().SetEnableTabRender(true, false);
}

// Resets returning_ together with the slots: a count left over from flights that end here would
// keep blocking taps. The slots are emptied before UpdateCells, which then draws them without a
// kind.
void FuseEquipmentMenu::ClearSelected() {
    slots_ = {};
    returning_ = 0;
    RestSlots();
    UpdateCells();
}

// Refills the grid and drops the selection. Cells are reused, and just the difference is taken
// from or given back to the pool: with 5 cells and 3 entries the last two go back, and the first
// three are redrawn.
void FuseEquipmentMenu::UpdateBackpack() {
    entries_ = FusibleEntries();
    while (cells_.size() < entries_.size()) {
        GameObject& object = resourceCellsPool->GetObject(true);
        object.SetParent(cellsContainer.Get(), Keep::Local);
        cells_.emplace_back(object.Get<EquipmentCell>());
    }
    while (cells_.size() > entries_.size()) {
        // Motion is reset while the cell is still held here; once it is back in the pool, it can
        // be handed out again for another item.
        cells_.back()->ResetMotion();
        resourceCellsPool->ReturnObject(cells_.back()->Node());
        cells_.pop_back();
    }
    // The selections index the list that was just replaced, so they must go before UpdateCells
    // looks up entries_ through them.
    slots_ = {};
    returning_ = 0;
    RestSlots();
    UpdateCells();
}

// Compares whole entries, including count and canFuse, and leaves the grid alone when they are
// equal, so a refresh that brings nothing new keeps the player's selection. During a fuse it does
// nothing, since OnFused rebuilds the grid anyway.
void FuseEquipmentMenu::RefreshItems() {
    if (!IsOpen() || fusing_) return;
    if (FusibleEntries() != entries_) UpdateBackpack();
}

// Several slots can draw on one stacked cell: with a stack of 5 in slots 0 and 2 this gives 2,
// leaving 3 free. An item counts as used until its flight back has landed.
int FuseEquipmentMenu::Uses(size_t entry) const {
    return static_cast<int>(
        std::ranges::count_if(slots_, [entry](const auto& slot) { return slot && slot->entry == entry; }));
}

int FuseEquipmentMenu::FilledSlots() const {
    return static_cast<int>(std::ranges::count_if(slots_, [](const auto& slot) { return slot.has_value(); }));
}

// The lowest gap comes first, so the first item put into an empty menu lands in slot 0, where
// SlotKind looks. If slot 1 is emptied while slot 2 is full, the next item goes to slot 1.
std::optional<int> FuseEquipmentMenu::FirstEmptySlot() const {
    for (int slot = 0; slot < kSlots; ++slot) {
        if (!slots_[slot]) return slot;
    }
    return std::nullopt;
}

// Looking at slot 0 alone is enough: items fill the lowest gap, and taking out slot 0 empties the
// others too, so an empty slot 0 means that no slot is filled.
std::optional<protocol::CurrencyType> FuseEquipmentMenu::SlotKind() const {
    if (!slots_[0]) return std::nullopt;
    return entries_[slots_[0]->entry].item.currency;
}

// Redraws the grid and the slots from entries_ and slots_ without changing either. It has to run
// after every change to them, because the tap listeners capture the index that a cell has at this
// moment.
void FuseEquipmentMenu::UpdateCells() {
    const std::optional<protocol::CurrencyType> kind = SlotKind();
    for (size_t i = 0; i < cells_.size() && i < entries_.size(); ++i) {
        EquipmentCell& cell = *cells_[i];
        const equipment::FuseEntry& entry = entries_[i];
        cell.Node().SetName("FuseItem");
        // A pooled cell may join the container at any place among its siblings; the index puts the
        // grid in the order of entries_.
        cell.Node().SetSiblingIndex(static_cast<int>(i));
        cell.SetItem(entry.item, entry.slot, entry.count);
        cell.equipped->SetActive(entry.slot != protocol::EquipmentType::NONE);
        cell.ShowDressable(false);
        cell.ShowUpgradable(false);
        // Copies not yet in a slot: a stack of 5 with 2 chosen has 3 free and reads "3 / 5". At 0
        // the cell is shown as used up, and OnSelectClick turns taps on it down.
        const int free = entry.count - Uses(i);
        if (entry.count > 1) cell.count->SetLiteralText(Format("{0} / {1}", free, entry.count));
        // Another kind is locked out; every copy of this one in the slots is ticked off. Neither is there to be put
        // in, so neither is marked as fusable.
        const bool otherKind = kind && *kind != entry.item.currency;
        cell.ShowLocked(otherKind);
        cell.ShowAllTaken(!otherKind && free <= 0);
        cell.ShowCanFuse(entry.canFuse && !otherKind && free > 0);
        cell.SetListener({this, [this, i] { OnSelectClick(i); }});
    }
    // A slot has three faces: its item, the awaited kind's icon once slot 0 is filled, or a plus
    // while nothing is chosen. Empty slots get an empty listener in place of the one their last
    // item had.
    for (int slot = 0; slot < kSlots; ++slot) {
        EquipmentCell& cell = *fusingCells[slot];
        if (slots_[slot]) {
            const equipment::FuseEntry& entry = entries_[slots_[slot]->entry];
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
    autoPutBtn->SetActive(kind && FilledSlots() < kSlots);
    fuseBtn->SetInteractable(!fusing_);
}

// The checks protect what follows: the bounds check comes before entries_ is indexed, and the
// check for an empty slot lets SelectCell dereference its result. The last one stops a stack of 2
// from being put in three times.
void FuseEquipmentMenu::OnSelectClick(size_t entry) {
    if (fusing_ || returning_ > 0 || entry >= entries_.size() || !FirstEmptySlot()) return;
    const std::optional<protocol::CurrencyType> kind = SlotKind();
    if (kind && *kind != entries_[entry].item.currency) return;
    if (Uses(entry) >= entries_[entry].count) return;
    Audio::Play("Click");
    SelectCell(entry);
}

// The caller must have made sure that a slot is empty. The slot counts as filled at once and the
// flight is only for show, so AutoPutClick can call this several times in a row and each call
// finds the next gap.
void FuseEquipmentMenu::SelectCell(size_t entry) {
    const int slot = *FirstEmptySlot();
    const equipment::FuseEntry& chosen = entries_[entry];
    // The index ties the slot to its grid cell for drawing and flights, while the reference is
    // what the fuse request later sends for this item.
    slots_[slot] = Selection{entry, protocol::EquipmentRef::To(chosen.item, chosen.slot)};
    UpdateCells();
    Fly(slot, entry, true, {});
}

void FuseEquipmentMenu::OnUnselectClick(int slot) {
    if (fusing_ || returning_ > 0 || !slots_[slot]) return;
    Audio::Play("Click");
    // The first slot decides the kind, so taking it out empties them all; any other slot leaves only itself empty.
    // The slots give their items up once they have flown back to the grid.
    std::vector<int> leaving;
    // Tapping slot 0 walks slots 0 to 2, tapping slot 1 walks just slot 1. With slots 0 and 2
    // filled, a tap on slot 0 collects 0 and 2.
    for (int each = slot; each < (slot == 0 ? kSlots : slot + 1); ++each) {
        if (slots_[each]) leaving.push_back(each);
    }
    // Must be set before the first flight starts, since Fly runs the landing action at once when
    // it cannot animate. With two items leaving, the first landing takes it to 1 and returns; the
    // second reaches 0 and empties both slots.
    returning_ = static_cast<int>(leaving.size());
    for (const int each : leaving) {
        Fly(each, slots_[each]->entry, false, {this, [this, leaving] {
                                                   if (--returning_ > 0) return;
                                                   for (const int emptied : leaving) slots_[emptied].reset();
                                                   RestSlots();
                                                   UpdateCells();
                                               }});
    }
}

void FuseEquipmentMenu::Fly(int slot, size_t entry, bool toSlot, Action landed) {
    // The slot's face moves between its grid cell and its own place; the cells themselves stay in their layouts.
    Widget& face = Widget::Of(fusingCells[slot]->button->Node());
    // An earlier flight may have left the face halfway or scaled, so it is stopped and put home
    // first; otherwise the distance measured below would start from the wrong place.
    Tweens::Kill(face.Node());
    face.SetAnchoredPosition({0, 0});
    face.Node().SetLocalScale(1);
    Widget* frame = face.Parent();
    // Without a frame or a grid cell there is nothing to measure, yet the landing action still
    // runs; otherwise returning_ would stay above 0 and the menu would take no more selections.
    if (!frame || entry >= cells_.size()) {
        if (landed) landed();
        return;
    }
    const Widget& grid = Widget::Of(cells_[entry]->Node());
    // Both centres are turned into the frame's own space, so their difference can be used directly
    // as an anchored offset. A grid centre at (40, -200) and a face at (0, 100) give (40, -300).
    const Vector2 away =
        frame->ScreenToLocal(grid.ScreenRect().Center()) - frame->ScreenToLocal(face.ScreenRect().Center());
    // The scale at which the face matches the grid cell's width: 150 over 200 gives 0.75, and
    // halfway through the flight the face stands at 0.875. The floor of 1 avoids dividing by zero
    // before the face has a width.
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

// Undoes all that Fly changes on a face, including draw order and taps, so a flight cut short
// leaves no slot untappable. It is also needed after a normal flight back, which ends with the
// face over the grid.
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

// Fills all remaining slots or none: the picks are gathered first, in grid order, and nothing
// moves when they fall short. With 2 slots open, a cell with 1 free copy followed by one with 3
// gives one pick from each.
void FuseEquipmentMenu::AutoPutClick() {
    const std::optional<protocol::CurrencyType> kind = SlotKind();
    if (!kind || fusing_ || returning_ > 0) return;
    std::vector<size_t> picks;
    const size_t needed = kSlots - FilledSlots();
    for (size_t i = 0; i < entries_.size() && picks.size() < needed; ++i) {
        if (entries_[i].item.currency != *kind) continue;
        int free = entries_[i].count - Uses(i) - static_cast<int>(std::ranges::count(picks, i));
        while (free-- > 0 && picks.size() < needed) picks.push_back(i);
    }
    if (picks.size() < needed) {
        Toast("NotEnoughItems");
        return;
    }
    Audio::Play("Click");
    for (const size_t i : picks) SelectCell(i);
}

// A slot whose item is flying back still counts as filled, so returning_ is checked as well. Items
// still flying in do not hold the fuse up, as their slots are already set. Past this check, the
// slots can be dereferenced freely.
void FuseEquipmentMenu::OnFuseClick() {
    if (fusing_) return;
    if (FilledSlots() < kSlots || returning_ > 0) {
        Toast("FuseNotEnoughItems");
        return;
    }
    // Set before the request goes out: were the answer to arrive within the call, setting it
    // afterwards would leave the menu locked.
    fusing_ = true;
    fuseBtn->SetInteractable(false);
    std::vector<protocol::EquipmentRef> refs;
    // The result window shows these; the slots may be emptied before the answer comes.
    std::vector<EquipmentItem> consumed;
    for (const std::optional<Selection>& slot : slots_) {
        refs.push_back(slot->ref);
        consumed.push_back(entries_[slot->entry].item);
    }
    Audio::Play("Click");
    Fuser().FuseItems(std::move(refs), {this, [this, consumed](const FuseEquipmentController::FusingResult& result) {
                                            OnFused(result, consumed);
                                        }});
}

// The lock is lifted first, because UpdateCells derives the button's state from it. A successful
// result without both items opens no window and shows no error; in every case the grid is rebuilt
// from the profile.
void FuseEquipmentMenu::OnFused(const FuseEquipmentController::FusingResult& result,
                                const std::vector<EquipmentItem>& consumed) {
    fusing_ = false;
    fuseBtn->SetInteractable(true);
    if (result.IsOk() && result.prevItem && result.nextItem) {
        AppMenu::Main().fuseResultWindow->Show(*result.prevItem, *result.nextItem, consumed, result.resultLevel,
                                               result.refund);
        AppMenu::Main().topMenu->UpdateAllParameters(true, true);
    } else if (!result.IsOk()) {
        BankMessage::ShowRetryLaterPopup(result.result, true, "FuseFailed");
    }
    ClearSelected();
    UpdateBackpack();
}

// Rows come from a pool, so the old value and the arrow are switched both ways; a row last used
// for a new number would otherwise keep them hidden.
void FusedItemFeatureCell::Init(const std::string& feature, const std::string& prevVal, const std::string& nextVal,
                                bool isNew) {
    featureName->SetLiteralText(feature);
    prevValue->SetLiteralText(prevVal);
    nextValue->SetLiteralText(nextVal);
    prevValue->Node().SetActive(!isNew);
    arrow->SetActive(!isNew);
}

// Read once from the built layout, since LayOut moves the bottom on each show and a later reading
// could return a place that was already pushed down.
void FuseResultWindow::OnBuilt() {
    bottomElementsDefaultPos = bottomElements->AnchoredPosition().y;
    resultCellAnimated->Node().SetActive(false);
}

void FuseResultWindow::PlayOpeningAnimation() {
    // The copy of the result swells out of the glow while the window bounces open.
    constexpr float kSwellSeconds = 0.45f;
    constexpr float kSettleSeconds = 0.3f;
    animationClip.Kill();
    resultCell->Node().SetActive(false);
    GameObject& copy = resultCellAnimated->Node();
    copy.SetActive(true);
    copy.SetLocalScale(0);
    resultGlow->SetLocalScale(0);
    // The copy overshoots to 1.2 in 0.45 seconds with the glow growing beside it, then settles at
    // 1 in another 0.3. LateUpdate holds the reveal back for these 0.75 seconds.
    animationClip = Sequence(this)
                        .Append(Tweens::Scale(copy, 1.2f, kSwellSeconds).SetEase(Ease::OutBack))
                        .Join(Tweens::Scale(*resultGlow, 1, kSwellSeconds).SetEase(Ease::OutBack))
                        .Append(Tweens::Scale(copy, 1, kSettleSeconds).SetEase(Ease::OutBounce));
    animationClip.Unscaled();
}

// Checked frame by frame until both the popup's opening and the clip are over. isTweening lets the
// reveal start once, and Show clears it for the next result.
void FuseResultWindow::LateUpdate() {
    if (isTweening || !IsOpen() || !tweenSequence || animationClip.IsPlaying()) return;
    isTweening = true;
    // The real cell takes over where the copy stands, and rises from there.
    resultCellAnimated->Node().SetActive(false);
    resultCell->Node().SetActive(true);
    tweenSequence.Play();
}

void FuseResultWindow::Show(const EquipmentItem& prevItem, const EquipmentItem& nextItem,
                            const std::vector<EquipmentItem>& consumed, int resultLevel,
                            const protocol::Awards& refund) {
    const auto& resources = GameRegister::Get<config::ResourceManager>();
    for (size_t i = 0; i < fusingCells.size(); ++i) {
        fusingCells[i]->Node().SetActive(i < consumed.size());
        if (i < consumed.size())
            fusingCells[i]->SetItem(EquipmentItem(prevItem.currency, consumed[i].level), protocol::EquipmentType::NONE,
                                    1);
    }
    // Before and after compare the kinds themselves, at the level that the fused item keeps.
    beforeCell->SetItem(EquipmentItem(prevItem.currency, resultLevel), protocol::EquipmentType::NONE, 1);
    afterCell->SetItem(EquipmentItem(nextItem.currency, resultLevel), protocol::EquipmentType::NONE, 1);
    resultCell->SetItem(EquipmentItem(nextItem.currency, resultLevel), protocol::EquipmentType::NONE, 1);
    resultCellAnimated->SetItem(EquipmentItem(nextItem.currency, resultLevel), protocol::EquipmentType::NONE, 1);
    const config::CurrencyResource& after = resources.GetCurrencyResource(nextItem.currency);
    itemName->SetLiteralText(Localization::Translate(after.nameKey));
    // The colour is markup, so the text goes in as markup and the translated name is escaped; a
    // "<" in a translation would otherwise be read as a tag.
    itemRarity->SetText("<color=#" + config::RarityHelper::GetTextColor(after.rarity).ToHex() + ">" +
                        EscapeMarkup(Localization::Translate(after.RarityNameKey())) + "</color>");
    // The previous reveal is ended before RebuildFeatures returns the rows it animates to their
    // pool. revealed_ goes false here, so Hide refuses until the new reveal has run through.
    tweenSequence.Kill();
    revealed_ = false;
    isTweening = false;
    RebuildFeatures(prevItem, nextItem, refund);
    PlayOpeningAnimation();
    OpenPopup({this, [] { AppMenu::Main().fuseEquipmentMenu->Node().SetActive(false); }}, "Fuse");
    AppMenu::Main().topMenu->Node().SetActive(false);
}

// Compares the two definitions, so the items' levels and random properties play no part.
// Definitions of different kinds can yield at most the level cap row.
std::vector<FuseResultWindow::Row> FuseResultWindow::GrownFeatures(const EquipmentItem& prevItem,
                                                                   const EquipmentItem& nextItem) {
    const auto& resources = GameRegister::Get<config::ResourceManager>();
    const config::CurrencyResource& before = resources.GetCurrencyResource(prevItem.currency);
    const config::CurrencyResource& after = resources.GetCurrencyResource(nextItem.currency);
    // The numbers that grew, as the definitions store them.
    std::vector<Row> rows;
    // Equal or lower numbers give no row. A percentage going from 0 to 5 yields "0%" and "5%"
    // marked as new, and Init then hides the "0%".
    const auto grew = [&rows](std::string_view term, double was, double now, bool percent) {
        if (!(was < now)) return;
        std::string name = Localization::Translate(term);
        std::erase(name, ':');
        // Both sides carry the unit: "1.4 → 2%" would read as a number that fell.
        const std::string unit = percent ? "%" : "";
        rows.push_back({std::move(name), Localization::Number(was, "0.#") + unit,
                        Localization::Number(now, "0.#") + unit, was == 0});
    };
    grew("LevelCap", config::RarityHelper::GetLevelCap(before.rarity), config::RarityHelper::GetLevelCap(after.rarity),
         false);
    // Each kind compares its own fields; `both` gives the old and the new definition when both are of that kind.
    const auto both = [&]<class T>(std::type_identity<T>) -> std::pair<const T*, const T*> {
        // A pointer dynamic_cast gives null for another kind, so the `a && b` tests skip blocks
        // that do not fit both definitions. The type_identity argument is there to let the lambda
        // deduce T.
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
        // Uses the same term as the potion's attack speed, but as a percentage, where the potion
        // shows a plain number.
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
    return rows;
}

// The lists are cleared along with the return, so that no row can go back to its pool twice.
void FuseResultWindow::ReturnRows() {
    for (const Ref<FusedItemFeatureCell>& cell : featuresCells) {
        if (cell) featuresCellsPool->ReturnObject(cell->Node());
    }
    for (const Ref<FusedItemAttributeCell>& cell : attributeCells) {
        if (cell) attributeCellsPool->ReturnObject(cell->Node());
    }
    featuresCells.clear();
    attributeCells.clear();
}

void FuseResultWindow::RebuildFeatures(const EquipmentItem& prevItem, const EquipmentItem& nextItem,
                                       const protocol::Awards& refund) {
    ReturnRows();
    for (const Row& row : GrownFeatures(prevItem, nextItem)) {
        auto& cell = featuresCellsPool->GetObject(false).Get<FusedItemFeatureCell>();
        cell.Init(row.name, row.prev, row.next, row.isNew);
        featuresCells.emplace_back(cell);
    }
    const std::string hint =
        GameRegister::Get<config::ResourceManager>().GetCurrencyResource(nextItem.currency).GetSpecialEffectHint();
    if (!hint.empty()) {
        auto& cell = attributeCellsPool->GetObject(false).Get<FusedItemAttributeCell>();
        cell.description->SetLiteralText(hint);
        attributeCells.emplace_back(cell);
    }
    LayOut(refund);
}

namespace {

/// A row stands at (0, y) from its container's pivot: the top of the list, or the middle of the final state.
void PlaceRow(GameObject& row, Widget& container, float y) {
    row.SetParent(&container.Node(), Keep::Local);
    Widget& widget = Widget::Of(row);
    // With both anchors on the container's pivot, y counts from that point. The top-centre pivot
    // set next makes the row hang down from y, which is why LayOut subtracts a full row height
    // after placing it.
    widget.SetAnchors(container.Pivot(), container.Pivot());
    widget.SetPivot({0.5f, 1});
    widget.SetAnchoredPosition({0, y});
    row.SetActive(true);
    row.SetLocalScale(0);
}

// Grows from the object's present scale, so whatever it is used on has to be set to scale 0
// beforehand.
Tween Appear(GameObject& object) {
    return Tweens::Scale(object, 1, FuseResultWindow::ELEMENTS_SHOW_SPEED).SetEase(Ease::OutBounce);
}

Tween Rise(GameObject& object, float y) {
    return Tweens::LocalMove(object, Tweens::kY, y, FuseResultWindow::ELEMENTS_SHOW_SPEED).SetEase(Ease::OutBounce);
}

}  // namespace

void FuseResultWindow::LayOut(const protocol::Awards& refund) {
    // The first row stands a little below the container's top, and the container ends a little below the last.
    constexpr float kFirstRowY = -60;
    constexpr float kContainerBottomMargin = 50;
    constexpr float kAttributeGap = 10;
    // Takes back the raise that LiftToFit may have given the bottom edge on an earlier show,
    // before anything is measured against this container.
    finalStateContainer->SetOffsetMin({finalStateContainer->OffsetMin().x, 0});
    tweenSequence = Sequence(this);
    tweenSequence.Pause();
    float y = kFirstRowY;
    for (const Ref<FusedItemFeatureCell>& cell : featuresCells) {
        PlaceRow(cell->Node(), *featuresCellContainer, y);
        y -= Widget::Of(cell->Node()).Height();
        tweenSequence.Append(Appear(cell->Node()));
    }
    bottomElements->Node().SetLocalScale(0);
    closeText->Node().SetLocalScale(0);
    // Two rows of 40 take y from -60 to -140, which makes the container 190 high. The next line
    // turns y from the list's space into that of the final state, where the attribute rows are
    // placed.
    featuresCellContainer->SetHeight(kContainerBottomMargin - y);
    y += featuresCellContainer->Node().LocalPosition().y;
    for (const Ref<FusedItemAttributeCell>& cell : attributeCells) {
        y -= kAttributeGap;
        PlaceRow(cell->Node(), *finalStateContainer, y);
        y -= Widget::Of(cell->Node()).Height();
        tweenSequence.Append(Appear(cell->Node()));
    }
    // Lower means smaller here: with a default of -300, content ending at -200 leaves the bottom
    // at -300, while content ending at -350 pushes it down to -350.
    bottomElements->SetAnchoredPosition({bottomElements->AnchoredPosition().x, std::min(y, bottomElementsDefaultPos)});
    const float shift = LiftToFit();
    tweenSequence.Append(WindowTweenHelper::AppearSound(Appear(bottomElements->Node())));
    tweenSequence.Append(Appear(closeText->Node()));
    // Only once all has come in may the window be tapped away, and what the extra items had cost comes back.
    tweenSequence.AppendCallback({this, [this, refund] {
                                      revealed_ = true;
                                      if (refund.empty()) return;
                                      AppMenu::Main().rewardingPopup->Show(refund, "RefundedResources", true, {}, true);
                                      services::StatisticEventsUtils::TrySendEarnVirtualCurrencyEvent(refund);
                                  }});
    PrependRise(shift);
    tweenSequence.Unscaled();
}

float FuseResultWindow::LiftToFit() {
    // Twice the room left under the close text once lifted: raising the bottom edge moves the middle, and all that
    // hangs from it, by half as much.
    constexpr float kBottomRoom = 100;
    const float halfHeight = finalStateContainer->Height() / 2;
    const float bottom = bottomElements->Node().LocalPosition().y - bottomElements->Height();
    if (-halfHeight <= bottom) return 0;
    // With a half height of 500 and the text ending at -550, extra is 50 * 2 + 100 = 200. All that
    // hangs from the middle rises by 100, so the text ends at -450, 50 above the old edge.
    const float extra = (-halfHeight - bottom) * 2 + kBottomRoom;
    finalStateContainer->SetOffsetMin({finalStateContainer->OffsetMin().x, extra});
    return extra / 2;
}

void FuseResultWindow::PrependRise(float shift) {
    // The result ends this far above the top of the list.
    constexpr float kResultAboveList = 100;
    // First the result rises from where its copy swelled to just above the list, which opens under it meanwhile.
    const Vector3 start = resultCellAnimated->Node().LocalPosition();
    // The copy is scaled but not moved, so its place is a fixed start; the real cell and the glow
    // may still stand where an earlier reveal left them.
    resultCell->Node().SetLocalPosition(start);
    resultGlow->SetLocalPosition(start);
    featuresCellContainer->Node().SetLocalScale(0);
    // The list's local y does not show the lift of its container, so shift is added: a list at 200
    // lifted by 100 puts the result at 400.
    const float rest = shift + featuresCellContainer->Node().LocalPosition().y + kResultAboveList;
    tweenSequence.Prepend(WindowTweenHelper::AppearSound(Appear(featuresCellContainer->Node())));
    // Both rises are inserted after the Prepend, so they start together with the list's opening; a
    // Prepend made later would push them back with the rest.
    tweenSequence.Insert(0, Rise(resultCell->Node(), rest));
    tweenSequence.Insert(0, Rise(*resultGlow, rest));
}

// Taps before the reveal's last step do nothing. The fuse menu is emptied and refilled before it
// is switched on again, so it returns with the profile's present items, and the top bar that Show
// hid comes back too.
void FuseResultWindow::Hide() {
    if (!revealed_ || !IsOpen()) return;
    MainMenu& menu = AppMenu::Main();
    menu.topMenu->Node().SetActive(true);
    menu.equipmentMenu->UpdateMenu();
    FuseEquipmentMenu& fuse = *menu.fuseEquipmentMenu;
    fuse.ClearSelected();
    fuse.UpdateBackpack();
    fuse.Node().SetActive(true);
    ClosePopup();
}

}  // namespace zarn::ui
