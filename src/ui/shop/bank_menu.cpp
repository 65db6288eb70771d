/*
 * Builds the shop page tab by tab and carries a purchase from the tap on a cell to the award on
 * screen. Init hides all sections and fills those of the tab in screenIndex_, so code that changes
 * tabs sets that index first. Cells call back into BuyByPriceKind, which either plays a rewarded
 * video and goes on to ReceiveByPriceKind, or pays with in-game currency. Both routes end in
 * ShowAward or OnReceiveProductFail. canReceiveProduct_ is the gate that turns taps away while a
 * paid purchase is under way. A one-second routine and a slower timer in Update keep offers and
 * counters current.
 */
#include "ui/shop/bank_menu.h"

#include <functional>

#include "config/resources/payment_helper.h"
#include "controllers/offers_controller.h"
#include "controllers/product_receiving_service.h"
#include "controllers/user_progress_controller.h"
#include "engine/audio/audio.h"
#include "engine/core/console.h"
#include "engine/core/format.h"
#include "engine/core/game_object.h"
#include "engine/core/localization.h"
#include "engine/core/time.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text.h"
#include "engine/widgets/widget.h"
#include "foundation/game_register.h"
#include "foundation/game_settings.h"
#include "model/profile/user_profile.h"
#include "net/connection/player_feedback.h"
#include "net/monitor/network_monitor.h"
#include "services/advertising/advertising_behaviour.h"
#include "services/advertising/offer_wall.h"
#include "services/advertising/placement.h"
#include "services/analytics/statistic_events_utils.h"
#include "ui/core/app_menu.h"
#include "ui/core/bank_message.h"
#include "ui/core/message_box.h"
#include "ui/core/notification_label.h"
#include "ui/menus/main_menu.h"
#include "ui/menus/rewarding_popup.h"
#include "ui/menus/top_menu.h"
#include "ui/shop/bank_top_menu.h"
#include "ui/shop/chest_section.h"
#include "ui/shop/offer_section.h"
#include "ui/shop/offers_popup.h"
#include "ui/shop/open_chest_window.h"
#include "ui/shop/simple_bank_menu.h"
#include "ui/shop/special_offer_section.h"

