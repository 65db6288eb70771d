/*
 * Fills the bank's product tiles and turns taps on them into purchase callbacks. Each `Init`
 * copies the product, keeps the callback and writes texts, prices and icons into widgets that must
 * already be bound. Prices and video availability come from the product receiving service and the
 * profile, while the purchase itself is left to the callback, except in `BuyByPriceKind`, which
 * calls the service directly. The chest tiles also keep a handle to one pending refresh, stopped
 * before another is started, so that a tile changes by itself when a video becomes available.
 */
#include "ui/shop/bank_cells.h"

#include <charconv>

#include "config/resources/icon_keys.h"
#include "config/resources/payment_helper.h"
#include "config/resources/rarity_helper.h"
#include "controllers/product_receiving_service.h"
#include "engine/core/console.h"
#include "engine/core/format.h"
#include "engine/core/game_object.h"
#include "engine/core/localization.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "foundation/game_register.h"
#include "foundation/timing/time_utils.h"
#include "model/profile/user_profile.h"
#include "ui/core/app_menu.h"
#include "ui/core/notification_label.h"
#include "ui/menus/crystal_purchase_box.h"
#include "ui/menus/main_menu.h"
#include "ui/shop/bank_menu.h"

namespace zarn::ui {
namespace {

using protocol::WithdrawKindEnum;
using Prices = controllers::ProductPrices;

/// A chest whose video comes back within this many seconds refreshes itself then.
constexpr double kSoonSeconds = 60;
/// What the coin-pack box is told of a pack's duration, which it does not show.
constexpr int kConfirmedPackHours = 8;
/// The free chest's second timer icon shows from this many hours left.
constexpr double kLongWaitHours = 8;
/// The soonest that a cell looks again at a video that is nearly due, in seconds.
constexpr double kLeastWait = 1;
// The text size of both the rarity's name and the number in the guarantee lines.
constexpr int kGuaranteeSize = 42;
constexpr Color kGuaranteeColor{191 / 255.0f, 93 / 255.0f, 58 / 255.0f, 1};

controllers::ProductReceivingService& Receiving() {
    return GameRegister::Get<controllers::ProductReceivingService>();
}

/// 0 for a text that is not a whole number.
int ToInt(std::string_view text) {
    // `from_chars` leaves its target untouched when no number can be read or when it does not fit
    // an int, so this starting zero is what such a text returns.
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

bool IsKey(WithdrawKindEnum kind) {
    return kind == WithdrawKindEnum::GOLD_CHEST_KEY || kind == WithdrawKindEnum::EPIC_CHEST_KEY;
}

/// The seconds shown only under a minute, or for the free chest under an hour.
std::string TimeLeftText(double seconds, double showSecondsBelow) {
    // The fraction is cut off for display, while the limit is compared with the full value: with a
    // limit of 60, 59.9 reads as 59 seconds, and 60 itself shows no seconds.
    const auto whole = static_cast<int64_t>(seconds);
    const std::string time = TimeUtils::LongStringTime(whole, {.showSeconds = seconds < showSecondsBelow});
    return Format(Localization::Translate("FreeThrough") + "\n{0}", time);
}

// Puts each rarity's name, coloured and bold, where the translated sentence has its numbered
// placeholder: the first rarity replaces "{0}", the second "{1}". Fewer than three rarities, or
// none, select the two-item sentence.
std::string ChestDescription(const BankProduct& product) {
    const auto rarities = config::PaymentHelper::ExtractChestRarities(product.paymentParams);
    std::string text =
        Localization::Translate(rarities.size() < 3 ? "ContainsTwoItemsDescription" : "ContainsThreeItemsDescription");
    for (size_t i = 0; i < rarities.size(); ++i) {
        const std::string placeholder = "{" + std::to_string(i) + "}";
        const size_t at = text.find(placeholder);
        // A translation may leave a placeholder out; that rarity is then skipped and the rest are
        // still filled in.
        if (at == std::string::npos) continue;
        const std::string name = config::RarityHelper::Localize(rarities[i]);
        text.replace(at, placeholder.size(),
                     "<color=#" + config::RarityHelper::GetTextColor(rarities[i]).ToHex() + "><size=32><b>" + name +
                         "</b></size></color>");
    }
    return text;
}

}  // namespace

// Base cell.

void BaseCellBehaviour::Init(const BankProduct& product, BuyCallback buyCallback) {
    resource_ = product;
    buyCallback_ = std::move(buyCallback);
    // A button bound by the layout is kept; the search is for a tile that has none bound.
    if (!button) button = Node().Find<Button>();
    if (button) {
        // `OnButtonClick` is virtual, so this one listener also serves the tiles that override it.
        button->SetListener({this, [this] { OnButtonClick(); }});
        // Undoes the lock that `OnButtonClick` sets, so a tile can be tapped again once it has
        // been initialised anew.
        button->SetInteractable(true);
    }
    if (Icon) Icon->SetSprite(product.iconName);
}

void BaseCellBehaviour::OnButtonClick() {
    // Locked before the callback, which stops a second tap from buying twice. The order matters:
    // the callback may lead to a new `Init`, and locking afterwards would undo the unlocking done
    // there.
    if (button) button->SetInteractable(false);
    if (buyCallback_) buyCallback_(resource_, Vector2(0));
}

Vector2 BaseCellBehaviour::WorldPosition() const {
    return Vector2(Node().Position());
}

// Crystals.

void CrystalCellBehaviour::Init(const BankProduct& product, BuyCallback buyCallback) {
    // The base goes first: it stores the product and the callback that `OnButtonClick` reads.
    BaseCellBehaviour::Init(product, std::move(buyCallback));
    CrystalsText->SetLiteralText(std::to_string(BankProduct::ExtractIntValue(product.paymentParams)));
    // The icon follows the kind of the price returned here, so the same tile can show prices in
    // different currencies.
    const config::PriceByPriority price = Receiving().GetPriceByPriorityAvoidAds(product);
    priceText->SetLiteralText(std::to_string(price.Value));
    priceIcon->SetSprite(Prices::GetPriceIcon(price.PriceKind));
}

// Unlike the base, this leaves the button enabled and passes on where the tile stands.
void CrystalCellBehaviour::OnButtonClick() {
    if (buyCallback_) buyCallback_(resource_, WorldPosition());
}

// Coins.

void CoinCellBehaviour::Init(const BankProduct& product, BuyByKindCallback buyByKindCallback) {
    // The base gets an empty callback because this tile buys through `buyByKindCallback_`, which
    // also says how the player pays.
    BaseCellBehaviour::Init(product, {});
    buyByKindCallback_ = std::move(buyByKindCallback);
    // Both buttons lead to the same handler, which tells them apart by `isAdsAttemptAvailable` and
    // not by which was tapped.
    videoButton->SetListener({this, [this] { OnButtonClick(); }});
    const model::UserProfile& profile = GameRegister::Get<model::UserProfile>();
    priceInCrystals = Receiving().GetPriceByPriorityAvoidAds(product).Value;
    // The number of coins depends on the player's current chapter, so the tile has to be
    // initialised again when the chapter changes.
    const auto params = config::PaymentHelper::ExtractPaymentParams(product.paymentParams, profile.currentChapter);
    // An empty list counts as 0 coins and is logged below, since `front` may not be called on it.
    coinsCount = params.empty() ? 0 : ToInt(params.front().Value);
    if (params.empty()) Console::LogError("CoinCellBehaviour: no coins in " + product.paymentKey);
    coinsText->SetLiteralText(std::to_string(coinsCount));
    crystalsText->SetLiteralText(std::to_string(priceInCrystals));
    crystalsIcon->SetSprite("crystalIcon");

    // Just this one product takes its video attempts from the profile. Other packs get 0 and show
    // their crystal price.
    const int attempts =
        product.paymentKey == controllers::ProductKeys::COINS_GROWING_1 ? profile.buyByAdCoinsAttempts : 0;
    adsNotificationLabel->SetCountOnRedBubble(attempts);
    isAdsAttemptAvailable = attempts > 0;
    // The two buttons share one place in the layout, so exactly one of them is switched on.
    crystalsPrice->SetActive(!isAdsAttemptAvailable);
    adsPrice->SetActive(isAdsAttemptAvailable);
}

void CoinCellBehaviour::OnButtonClick() {
    if (!buyByKindCallback_) return;
    // With a video attempt left there is nothing to confirm, and this return keeps the box from
    // opening.
    if (isAdsAttemptAvailable) return buyByKindCallback_(resource_, WorldPosition(), WithdrawKindEnum::ADS_PER_DAY);
    // Crystals are asked for only once the player has said yes.
    AppMenu::Main().crystalPurchaseBox->Show(resource_.iconName, priceInCrystals, coinsCount, kConfirmedPackHours,
                                             {this, [this] {
                                                  // Runs when the player answers, which may be much
                                                  // later, so the callback is checked again, and the
                                                  // product and position are read at that moment.
                                                  if (buyByKindCallback_)
                                                      buyByKindCallback_(resource_, WorldPosition(),
                                                                         WithdrawKindEnum::CREDITS);
                                              }});
}

// Gold and epic chests.

void ChestCellBehaviour::Init(const BankProduct& product, ChestType chestType, BuyByKindCallback buyCallback) {
    resource_ = product;
    buyCallback_ = std::move(buyCallback);
    // The description carries colour and size tags, so it goes through `SetText`, as the guarantee
    // does, and not through `SetLiteralText` like the plain numbers.
    Description->SetText(ChestDescription(product));

    const model::UserProfile& profile = GameRegister::Get<model::UserProfile>();
    const int left =
        profile.GetGuaranteedEpicAwardCountsLeft(chestType == ChestType::Epic ? "chest.epic" : "chest.gold");
    // Filled in two passes: the rarity's name goes in first, and the number then replaces the
    // "{0}" that is still in the text.
    const std::string guarantee = config::RarityHelper::TranslateWithColoredRarity(
        protocol::ResourceRarity::EPIC, "EpicChestRemainingAttempts", kGuaranteeSize);
    GuaranteedEpicDescription->SetText(config::RarityHelper::ReplaceByColoredBoldText(
        guarantee, "{0}", std::to_string(left), kGuaranteeColor, kGuaranteeSize));
    // At zero or less there is no countdown to the guaranteed item to speak of, so the line is
    // hidden.
    GuaranteedEpicDescription->Node().SetActive(left > 0);

    GetByAdsButton->SetListener({this, [this] { Buy(WithdrawKindEnum::ADVERTISING); }});
    GetByCreditsButton->SetListener({this, [this] { Buy(WithdrawKindEnum::CREDITS); }});
    // `keyKind_` is read at the tap and not here, so the listener stays right when a later
    // `RefreshByAdsInfo` changes the kind of key.
    GetByKeyButton->SetListener({this, [this] { Buy(keyKind_); }});
    RefreshByAdsInfo();
    chestIcon->SetSprite(product.iconName);
    Title->SetTerm(chestType == ChestType::Epic ? "EpicChest" : "GoldChest");
}

// Sets the tile's buttons, badges and countdown anew from the service. The price decides between
// the key and the crystal button, and the video button is decided separately, so it can stand
// beside either.
void ChestCellBehaviour::RefreshByAdsInfo() {
    refresh_.Stop();
    TimeDescription->Node().SetActive(false);
    TimeDescIcon->SetActive(false);
    controllers::ProductReceivingService& receiving = Receiving();
    const config::PriceByPriority price = receiving.GetPriceByPriorityAvoidAds(resource_);
    if (IsKey(price.PriceKind)) {
        // Kept for the key button's listener, which has no other way to know which key to spend.
        keyKind_ = price.PriceKind;
        GetByKeyButton->Node().SetActive(true);
        GetByCreditsButton->Node().SetActive(false);
        GetByAdsButton->Node().SetActive(false);
        // Keys owned, then keys needed: 2 owned at a price of 1 reads "2 / 1".
        GetByKeyText->SetLiteralText(Format("{0} / {1}", receiving.GetMoneyFromProfile(price.PriceKind), price.Value));
        GetByKeyIcon->SetSprite(Prices::GetPriceIcon(price.PriceKind));
    } else if (price.PriceKind == WithdrawKindEnum::CREDITS) {
        GetByCreditsButton->Node().SetActive(true);
        GetByKeyButton->Node().SetActive(false);
        GetByAdsButton->Node().SetActive(false);
        GetByCreditsText->SetLiteralText(std::to_string(price.Value));
        GetByCreditsIcon->SetSprite(Prices::GetPriceIcon(price.PriceKind));
    }

    // Off by default, whatever the price was, and back on below only when a video may be watched
    // now.
    GetByAdsButton->Node().SetActive(false);
    adsNotificationLabel->SetActive(false);
    const bool video = receiving.IsAdsAttemptAvailable(resource_);
    if (video) {
        GetByAdsButton->Node().SetActive(true);
        adsNotificationLabel->SetMessageOnRedBubble("!");
    }
    // Must come before the return below, since the keys' badge is due whether or not there is a
    // video.
    keysNotificationLabel->SetCountOnRedBubble(receiving.GetFreeChestAttemptsByKeys(resource_));
    if (video) return;

    // With 45.5 left the tile shows 45 seconds and refreshes after 45.5. With 0.2 left it waits a
    // full second. With 60 or more nothing is scheduled here, and the text stays as written until
    // the next call.
    const double left = receiving.GetAdsAvailableTimeLeft(resource_);
    // A product that no video buys has no countdown to show.
    if (left < 0) return;
    TimeDescription->Node().SetActive(true);
    TimeDescription->SetLiteralText(TimeLeftText(left, kSoonSeconds));
    TimeDescIcon->SetActive(true);
    // One pending refresh at most, and never sooner than a second, or a video due this instant would bring the
    // refresh back in every frame.
    if (left < kSoonSeconds) refresh_ = StartRoutine(RefreshLater(static_cast<float>(std::max(left, kLeastWait))));
}

// The call at the end may schedule another wait, so the tile keeps looking until the video is
// available or its wait is no longer under a minute.
Routine ChestCellBehaviour::RefreshLater(float seconds) {
    co_await Seconds(seconds);
    RefreshByAdsInfo();
}

// The chest passes a zero position, and without a callback a tap does nothing.
void ChestCellBehaviour::Buy(WithdrawKindEnum kind) {
    if (buyCallback_) buyCallback_(resource_, Vector2(0), kind);
}

void ChestCellBehaviour::BuyByPriceKind(WithdrawKindEnum kind, Callback<void(net::ErrorEnum)> onFail) {
    // A copy of its own, so that the product handed over stays the same even if an `Init` replaces
    // `resource_` during the call.
    const BankProduct product = resource_;
    Receiving().ReceiveProduct(product, kind,
                               {this,
                                [kind](const protocol::PurchaseResponse& answer, const BankProduct& bought) {
                                    // The answer comes later, when the bank menu may no longer
                                    // exist; the award is then not shown.
                                    if (BankMenu* bank = AppMenu::Main().bankMenu.Get())
                                        bank->ShowAward(bought, answer.awards, Vector2(0), kind, {});
                                }},
                               std::move(onFail));
}

// The bunch.

void ChestsBunchCellBehaviour::Init(const BankProduct& product, BuyCallback buyCallback) {
    BaseCellBehaviour::Init(product, std::move(buyCallback));
    // Chapter 1 is passed whatever chapter the player is in, so the contents do not vary as a coin
    // pack's do.
    const auto params = config::PaymentHelper::ExtractPaymentParams(product.paymentParams, 1);
    const int count = params.empty() ? 0 : ToInt(params.front().Value);
    if (params.empty()) Console::LogError("ChestsBunchCellBehaviour: no contents in " + product.paymentKey);
    price->SetLiteralText(std::to_string(Prices::GetPriceByKind(product, WithdrawKindEnum::CREDITS)));
    // If the single chest is not found its price counts as 0, which makes the product below 0 and
    // hides the old price. With 10 chests at 300 each the struck-out price would read 3000.
    const BankProduct* single = Prices::FindProduct(controllers::ProductKeys::CHEST_EPIC_PAYMENT_KEY);
    const int one = single ? Prices::GetPriceByKind(*single, WithdrawKindEnum::CREDITS) : 0;
    // Both come with the handshake, so their product may be past what an int holds.
    const int64_t previous = int64_t{count} * one;
    prevPrice->SetLiteralText(std::to_string(previous));
    prevPrice->Node().SetActive(previous > 0);
    title->SetLiteralText(Format("{0} x{1}", Localization::Translate("EpicChest"), count));
    description->SetText(Format(Localization::Translate("ChestsBunchDescription"), count));
    descriptionEpic->SetText(config::RarityHelper::TranslateWithColoredRarity(
        protocol::ResourceRarity::EPIC, "EpicChestBunchGuarantee", kGuaranteeSize));
}

// The free chest.

void FreeChestCellBehaviour::Init(const BankProduct& product, BuyByKindCallback buyCallback, Action refreshBank) {
    resource_ = product;
    buyCallback_ = std::move(buyCallback);
    refreshBank_ = std::move(refreshBank);
    title->SetTerm("FreeChest");
    // Needs `resource_` to be set already; without a product it hides everything and returns.
    RefreshByAdsInfo();
    buyButtonIcon->SetSprite(config::PaymentHelper::GetPaymentIconKey(config::PaymentType::CREDITS));
    buyButtonText->SetLiteralText(std::to_string(Prices::GetPriceByKind(product, WithdrawKindEnum::CREDITS)));
    buyButton->SetListener({this, [this] {
                                if (buyCallback_ && resource_)
                                    buyCallback_(*resource_, Vector2(0), WithdrawKindEnum::CREDITS);
                            }});
    getButton->SetListener({this, [this] {
                                // Whatever scale the button has at the tap, it is back at full
                                // size before the purchase starts.
                                getButton->Node().SetLocalScale(Vector3(1));
                                if (buyCallback_ && resource_)
                                    buyCallback_(*resource_, Vector2(0), WithdrawKindEnum::ADVERTISING);
                            }});
}

// Hides everything first and then shows one of three states: the free button with its badge, a
// countdown, or neither when the service reports a negative time.
void FreeChestCellBehaviour::RefreshByAdsInfo() {
    refresh_.Stop();
    timeDescription->Node().SetActive(false);
    timeDescIcon->Node().SetActive(false);
    adsNotificationLabel->SetActive(false);
    getButton->Node().SetActive(false);
    if (!resource_) return;
    controllers::ProductReceivingService& receiving = Receiving();
    if (receiving.IsAdsAttemptAvailable(*resource_)) {
        adsNotificationLabel->SetMessageOnRedBubble("!");
        getButton->Node().SetActive(true);
        return;
    }
    const double left = receiving.GetAdsAvailableTimeLeft(*resource_);
    if (left < 0) return;
    InitTime(left);
    // Here the whole wait is scheduled, however long: 7200 seconds left means a refresh in two
    // hours. The gold and epic chests do so only within the last minute.
    refresh_ = StartRoutine(RefreshBankLater(static_cast<float>(std::max(left, kLeastWait))));
}

Routine FreeChestCellBehaviour::RefreshBankLater(float seconds) {
    co_await Seconds(seconds);
    // The tile does not refresh itself but asks its owner to refresh the bank.
    if (refreshBank_) refreshBank_();
}

void FreeChestCellBehaviour::InitTime(double seconds) {
    timeDescription->Node().SetActive(true);
    timeDescIcon->Node().SetActive(true);
    // Seconds appear below one hour, which is why `UpdateEverySecond` rewrites the text in that
    // range.
    timeDescription->SetLiteralText(TimeLeftText(seconds, ONE_HOUR_IN_SEC));
    // 7.5 hours shows the first icon, and 8 hours or more the second.
    timeDescIcon->SetSprite(seconds / ONE_HOUR_IN_SEC < kLongWaitHours ? "timer_01" : "timer_02");
}

// Relies on its owner to call it each second. Above an hour the text shows no seconds and is left
// alone, and at zero the refresh already scheduled takes over.
void FreeChestCellBehaviour::UpdateEverySecond() {
    if (!resource_) return;
    const double left = Receiving().GetAdsAvailableTimeLeft(*resource_);
    if (left > 0 && left <= ONE_HOUR_IN_SEC) InitTime(left);
}

}  // namespace zarn::ui
