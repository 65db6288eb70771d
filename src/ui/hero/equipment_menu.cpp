/*
 * Draws the profile's worn items, backpack, scrolls and supplies into cells and turns clicks on
 * them into changes of the profile. UpdateMenu is the full redraw that Init, a change of hero,
 * equipping and un-equipping all go through, and it reads the profile afresh. A click on an item
 * opens the specification menu with a callback; the callback applies the rule from `equipment`,
 * redraws and then persists. The cells of the three lists are kept between redraws, taken from
 * pools as a list grows and given back as it shrinks. Init needs the page's references bound,
 * since it uses them at once.
 */
#include "ui/hero/equipment_menu.h"

#include "config/resources/hero_resource.h"
#include "config/resources/icon_keys.h"
#include "config/resources/resource_manager.h"
#include "controllers/fuse_equipment_controller.h"
#include "controllers/tables/user_profile_dao.h"
#include "engine/audio/audio.h"
#include "engine/core/localization.h"
#include "engine/platform/preferences.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "engine/widgets/widget.h"
#include "foundation/game_register.h"
#include "foundation/pools/object_pool.h"
#include "model/profile/equipment_helper.h"
#include "model/profile/user_profile.h"
#include "ui/core/app_menu.h"
#include "ui/hero/character_camera.h"
#include "ui/hero/currency_item_info_popup.h"
#include "ui/hero/equipment_cell.h"
#include "ui/hero/equipment_rules.h"
#include "ui/hero/fuse_equipment_menu.h"
#include "ui/hero/hero_info_popup.h"
#include "ui/hero/hero_purchase_popup.h"
#include "ui/hero/hero_stage.h"
#include "ui/hero/heroes_scroll_panel.h"
#include "ui/hero/item_specification_menu.h"
#include "ui/menus/bottom_menu.h"
#include "ui/menus/main_menu.h"

