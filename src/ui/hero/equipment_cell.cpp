/*
 * Shows an item, a plain resource or an empty slot in one square cell. Layout builds and binds the
 * parts; SetItem, SetResource or SetEmpty then chooses the contents, and the Show methods switch
 * single marks on top. The last two setters clear every mark, but SetItem resets only the equipped
 * one, so its caller sets the others itself. Only SetItem leaves a reference to be read through
 * ItemRef.
 */
#include "ui/hero/equipment_cell.h"

#include "config/resources/resource_manager.h"
#include "engine/core/format.h"
#include "engine/core/localization.h"
#include "engine/tween/tweens.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "foundation/game_register.h"
#include "ui/core/kit.h"

namespace zarn::ui {

// The parts are bound by name inside the kit's cell, so a name that no longer matches there throws
// when the cell is built. The badge scales with the cell: at size 200 it is 72 across and offset
// by 12.
View EquipmentCell::Layout(std::string name, float size) {
    return kit::Part<EquipmentCell>(std::move(name),
                                    [size](EquipmentCell& self) -> Views {
                                        return {kit::ItemCell("Cell", protocol::ResourceRarity::COMMON, {}, size)
                                                    .Fill()
                                                    .Bind(self.button)
                                                    .Bind(self.back, "Back")
                                                    .Bind(self.icon, "Icon")
                                                    .Bind(self.level, "Level")
                                                    .Bind(self.countPlate, "CountPlate")
                                                    .Bind(self.count, "Count")
                                                    .Bind(self.upgradeArrow, "UpgradeArrow")
                                                    .Bind(self.locked, "Locked")
                                                    .Bind(self.allTaken, "Check")
                                                    .Bind(self.canFuse, "Exclamation")
                                                    .Bind(self.equipped, "Equipped"),
                                                kit::Icon("Dressable", "badgeShirt", size * 0.36f)
                                                    .At(Align::kTopRight, Vector2(size * 0.36f), Vector2(size * 0.06f))
                                                    .Hidden()
                                                    .Bind(self.badge)};
                                    })
        .Size(size, size);
}

void EquipmentCell::SetItem(const protocol::EquipmentItem& item, protocol::EquipmentType slot, int itemCount) {
    const auto& resources = GameRegister::Get<config::ResourceManager>();
    const config::CurrencyResource& res = resources.GetCurrencyResource(item.currency);
    itemRef_ = protocol::EquipmentRef::To(item, slot);
    back->SetSprite(kit::RarityBackground(res.rarity));
    icon->SetSprite(res.iconKey);
    // Undoes the faded colour that SetEmpty leaves on a reused cell.
    icon->SetColor(kWhite);
    level->Node().SetActive(true);
    // The translation itself is the format pattern, so each language's text must hold {0} for the
    // level to appear.
    level->SetLiteralText(Format(Localization::Translate("ItemLevel"), item.level));
    // A single item shows no number, while three show x3.
    countPlate->SetActive(itemCount > 1);
    count->SetLiteralText("x" + std::to_string(itemCount));
    equipped->SetActive(false);
}

void EquipmentCell::SetResource(std::string_view sprite, protocol::ResourceRarity rarity, int itemCount) {
    // Forgets the item of an earlier SetItem, so that a reused cell does not report it.
    itemRef_.reset();
    back->SetSprite(kit::RarityBackground(rarity));
    icon->SetSprite(sprite);
    icon->SetColor(kWhite);
    level->Node().SetActive(false);
    // Shown for any count, unlike in SetItem, so a refund of nothing reads x0.
    countPlate->SetActive(true);
    count->SetLiteralText("x" + std::to_string(itemCount));
    ShowDressable(false);
    ShowUpgradable(false);
    ShowLocked(false);
    ShowAllTaken(false);
    ShowCanFuse(false);
    equipped->SetActive(false);
}

// Clears the same marks as SetResource, but hides the count as well and replaces the rarity
// background with the empty slot's.
void EquipmentCell::SetEmpty(std::string_view placeholderSprite) {
    itemRef_.reset();
    back->SetSprite("slotEmpty");
    icon->SetSprite(placeholderSprite);
    icon->SetColor(kWhite.WithAlpha(0.25f));
    level->Node().SetActive(false);
    countPlate->SetActive(false);
    ShowDressable(false);
    ShowUpgradable(false);
    ShowLocked(false);
    ShowAllTaken(false);
    ShowCanFuse(false);
    equipped->SetActive(false);
}

void EquipmentCell::SetListener(Action onClick) {
    button->SetListener(std::move(onClick));
}

void EquipmentCell::ShowDressable(bool dressable) {
    badge->SetActive(dressable);
}

void EquipmentCell::ShowUpgradable(bool upgradable) {
    upgradeArrow->SetActive(upgradable);
}

void EquipmentCell::ShowLocked(bool isLocked) {
    locked->SetActive(isLocked);
}

void EquipmentCell::ShowAllTaken(bool taken) {
    allTaken->SetActive(taken);
}

void EquipmentCell::ShowCanFuse(bool can) {
    canFuse->SetActive(can);
}

void EquipmentCell::ResetMotion() {
    Tweens::Kill(Node());
    // Killing a tween leaves the scale wherever it had got to, so it is put back by hand.
    Node().SetLocalScale(1);
}

void EquipmentCell::Punch(float strength, float seconds) {
    // A punch swings around the scale it starts from. Without the reset, a second one begun
    // halfway through the first would take the swollen size as its rest.
    ResetMotion();
    Tweens::PunchScale(Node(), Vector3(strength), seconds, 5, 0.5f).OnComplete({this, [this] {
                                                                                    // Ends on exactly 1, so no remainder of the swing
                                                                                    // builds up over repeated punches.
                                                                                    Node().SetLocalScale(1);
                                                                                }});
}

}  // namespace zarn::ui
