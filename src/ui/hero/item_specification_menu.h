#pragma once

#include <optional>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/routine.h"
#include "net/command/error_enum.h"
#include "protocol/profile/equipment.h"
#include "ui/core/tweened_window.h"

namespace zarn::inline engine {
class Button;
class Image;
class Text;
}  // namespace zarn::inline engine

namespace zarn::config {
struct CurrencyResource;
struct ItemPropertyRecord;
}  // namespace zarn::config

namespace zarn::ui {

class EquipmentCell;
class ItemPropertyCell;
class View;

/// One owned item: its stats, random properties and the price of its next level, with equip, upgrade and disassemble.
class ItemSpecificationMenu final : public Tweened<BaseUIWindow> {
public:
    using EquipAction = Callback<void(const protocol::EquipmentRef&)>;

    static View Layout();

    using BaseUIWindow::Show;
    void Show(const protocol::EquipmentRef& itemRef, EquipAction onEquipBtnClick);
    void Hide() override;
    /// Opens the ranges of the properties that this kind of item can roll.
    void InfoBtnClick();

    const std::optional<protocol::EquipmentRef>& ShownItem() const { return itemRef; }

    Ref<Text> itemName;
    Ref<Text> rarityText;
    Ref<Text> scrollPrice;
    Ref<Text> price;
    Ref<Text> equipButtonText;
    Ref<Text> itemMaxLevelReached;
    Ref<Image> scrollIcon;
    Ref<GameObject> scrollPricePlate;
    Ref<EquipmentCell> resourceCell;
    /// Flares behind the item once an upgrade has landed.
    Ref<GameObject> upgradeEffect;
    Ref<Button> equipBtn;
    Ref<Button> upgradeBtn;
    Ref<Button> disassembleBtn;
    Ref<GameObject> propertiesContainer;
    std::vector<Ref<ItemPropertyCell>> propertyCells;

private:
    void ReInit();
    void InitProperties(std::vector<config::ItemPropertyRecord> attributes);
    void ShowUpgradePrice(bool value, const config::CurrencyResource& resource);
    void OnEquipClick();
    void OnUpgradeClick();
    void UpgradeItem(int coinsPrice);
    void OnUpgraded(net::ErrorEnum result, bool updateMenuOnError, int coinsPrice);
    void OnDisassembleClick();
    void ToggleBtns(bool clickable);
    Routine PlayUpgradeEffect();

    std::optional<protocol::EquipmentRef> itemRef;
    EquipAction onEquip_;
    std::optional<int> upgradeCoins_;
};

}  // namespace zarn::ui
