/*
 * Shows a merchant's goods during a run and buys them from the server. Show lets Prepare find the
 * offer and fill the cells; a tap on a good stores its price, number and award, and the
 * confirmation popup then leads to onBuyButtonClick. That either sends the purchase or first lets
 * the player get the missing money. The profile changes only when the server accepts, and buying_
 * keeps the goods and the window locked while a purchase or a money window is pending, so the
 * stored choice still matches the answer.
 */
#include "ui/battle/merchant_event_popup.h"

#include <fmt/format.h>

#include "config/resources/resource_manager.h"
#include "controllers/merchant_controller.h"
#include "controllers/product_prices.h"
#include "controllers/product_receiving_service.h"
#include "controllers/tables/user_profile_dao.h"
#include "engine/audio/audio.h"
#include "engine/core/enum_names.h"
#include "engine/core/format.h"
#include "engine/core/localization.h"
#include "engine/widgets/layout.h"
#include "foundation/game_register.h"
#include "foundation/logging/mobile_logger.h"
#include "model/profile/user_profile.h"
#include "net/connection/main_connection.h"
#include "net/monitor/network_monitor.h"
#include "services/analytics/statistic_events_utils.h"
#include "ui/core/app_menu.h"
#include "ui/core/bank_message.h"
#include "ui/menus/buy_item_popup.h"
#include "ui/menus/coins_purchase_box.h"
#include "ui/menus/main_menu.h"
#include "ui/menus/rewarding_popup.h"
#include "ui/menus/top_menu.h"
#include "ui/shop/bank_menu.h"
#include "ui/shop/simple_bank_menu.h"

