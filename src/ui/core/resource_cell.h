#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "protocol/profile/equipment.h"

namespace zarn::inline engine {
class Button;
class Graphic;
class Image;
class Text;
}  // namespace zarn::inline engine

namespace zarn::config {
struct CurrencyResource;
}

namespace zarn::ui {

class NotificationLabel;
class View;

/// The item cell of the equipment, fusing, merchant and buy windows: an item or scroll on its rarity's background,
/// with its level, a count when there are several, and the marks its window sets. Pooled cells are brought to a
/// known state by `SetCurrencyResource` alone.
class ResourceCell final : public Component {
public:
    /// How opaque a locked or semi-transparent cell is.
    static constexpr float LOCK_ALPHA = 0.2f;

    static View Layout(std::string name, float size);

    void SetCurrencyResource(protocol::CurrencyType type, int level);
    void SetLevel(int level);
    void SetEquipItem(const protocol::EquipmentItem& item, int invIx, int heroId);
    void SetInventory(int index, int heroId);
    /// The count plate shows only for more than one.
    void SetCount(int count);
    void IncrementCount() { SetCount(count_ + 1); }
    void SetCountText(const std::string& text);
    /// Opaque, every mark hidden, interactable and not worn.
    void ResetState();
    /// A locked cell is faint, ignores taps and hides its count; `lockIcon` chooses the lock over the check mark.
    void SetLocked(bool value, bool lockIcon);
    void SetSemitransparent(bool value);
    void SetInteractable(bool value) { interactable_ = value; }
    bool IsLocked() const { return !interactable_; }
    void SetCanFuse(bool value);
    bool CanFuse() const { return canFuse_; }
    void ShowItem();
    void HideItem();
    void ShowUpgradeArrow(bool value);
    void ShowUpdateMark(bool value);
    /// The shirt on a red badge: the item can be put on.
    void ShowDressability(bool value);
    /// `onSelected` hears of a tap once the cell's punch is over, or at once when `isInstantCallback`.
    void SetItemSelectedListener(Callback<void(ResourceCell&)> onSelected, bool isInstantCallback = false);
    void RemoveListener() { onSelected_ = {}; }
    void SetPropsHash(int32_t hash) { propsHash_ = hash; }

    int GetInventoryIndex() const { return inventoryIndex_; }
    const config::CurrencyResource* GetItemResource() const { return resource_; }
    Image& GetIcon() const { return *icon; }
    int GetLevel() const { return level_; }
    int GetCount() const { return count_; }
    int GetEquippedByHeroId() const { return equippedByHeroId_; }
    int32_t GetPropsHash() const { return propsHash_; }

    protocol::EquipmentRef AsItemRef() const;
    bool IsSameItemType(const ResourceCell& cell) const;
    bool IsSameItemType(int id) const;
    bool HasSameAttributes(const ResourceCell& cell) const;
    /// Items with random properties never stack, so only plain items of the same kind and level are the same.
    bool IsSameItem(const protocol::EquipmentItem& item) const;

    Ref<Button> cellBtn;
    Ref<Image> icon;
    Ref<Text> levelText;
    Ref<Text> countText;
    Ref<Image> cellBg;
    Ref<GameObject> upgradeMark;
    Ref<GameObject> containerForAlpha;
    Ref<GameObject> equipped;
    Ref<GameObject> check;
    Ref<GameObject> locked;
    Ref<GameObject> exclamation;
    Ref<GameObject> goldFrame;
    Ref<GameObject> upgradeArrow;
    Ref<NotificationLabel> notificationLabel;

    /// Remembers how opaque each graphic under `containerForAlpha` is meant to be, for fading them together.
    void OnBuilt();

protected:
    void OnCreated() override;

private:
    void OnClick();

    int level_ = 0;
    const config::CurrencyResource* resource_ = nullptr;
    Callback<void(ResourceCell&)> onSelected_;
    int inventoryIndex_ = 0;
    int equippedByHeroId_ = 0;
    int count_ = 0;
    int32_t propsHash_ = 0;
    bool canFuse_ = false;
    bool interactable_ = true;
    bool isInstantClickAction_ = false;
    Vector3 originalScale_{1};
    std::vector<std::pair<Ref<Graphic>, float>> fadedAlphas_;
};

}  // namespace zarn::ui
