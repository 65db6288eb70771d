#pragma once

#include "engine/core/callback.h"
#include "engine/core/component.h"
#include "protocol/profile/equipment.h"

namespace zarn::inline engine {
class Button;
class Image;
class Text;
}  // namespace zarn::inline engine

namespace zarn::ui {

class View;

/// An item on its rarity's background, with its level and count. It remembers the item by reference only.
class EquipmentCell final : public Component {
public:
    static View Layout(std::string name, float size);

    /// `slot` is where it is worn, `NONE` in the backpack.
    void SetItem(const protocol::EquipmentItem& item, protocol::EquipmentType slot, int count);
    /// A sprite alone, such as a scroll or a coin, with "x" and the count.
    void SetResource(std::string_view sprite, protocol::ResourceRarity rarity, int count);
    /// An empty slot: its outline and the slot's picture, greyed.
    void SetEmpty(std::string_view placeholderSprite);
    void SetListener(Action onClick);
    void ShowDressable(bool dressable);
    void ShowUpgradable(bool upgradable);
    void ShowLocked(bool locked);
    /// The tick over a fusing grid's item whose every copy is in a slot.
    void ShowAllTaken(bool taken);
    /// The "!" of an item that has enough copies to fuse.
    void ShowCanFuse(bool canFuse);
    /// Stops a running punch and sets the scale back, as a pooled cell must before it is shown again.
    void ResetMotion();
    void Punch(float strength, float seconds);

    const std::optional<protocol::EquipmentRef>& ItemRef() const { return itemRef_; }

    Ref<Button> button;
    Ref<Image> back;
    Ref<Image> icon;
    Ref<Text> level;
    Ref<GameObject> countPlate;
    Ref<Text> count;
    Ref<GameObject> badge;
    Ref<GameObject> upgradeArrow;
    Ref<GameObject> locked;
    Ref<GameObject> allTaken;
    Ref<GameObject> canFuse;
    Ref<GameObject> equipped;

private:
    std::optional<protocol::EquipmentRef> itemRef_;
};

}  // namespace zarn::ui
