#pragma once

#include <memory>
#include <vector>

#include "config/resources/price.h"
#include "engine/core/routine.h"
#include "protocol/profile/awards.h"
#include "ui/campaign/fast_battle_offer.h"
#include "ui/core/tweened_window.h"

namespace zarn::protocol {
struct FastBattleResponse;
struct UserProfileStructure;
}  // namespace zarn::protocol

namespace zarn::inline engine {
class Button;
class Image;
class ScrollView;
class Text;
}  // namespace zarn::inline engine

namespace zarn::inline foundation {
class ObjectPool;
}

namespace zarn::ui {

class CommonCell;
class View;

/// One of the popup's two buttons: how many battles, and what they cost besides energy.
class FastBattleButton final : public Component {
public:
    void Init(const fast_battle::Offer& offer, Action onClick);

    Ref<Button> button;
    Ref<Text> Title;
    Ref<Image> MoneyIcon;
    Ref<Text> MoneyPriceText;
    Ref<Text> EnergyPriceText;
};

/// The loot of one battle.
class FastBattleRewardItem final : public Component {
public:
    static View Layout();

    void Init(int battleIx, const protocol::Awards& awards);
    /// From clear to whole over `time` seconds.
    void FadeIn(float time);
    void HideCells();

    Ref<Text> Title;
    Ref<GameObject> cellsContainer;
    Ref<ObjectPool> cellsPool;

private:
    std::vector<Ref<CommonCell>> cells_;
};

/// The loot of a finished chapter without playing it, for tokens or crystals and energy, one or several battles at
/// once. Both buttons stay locked from a press until the loot is credited or the request has failed.
class FastBattlePopup final : public PopupWindow {
public:
    static constexpr float REWARD_ITEM_SHOW_DELAY = 0.4f;
    static constexpr float TWEEN_SCROLL_TIME = 0.3f;
    static constexpr float FADE_IN_TIME = 0.2f;

    static View Layout();

    void OnCreated() override;
    void Show();
    void Hide();
    void Refresh();
    bool IsBusy() const { return busy_; }

    Ref<Text> chapterNameText;
    Ref<GameObject> descriptionText;
    Ref<FastBattleButton> FastBattleButtonX1;
    Ref<FastBattleButton> FastBattleButtonX10;
    Ref<GameObject> cellsContainer;
    Ref<ObjectPool> cellsPool;
    Ref<ScrollView> scrollRect;

private:
    void OnClickButton(const fast_battle::Offer& offer);
    void OnFastBattleResponse(const protocol::FastBattleResponse& response);
    void ClearLoot();
    void SetBusy(bool busy);
    /// `answered` is the profile that came with the loot, if one did.
    Routine ShowLoot(std::vector<protocol::Awards> loots,
                     std::shared_ptr<const protocol::UserProfileStructure> answered);

    std::vector<Ref<FastBattleRewardItem>> rewardItems_;
    fast_battle::Offer spentOffer_;
    int chapterNumForFastBattle_ = 1;
    bool busy_ = false;
};

}  // namespace zarn::ui
