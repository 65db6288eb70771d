#pragma once

#include <array>
#include <optional>
#include <string>

#include "config/resources/reward_resources.h"
#include "engine/core/enum_names.h"
#include "protocol/profile/items.h"
#include "ui/core/tweened_window.h"

namespace zarn::inline engine {
class Button;
class Image;
class Text;
}  // namespace zarn::inline engine

namespace zarn::ui {

class View;

ZARN_ENUM(UnlockChestPopupState, StartOpening, SpeedUp, AnotherOneIsOpening);

/// One of the player's chest slots: empty, waiting to be started, opening, or ready to collect.
class RewardChestCell final : public Component {
public:
    static View Layout(std::string name);

    /// Nothing for an empty slot: the cell then forgets whatever chest it showed.
    void Init(const std::optional<protocol::ChestItem>& chestItem);
    void UpdateState();
    void UpdateTime(bool forcibly);
    int GetTimeFromConfig() const;
    const std::optional<protocol::ChestItem>& Chest() const { return chestItem_; }

    Ref<GameObject> empty;
    Ref<GameObject> locked;
    Ref<GameObject> unlocked;
    Ref<GameObject> readyToCollect;
    Ref<Image> lockedIcon;
    Ref<Image> unlockedIcon;
    Ref<Image> readyToCollectIcon;
    Ref<Button> startOpeningAndShowUnlockPopupButton;
    Ref<Button> showUnlockPopupButton;
    Ref<Button> collectChestButton;
    Ref<Text> lockedTime;
    Ref<Text> unlockedTime;
    Ref<Text> priceInCristals;

private:
    void ShowStartOpeningPopup();
    void ShowUnlockPopup();
    void CollectChest();
    void OnSuccesCollectChest(const protocol::Awards& awards);

    const config::ChestResource* chestResource_ = nullptr;
    std::optional<protocol::ChestItem> chestItem_;
    int timeInSec_ = 0;
    int64_t finishTimeStamp_ = 0;
};

/// The row of four slots on the campaign page. It follows the profile's slots and the chest timers.
class RewardChestSlots final : public Component {
public:
    static View Layout();

    /// Binds every cell to its slot again.
    void Rebind();
    /// The slot looks empty while its chest is on its way, and shows it from `Land` on; the others go on following
    /// the profile.
    void Await(int index);
    void Land(int index);
    bool IsAwaiting() const;
    RewardChestCell* CellOf(int index) const;

    std::array<Ref<RewardChestCell>, protocol::ChestItem::MaxSlots> cells;

protected:
    void OnEnabled() override;

private:
    void Update() override;
    void OnTimersDue();

    protocol::ChestSlots shown_;
    std::array<bool, protocol::ChestItem::MaxSlots> awaited_{};
    bool subscribed_ = false;
};

/// A chest's contents and the ways to open it: start the clock, hurry it by video, or open it now for crystals.
class UnlockChestRewardPopup final : public PopupWindow {
public:
    /// Room for a warning of two lines, as a longer language needs, above the buttons.
    static constexpr float kHeightWithWarning = 650;
    static constexpr float kHeight = 860;

    static View Layout();

    void Init(const config::ChestResource& chestResource, const protocol::ChestItem& chestItem, int timeInSec,
              UnlockChestPopupState state);
    void InitByResource(const config::ChestResource& chestResource);
    void UpdateTime();
    void Show();
    void Hide();
    void SetSpeedUpButtonInteractable(bool value);
    void SpeedUpButtonActivate();
    void SpeedUpButtonDeactivate();

    Ref<Image> icon;
    Ref<Text> title;
    Ref<Text> coinsRange;
    Ref<Text> randomScrollsRange;
    Ref<Text> goldChestKeysRange;
    Ref<Button> speedUpButton;
    Ref<Button> openChestButton;
    Ref<Button> startOpeningButton;
    Ref<Text> time;
    Ref<Text> timerDescription;
    Ref<GameObject> timeGroup;
    Ref<Text> priceInCristals;
    Ref<Image> priceIcon;
    Ref<GameObject> warning;
    int priceValue = 0;

private:
    void OnStartOpeningButtonClick();
    void OnOpenChestButtonClick();
    void OnSpeedUpButtonClick();
    void OnBoosted(const protocol::ChestItem& chest, int serverTime);

    const config::ChestResource* chestResource_ = nullptr;
    std::optional<protocol::ChestItem> chestItem_;
    int64_t finishTimeStamp_ = 0;
};

}  // namespace zarn::ui
