#pragma once

#include <string>
#include <vector>

#include "engine/core/color.h"
#include "protocol/profile/awards.h"
#include "ui/core/tweened_window.h"
#include "ui/shop/bank_cells.h"

namespace zarn::inline engine {
class Button;
class Image;
class ParticleSystem;
class Text;
}  // namespace zarn::inline engine

namespace zarn::ui {

class CommonRewardCell;
class OpenChestRewardCell;
class View;

/// A bought chest opening: it appears, bursts, drops what it held, and offers the next one of its kind.
class OpenChestWindow final : public Component, public PopupParts {
public:
    static constexpr int EPIC_AWARDS_COUNTS_LEFT_TEXT_SIZE = 50;
    static constexpr int kBunchCells = 10;
    /// For what has no rarity of its own.
    static constexpr Color DEFAULT_ICON_GLOW_COLOR = kWhite;

    static View Layout();

    void InitChest(const BankProduct& product, protocol::WithdrawKindEnum prevPriceKind,
                   const protocol::GenericAwardStructure& award, BuyByKindCallback buyCallback);
    void InitChestBunch(const BankProduct& product, protocol::WithdrawKindEnum prevPriceKind,
                        const protocol::Awards& awards, BuyByKindCallback buyCallback);
    void Show(Action closeCallBack, Action onShowCompleteCallback);
    void Close();
    bool IsOpening() const { return animating_; }
    Component& GetMainWindow() override { return *this; }

    // The opening's events.
    void PlayChestAppear();
    void PlayChestOpen();
    void DropItem();
    void ShowTopMenu();
    void DisableAnimating();

    /// Which opening a product's chest plays: "chest.epic.bunch", "chest.free", "chest.gold", "chest.epic", or none.
    static std::string AnimationTriggerOf(const BankProduct& product);
    const std::string& AnimationTrigger() const { return animationTriggerName_; }

    /// What the get button buys, and with what.
    const BankProduct& NextProduct() const { return resource_; }
    protocol::WithdrawKindEnum NextPriceKind() const { return priceKind_; }

    Ref<Image> chestIcon;
    Ref<GameObject> shine;
    Ref<GameObject> single;
    Ref<CommonRewardCell> productCell;
    /// The light that swirls behind the one prize, in its rarity's glow.
    Ref<ParticleSystem> IconGlowParticles;
    Ref<GameObject> bunch;
    std::vector<Ref<OpenChestRewardCell>> RewardCells;
    Ref<Text> Title;
    Ref<Text> Rarity;
    Ref<Text> Description;
    Ref<Text> GuaranteedEpicAwardDescription;
    Ref<Button> GetButton;
    Ref<Image> PriceIcon;
    Ref<Text> PriceText;
    Ref<GameObject> DefaultPrice;
    Ref<Text> DefaultPriceText;
    Ref<Button> closeButton;
    Ref<Image> back;

private:
    void SetIconGlow(Color color);
    void InitCommon(const BankProduct& product, protocol::WithdrawKindEnum prevPriceKind,
                    BuyByKindCallback buyCallback);
    void InitNextResourceForBuying(const BankProduct& previous, protocol::WithdrawKindEnum prevPriceKind);
    void OnGetButtonClick();
    Routine PlayOpening();

    BankProduct resource_;
    BuyByKindCallback buyCallback_;
    Action closeCallBack_;
    Action onShowCompleteCallback_;
    bool animating_ = false;
    bool isBunch_ = false;
    std::string animationTriggerName_;
    protocol::WithdrawKindEnum priceKind_ = protocol::WithdrawKindEnum::CREDITS;
    RoutineHandle opening_;
};

}  // namespace zarn::ui
