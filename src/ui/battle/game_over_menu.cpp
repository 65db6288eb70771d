/*
 * Runs the offer to revive from its opening to its single outcome. A showing ends in a revival or
 * in a refusal, and TakeOutcome lets only the first of them through, so a tap, the countdown and a
 * late answer cannot both act. While a purchase, the bank or a video is under way, waitForTheBank_
 * stops the countdown and refuses further taps. Answers are tied to showing_, which is renewed at
 * each opening and ended by Cancel.
 */
#include "ui/battle/game_over_menu.h"

#include "controllers/product_receiving_service.h"
#include "controllers/roles/shop_navigation.h"
#include "controllers/spend_money_controller.h"
#include "controllers/user_progress_controller.h"
#include "engine/audio/audio.h"
#include "engine/core/enum_names.h"
#include "engine/core/localization.h"
#include "engine/core/time.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "foundation/game_register.h"
#include "foundation/logging/mobile_logger.h"
#include "model/profile/user_profile.h"
#include "net/monitor/network_monitor.h"
#include "services/advertising/advertising_behaviour.h"
#include "services/advertising/placement.h"
#include "ui/core/count_text.h"

namespace zarn::ui {
namespace {

using controllers::ProductPrices;

int OneLifeCost(int attempt) {
    return ProductPrices::GetOneLifeCost(attempt);
}

}  // namespace

// The video is offered at the first attempt only, and then only if the server is reachable, the
// service allows a revival by video and a video is ready.
void GameOverMenu::Show(Action closeCallback, Action onRevivedByWastedLife, Action onRevivedByPurchasedLife) {
    auto& ads = GameRegister::Get<services::AdvertisingBehaviour>();
    const bool reachable = GameRegister::Get<net::NetworkMonitor>().IsServerReachable();
    advertisingBtn->Node().SetActive(
        reachable && GameRegister::Get<controllers::ProductReceivingService>().IsRevivalAdsAvailable() &&
        ads.IsRewardedVideoAvailable() && revivalAttemptNumber_ == 1);
    if (!OpenPopup()) return;
    // The state is reset only once the popup has really opened, so a refused call leaves the
    // callbacks and the outcome of the current showing as they were.
    showing_.Renew();
    outcomeTaken_ = false;
    waitForTheBank_ = false;
    closeCallback_ = std::move(closeCallback);
    onRevivedByWastedLife_ = std::move(onRevivedByWastedLife);
    onRevivedByPurchasedLife_ = std::move(onRevivedByPurchasedLife);
    InitBuyBtn();
    SetButtonsInteractable(true);
    counter_ = kCountdownSeconds;
    oneSecInterval_ = 1;
    timerText->SetLiteralText(std::to_string(counter_));
    // With three attempts in all, the first death shows 3 - 1 = 2.
    attempts->SetLiteralText(TranslateWithCount("Attempts", kAttempts - revivalAttemptNumber_));
}

// A life bonus goes before crystals. The choice is kept in byWastedLife_, so the tap does what the
// button showed, even if the bonus count changes meanwhile.
void GameOverMenu::InitBuyBtn() {
    byWastedLife_ = GameRegister::Get<controllers::UserProgressController>().IsAvailableRevivalByWastedLife();
    if (byWastedLife_) {
        buyIcon->SetSprite(ProductPrices::GetPriceIcon(ProductPrices::Kind::LIFE));
        price->SetLiteralText("1");
    } else {
        buyIcon->SetSprite(ProductPrices::GetPriceIcon(ProductPrices::Kind::CREDITS));
        price->SetLiteralText(std::to_string(OneLifeCost(revivalAttemptNumber_)));
    }
}

// The video's readiness is asked again at each call, so a button unlocked after a failed purchase
// stays grey if the video has gone.
void GameOverMenu::SetButtonsInteractable(bool interactable) {
    const bool videoAvailable = GameRegister::Get<services::AdvertisingBehaviour>().IsRewardedVideoAvailable();
    if (interactable)
        MobileLogger::logWarning("GameOverMenu.SetButtonsInteractable: videoAvailable=" +
                                 std::string(videoAvailable ? "True" : "False"));
    buyBtn->SetInteractable(interactable);
    closeBtn->SetInteractable(interactable);
    advertisingBtn->SetInteractable(interactable && videoAvailable);
}

// Counts whole seconds: from 6 the text goes 5, 4 and so on, and reaching 0 declines after about
// six seconds. The interval restarts at 1 whatever the overshoot, so one long frame costs a single
// second.
void GameOverMenu::Update() {
    if (waitForTheBank_ || outcomeTaken_) return;
    oneSecInterval_ -= Time::DeltaTime();
    if (oneSecInterval_ > 0) return;
    --counter_;
    timerText->SetLiteralText(std::to_string(std::max(counter_, 0)));
    oneSecInterval_ = 1;
    if (counter_ <= 0) OnDecline();
}

bool GameOverMenu::TakeOutcome() {
    if (outcomeTaken_) return false;
    outcomeTaken_ = true;
    return true;
}

void GameOverMenu::Close(Action onHided) {
    SetButtonsInteractable(false);
    WindowTweenHelper::FinishOpening(*this);
    ClosePopup(std::move(onHided));
}

// The outcome is marked as taken and the showing ended before the window closes, so neither a
// callback nor a pending answer can follow.
void GameOverMenu::Cancel() {
    outcomeTaken_ = true;
    showing_.End();
    if (IsOpen()) {
        WindowTweenHelper::FinishOpening(*this);
        ClosePopup();
    }
}

// The callback is moved out before the window closes and runs after, so it is free to start
// something new without finding this showing's callback still stored.
void GameOverMenu::OnDecline() {
    if (waitForTheBank_ || !TakeOutcome()) return;
    Action then = std::move(closeCallback_);
    Close();
    if (then) then();
}

void GameOverMenu::OnRevived(bool byWastedLife) {
    if (!TakeOutcome()) return;
    // The callback runs before the attempt number goes up, so code that reads the number from
    // inside it still sees the attempt just paid for. After a video the window is already closed,
    // hence the check before Close.
    Action revive = std::move(byWastedLife ? onRevivedByWastedLife_ : onRevivedByPurchasedLife_);
    waitForTheBank_ = false;
    if (revive) revive();
    ++revivalAttemptNumber_;
    if (IsOpen()) Close();
    Audio::Play("WindowRevive");
}

void GameOverMenu::OnBuyClick() {
    if (outcomeTaken_ || waitForTheBank_) return;
    if (byWastedLife_) return OnRevived(true);
    BuyLifeByCredits(false);
}

// `afterBank` marks the second try, made once the bank has closed. If that fails too, OnBuyFailed
// gives the buttons back instead of opening the bank again, so one tap leads to one visit at most.
void GameOverMenu::BuyLifeByCredits(bool afterBank) {
    SetButtonsInteractable(false);
    waitForTheBank_ = true;
    GameRegister::Get<controllers::SpendMoneyController>().BuyOneLifeByCredits(
        revivalAttemptNumber_,
        {showing_,
         [this](const auto&, const auto&) {
             MobileLogger::logWarning("GameOverMenu.onBuyOneLifeSucces");
             OnRevived(false);
         }},
        {showing_, [this, afterBank](net::ErrorEnum error) { OnBuyFailed(error, afterBank); }});
}

void GameOverMenu::OnBuyFailed(net::ErrorEnum error, bool afterBank) {
    // Only a want of crystals sends the player to the bank. A time-out or a lost answer may hide a life the server
    // sold, which a purchase retried as the bank closed would pay for again: the countdown resumes instead, and the
    // check-in after the failed exchange brings whatever was sold.
    const bool shortOfCrystals = error == net::ErrorEnum::NOT_ENOUGH_CREDITS;
    if (afterBank)
        MobileLogger::log("GameOverMenu.onBuyOneLifeFail(2): " + EnumName(error));
    else if (!shortOfCrystals)
        MobileLogger::logWarning("GameOverMenu.onBuyOneLifeFail: " + EnumName(error));
    if (afterBank || !shortOfCrystals) {
        waitForTheBank_ = false;
        SetButtonsInteractable(true);
        return;
    }
    auto* shop = GameRegister::Find<controllers::IShopNavigation>();
    // With no shop to open, the failure is handled as one after the bank; that branch returns, so
    // the call goes only one level deep.
    if (!shop) return OnBuyFailed(error, true);
    // The price is checked again on return: at a price of 50, a player who comes back with 40 gets
    // the buttons and the countdown again, and one with 60 buys at once.
    shop->ShowSimpleBank({showing_, [this, error] {
                              if (GameRegister::Get<model::UserProfile>().credits <
                                  OneLifeCost(revivalAttemptNumber_)) {
                                  return OnBuyFailed(error, true);
                              }
                              BuyLifeByCredits(true);
                          }});
}

// The window closes first and the video starts from its hide action. waitForTheBank_ stays set
// throughout, so the countdown cannot decline behind the video.
void GameOverMenu::OnAdsClick() {
    if (outcomeTaken_ || waitForTheBank_) return;
    SetButtonsInteractable(false);
    waitForTheBank_ = true;
    Audio::Play("Click");
    // Shared by a failed video and a failed purchase after it. The window is gone by then, so the
    // showing ends as a refusal without another Close.
    const Action reject{showing_, [this] {
                            waitForTheBank_ = false;
                            if (!TakeOutcome()) return;
                            if (Action then = std::move(closeCallback_)) then();
                        }};
    Close({showing_, [this, reject] {
               GameRegister::Get<services::AdvertisingBehaviour>().ShowRewardedVideo(
                   services::Placement::REVIVAL,
                   {showing_,
                    [this, reject] {
                        GameRegister::Get<controllers::SpendMoneyController>().BuyOneLifeByAds(
                            {showing_,
                             [this](const auto&, const auto&) {
                                 MobileLogger::logWarning("GameOverMenu.onBuyOneLifeSucces");
                                 OnRevived(false);
                             }},
                            {showing_, [reject](net::ErrorEnum error) {
                                 MobileLogger::log("GameOverMenu.onBuyOneLifeFail(ads): " + EnumName(error));
                                 reject();
                             }});
                    }},
                   {showing_, [reject] {
                        MobileLogger::logError("onFailAdsWatch");
                        reject();
                    }});
           }});
}

}  // namespace zarn::ui
