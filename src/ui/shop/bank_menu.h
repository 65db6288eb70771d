#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/enum_names.h"
#include "net/command/error_enum.h"
#include "protocol/features/offers.h"
#include "protocol/profile/awards.h"
#include "ui/menus/main_menu_tab.h"
#include "ui/shop/bank_cells.h"

namespace zarn::inline engine {
class Button;
class ScrollView;
class Widget;
class Toggle;
}  // namespace zarn::inline engine

namespace zarn::ui {

class View;

ZARN_ENUM(BankMenuScreenIndex, SPECIAL = 1, CHEST, CURRENCY);

/// One screen's button over the bank.
class BankMenuTabBtn final : public Component {
public:
    void Init(Callback<void(BankMenuTabBtn&)> onClick);
    void SetEnable(bool enable);
    bool IsEnable() const;

    BankMenuScreenIndex type = BankMenuScreenIndex::CURRENCY;
    Ref<Toggle> btn;
    Ref<NotificationLabel> notificationLabel;

private:
    Callback<void(BankMenuTabBtn&)> onClick_;
};

/// The bar of screen buttons; it hides itself while only one screen is open.
class BankTopMenu final : public Component {
public:
    void Init(Callback<void(BankMenuScreenIndex)> onTabClick);
    void ToTab(BankMenuScreenIndex type);
    void OnTabBtnClick(BankMenuTabBtn& button);
    void SetActiveButton(BankMenuScreenIndex type, bool enabled);
    BankMenuTabBtn* GetButton(BankMenuScreenIndex type) const;
    void UpdateTabs();
    /// With one screen open the bar hides, and the sections take its room.
    void CheckSingleTab();
    void SetCountOnRedBubble(BankMenuScreenIndex type, int count);
    void SetMessageOnRedBubble(BankMenuScreenIndex type, std::string text);
    void HideNotificationLabel(BankMenuScreenIndex type);

    std::vector<Ref<BankMenuTabBtn>> buttons;
    Ref<GameObject> container;
    /// The scroll view of the sections, whose top follows the bar.
    Ref<Widget> viewport;
    float barHeight = 0;

private:
    Callback<void(BankMenuScreenIndex)> onTabClick_;
};

/// The four chests for sale.
class ChestSection final : public Component {
public:
    void Init(const std::vector<BankProduct>& products, BuyCallback buyCallback, BuyByKindCallback buyByKind,
              Action refreshBank);
    void RefreshAdsInfo();
    void UpdateEverySecond();
    /// Opens one epic chest with the keys just bought; should that fail, the keys are shown instead.
    void OpenEpicChestByKey(protocol::Awards keysAwards);

    Ref<ChestCellBehaviour> goldChest;
    Ref<ChestCellBehaviour> epicChest;
    Ref<ChestsBunchCellBehaviour> chestsBunch;
    Ref<FreeChestCellBehaviour> freeChest;

private:
    void OnBuyFail(net::ErrorEnum error);

    bool isInited_ = false;
    protocol::Awards keysAwards_;
};

class Offer;
class CommonRewardCell;

/// One item of the starter offer, with a glint behind it: an item's count on a plate of the offer's colour, and the
/// portrait of the hero that a reward is for.
class OfferCellBehaviour final : public Component {
public:
    static View Layout();

    /// False, with the cell hidden, for a reward that the game does not know.
    bool Init(const config::PaymentResource::RewardParam& param, Color backColour);
    void ToggleEffects(bool enable);
    /// Together with its effects.
    void Hide();

    Ref<Image> heroIcon;
    Ref<CommonRewardCell> commonRewardCell;
    Ref<Text> ValueText;
    Ref<Image> ValueBack;
    std::vector<Ref<GameObject>> Effects;
};

/// The starter offer: a bundle sold once, whose contents the server may change.
class OfferSection final : public Component {
public:
    static constexpr int kCells = 3;

    static View Layout(std::string name);

    /// Contents beyond the cells, and those that cannot be read, are left out and logged. False, with nothing shown,
    /// for an offer whose text cannot be read at all.
    bool InitByResource(const BankProduct& product, BuyCallback buyCallback);
    void SetBackColor(Color color);
    void OnButtonClick();

    Ref<Text> titleText;
    Ref<Text> priceText;
    Ref<Image> priceIcon;
    Ref<Image> coloredBack;
    std::vector<Ref<OfferCellBehaviour>> Cells;

private:
    BankProduct resource_;
    BuyCallback buyCallback_;
};

/// The special offers, under the time they have left. The bank opens its screen only while one is active.
class SpecialOfferSection final : public Component {
public:
    static constexpr float HEADER_HEIGHT = 110 + 80 + 2 * 24;
    static constexpr float CELL_HEIGHT = 330 + 24;