namespace zarn::ui {
namespace {

using protocol::EquipmentType;

model::UserProfile& Profile() {
    return GameRegister::Get<model::UserProfile>();
}

const config::ResourceManager& Resources() {
    return GameRegister::Get<config::ResourceManager>();
}

// What an empty slot shows, in slot order.
constexpr std::array<const char*, protocol::kEquipmentSlotCount> kSlotPlaceholders{
    "PotionBlue", "RingRuby", "SocksBlue", "BeltLeather", "AmuletMoon", "AmuletMoon"};

void Persist() {
    GameRegister::Get<controllers::UserProfileDao>().Persist();
}

}  // namespace

void EquipmentMenu::Init() {
    characterCamera->displayAnchor = heroStage->Anchor();
    heroesScrollPanel->Init({this, [this] { UpdateMenu(); }});
    // With no stored key the order is by type; a stored 0, as OnSortBtnClick writes it, gives the
    // order by rarity.
    sortByType = !Preferences::HasKey(SORT_PREF) || Preferences::GetInt(SORT_PREF, 1) == 1;
    UpdateSortBtnText();
    UpdateMenu();
}

// Two heroes are in play here. SelectedHeroId is the one on show and drives the name, the figure,
// the blocker and the purchase offer, while `currentHeroId` drives the numbers in the info panel.
// They can differ, for instance when the profile refuses the hero chosen on the carousel.
void EquipmentMenu::UpdateMenu() {
    model::UserProfile& profile = Profile();
    heroesScrollPanel->UpdateCells();
    UpdateBackpack();
    const config::HeroResource* selected = Resources().GetHeroResource(SelectedHeroId());
    UpdateScrollsAndSupplies();
    UpdateSlots();
    // Reads the active flags that UpdateScrollsAndSupplies has set above, so it has to stay after
    // that call.
    inventoryIsEmptyText->SetActive(!scrollsSection->IsActive() && !supplySection->IsActive() &&
                                    profile.backpack.empty());
    UpdateSortBtnText();
    if (selected) heroName->SetLiteralText(Localization::Translate(selected->nameKey));

    // The panel reads `heroParams` just below, so they are recalculated first; otherwise it could
    // show totals from before an item was changed.
    profile.RecalculateParameters();
    if (const config::HeroResource* current = Resources().GetHeroResource(profile.currentHeroId)) {
        heroInfoPanel->SetHero(*current, profile.heroParams.GetTotalDamage(), profile.heroParams.maxHp, {});
    }
    canFuseInformer->SetActive(HasItemsToFuse());
    AppMenu::Main().bottomMenu->UpdateEquipmentCellNotificationCounter();
    heroStage->Show(SelectedHeroId());

    const bool owned = profile.HasHero(SelectedHeroId());
    interactionBlocker->SetActive(!owned);
    purchaseBtn->SetActive(!owned);
    heroStage->SetOwned(owned);
    // The offer belongs to this page: a refresh while another page is on show, after a sync say, leaves it closed.
    MainMenu& menu = AppMenu::Main();
    const bool onShow = menu.IsShowed() && menu.GetSelectedIndex() == MainMenuScreenIndex::EQUIPMENTS;
    HeroPurchasePopup& purchase = *menu.heroPurchasePopup;
    // An owned hero closes the offer too, so the redraw that follows a purchase takes the popup
    // away.
    if (owned || !onShow) {
        purchase.Node().SetActive(false);
    } else if (selected) {
        purchase.Show(*selected);
    }
}

int EquipmentMenu::SelectedHeroId() const {
    const config::HeroResource* selected = heroesScrollPanel->GetSelected();
    return selected ? selected->id : Profile().currentHeroId;
}

// The outcome of SetCurrentHero is not looked at: the page is redrawn either way, so a hero the
// profile refuses still gets the blocker and the offer if the carousel has it selected. Saving
// comes last, after the redraw has recalculated the hero's parameters.
void EquipmentMenu::SelectHero(const config::HeroResource& hero) {
    model::UserProfile& profile = Profile();
    if (hero.id == profile.currentHeroId) return;
    profile.SetCurrentHero(hero.id);
    UpdateMenu();
    if (HeroInfoPopup& info = *AppMenu::Main().heroInfoPopup; info.IsOpen()) info.Hide();
    AppMenu::Main().itemSpecificationMenu->Node().SetActive(false);
    Persist();
}

void EquipmentMenu::OnNewTabSelected(GameObject& newTab) {
    // Selecting this page must not close its own popups. The test compares addresses, so it holds
    // just for the page's own node.
    if (&newTab == &Node()) return;
    AppMenu::Main().heroInfoPopup->Node().SetActive(false);
    AppMenu::Main().heroPurchasePopup->Node().SetActive(false);
}

void EquipmentMenu::OnPurchaseBtnClick() {
    Audio::Play("Click");
    if (const config::HeroResource* hero = Resources().GetHeroResource(SelectedHeroId())) {
        AppMenu::Main().heroPurchasePopup->Show(*hero);
    }
}

void EquipmentMenu::OnHeroInfoBtnClick() {
    Audio::Play("Click");
    if (const config::HeroResource* hero = Resources().GetHeroResource(SelectedHeroId())) {
        AppMenu::Main().heroInfoPopup->Show(*hero);
    }
}

// The position in `slots` is cast to the equipment type and also indexes the placeholders, so the
// vector must keep the order of the types and hold no more than kEquipmentSlotCount cells.
void EquipmentMenu::UpdateSlots() {
    model::UserProfile& profile = Profile();
    for (size_t i = 0; i < slots.size(); ++i) {
        EquipmentCell& cell = *slots[i];
        const auto slot = static_cast<EquipmentType>(i);
        if (const protocol::EquipmentItem* item = profile.GetEquipmentItem(slot)) {
            cell.SetItem(*item, slot, 1);
            cell.ShowDressable(false);
            cell.ShowLocked(false);
            cell.ShowUpgradable(model::EquipmentHelper::IsUpdateAvailable(item->currency, item->level));
            // The item is read from the cell at click time instead of being captured, so the menu
            // opens for whatever the cell holds by then, and a cell without an item ignores the
            // click.
            cell.SetListener({this, [this, &cell] {
                                  if (!cell.ItemRef()) return;
                                  AppMenu::Main().itemSpecificationMenu->Show(
                                      *cell.ItemRef(),
                                      {this, [this](const protocol::EquipmentRef& ref) { OnUnEquipBtnClick(ref); }});
                              }});
        } else {
            cell.SetEmpty(kSlotPlaceholders[i]);
            // The cell may still carry the listener from when the slot was filled, so it is
            // replaced by an empty one.
            cell.SetListener({});
        }
    }
}

// Returns the cell already at `at`, or appends one from the pool. Callers must ask for 0, 1, 2 and
// so on without gaps, because a new cell goes to the end whatever `at` says: with three cells,
// asking for 3 adds the fourth, but asking for 5 would add the fourth as well.
EquipmentCell& EquipmentMenu::TakeCell(ObjectPool& pool, GameObject& container, std::vector<Ref<EquipmentCell>>& cells,
                                       size_t at) {
    if (at < cells.size()) return *cells[at];
    GameObject& object = pool.GetObject(true);
    object.SetParent(&container, Keep::Local);
    EquipmentCell& cell = object.Get<EquipmentCell>();
    cells.emplace_back(cell);
    return cell;
}

// Gives back the cells beyond `count`, from the end, so the ones just filled at the front stay in
// place. With seven cells and a count of five, the last two go. A reference that no longer leads
// to a cell is just dropped.
void EquipmentMenu::Trim(ObjectPool& pool, std::vector<Ref<EquipmentCell>>& cells, size_t count) {
    while (cells.size() > count) {
        if (EquipmentCell* cell = cells.back().Get()) {
            cell->ResetMotion();
            pool.ReturnObject(cell->Node());
        }
        cells.pop_back();
    }
}

void EquipmentMenu::UpdateBackpack() {
    model::UserProfile& profile = Profile();
    const config::ResourceManager& resources = Resources();
    const auto entries = equipment::ListBackpack(resources, profile.backpack, sortByType);
    for (size_t i = 0; i < entries.size(); ++i) {
        EquipmentCell& cell = TakeCell(*backpackPool, *backpackContainer, backpackCells_, i);
        const protocol::EquipmentItem& item = entries[i].item;
        cell.Node().SetName("BackpackItem");
        // A cell keeps its index in `backpackCells_` across redraws, and this keeps its place
        // among the container's children equal to that index, so the children follow the sorted
        // list.
        cell.Node().SetSiblingIndex(static_cast<int>(i));
        cell.ResetMotion();
        cell.SetItem(item, EquipmentType::NONE, entries[i].count);
        cell.ShowDressable(equipment::IsSlotFree(profile, resources, item.currency));
        cell.ShowUpgradable(false);
        const int owner = resources.GetCurrencyResource(item.currency).heroId;
        // A `heroId` of 0 ties the item to no hero. With hero 1 current, an item of hero 2 is
        // shown locked, while one with 0 or 1 is not.
        cell.ShowLocked(owner != 0 && owner != profile.currentHeroId);
        cell.SetListener({this, [this, &cell] {
                              if (!cell.ItemRef()) return;
                              AppMenu::Main().itemSpecificationMenu->Show(
                                  *cell.ItemRef(),
                                  {this, [this](const protocol::EquipmentRef& ref) { OnEquipBtnClick(ref); }});
                          }});
    }
    Trim(*backpackPool, backpackCells_, entries.size());
}

void EquipmentMenu::UpdateScrollsAndSupplies() {
    model::UserProfile& profile = Profile();
    const config::ResourceManager& resources = Resources();
    size_t count = 0;
    for (const auto& [type, amount] : profile.scrolls) {
        EquipmentCell& cell = TakeCell(*scrollCellsPool, *scrollsContainer, scrollCells_, count++);
        cell.Node().SetName("ScrollCell");
        const config::CurrencyResource& res = resources.GetCurrencyResource(type);
        cell.SetResource(res.iconKey, res.rarity, amount);
        // The type and amount are copied into the listener, so the popup shows the amount as of
        // the last redraw. Each redraw sets the listener again, which keeps it in step with the
        // cell.
        cell.SetListener({this, [type, amount] {
                              AppMenu::Main().currencyItemInfoPopup->Show(
                                  GameRegister::Get<config::ResourceManager>().GetCurrencyResource(type), amount);
                              Audio::Play("Click");
                          }});
    }
    Trim(*scrollCellsPool, scrollCells_, count);
    scrollsSection->SetActive(count > 0);

    count = 0;
    for (const auto& [type, amount] : profile.bonuses) {
        // Skipped before `count` moves on, so the cells stay without gaps and a profile with
        // nothing but used-up supplies hides the whole section.
        if (amount <= 0) continue;
        EquipmentCell& cell = TakeCell(*supplyCellsPool, *supplyContainer, supplyCells_, count++);
        cell.Node().SetName("SupplyCell");
        cell.SetResource(config::SupplyHelper::GetIconKey(type), protocol::ResourceRarity::COMMON, amount);
        cell.SetListener({this, [type, amount] {
                              AppMenu::Main().currencyItemInfoPopup->Show(type, amount);
                              Audio::Play("Click");
                          }});
    }
    Trim(*supplyCellsPool, supplyCells_, count);
    supplySection->SetActive(count > 0);
}

void EquipmentMenu::UpdateSortBtnText() {
    // The caption names the order that a click would switch to, not the one in force.
    sortBtnText->SetTerm(sortByType ? "ByRarity" : "ByType");
}

void EquipmentMenu::OnEquipBtnClick(const protocol::EquipmentRef& itemRef) {
    if (!equipment::Equip(Profile(), Resources(), itemRef)) return;
    UpdateMenu();
    // Comes after the redraw, so the cell that moves already shows the new item. The slot is
    // worked out from the currency, since the ref was made while the item lay in the backpack.
    AnimateCell(protocol::EquipmentTypeX::Ix(equipment::SlotOf(Resources(), itemRef.currency)));
    Persist();
}

void EquipmentMenu::OnUnEquipBtnClick(const protocol::EquipmentRef& itemRef) {
    if (!equipment::Unequip(Profile(), itemRef)) return;
    UpdateMenu();
    Persist();
}

void EquipmentMenu::AnimateCell(int ix) {
    if (ix < 0 || ix >= static_cast<int>(slots.size())) return;
    slots[ix]->Punch(0.15f, 2);
}

void EquipmentMenu::OnSortBtnClick() {
    sortByType = !sortByType;
    UpdateSortBtnText();
    // Sorting affects just the backpack, so the rest of the page is left alone. The choice goes to
    // the preferences, not the profile, so nothing is persisted there.
    UpdateBackpack();
    Preferences::SetInt(SORT_PREF, sortByType ? 1 : 0);
    Preferences::Save();
    Audio::Play("Click");
}

void EquipmentMenu::OnFuseBtnClick() {
    Audio::Play("Click");
    AppMenu::Main().fuseEquipmentMenu->Show();
}

bool EquipmentMenu::CanDressSomething() const {
    return equipment::CanDressSomething(Profile(), Resources());
}

bool EquipmentMenu::HasItemsToFuse() const {
    return GameRegister::Get<controllers::FuseEquipmentController>().HasItemsToFuse();
}

int EquipmentMenu::GetItemsReadyForUpgrade() const {
    const model::UserProfile& profile = Profile();
    int ready = 0;
    // Counts worn items alone; an empty slot holds no value and is passed over, and upgradable
    // items in the backpack do not add to the number.
    for (const auto& slot : profile.equipments) {
        if (slot && model::EquipmentHelper::IsUpdateAvailable(slot->currency, slot->level)) ++ready;
    }
    return ready;
}

}  // namespace zarn::ui
