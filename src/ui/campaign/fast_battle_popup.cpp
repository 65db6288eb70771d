/*
 * Sells quick battles in a finished chapter and plays out their loot. Refresh picks the chapter
 * and prices both buttons from the profile; a click checks the wallet, locks the popup and sends
 * the request. A good answer starts the ShowLoot routine, which reveals one row per battle and
 * only then books the price and the awards in the local profile. The busy flag spans all of this,
 * from the request to the end of the routine or to an error, and during that time neither a click
 * nor Hide has an effect.
 */
#include "ui/campaign/fast_battle_popup.h"

#include <algorithm>

#include "config/resources/icon_keys.h"
#include "config/resources/price.h"
#include "config/resources/resource_manager.h"
#include "controllers/energy_controller.h"
#include "controllers/fast_battle_service.h"
#include "controllers/product_receiving_service.h"
#include "controllers/restore_energy_service.h"
#include "controllers/roles/shop_navigation.h"
#include "controllers/tables/user_profile_dao.h"
#include "engine/audio/audio.h"
#include "engine/core/console.h"
#include "engine/core/format.h"
#include "engine/core/localization.h"
#include "engine/tween/tweens.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text.h"
#include "foundation/game_register.h"
#include "foundation/pools/object_pool.h"
#include "model/profile/user_profile.h"
#include "net/connection/main_connection.h"
#include "protocol/features/purchases.h"
#include "services/analytics/statistic_events_utils.h"
#include "ui/core/app_menu.h"
#include "ui/core/bank_message.h"
#include "ui/core/common_cell.h"
#include "ui/core/count_text.h"
#include "ui/menus/energy_purchase_box.h"
#include "ui/menus/main_menu.h"
#include "ui/menus/top_menu.h"