namespace zarn::ui {
namespace {

using protocol::WithdrawKindEnum;
using Prices = controllers::ProductPrices;
/// The award display waits this long for a chest, so that the tap's sound and the window do not collide.
constexpr float kChestWindowDelay = 0.4f;
/// Frames that the scroll content needs to lay itself out.
constexpr int kLayoutFrames = 4;
controllers::ProductReceivingService& Receiving() {
    return GameRegister::Get<controllers::ProductReceivingService>();
}
/// Only one of the two epic bunches is for sale.
std::string_view ExcludedBunchKey() {
    // With the setting on, "chest.epic.10" is held back and the key bunch stays on sale; with it
    // off, it is the other way round. FillChests drops the product whose key equals the one
    // returned here.
    return GameRegister::Get<GameSettings>().IsEpicChestBunchEqualTenEpicChests ? "chest.epic.10" : "chest.key.epic.10";
}

}  // namespace

void BankMenu::OnCreated() {
    Type = MainMenuScreenIndex::BANK;
    GameRegister::Get<controllers::OffersController>().SpecialOffersReceived.Subscribe(
        this, [this](const std::optional<protocol::SpecialOffersStructure>& offers) {
            // The section has to take the new offers before Init runs, because Init asks it
            // whether the special tab has active offers and whether some of them are free.
            specialOfferSection->Init(offers, {this, std::bind_front(&BankMenu::OnCellClick, this)});
            Init();
        });
    GameRegister::Get<controllers::OffersController>().StarterOfferReceived.Subscribe(
        this, &BankMenu::InitStarterOfferResource);
}

void BankMenu::OnStarted() {
    screenIndex_ = BankMenuScreenIndex::CURRENCY;
    bankTopMenu->Init({this, std::bind_front(&BankMenu::OnTabBtnClick, this)});
    // Availability can change while another tab is open, so the item appears at once only on the
    // currency tab. On a later switch to that tab, Init asks the service again.
    GameRegister::Get<services::OfferWall>().onOfferwallAvailableAction.Subscribe(this, [this](bool available) {
        OfferwallItem->SetActive(available && screenIndex_ == BankMenuScreenIndex::CURRENCY);
    });
    Init();
}

void BankMenu::OnEnabled() {
    canReceiveProduct_ = true;
    // Stopping first keeps a single ticker alive even if the page is enabled twice with no
    // disabling in between.
    everySecond_.Stop();
    everySecond_ = StartRoutine(EverySecond());
}

void BankMenu::OnDisabled() {
    everySecond_.Stop();
}

Routine BankMenu::EverySecond() {
    while (true) {
        co_await Seconds(1);
        chestSection->UpdateEverySecond();
        // Special offers leave the bank at their end, and count their last minute down by the second.
        const BankMenuTabBtn* special = bankTopMenu->GetButton(BankMenuScreenIndex::SPECIAL);
        // This is checked whichever tab is open, since the state of the special tab's button
        // depends on it. Init then switches that button off, so the rebuild happens once and not
        // on each later tick.
        if (special && special->IsEnable() && specialOfferSection->IsExpired()) {
            Init();
        } else if (screenIndex_ == BankMenuScreenIndex::SPECIAL) {
            specialOfferSection->UpdateTimers();
        }
    }
}

void BankMenu::Update() {
    // The counter is set back to the full interval, so an overrun is dropped: a frame that takes
    // it from 0.2 to -0.3 is still followed by a full 60 seconds. A Refresh started from elsewhere
    // does not restart the count.
    refreshIntervalCounter_ -= Time::DeltaTime();
    if (refreshIntervalCounter_ > 0) return;
    refreshIntervalCounter_ = REFRESH_INTERVAL;
    Refresh();
}

void BankMenu::OnTabBtnClick(BankMenuScreenIndex index) {
    // The index has to be stored before Init, which reads it to choose the sections to fill.
    screenIndex_ = index;
    ScrollToTop();
    Init();
}

// Rebuilds the page from the current state and can be repeated freely, as it hides everything
// before it shows the chosen tab. The tab buttons are updated before the sections and checked
// again at the end, so a tab that has lost its content gives way to the currency tab.
void BankMenu::Init() {
    // A fallback below rebuilds once more, and must not start a third time from its own click.
    if (rebuilding_) return;
    // The local guard clears the flag however the function ends, so an early exit or an exception
    // cannot leave later rebuilds blocked.
    rebuilding_ = true;
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{rebuilding_};

    chestSectionObject->SetActive(false);
    specialSectionObject->SetActive(false);
    StarterOfferSection->Node().SetActive(false);
    OfferwallItem->SetActive(false);
    crystalsSection.section->SetActive(false);
    coinsSection.section->SetActive(false);
    runesSection.section->SetActive(false);
    UpdateChestNotificationLabel(Receiving().GetChestsFreeAttemptsSum());
    UpdateSpecialNotificationLabel();

    // The special tab needs both conditions: offers can still be in the section when their time
    // has run out.
    bankTopMenu->SetActiveButton(BankMenuScreenIndex::SPECIAL,
                                 specialOfferSection->HasActiveOffers() && !specialOfferSection->IsExpired());
    bankTopMenu->SetActiveButton(BankMenuScreenIndex::CHEST,
                                 GameRegister::Get<controllers::UserProgressController>().HasEquipmentUnlocked());
    switch (screenIndex_) {
        case BankMenuScreenIndex::SPECIAL:
            specialSectionObject->SetActive(true);
            specialOfferSection->UpdateTimers();
            break;
        case BankMenuScreenIndex::CHEST: FillChests(); break;
        case BankMenuScreenIndex::CURRENCY:
            // The test on the optional comes first, so it is dereferenced only when an offer is
            // stored. The section itself has the last word: if InitByResource returns false, it
            // stays hidden.
            StarterOfferSection->Node().SetActive(
                starterOfferResource_ &&
                StarterOfferSection->InitByResource(*starterOfferResource_,
                                                    {this, std::bind_front(&BankMenu::OnCellClick, this)}));
            FillCrystals();
            FillCoins();
            FillRunes();
            OfferwallItem->SetActive(GameRegister::Get<services::OfferWall>().IsOfferwallAvailable());
            break;
    }
    bankTopMenu->UpdateTabs();
    if (SimpleBankMenu* simple = AppMenu::Main().simpleBankMenu.Get()) simple->Init();

    BankMenuTabBtn* shown = bankTopMenu->GetButton(screenIndex_);
    // Say the special tab is open when its last offer expires: its button was disabled above, so
    // the page moves to CURRENCY. The index changes before the nested call, and the flag is
    // cleared by hand, because the check at the top would otherwise turn that call away.
    if (!shown || !shown->IsEnable()) {
        screenIndex_ = BankMenuScreenIndex::CURRENCY;
        ScrollToTop();
        rebuilding_ = false;
        Init();
        if (BankMenuTabBtn* currency = bankTopMenu->GetButton(BankMenuScreenIndex::CURRENCY))
            bankTopMenu->OnTabBtnClick(*currency);
    }
}

void BankMenu::FillCrystals() {
    FillCells(crystalsSection, ActiveProducts(config::PaymentType::CREDITS), "CrystalsSection",
              [this](CrystalCellBehaviour& cell, const BankProduct& product) {
                  cell.Init(product, {this, std::bind_front(&BankMenu::OnCellClick, this)});
              });
    crystalsSection.section->SetActive(true);
}

// Gives the bank a starter offer made of two parts: a copy of the product found by the payment
// key, with paymentParams replaced by those of the offer. A key with no product logs a warning and
// clears the stored offer, whereas an offer whose rewards cannot be read leaves the stored one as
// it was.
void BankMenu::InitStarterOfferResource(const std::optional<protocol::OfferStructure>& offer) {
    if (!offer) return;
    const BankProduct* product = Prices::FindProduct(offer->paymentKey);
    if (!product) Console::LogWarning("There is no product for the starter offer " + offer->paymentKey);
    // An offer that cannot be read is not kept, so that it never stands in the way of the bank's packs.
    if (product && !ReadOfferRewards(offer->paymentKey, offer->paymentParams)) return;
    starterOfferResource_.reset();
    if (product) {
        starterOfferResource_ = *product;
        starterOfferResource_->paymentParams = offer->paymentParams;
    }
    Refresh();
}

void BankMenu::OnOfferwallClick() {
    Audio::Play("Click");
    GameRegister::Get<services::OfferWall>().ShowOfferwall("DefaultOfferWall",
                                                           {this, [] {
                                                                ui::MessageBox& box = GameRegister::Get<MessageBox>();
                                                                box.Show(Localization::Translate("TaskCompleted"),
                                                                         Localization::Translate("GetRewardInInbox"));
                                                                box.DisableCloseByBackground();
                                                            }});
}

void BankMenu::FillCoins() {
    // The list is kept in a local because it is needed three times: for the cells, for the
    // visibility of the discount line, and for the growth figure.
    const std::vector<BankProduct> products = ActiveProducts(config::PaymentType::COINS);
    FillCells(coinsSection, products, "CoinsSection", [this](CoinCellBehaviour& cell, const BankProduct& product) {
        cell.Init(product, {this, std::bind_front(&BankMenu::BuyByPriceKind, this)});
    });
    const int chapter = GameRegister::Get<model::UserProfile>().currentChapter;
    coinsDescription->SetLiteralText(Format(Localization::Translate("ChapterPrices"), chapter));
    // The parent is toggled, not the text alone, so whatever surrounds the line goes with it. With
    // no coin products there is no last element to read the growth from, hence the same test again
    // below.
    discountDescription->Node().Parent()->SetActive(!products.empty());
    if (!products.empty()) {
        // The growth comes from the last product in the list, for the chapter after the current
        // one. It is a fraction turned into a whole percentage: 0.25 gives 25, and 0.128 gives
        // 12.8, which rounds to 13.
        const float grow = config::PaymentHelper::GetGrow(products.back().paymentParams, chapter + 1);
        discountDescription->SetLiteralText(
            Format(Localization::Translate("NextChapterDiscount"), static_cast<int>(std::lround(grow * 100))));
    }
    coinsSection.section->SetActive(true);
}

void BankMenu::FillRunes() {
    const std::vector<BankProduct> products = ActiveProducts(config::PaymentType::EQUIP_REROLL_RUNE);
    FillCells(runesSection, products, "RunesSection", [this](CrystalCellBehaviour& cell, const BankProduct& product) {
        cell.Init(product, {this, std::bind_front(&BankMenu::OnCellClick, this)});
    });
    // Without active rune products the whole section stays hidden, while the crystal and coin
    // sections are shown even when their lists are empty.
    runesSection.section->SetActive(!products.empty());
}

void BankMenu::FillChests() {
    std::vector<BankProduct> products;
    for (BankProduct& product : ActiveProducts(config::PaymentType::CHEST)) {
        if (product.paymentKey != ExcludedBunchKey()) products.push_back(std::move(product));
    }
    // The first callback is for a tap that names no price, the second for one that names the price
    // kind, and the third lets the section ask for a refresh of the page.
    chestSection->Init(products, {this, std::bind_front(&BankMenu::OnCellClick, this)},
                       {this, std::bind_front(&BankMenu::BuyByPriceKind, this)},
                       {this, std::bind_front(&BankMenu::Refresh, this)});
    chestSectionObject->SetActive(true);
}

void BankMenu::Refresh() {
    Init();
    chestSection->RefreshAdsInfo();
    specialOfferSection->Refresh();
    canReceiveProduct_ = true;
}

void BankMenu::OnCellClick(const BankProduct& product, Vector2 cellPosition) {
    // NONE says that no price was chosen. BuyByPriceKind then picks one: a video for a chest that
    // has an attempt left, otherwise the kind that the receiving service puts first.
    BuyByPriceKind(product, cellPosition, WithdrawKindEnum::NONE);
}

// The single entry for purchases made on this page. The checks run from the general to the
// particular: network, gate, the three video routes, then payment. Each video route returns, so a
// product that takes one does not reach the balance check.
void BankMenu::BuyByPriceKind(const BankProduct& product, Vector2 cellPosition, WithdrawKindEnum kind) {
    // Reachability is tested before the gate, so a player who is offline gets the network popup
    // even while another purchase is pending.
    if (!GameRegister::Get<net::NetworkMonitor>().IsServerReachable()) {
        BankMessage::ShowNetworkNotReachablePopup();
        chestSection->RefreshAdsInfo();
        chestSection->GiveButtonsBack();
        return;
    }
    if (!canReceiveProduct_) return chestSection->GiveButtonsBack();
    chestSection->RefreshAdsInfo();
    controllers::ProductReceivingService& receiving = Receiving();
    auto& ads = GameRegister::Get<services::AdvertisingBehaviour>();
    // The bank rebuilds itself while a video plays, so the callbacks keep their own copy.
    const BankProduct copy = product;

    // With NONE, an available video goes before payment. A caller that names a currency skips this
    // branch and pays, even if the chest still has a video attempt.
    if (Prices::IsResourceOfChestFamily(product) && receiving.IsAdsAttemptAvailable(product) &&
        (kind == WithdrawKindEnum::ADVERTISING || kind == WithdrawKindEnum::NONE)) {
        if (!IsRewardedVideoAvailable()) return ShowAdsNotAvailablePopup();
        ads.ShowRewardedVideo(services::Placement::REWARD_CHEST, {this, [this, copy, cellPosition] {
                                                                      ReceiveByPriceKind(copy, cellPosition,
                                                                                         WithdrawKindEnum::ADVERTISING);
                                                                  }});
        return;
    }
    // Unlike chests, coins go to a video only when ADS_PER_DAY is asked for by name. With NONE
    // they are paid for, whatever number of attempts is left.
    if (Prices::IsResourceOfCoinFamily(product) && GameRegister::Get<model::UserProfile>().buyByAdCoinsAttempts > 0 &&
        kind == WithdrawKindEnum::ADS_PER_DAY) {
        if (!IsRewardedVideoAvailable()) return ShowAdsNotAvailablePopup();
        ads.ShowRewardedVideo(services::Placement::COINS, {this, [this, copy, cellPosition] {
                                                               ReceiveByPriceKind(copy, cellPosition,
                                                                                  WithdrawKindEnum::ADS_PER_DAY);
                                                           }});
        return;
    }
    // The price kind plays no part here: a special offer is earned by a video even if the caller
    // named a currency.
    if (Prices::IsResourceOfSpecialOfferFamily(product)) {
        if (!IsRewardedVideoAvailable()) return ShowAdsNotAvailablePopup();
        ads.ShowRewardedVideo(services::Placement::OFFER, {this, [this, copy, cellPosition] {
                                                               ReceiveByPriceKind(copy, cellPosition,
                                                                                  WithdrawKindEnum::ADVERTISING);
                                                           }});
        return;
    }

    Console::Log("--- onCellClick " + product.paymentKey + ", покупка за внутриигровую валюту: " + product.priceString);
    // NONE has to be resolved before the balance check, since the same kind then goes to the
    // check, the purchase request and the award display.
    if (kind == WithdrawKindEnum::NONE) kind = receiving.GetPriorityPriceKind(product);
    if (!receiving.IsEnoughMoneyInProfileByKind(product, kind)) {
        BankMessage::ShowNotEnoughPopup(kind);
        // The player is taken to the currency tab, where crystals can be bought to make up the
        // shortfall.
        ScrollToCrystals();
        chestSection->RefreshAdsInfo();
        chestSection->GiveButtonsBack();
        return;
    }
    GameRegister::Get<net::ILoadingIndicator>().Show();
    // Closed before the request goes out, so a second tap during the wait is turned away near the
    // top of this method. The award or failure handling opens it again.
    canReceiveProduct_ = false;
    receiving.ReceiveProduct(
        copy, kind,
        {this,
         [this, cellPosition, kind](const protocol::PurchaseResponse& answer, const BankProduct& bought) {
             // The sold starter offer is dropped before ShowAward, which ends with Init; otherwise
             // that rebuild would put the offer back on the page.
             if (starterOfferResource_ && starterOfferResource_->paymentKey == bought.paymentKey)
                 starterOfferResource_.reset();
             ShowAward(bought, answer.awards, cellPosition, kind, {});
         }},
        {this, std::bind_front(&BankMenu::OnReceiveProductFail, this)});
}

// The second half of a video purchase, run from the video's callback. No balance is checked here,
// as the video stands in for the price.
void BankMenu::ReceiveByPriceKind(const BankProduct& product, Vector2 cellPosition, WithdrawKindEnum kind) {
    GameRegister::Get<net::ILoadingIndicator>().Show();
    Receiving().ReceiveProduct(
        product, kind,
        {this,
         [this, cellPosition, kind](const protocol::PurchaseResponse& answer, const BankProduct& bought) {
             // The offer leaves both the popup and the section before ShowAward rebuilds the page,
             // so the special tab and its label are worked out from what remains. If it was the
             // last one, Init disables the tab.
             if (Prices::IsResourceOfSpecialOfferFamily(bought)) {
                 if (OffersPopup* popup = AppMenu::Main().offersPopup.Get()) {
                     popup->RemoveOffer(bought.paymentKey);
                     popup->Hide();
                 }
                 specialOfferSection->RemoveOffer(bought.paymentKey);
                 ShowAward(bought, answer.awards, cellPosition, WithdrawKindEnum::NONE, {});
                 return;
             }
             ShowAward(bought, answer.awards, cellPosition, kind, {});
         }},
        {this, std::bind_front(&BankMenu::OnReceiveProductFail, this)});
}

// Common end of successful purchases. Packs open the gate as soon as their popup is shown; a chest
// keeps it closed through the delay and leaves the opening to OpenChestWindowFor.
void BankMenu::ShowAward(const BankProduct& product, const protocol::Awards& awards, Vector2 /*cellPosition*/,
                         WithdrawKindEnum kind, Action closeCallBack) {
    GameRegister::Get<net::ILoadingIndicator>().Hide();
    MainMenu& menu = AppMenu::Main();
    if (menu.IsShowed()) {
        switch (product.paymentType) {
            case config::PaymentType::CREDITS:
            case config::PaymentType::COINS:
            case config::PaymentType::BUNDLE:
            case config::PaymentType::SPECIAL_OFFER:
            case config::PaymentType::EQUIP_REROLL_RUNE:
                AppMenu::Main().rewardingPopup->Show(awards, "PurchaseTitle", true, std::move(closeCallBack), true);
                services::StatisticEventsUtils::TrySendEarnVirtualCurrencyEvent(awards);
                canReceiveProduct_ = true;
                break;
            case config::PaymentType::CHEST:
                // The routine outlives this call, so it takes the product and awards by value; the
                // references given to ShowAward may be gone when the delay ends.
                StartRoutine(ShowChestLater(product, awards, kind, std::move(closeCallBack)));
                break;
            default:
                // A hero, say: nothing to show here, but the bank must take the next purchase.
                canReceiveProduct_ = true;
                break;
        }
    } else {
        // Bought inside a level: the level shows it, and the bank takes the next purchase.
        canReceiveProduct_ = true;
    }
    menu.topMenu->UpdateAllParameters(true, true);
    // The rebuild comes last, so that free chest attempts, the starter offer and the special tab
    // are shown as the purchase left them.
    Init();
}

Routine BankMenu::ShowChestLater(BankProduct product, protocol::Awards awards, WithdrawKindEnum kind,
                                 Action closeCallBack) {
    co_await Seconds(kChestWindowDelay);
    OpenChestWindowFor(std::move(product), std::move(awards), kind, std::move(closeCallBack));
}

void BankMenu::OpenChestWindowFor(BankProduct product, protocol::Awards awards, WithdrawKindEnum kind,
                                  Action closeCallBack) {
    // all_of is true for an empty list, so without the first test a purchase with no awards would
    // count as one made up of keys.
    const bool allEpicKeys = !awards.empty() && std::ranges::all_of(awards, [](const auto& award) {
        return award.awardKind == protocol::AwardKindEnum::EPIC_CHEST_KEY;
    });
    // Both conditions are needed. Ten keys from the default bunch go straight to the chest section
    // with no window here, but nine keys and one other award go on to the window below.
    if (allEpicKeys && Prices::IsDefaultEpicChestBunchResource(product)) {
        canReceiveProduct_ = true;
        chestSection->OpenEpicChestByKey(std::move(awards));
        return;
    }
    if (awards.empty()) {
        // Nothing to open: the purchase still went through, so the bank must not stay shut.
        Console::LogWarning("BankMenu: the chest " + product.paymentKey + " brought no awards");
        canReceiveProduct_ = true;
        return;
    }
    OpenChestWindow& window = *AppMenu::Main().openChestWindow;
    const BuyByKindCallback buy{this, std::bind_front(&BankMenu::BuyByPriceKind, this)};
    // A bunch hands over its whole list, a single chest just the first award. The empty check
    // above is what makes front() valid.
    if (Prices::IsResourceOfEpicChestBunchFamily(product)) {
        window.InitChestBunch(product, kind, awards, buy);
    } else {
        window.InitChest(product, kind, awards.front(), buy);
    }
    // The gate stays closed until the window calls the second callback. The first one belongs to
    // whoever asked for the award.
    window.Show(std::move(closeCallBack), {this, [this] { canReceiveProduct_ = true; }});
    AppMenu::Main().topMenu->Init();
}

void BankMenu::ScrollToTop() {
    scrollRect->SetNormalizedPosition(1);
}

// No wait for the layout is needed, unlike for coins and runes: the top position does not depend
// on the height of the content.
void BankMenu::ScrollToCrystals() {
    screenIndex_ = BankMenuScreenIndex::CURRENCY;
    ScrollToTop();
    Init();
    bankTopMenu->ToTab(BankMenuScreenIndex::CURRENCY);
    ScrollToTop();
}

void BankMenu::ScrollToCoins() {
    ShowCurrencySection(coinsSection.section);
}

void BankMenu::ScrollToRunes() {
    ShowCurrencySection(runesSection.section);
}

// Init runs before the scroll routine because it makes the section active and fills its cells, and
// both affect the heights that the routine measures.
void BankMenu::ShowCurrencySection(Ref<GameObject> section) {
    screenIndex_ = BankMenuScreenIndex::CURRENCY;
    ScrollToTop();
    Init();
    bankTopMenu->ToTab(BankMenuScreenIndex::CURRENCY);
    StartRoutine(ScrollToSection(std::move(section)));
}

Routine BankMenu::ScrollToSection(Ref<GameObject> section) {
    // There are two waits: a fixed number of frames for the new cells to settle, then as many more
    // as the content needs to take a height. Measuring earlier would give a position for the old
    // layout.
    for (int i = 0; i < kLayoutFrames; ++i) co_await NextFrame();
    const Widget& parent = *content->Find<Widget>();
    while (parent.SizeDelta().y == 0) co_await NextFrame();
    const float height = parent.Size().y;
    const Widget& widget = *section->Find<Widget>();
    // Position 1 is the top, and a section further down has a more negative y. With a content
    // height of 2000, a y of -600 and a section height of 400, the result is (2000 - 600 - 400) /
    // 2000 = 0.5.
    scrollRect->SetNormalizedPosition((height + widget.AnchoredPosition().y - widget.Size().y) / height);
}

void BankMenu::UpdateChestNotificationLabel(int count) {
    bankTopMenu->SetCountOnRedBubble(BankMenuScreenIndex::CHEST, count);
}

void BankMenu::UpdateSpecialNotificationLabel() {
    // The bubble shows a mark instead of the number, so one free offer and five look the same.
    if (specialOfferSection->GetFreeOffersCount() > 0) {
        bankTopMenu->SetMessageOnRedBubble(BankMenuScreenIndex::SPECIAL, "!");
    } else {
        bankTopMenu->HideNotificationLabel(BankMenuScreenIndex::SPECIAL);
    }
}

bool BankMenu::IsRewardedVideoAvailable() const {
    return GameRegister::Get<services::AdvertisingBehaviour>().IsRewardedVideoAvailable(true);
}

void BankMenu::ShowAdsNotAvailablePopup() const {
    BankMessage::ShowErrorPopup("AdsNotAvailable", true);
}

// Shared by the paid and the video routes. Both show the loading indicator before their request,
// so it has to be hidden here before the error appears.
void BankMenu::OnReceiveProductFail(net::ErrorEnum error) {
    canReceiveProduct_ = true;
    chestSection->GiveButtonsBack();
    GameRegister::Get<net::ILoadingIndicator>().Hide();
    BankMessage::ShowError(error);
}

}  // namespace zarn::ui
