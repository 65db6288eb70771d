/*
 * Declares the shop page as a main menu tab whose public references point at its sections and
 * widgets, while private fields hold the open tab, the stored starter offer and the purchase gate.
 * Init redraws from these fields, and the purchase methods change them and then redraw.
 */
#pragma once

#include <optional>

#include "engine/core/routine.h"
#include "net/command/error_enum.h"
#include "protocol/features/offers.h"
#include "protocol/profile/awards.h"
#include "ui/menus/main_menu_tab.h"
#include "ui/shop/bank_cells.h"
#include "ui/shop/bank_menu_tab_btn.h"
#include "ui/shop/cell_section.h"

namespace zarn::inline engine {
class Button;
class ScrollView;
class Widget;
class Toggle;
}  // namespace zarn::inline engine

namespace zarn::ui {

class View;

class BankTopMenu;
class ChestSection;
class OfferSection;
class SpecialOfferSection;

/// The shop page: chests, crystals and coins, and the one way in which the menus buy with in-game means.
class BankMenu final : public MainMenuTab {
public:
    // Seconds of frame time between the refreshes that Update starts.
    static constexpr float REFRESH_INTERVAL = 60;

    static View Layout();

    void Init();
    void Refresh();
    void OnCellClick(const BankProduct& product, Vector2 cellPosition);
    // The product may be a reference into a cell: it is copied before a video or a request starts,
    // so it needs to live only for the call.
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
    // False while a paid purchase waits for its answer, and for a chest until its window reports
    // back.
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
    // Shown only on the currency tab, and there only while the offer wall is available.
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
    // Expects that BuyByPriceKind has already made its checks and that the video has been watched.
    void ReceiveByPriceKind(const BankProduct& product, Vector2 cellPosition, protocol::WithdrawKindEnum kind);
    void OpenChestWindowFor(BankProduct product, protocol::Awards awards, protocol::WithdrawKindEnum kind,
                            Action closeCallBack);
    Routine EverySecond();
    Routine ShowChestLater(BankProduct product, protocol::Awards awards, protocol::WithdrawKindEnum kind,
                           Action closeCallBack);
    void ShowCurrencySection(Ref<GameObject> section);
    Routine ScrollToSection(Ref<GameObject> section);

    // Empty until an offer arrives and again once it is bought. Its paymentParams come from the
    // offer, not from the product.
    std::optional<BankProduct> starterOfferResource_;
    // Starts full, so the first timed refresh comes after a whole interval.
    float refreshIntervalCounter_ = REFRESH_INTERVAL;
    // Init sets it back to CURRENCY when the tab it names is missing or disabled.
    BankMenuScreenIndex screenIndex_ = BankMenuScreenIndex::CURRENCY;
    bool canReceiveProduct_ = true;
    // True while Init runs; a call that comes in meanwhile returns at once.
    bool rebuilding_ = false;
    // Kept so that OnDisabled can stop the one-second routine.
    RoutineHandle everySecond_;
};

}  // namespace zarn::ui
