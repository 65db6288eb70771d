#pragma once

#include <array>
#include <vector>

#include "protocol/profile/equipment.h"
#include "ui/menus/main_menu_tab.h"

namespace zarn::inline engine {
class Image;
class Text;
}  // namespace zarn::inline engine

namespace zarn::inline foundation {
class ObjectPool;
}

namespace zarn::config {
struct HeroResource;
}

namespace zarn::ui {

class CharacterCamera;
class EquipmentCell;
class HeroInfoPanel;
class HeroStage;
class HeroesScrollPanel;
class View;

/// The equipment page: the current hero with six slots, the backpack, scrolls and supplies. Dressing changes only the
/// local profile; the server hears of it with the next check-in.
class EquipmentMenu final : public MainMenuTab {
public:
    static constexpr const char* SORT_PREF = "EQUIPMENT_SORT_BY_TYPE";

    static View Layout();

    void Init();
    void UpdateMenu();

    void OnEquipBtnClick(const protocol::EquipmentRef& itemRef);
    void OnUnEquipBtnClick(const protocol::EquipmentRef& itemRef);
    void OnSortBtnClick();
    void OnFuseBtnClick();
    void OnPurchaseBtnClick();
    /// Tells who the hero on show is.
    void OnHeroInfoBtnClick();
    void OnNewTabSelected(GameObject& newTab) override;
    /// An owned hero becomes the current one at once; the profile refuses one that is not owned.
    void SelectHero(const config::HeroResource& hero);
    /// The hero chosen on the carousel, or the current hero before anything is chosen.
    int SelectedHeroId() const;

    /// Badge questions of the bottom bar.
    bool CanDressSomething() const;
    bool HasItemsToFuse() const;
    int GetItemsReadyForUpgrade() const;

    bool SortByType() const { return sortByType; }

    Ref<HeroesScrollPanel> heroesScrollPanel;
    Ref<Text> heroName;
    Ref<HeroStage> heroStage;
    Ref<CharacterCamera> characterCamera;
    /// Always the current hero's numbers, whichever hero is on show.
    Ref<HeroInfoPanel> heroInfoPanel;
    /// In `EquipmentType` order.
    std::vector<Ref<EquipmentCell>> slots;
    Ref<ObjectPool> backpackPool;
    Ref<GameObject> backpackContainer;
    Ref<ObjectPool> scrollCellsPool;
    Ref<GameObject> scrollsSection;
    Ref<GameObject> scrollsContainer;
    Ref<ObjectPool> supplyCellsPool;
    Ref<GameObject> supplySection;
    Ref<GameObject> supplyContainer;
    Ref<GameObject> inventoryIsEmptyText;
    Ref<Text> sortBtnText;
    Ref<GameObject> canFuseInformer;
    Ref<GameObject> interactionBlocker;
    Ref<GameObject> purchaseBtn;

private:
    void UpdateSlots();
    void UpdateBackpack();
    void UpdateScrollsAndSupplies();
    void UpdateSortBtnText();
    void AnimateCell(int ix);
    EquipmentCell& TakeCell(ObjectPool& pool, GameObject& container, std::vector<Ref<EquipmentCell>>& cells, size_t at);
    static void Trim(ObjectPool& pool, std::vector<Ref<EquipmentCell>>& cells, size_t count);

    bool sortByType = true;
    std::vector<Ref<EquipmentCell>> backpackCells_;
    std::vector<Ref<EquipmentCell>> scrollCells_;
    std::vector<Ref<EquipmentCell>> supplyCells_;
};

}  // namespace zarn::ui