    void Init(const std::optional<protocol::SpecialOffersStructure>& offers, BuyCallback buyCallback);
    void UpdateTimers();
    void Refresh();
    void RemoveOffer(const std::string& paymentKey);
    int GetFreeOffersCount() const;
    bool HasActiveOffers() const { return hasActiveOffers_; }
    /// Their common end has passed; they stay closed until the next push.
    bool IsExpired() const;

    Ref<Text> timeLeftLabel;
    std::vector<Ref<Offer>> OffersCells;
    /// The column of panels; it and the section grow with the offers shown.
    Ref<Widget> offersColumn;

private:
    std::vector<config::SpecialOfferResource> offersResources_;
    BuyCallback buyCallback_;
    int32_t expireTime_ = 0;
    bool hasActiveOffers_ = false;
};

/// A section of fixed cells; products beyond the cells are left out, and logged.
template <class Cell>
struct CellSection {
    Ref<GameObject> section;
    std::vector<Ref<Cell>> cells;
};

/// The compact bank, over the menus and the levels alike, for when crystals run short.
class SimpleBankMenu final : public Component {
public:
    static View Layout();

    /// Refills the packs from the bank's table.
    void Init();
    /// `closeCallback` runs when the player closes it, to retry or give up a purchase.
    void Show(Action closeCallback);
    void Exit();

    Ref<Button> exitBtn;
    Ref<OfferSection> StarterOffer;
    CellSection<CrystalCellBehaviour> CrystalsSection;

protected:
private:
    Action closeCallback_;
};

/// The shop page: chests, crystals and coins, and the one way in which the menus buy with in-game means.
class BankMenu final : public MainMenuTab {
public:
    static constexpr float REFRESH_INTERVAL = 60;

    static View Layout();

    void Init();
    void Refresh();
    void OnCellClick(const BankProduct& product, Vector2 cellPosition);
    void BuyByPriceKind(const BankProduct& product, Vector2 cellPosition, protocol::WithdrawKindEnum priceKind);
    /// From the offers' push; none keeps the one the bank has.
    void InitStarterOfferResource(const std::optional<protocol::OfferStructure>& offer);
    const std::optional<BankProduct>& StarterOfferResource() const { return starterOfferResource_; }
    void ShowAward(const BankProduct& product, const protocol::Awards& awards, Vector2 cellPosition,
                   protocol::WithdrawKindEnum priceKind, Action closeCallBack);
    void ScrollToTop();
    void ScrollToCrystals();
    void ScrollToCoins();
    void ScrollToRunes();
    void UpdateChestNotificationLabel(int count);
    void UpdateSpecialNotificationLabel();
    bool IsRewardedVideoAvailable() const;
    void ShowAdsNotAvailablePopup() const;
    void OnReceiveProductFail(net::ErrorEnum error);
    /// Tasks outside the game, whose rewards come as letters.
    void OnOfferwallClick();
    BankMenuScreenIndex ScreenIndex() const { return screenIndex_; }
    bool CanReceiveProduct() const { return canReceiveProduct_; }

    Ref<BankTopMenu> bankTopMenu;
    Ref<ScrollView> scrollRect;
    Ref<GameObject> content;
    Ref<ChestSection> chestSection;
    Ref<GameObject> chestSectionObject;
    Ref<GameObject> specialSectionObject;
    Ref<SpecialOfferSection> specialOfferSection;
    CellSection<CrystalCellBehaviour> crystalsSection;
    CellSection<CoinCellBehaviour> coinsSection;
    /// Runes reroll an item's random properties.
    CellSection<CrystalCellBehaviour> runesSection;
    Ref<Text> coinsDescription;
    Ref<Text> discountDescription;
    Ref<GameObject> OfferwallItem;
    Ref<OfferSection> StarterOfferSection;

protected:
    void OnCreated() override;
    void OnStarted() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void Update() override;
    void OnTabBtnClick(BankMenuScreenIndex index);
    void FillCrystals();
    void FillCoins();
    void FillRunes();
    void FillChests();
    void ReceiveByPriceKind(const BankProduct& product, Vector2 cellPosition, protocol::WithdrawKindEnum kind);
    void OpenChestWindowFor(BankProduct product, protocol::Awards awards, protocol::WithdrawKindEnum kind,
                            Action closeCallBack);
    Routine EverySecond();
    Routine ShowChestLater(BankProduct product, protocol::Awards awards, protocol::WithdrawKindEnum kind,
                           Action closeCallBack);
    void ShowCurrencySection(Ref<GameObject> section);
    Routine ScrollToSection(Ref<GameObject> section);

    std::optional<BankProduct> starterOfferResource_;
    float refreshIntervalCounter_ = REFRESH_INTERVAL;
    BankMenuScreenIndex screenIndex_ = BankMenuScreenIndex::CURRENCY;
    bool canReceiveProduct_ = true;
    bool rebuilding_ = false;
    RoutineHandle everySecond_;
};

}  // namespace zarn::ui