namespace zarn::ui {
namespace {

using protocol::WithdrawKindEnum;

model::UserProfile& Profile() {
    return GameRegister::Get<model::UserProfile>();
}

}  // namespace

// The slot must hold at least one award, since `at(0)` throws on an empty list; Prepare hides such
// slots before they get here. A slot without a price gets a default one.
void MerchantItemCell::Init(const protocol::MerchantSlotStructure& slot, ClickAction onClickAction, int slotNum) {
    slot_ = slot;
    onClickAction_ = std::move(onClickAction);
    slotNum_ = slotNum;
    SetListener({this, [this] {
                     // The state is checked at the tap as well, so a sold good does nothing even
                     // if its button is still enabled.
                     if (!consumed_ && onClickAction_) onClickAction_(slot_, slotNum_);
                 }});
    SetConsumed(slot.consumed);
    const protocol::GenericWithdrawStructure price = slot.withdraw.value_or(protocol::GenericWithdrawStructure{});
    label->SetLiteralText(std::to_string(price.count));
    icon->SetSprite(controllers::ProductPrices::GetPriceIcon(price.withdrawKind));
    const protocol::GenericAwardStructure& award = slot.awards.at(0);
    rewardCell->Init(award);
    const auto& resources = GameRegister::Get<config::ResourceManager>();
    // A good that is no item, such as runes, is named after its kind.
    itemName->SetLiteralText(
        award.itemId != 0
            ? Localization::Translate(resources.GetCurrencyResource(static_cast<int16_t>(award.itemId)).nameKey)
            : Localization::Translate(EnumName(award.awardKind)));
    // The reward cell's own count plate is wider than a good; the count goes under it, and an item's count is its
    // level.
    rewardCell->label->Node().SetActive(false);
    if (rewardCell->LabelBack) rewardCell->LabelBack->SetActive(false);
    amount->SetLiteralText(award.awardKind == protocol::AwardKindEnum::EQUIPMENT
                               ? Format(Localization::Translate("ItemLevel"), award.count)
                               : "x" + std::to_string(award.count));
}

void MerchantItemCell::SetConsumed(bool value) {
    consumed_ = value;
    purchasedIcon->SetActive(value);
    soldVeil->SetActive(value);
    button->SetInteractable(!value);
}

// Any count but two or three, one included, gets the spacing for four.
float MerchantEventPopup::SpacingFor(int slots) {
    if (slots == 2) return TWO_ITEM_SPACING;
    if (slots == 3) return THREE_ITEM_SPACING;
    return FOUR_ITEM_SPACING;
}

// Looks up the offer and fills the cells, and returns false if there is nothing to show. An index
// outside the run's list or an absent merchant is refused before anything is changed.
bool MerchantEventPopup::Prepare(int merchantIx) {
    model::SceneData& run = Profile().sceneData;
    if (merchantIx < 0 || merchantIx >= static_cast<int>(run.availableMerchants.size())) return false;
    merchant_ = run.availableMerchants[merchantIx];
    if (merchant_.isAbsent) return false;
    BaseUIWindow::Init();
    // The meeting is recorded and saved before the offer is looked up, so the merchant counts as
    // met even when it has nothing for this chapter and hero.
    run.metMerchants->insert(merchant_.type);
    GameRegister::Get<controllers::UserProfileDao>().Persist();

    auto& merchants = GameRegister::Get<controllers::MerchantController>();
    merchantChapterStructure_ = controllers::MerchantController::GetSlotByChapterAndHero(merchant_, run);
    merchants.RemoveSlotAndValidateMerchants(merchantChapterStructure_, merchant_, run);
    if (!merchantChapterStructure_) return false;

    const std::vector<protocol::MerchantSlotStructure>& slots = merchantChapterStructure_->slots;
    // The loop runs over the cells, not the slots: cells beyond the offer are hidden, and slots
    // beyond the cells are left out.
    for (int i = 0; i < static_cast<int>(itemCells.size()); ++i) {
        // A slot without a good cannot be shown, nor bought.
        const bool shown = i < static_cast<int>(slots.size()) && !slots[i].awards.empty();
        itemCells[i]->SetVisible(shown);
        if (!shown) continue;
        // Goods are numbered from 1, as the server's requests and answers number them. The third
        // slot has i = 2 and number 3, and 3 - 1 leads back to cell 2.
        itemCells[i]->Init(
            slots[i],
            {this, [this](const protocol::MerchantSlotStructure& slot, int slotNum) { OnItemClick(slot, slotNum); }},
            i + 1);
    }
    LineOptions options = cellsLayoutGroup->Options();
    options.spacing = SpacingFor(static_cast<int>(slots.size()));
    cellsLayoutGroup->SetOptions(options);
    return true;
}

// A call while the window is open or moving is ignored, so it cannot replace the goods under the
// player's finger.
void MerchantEventPopup::Show(int merchantIx, Action onHide) {
    if (IsOpen() || IsAnimating()) return;
    if (!Prepare(merchantIx)) return MobileLogger::log("MerchantEventPopup: no offer for this chapter and hero");
    onHide_ = std::move(onHide);
    SetBuying(false);
    OpenPopup({}, "NpcWindow");
}

void MerchantEventPopup::OnItemClick(const protocol::MerchantSlotStructure& slot, int slotNum) {
    if (buying_ || IsAnimating()) return;
    Audio::Play("Click");
    const protocol::GenericWithdrawStructure price = slot.withdraw.value_or(protocol::GenericWithdrawStructure{});
    // The price goes through its text form, for example "CREDITS:30", to become a config::Price,
    // the type that the confirmation, the subtraction and the statistics all take.
    currentSlotPrice_ = config::Price::ParseText(fmt::format("{0}:{1}", EnumName(price.withdrawKind), price.count));
    currentSlotNum_ = slotNum;
    currentSlotAward_ = slot.awards.at(0);
    AppMenu& menu = GameRegister::Get<AppMenu>();
    menu.buyItemPopup->Show(currentSlotAward_, currentSlotPrice_.Item(0), {this, [this] { onBuyButtonClick(); }});
}

// Runs after the confirmation, so everything is checked anew: a purchase may be under way, the
// good may be sold, or the server may be out of reach.
void MerchantEventPopup::onBuyButtonClick() {
    const int cell = currentSlotNum_ - 1;
    if (buying_ || cell < 0 || cell >= static_cast<int>(itemCells.size()) || itemCells[cell]->IsConsumed()) return;
    if (!GameRegister::Get<net::NetworkMonitor>().IsServerReachable())
        return BankMessage::ShowNetworkNotReachablePopup();
    const config::PriceComponent price = currentSlotPrice_.Item(0);
    model::UserProfile& profile = Profile();
    if (price.priceKind == WithdrawKindEnum::CREDITS) {
        if (profile.credits >= price.amount) return SendPurchase();
        BankMessage::ShowNotEnoughPopup(WithdrawKindEnum::CREDITS);
        SimpleBankMenu* bank = AppMenu::Main().simpleBankMenu.Get();
        // Without a bank the method leaves before the lock is set, since no closing action would
        // ever release it.
        if (!bank) return;
        // The purchase goes on only if the bank has brought enough.
        SetBuying(true);
        bank->Show({this, [this, price] {
                        SetBuying(false);
                        if (Profile().credits >= price.amount) SendPurchase();
                    }});
        return;
    }
    if (price.priceKind == WithdrawKindEnum::COINS) {
        if (profile.coins >= price.amount) return SendPurchase();
        SetBuying(true);
        // The box is asked for the shortfall alone: at a price of 500 with 320 coins held, that is
        // 180. The lock is lifted whether or not the coins were bought.
        GameRegister::Get<AppMenu>().coinsPurchaseBox->Show(price.amount - profile.coins, {this, [this](bool bought) {
                                                                                               SetBuying(false);
                                                                                               if (bought)
                                                                                                   SendPurchase();
                                                                                           }});
        return;
    }
    MobileLogger::logWarning("MerchantEventPopup: a price of " + price.ToString() + " cannot be paid here");
}

// Sends the slot number, not the price, so the player's balance must have been checked by the
// caller. A run without a hero sends 0 as the hero's id.
void MerchantEventPopup::SendPurchase() {
    const model::SceneData& run = Profile().sceneData;
    protocol::MerchantPurchaseRequest request;
    request.merchantType = merchant_.type;
    request.chapter =
        static_cast<int16_t>(GameRegister::Get<config::ResourceManager>().GetChapterById(run.sceneId).chapterNumber);
    request.heroId = static_cast<int16_t>(run.hero ? run.hero->id : 0);
    request.slotNum = currentSlotNum_;
    // The goods stay locked until the answer, so that a second tap cannot pay twice.
    SetBuying(true);
    GameRegister::Get<net::MainConnection>().SendMatched<protocol::MerchantPurchaseResponse>(
        std::move(request),
        {this, [this](const protocol::MerchantPurchaseResponse& response) { onMerchantPurchaseResponse(response); }},
        {this, [this](net::ErrorEnum error) {
             SetBuying(false);
             BankMessage::ShowError(error);
         }});
}

// The lock is released first, so that a refused purchase can be tried again. SetConsumed later
// disables the bought good for good.
void MerchantEventPopup::onMerchantPurchaseResponse(const protocol::MerchantPurchaseResponse& response) {
    SetBuying(false);
    if (!response.IsOk()) {
        BankMessage::ShowError(
            static_cast<net::ErrorEnum>(response.errCode), {},
            [message = response.errMessage](const std::string& text) {
                MobileLogger::logError("=0= onMerchantPurchaseResponse error: " + text + ", " + message);
            });
        return;
    }
    MobileLogger::log(
        fmt::format("=0= onMerchantPurchaseResponse, SUCCESS, MerchantPurchaseResponse: {0}", response.ToString()));
    Audio::Play("Purchase");
    auto& receiving = GameRegister::Get<controllers::ProductReceivingService>();
    // The price is taken off before the awards are added, and the top bar is refreshed after both,
    // so it shows the final balance. The stored price is still that of this purchase, because
    // OnItemClick ignores taps while buying_ is set.
    receiving.SubtractPrice(currentSlotPrice_);
    services::StatisticEventsUtils::TrySendSpendVirtualCurrencyEvent(
        fmt::format("merchant.{0}.{1}", EnumName(currentSlotAward_.awardKind), currentSlotAward_.count),
        currentSlotPrice_);
    receiving.InitProfile(response.awards);
    ShowBalance();
    // The sold cell is found from the answer's number, and the range check keeps an unexpected
    // number from reaching outside the cells.
    const int cell = response.slotNum - 1;
    if (cell >= 0 && cell < static_cast<int>(itemCells.size())) itemCells[cell]->SetConsumed(true);
    services::StatisticEventsUtils::TrySendEarnVirtualCurrencyEvent(response.awards);
}

void MerchantEventPopup::ShowBalance() {
    // The price comes off the profile here alone, and the top bar shows over the fight in the wheel's window.
    const Ref<MainMenu>& menu = GameRegister::Get<AppMenu>().mainMenu;
    if (menu && menu->topMenu) menu->topMenu->UpdateAllParameters(true, true);
}

// Unlocking leaves sold goods disabled, so this can be called at any time without putting them
// back on sale.
void MerchantEventPopup::SetBuying(bool buying) {
    buying_ = buying;
    for (const Ref<MerchantItemCell>& cell : itemCells)
        if (cell->button) cell->button->SetInteractable(!buying && !cell->IsConsumed());
}

void MerchantEventPopup::Hide() {
    // A close during the opening tween would resume the game behind the window; one during a purchase would lose
    // its answer.
    if (buying_ || !ClosePopup()) return;
    // The callback is moved out before it runs, so a second Hide cannot run it again. If the close
    // was refused above, it stays stored for the next try.
    if (Action hidden = std::move(onHide_)) hidden();
}

}  // namespace zarn::ui
