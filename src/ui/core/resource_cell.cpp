/*
 * Shows one item in a cell and keeps the facts its window later asks for: resource, level, count,
 * wearer and properties hash. Filling a cell starts with `SetCurrencyResource`, which draws the
 * item and clears the marks; index, wearer, count, lock and marks are set after it, since it
 * resets them. Taps go from the button to `OnClick`, which plays a punch and calls the window's
 * listener. The comparison methods work on the stored facts, not on what is drawn.
 */
#include "ui/core/resource_cell.h"

#include "config/resources/resource_manager.h"
#include "engine/audio/audio.h"
#include "engine/core/format.h"
#include "engine/core/localization.h"
#include "engine/tween/tweens.h"
#include "engine/widgets/button.h"
#include "engine/widgets/graphic.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "foundation/game_register.h"
#include "ui/core/kit.h"
#include "ui/core/notification_label.h"

namespace zarn::ui {
namespace {

constexpr float kPunch = 0.15f;
constexpr float kPunchSeconds = 0.15f;
constexpr int kPunchVibrato = 5;
constexpr float kPunchElasticity = 0.5f;

}  // namespace

View ResourceCell::Layout(std::string name, float size) {
    return kit::Part<ResourceCell>(std::move(name),
                                   [size](ResourceCell& self) -> Views {
                                       // The button and `containerForAlpha` are bound to the item
                                       // cell itself. The upgrade mark and the badge are its
                                       // siblings, not its children, so fading the cell leaves
                                       // them as they are.
                                       return {kit::ItemCell("Cell", protocol::ResourceRarity::COMMON, {}, size)
                                                   .Fill()
                                                   .Bind(self.cellBtn)
                                                   .Bind(self.containerForAlpha)
                                                   .Bind(self.cellBg, "Back")
                                                   .Bind(self.icon, "Icon")
                                                   .Bind(self.levelText, "Level")
                                                   .Bind(self.countText, "Count")
                                                   .Bind(self.equipped, "Equipped")
                                                   .Bind(self.check, "Check")
                                                   .Bind(self.locked, "Locked")
                                                   .Bind(self.exclamation, "Exclamation")
                                                   .Bind(self.goldFrame, "GoldFrame")
                                                   .Bind(self.upgradeArrow, "UpgradeArrow"),
                                               kit::Icon("UpgradeMark", "iconArrowUp", size * 0.3f)
                                                   .Tint(palette::kYellow)
                                                   .At(Align::kTopRight, Vector2(size * 0.3f), Vector2(-size * 0.04f))
                                                   .Hidden()
                                                   .Bind(self.upgradeMark),
                                               NotificationLabel::Layout().Bind(self.notificationLabel)};
                                   })
        .Size(size, size);
}

void ResourceCell::OnCreated() {
    // Taken before any punch can change the scale, so that `OnClick` has a resting size to return
    // to.
    originalScale_ = Node().LocalScale();
}

void ResourceCell::OnBuilt() {
    // Without a container the list stays empty and `SetSemitransparent` has no effect.
    if (!containerForAlpha) return;
    // Inactive graphics are included because a mark hidden now may be shown later on a faded cell.
    // Entries are appended, so a second call would record each graphic again, with whatever alpha
    // it has by then.
    for (Graphic* graphic : containerForAlpha->FindAllInChildren<Graphic>(Inactive::Include))
        fadedAlphas_.emplace_back(*graphic, graphic->GetColor().a);
}

void ResourceCell::SetCurrencyResource(protocol::CurrencyType type, int level) {
    inventoryIndex_ = 0;
    // Only a pointer is kept, so the resource must outlive its use by this cell.
    resource_ = &GameRegister::Get<config::ResourceManager>().GetCurrencyResource(type);
    icon->SetSprite(resource_->iconKey);
    SetLevel(level);
    cellBg->SetSprite(kit::RarityBackground(resource_->rarity));
    ResetState();
    // `ResetState` does not undo an earlier `HideItem`, so a reused cell needs this to show its
    // icon again.
    ShowItem();
    // The button is tied to `OnClick`, which reads `onSelected_` at the moment of the tap. The
    // window may therefore set or remove its listener before or after filling the cell.
    if (cellBtn) cellBtn->SetListener({this, [this] { OnClick(); }});
    // A count of 1 also hides the plate left by a previous item.
    SetCount(1);
}

void ResourceCell::SetLevel(int level) {
    level_ = level;
    if (levelText) levelText->SetLiteralText(Format(Localization::Translate("ItemLevel"), level));
}

void ResourceCell::SetEquipItem(const protocol::EquipmentItem& item, int invIx, int heroId) {
    // Comes first because it zeroes the inventory index and the wearer, which are filled in below.
    SetCurrencyResource(item.currency, item.level);
    propsHash_ = item.GetPropsHash();
    inventoryIndex_ = invIx;
    equippedByHeroId_ = heroId;
}

void ResourceCell::SetInventory(int index, int heroId) {
    inventoryIndex_ = index;
    equippedByHeroId_ = heroId;
}

void ResourceCell::SetCount(int count) {
    count_ = count;
    SetCountText(Format(Localization::Translate("CountPieces"), count));
}

void ResourceCell::SetCountText(const std::string& text) {
    countText->SetLiteralText(text);
    // The stored count decides, not the text: after `SetCount(1)` a custom text is written but
    // stays hidden, while after `SetCount(3)` it shows. `SetCount` stores the number before
    // calling here for this reason.
    countText->Node().Parent()->SetActive(count_ > 1);
}

void ResourceCell::ResetState() {
    // Item, level, count and listener are left alone; only the look, the marks, the fuse flag, the
    // tap flag and the wearer go back to their defaults.
    SetSemitransparent(false);
    for (const Ref<GameObject>& mark : {equipped, check, locked, exclamation, goldFrame, upgradeMark, upgradeArrow})
        mark->SetActive(false);
    canFuse_ = false;
    interactable_ = true;
    equippedByHeroId_ = 0;
    notificationLabel->SetActive(false);
}

void ResourceCell::SetLocked(bool value, bool lockIcon) {
    SetSemitransparent(value);
    // At most one of the two marks is on: a locked cell shows the check or the lock, an unlocked
    // one neither.
    check->SetActive(value && !lockIcon);
    locked->SetActive(value && lockIcon);
    interactable_ = !value;
    // Unlocking brings the plate back only for several items: a count of 3 shows it again, a count
    // of 1 does not.
    countText->Node().Parent()->SetActive(!value && count_ > 1);
}

void ResourceCell::SetSemitransparent(bool value) {
    const float factor = value ? LOCK_ALPHA : 1;
    // Scales the recorded alpha, not the current one, so repeated calls do not compound. A graphic
    // recorded at 0.5 fades to 0.1, stays at 0.1 on a second call, and returns to exactly 0.5.
    for (const auto& [graphic, alpha] : fadedAlphas_) graphic->SetAlpha(alpha * factor);
}

void ResourceCell::SetCanFuse(bool value) {
    canFuse_ = value;
    exclamation->SetActive(value);
}

void ResourceCell::ShowItem() {
    // Toggles the icon's parent, so whatever shares that parent appears and disappears with the
    // icon.
    icon->Node().Parent()->SetActive(true);
}

void ResourceCell::HideItem() {
    icon->Node().Parent()->SetActive(false);
}

void ResourceCell::ShowUpgradeArrow(bool value) {
    upgradeArrow->SetActive(value);
}

void ResourceCell::ShowUpdateMark(bool value) {
    upgradeMark->SetActive(value);
}

void ResourceCell::ShowDressability(bool value) {
    if (value) {
        notificationLabel->ShowShirtOnRedBubble(true);
    } else {
        // Hides the whole badge, whatever content it was showing.
        notificationLabel->SetActive(false);
    }
}

void ResourceCell::SetItemSelectedListener(Callback<void(ResourceCell&)> onSelected, bool isInstantCallback) {
    onSelected_ = std::move(onSelected);
    isInstantClickAction_ = isInstantCallback;
}

void ResourceCell::OnClick() {
    // Without a listener, or while locked, a tap gives neither punch nor sound.
    if (!onSelected_ || !interactable_) return;
    // A second tap may land in mid-punch. Stopping the tween and restoring the scale makes the new
    // punch start from the resting size, so quick taps cannot leave the cell enlarged or shrunken.
    Tweens::Kill(Node());
    Node().SetLocalScale(originalScale_);
    const Tween punch = Tweens::PunchScale(Node(), Vector3(kPunch), kPunchSeconds, kPunchVibrato, kPunchElasticity);
    if (isInstantClickAction_) {
        onSelected_(*this);
    } else {
        punch.OnComplete({this, [this] {
                              // Checked again because `RemoveListener` may have run while the
                              // punch was playing.
                              if (onSelected_) onSelected_(*this);
                          }});
    }
    Audio::Play("Click");
}

protocol::EquipmentRef ResourceCell::AsItemRef() const {
    protocol::EquipmentRef ref;
    ref.currency = resource_ ? resource_->type : protocol::CurrencyType{};
    ref.level = level_;
    // The inventory index has two meanings: for a worn item it is the equipment slot. Index 2 with
    // hero 7 gives slot 2, worn by 7; index 2 with hero 0 gives `NONE`, not worn.
    const bool worn = equippedByHeroId_ > 0;
    ref.equippedAt = worn ? static_cast<protocol::EquipmentType>(inventoryIndex_) : protocol::EquipmentType::NONE;
    ref.isEquipped = worn;
    ref.equippedByHeroId = equippedByHeroId_;
    ref.propsHash = propsHash_;
    return ref;
}

bool ResourceCell::IsSameItemType(const ResourceCell& cell) const {
    // Level and properties do not matter here. A cell without a resource matches nothing, not even
    // another empty cell.
    return resource_ && cell.resource_ && resource_->id == cell.resource_->id;
}

bool ResourceCell::IsSameItemType(int id) const {
    return resource_ && resource_->id == static_cast<int16_t>(id);
}

bool ResourceCell::HasSameAttributes(const ResourceCell& cell) const {
    // Count and inventory index are left out, so equal items at different places in the inventory
    // still match.
    return resource_ && cell.resource_ && resource_->type == cell.resource_->type && level_ == cell.level_ &&
           equippedByHeroId_ == cell.equippedByHeroId_ && propsHash_ == cell.propsHash_;
}

bool ResourceCell::IsSameItem(const protocol::EquipmentItem& item) const {
    // A hash of 0 stands for a plain item, and both sides must have it: two items with the same
    // nonzero hash are still not the same. Who wears the item is not compared.
    return resource_ && item.currency == resource_->type && item.level == level_ && item.GetPropsHash() == 0 &&
           propsHash_ == 0;
}

}  // namespace zarn::ui
