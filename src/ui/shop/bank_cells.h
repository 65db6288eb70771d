#pragma once

#include <string>

#include "config/resources/payment_resource.h"
#include "engine/core/callback.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "net/command/error_enum.h"
#include "protocol/profile/awards.h"
#include "ui/core/palette.h"

namespace zarn::inline engine {
class Button;
class Image;
class Text;
}  // namespace zarn::inline engine

namespace zarn::ui {

class NotificationLabel;
class View;

using BankProduct = config::PaymentResource;
using BuyCallback = Callback<void(const BankProduct&, Vector2)>;
using BuyByKindCallback = Callback<void(const BankProduct&, Vector2, protocol::WithdrawKindEnum)>;

/// A product's tile in the bank. It keeps a copy of the product, since the bank rebuilds itself from inside a tap.
class BaseCellBehaviour : public Component {
public:
    virtual void Init(const BankProduct& product, BuyCallback buyCallback);
    virtual void OnButtonClick();
    const BankProduct& Resource() const { return resource_; }

    Ref<Image> Icon;
    Ref<Button> button;

protected:
    Vector2 WorldPosition() const;

    BankProduct resource_;
    BuyCallback buyCallback_;
};

/// A pack of so many crystals, bought with coins, or of so many runes, bought with crystals.
class CrystalCellBehaviour final : public BaseCellBehaviour {
public:
    static View Layout(std::string name, Color face = palette::kBlue, Color shine = palette::kTeal);

    void Init(const BankProduct& product, BuyCallback buyCallback) override;
    void OnButtonClick() override;

    Ref<Text> CrystalsText;
    Ref<Text> priceText;
    Ref<Image> priceIcon;
};

/// Coins for the player's chapter, for crystals or, for the smallest pack, a few videos a day.
class CoinCellBehaviour final : public BaseCellBehaviour {
public:
    static View Layout(std::string name);

    using BaseCellBehaviour::Init;
    void Init(const BankProduct& product, BuyByKindCallback buyByKindCallback);
    void OnButtonClick() override;

    Ref<Text> coinsText;
    Ref<Text> crystalsText;
    Ref<GameObject> crystalsPrice;
    Ref<GameObject> adsPrice;
    Ref<Button> videoButton;
    Ref<Image> crystalsIcon;
    Ref<NotificationLabel> adsNotificationLabel;
    int priceInCrystals = 0;
    int coinsCount = 0;
    bool isAdsAttemptAvailable = false;

private:
    BuyByKindCallback buyByKindCallback_;
};

/// The gold or the epic chest: by video when one may be watched, by key, or by crystals.
class ChestCellBehaviour final : public Component {
public:
    enum class ChestType { Gold, Epic };

    static View Layout(std::string name);

    void Init(const BankProduct& product, ChestType chestType, BuyByKindCallback buyCallback);
    /// Schedules at most one refresh for when a video becomes possible again within the minute.
    void RefreshByAdsInfo();
    /// Buys without the bank's purchase entry, for the keys that were just bought.
    void BuyByPriceKind(protocol::WithdrawKindEnum kind, Callback<void(net::ErrorEnum)> onFail);
    const BankProduct& Resource() const { return resource_; }

    Ref<Image> chestIcon;
    Ref<Button> GetByAdsButton;
    Ref<Button> GetByKeyButton;
    Ref<Image> GetByKeyIcon;
    Ref<Text> GetByKeyText;
    Ref<Button> GetByCreditsButton;
    Ref<Text> GetByCreditsText;
    Ref<Image> GetByCreditsIcon;
    Ref<Text> Title;
    Ref<Text> Description;
    Ref<Text> TimeDescription;
    Ref<GameObject> TimeDescIcon;
    Ref<NotificationLabel> adsNotificationLabel;
    Ref<NotificationLabel> keysNotificationLabel;
    Ref<Text> GuaranteedEpicDescription;

private:
    void Buy(protocol::WithdrawKindEnum kind);
    Routine RefreshLater(float seconds);

    BankProduct resource_;
    BuyByKindCallback buyCallback_;
    protocol::WithdrawKindEnum keyKind_ = protocol::WithdrawKindEnum::NONE;
    RoutineHandle refresh_;
};

/// Ten epic chests at once, cheaper than one by one.
class ChestsBunchCellBehaviour final : public BaseCellBehaviour {
public:
    static View Layout(std::string name);

    void Init(const BankProduct& product, BuyCallback buyCallback) override;

    Ref<Text> title;
    Ref<Text> description;
    /// That at least one of them holds an epic item.
    Ref<Text> descriptionEpic;
    Ref<Text> price;
    Ref<Text> prevPrice;
};

/// The wooden chest: free by video now and then, or for crystals.
class FreeChestCellBehaviour final : public Component {
public:
    static constexpr float ONE_HOUR_IN_SEC = 3600;

    static View Layout(std::string name);

    void Init(const BankProduct& product, BuyByKindCallback buyCallback, Action refreshBank);
    void RefreshByAdsInfo();
    void UpdateEverySecond();

    Ref<Text> title;
    Ref<Button> getButton;
    Ref<Button> buyButton;
    Ref<Text> buyButtonText;
    Ref<Image> buyButtonIcon;
    Ref<NotificationLabel> adsNotificationLabel;
    Ref<Text> timeDescription;
    Ref<Image> timeDescIcon;

private:
    void InitTime(double seconds);
    Routine RefreshBankLater(float seconds);

    std::optional<BankProduct> resource_;
    BuyByKindCallback buyCallback_;
    Action refreshBank_;
    RoutineHandle refresh_;
};

}  // namespace zarn::ui