namespace zarn::ui {
namespace {

using protocol::WithdrawKindEnum;

model::UserProfile& Profile() {
    return GameRegister::Get<model::UserProfile>();
}

/// The last chapter that has been played through.
int FinishedChapter(const model::UserProfile& profile) {
    const config::ChapterResource* chapter =
        GameRegister::Get<config::ResourceManager>().GetChapterSceneByNumber(profile.currentChapter);
    // With chapter 4 current and 3 of its 10 stages done, the answer is 3; with all 10 done it is
    // 4. A chapter missing from the resources counts as finished, and Refresh then limits the
    // number to what is shipped.
    return chapter && profile.chapterProgress < chapter->stages ? profile.currentChapter - 1 : profile.currentChapter;
}

}  // namespace

void FastBattleButton::Init(const fast_battle::Offer& offer, Action onClick) {
    Title->SetLiteralText(Format(Localization::Translate("FastBattleButtonTitle"), offer.count));
    MoneyPriceText->SetLiteralText(Format("x{0}", offer.amount));
    MoneyIcon->SetSprite(config::AwardHelper::GetAwardIconKey(protocol::WithdrawKindEnumX::AsAwardKind(offer.kind)));
    EnergyPriceText->SetLiteralText(Format("x{0}", offer.energy));
    button->SetListener(std::move(onClick));
}

void FastBattleRewardItem::Init(int battleIx, const protocol::Awards& awards) {
    // A row from the pool may be used again, so cells left from an earlier battle go back before
    // new ones are added.
    HideCells();
    Title->SetLiteralText(Format(Localization::Translate("FastBattleRewardTitle"), battleIx));
    for (const protocol::GenericAwardStructure& award : awards) {
        GameObject& object = cellsPool->GetObject(true);
        object.SetParent(cellsContainer.Get(), Keep::Local);
        auto& cell = object.Get<CommonCell>();
        cell.icon->SetSprite(config::AwardHelper::GetAwardIconKey(award));
        cell.label->SetLiteralText(Format("x{0}", award.count));
        cells_.emplace_back(cell);
    }
}

void FastBattleRewardItem::FadeIn(float time) {
    // A reused row already has its group, possibly with a fade still running, so the group is
    // looked up before one is added and the old tween is stopped.
    auto& group = Node().GetOrAdd<WidgetGroup>();
    Tweens::Kill(group);
    group.SetAlpha(0);
    Tweens::Fade(group, 1, time);
}

void FastBattleRewardItem::HideCells() {
    for (const Ref<CommonCell>& cell : cells_) {
        if (cell) cellsPool->ReturnObject(cell->Node());
    }
    cells_.clear();
}

void FastBattlePopup::OnCreated() {
    // Restored energy can raise the number of battles on offer, so an open popup is priced anew. A
    // closed one is left alone, because Show refreshes it anyway.
    GameRegister::Get<controllers::RestoreEnergyService>().OnRestoreEnergy.Subscribe(this, [this](int64_t) {
        if (IsOpen()) Refresh();
    });
}

void FastBattlePopup::Show() {
    if (!controllers::FastBattleService::IsFastBattleAllowed(Profile())) {
        BankMessage::ShowErrorPopup("FastBattleLocked", true);
        return;
    }
    // If the popup does not open, its state stays untouched.
    if (!OpenPopup()) return;
    SetBusy(false);
    Refresh();
    ClearLoot();
    descriptionText->SetActive(true);
}

void FastBattlePopup::Hide() {
    // Closing during a purchase would clear the rows while ShowLoot is still adding to them, and
    // before the price is booked.
    if (busy_) return;
    // The rows are cleared in the callback of the closing rather than before it, so they are not
    // pulled away from a popup still on its way out.
    ClosePopup({this, [this] { ClearLoot(); }});
}

void FastBattlePopup::Refresh() {
    model::UserProfile& profile = Profile();
    if (!controllers::FastBattleService::IsFastBattleAllowed(profile)) return;
    // A newer server may count chapters that this game does not ship yet: its last one is offered instead.
    const int finished = FinishedChapter(profile);
    const int shipped = GameRegister::Get<controllers::FastBattleService>().FastBattleCount();
    // With chapter 7 finished and 5 shipped, chapter 5 is offered; with none finished, chapter 1.
    // The inner max keeps the upper bound at 1 or more, since clamp needs its bounds in order.
    chapterNumForFastBattle_ = std::clamp(finished, 1, std::max(shipped, 1));
    if (chapterNumForFastBattle_ < finished)
        Console::LogWarning(Format("FastBattlePopup: chapter {0} is not in this version; offering chapter {1}",
                                   finished, chapterNumForFastBattle_));
    chapterNameText->SetLiteralText(TranslateWithCount("Chapter", chapterNumForFastBattle_) + ": " +
                                    Localization::Translate("ChapterName" + std::to_string(chapterNumForFastBattle_)));
    const config::FastBattleParams& params =
        GameRegister::Get<controllers::FastBattleService>().GetFastBattleByChapter(chapterNumForFastBattle_);
    const fast_battle::Offers offers = fast_battle::Buttons(
        params.priceSet, profile.energy, profile.GetBonusCount(protocol::BonusType::FAST_BATTLE_TOKEN));
    // Each listener holds its own copy of the offer, so a click buys exactly what the button
    // displayed when it was set up.
    FastBattleButtonX1->Init(offers.single, {this, [this, offer = offers.single] { OnClickButton(offer); }});
    FastBattleButtonX10->Init(offers.multiple, {this, [this, offer = offers.multiple] { OnClickButton(offer); }});
}

void FastBattlePopup::SetBusy(bool busy) {
    busy_ = busy;
    FastBattleButtonX1->button->SetInteractable(!busy);
    FastBattleButtonX10->button->SetInteractable(!busy);
}

void FastBattlePopup::OnClickButton(const fast_battle::Offer& offer) {
    if (busy_) return;
    Audio::Play("Click");
    // Kept in a member because ShowLoot books the price long after the click. While the popup is
    // busy, no other click gets far enough to replace it.
    spentOffer_ = offer;
    ClearLoot();
    model::UserProfile& profile = Profile();
    const fast_battle::Wallet wallet{.credits = profile.credits,
                                     .tokens = profile.GetBonusCount(protocol::BonusType::FAST_BATTLE_TOKEN),
                                     .energy = profile.energy};
    // Checked locally before anything is sent. Missing energy opens the purchase box and leaves
    // this popup open; a missing currency shows a message and closes it, and for credits the shop
    // is opened too if its navigation is registered.
    if (const auto missing = fast_battle::Missing(offer, wallet)) {
        if (*missing == WithdrawKindEnum::ENERGY) {
            AppMenu::Main().energyPurchaseBox->Show();
        } else {
            BankMessage::ShowNotEnoughPopup(*missing);
            if (auto* shop = GameRegister::Find<controllers::IShopNavigation>();
                shop && *missing == WithdrawKindEnum::CREDITS) {
                shop->GoToCrystals();
            }
            // This works because the popup is not yet busy; after SetBusy(true) Hide would return
            // at once.
            Hide();
        }
        Refresh();
        return;
    }
    // From here on each way out has to clear the flag: the network error below, a refused answer,
    // and the end of ShowLoot.
    SetBusy(true);
    protocol::FastBattleRequest request;
    request.withdrawKind = offer.kind;
    request.chapterNumber = chapterNumForFastBattle_;
    request.amount = offer.count;
    GameRegister::Get<net::MainConnection>().SendMatched<protocol::FastBattleResponse>(
        std::move(request),
        {this, [this](const protocol::FastBattleResponse& response) { OnFastBattleResponse(response); }},
        {this, [this](net::ErrorEnum error) {
             SetBusy(false);
             BankMessage::ShowError(error);
         }});
}

void FastBattlePopup::OnFastBattleResponse(const protocol::FastBattleResponse& response) {
    if (!response.IsOk()) {
        // A refusal may bring the server's profile along. It is taken over before the Refresh
        // below, so the buttons are priced from it.
        if (response.userProfile) GameRegister::Get<controllers::UserProfileDao>().OnSync(*response.userProfile, true);
        SetBusy(false);
        // The message is copied into the lambda, so the log line does not depend on how long the
        // response lives.
        BankMessage::ShowError(static_cast<net::ErrorEnum>(response.errCode), {},
                               [message = response.errMessage](const std::string& text) {
                                   Console::LogError("=0= OnFastBattleResponse error: " + text + ", " + message);
                               });
        Refresh();
        return;
    }
    Console::Log("=0= OnFastBattleResponse, SUCCESS, FastBattleResponse: " + response.ToString() +
                 ", result.userProfile: [" + (response.userProfile ? response.userProfile->ToString() : "") + "]");
    descriptionText->SetActive(false);
    std::vector<protocol::Awards> loots;
    for (const protocol::BattleLoot& battle : response.loots) loots.push_back(battle.loot);
    // The routine goes on after this handler has returned, so it gets its own copies of the loot
    // and the profile instead of references into the response. Without a profile in the answer it
    // gets null.
    StartRoutine(
        ShowLoot(std::move(loots), response.userProfile
                                       ? std::make_shared<const protocol::UserProfileStructure>(*response.userProfile)
                                       : nullptr));
}

Routine FastBattlePopup::ShowLoot(std::vector<protocol::Awards> loots,
                                  std::shared_ptr<const protocol::UserProfileStructure> answered) {
    for (size_t i = 0; i < loots.size(); ++i) {
        // The first row comes at once; the delay only separates it from those that follow.
        if (i > 0) co_await Seconds(REWARD_ITEM_SHOW_DELAY);
        Audio::Play("Coins");
        GameObject& object = cellsPool->GetObject(true);
        object.SetParent(cellsContainer.Get(), Keep::Local);
        auto& row = object.Get<FastBattleRewardItem>();
        // The click has emptied rewardItems_, so the rows are numbered from 1, in the order of the
        // answer.
        row.Init(static_cast<int>(rewardItems_.size()) + 1, loots[i]);
        row.FadeIn(FADE_IN_TIME);
        rewardItems_.emplace_back(row);
        // Down to the row that came last.
        ScrollView& list = *scrollRect;
        // The scroll for the previous row may still be running; both would move the same list, so
        // the older one is stopped.
        Tweens::Kill(list);
        Tweens::Value<float>(
            list, [&list] { return list.NormalizedPosition(); },
            [&list](float position) { list.SetNormalizedPosition(position); }, 0, TWEEN_SCROLL_TIME);
    }
    co_await Seconds(REWARD_ITEM_SHOW_DELAY);
    AppMenu::Main().topMenu->TweenCoinsFromCenter();
    Audio::Play("CoinsFinal");
    co_await Seconds(1);

    // The price is taken off here, as the server did; energy through the energy controller, so that a bar that was
    // full starts its restore clock now rather than refilling at the next tick.
    auto& receiving = GameRegister::Get<controllers::ProductReceivingService>();
    // The amounts in an offer are totals: three battles at 20 credits and 5 energy each hold 60
    // and 15, so both are subtracted once and not per battle.
    receiving.SubtractPriceComponent(spentOffer_.kind, spentOffer_.amount);
    GameRegister::Get<controllers::UserProfileDao>().OnServerEnergy(-spentOffer_.energy);
    GameRegister::Get<controllers::EnergyController>().SpendEnergy(spentOffer_.energy);
    protocol::Awards all;
    // The loot of all battles is joined into one list, so the profile and the analytics get a
    // single purchase's worth of awards rather than one entry per row.
    for (const protocol::Awards& loot : loots) all.insert(all.end(), loot.begin(), loot.end());
    // The name carries the number of battles, such as fast_battle.10. The price reported holds the
    // currency alone, without the energy.
    services::StatisticEventsUtils::TrySendSpendVirtualCurrencyEvent(
        Format("{0}.{1}", "fast_battle", spentOffer_.count),
        config::Price{.components = {{.priceKind = spentOffer_.kind, .amount = spentOffer_.amount}}});
    receiving.InitProfile(all, {.updateCredits = true, .sendEarnVirtualCurrencyEventByExp = true, .updateCoins = true});
    // A profile that came with the loot already holds it and the price. It replaces the local sums only now, so that
    // the player sees the loot and its level-ups as with an answer without it, and it is counted once either way.
    if (answered) GameRegister::Get<controllers::UserProfileDao>().OnSync(*answered, true);
    services::StatisticEventsUtils::TrySendEarnVirtualCurrencyEvent(all);
    AppMenu::Main().topMenu->UpdateAllParameters(true, true);
    // The flag is cleared after the profile is up to date, so the next click is checked against
    // the new balance; Refresh then prices the buttons from it.
    SetBusy(false);
    Refresh();
}

void FastBattlePopup::ClearLoot() {
    for (const Ref<FastBattleRewardItem>& row : rewardItems_) {
        if (!row) continue;
        // The cells belong to the row's own pool and go back there first; only then does the row
        // return to the popup's pool.
        row->HideCells();
        cellsPool->ReturnObject(row->Node());
    }
    rewardItems_.clear();
}

}  // namespace zarn::ui
