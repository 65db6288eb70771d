#include "ui/battle/race_screens.h"

#include "controllers/product_prices.h"
#include "controllers/roles/shop_navigation.h"
#include "controllers/spend_money_controller.h"
#include "engine/audio/audio.h"
#include "engine/core/console.h"
#include "engine/core/enum_names.h"
#include "engine/core/format.h"
#include "engine/core/localization.h"
#include "engine/core/scene.h"
#include "engine/core/text.h"
#include "engine/core/time.h"
#include "engine/platform/application.h"
#include "engine/tween/tweens.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "engine/widgets/touch_controls.h"
#include "foundation/game_register.h"
#include "foundation/game_settings.h"
#include "model/profile/user_profile.h"
#include "net/connection/player_feedback.h"
#include "runner/episodes/episode_loader.h"
#include "runner/race/race_level_runner.h"
#include "services/advertising/advertising_behaviour.h"
#include "services/advertising/placement.h"
#include "ui/battle/battle_ui.h"
#include "ui/battle/fortune_wheel_event_popup.h"
#include "ui/battle/pause_menu.h"
#include "ui/battle/scene_menu.h"
#include "ui/battle/victory_menu.h"
#include "ui/core/app_menu.h"
#include "ui/core/bank_message.h"
#include "ui/core/palette.h"
#include "ui/core/view.h"
#include "ui/menus/campaign_menu.h"
#include "ui/menus/change_name_popup.h"
#include "ui/menus/episode_starter.h"
#include "ui/menus/level_up_popup.h"
#include "ui/menus/main_menu.h"
#include "ui/shop/rate_application.h"
#include "ui/shop/reward_chest_cell.h"

namespace zarn::ui {
namespace {

constexpr float kPopIn = 0.4f;
constexpr float kBannerIn = 0.8f;
constexpr float kCrownIn = 0.5f;
/// Canvas units the crown jumps as it lands.
constexpr float kCrownBounce = 50;
/// Over the sticks, under the level's windows: the pause menu, the wheel and the result cover the race's screens.
constexpr int kRaceMenuOrder = -10;
/// Each replay of a lost course costs a life's first price.
constexpr int kRevivalAttemptNumber = 1;

void SetShown(const Ref<GameObject>& object, bool shown) {
    if (object && object->IsActive() != shown) object->SetActive(shown);
}

/// The race's sticks and jump button: off while the finish popup stops the race, so that nothing steers behind it.
void ToggleControllers(bool enable) {
    for (Joystick* stick : Scene::FindAllComponents<Joystick>(Inactive::Include))
        SetShown(Ref<GameObject>(&stick->Node()), enable);
    for (TouchButton* button : Scene::FindAllComponents<TouchButton>(Inactive::Include))
        SetShown(Ref<GameObject>(&button->Node()), enable);
}

std::string Upper(std::string_view term) {
    return ToUpper(Localization::Translate(term));
}

/// The runner tab starts a match through the loader.
class EpisodeStarter final : public Object, public IEpisodeStarter {
public:
    bool IsPvpEnabled() const override { return runner::EpisodeLoader::IsPvpEnabled(); }
    void StartEpisode(int episodeId, bool tutorial, Callback<void(net::ErrorEnum)> onStarted) override {
        GameRegister::Get<runner::EpisodeLoader>().StartEpisode(episodeId, tutorial, std::move(onStarted));
    }
};

}  // namespace

// By the count's remainder: 3 is red, 2 yellow and 1 green, as lights before a start; bright, so that the ink outline
// carries them over any course.
const std::array<Color, 3> CountDownPopup::COLORS = {palette::kRed, palette::kGreen, palette::kYellow};

void CountDownPopup::SetCount(int count) {
    counter->SetText(std::to_string(count));
    counter->SetColor(COLORS[((count % 3) + 3) % 3]);
    SetEnable(true);
}

void CountDownPopup::SetEnable(bool enabled) {
    SetShown(Node(), true);
    SetShown(Ref<GameObject>(&counter->Node()), enabled);
    SetShown(turnIcon, enabled);
    if (!enabled) return;
    counter->Node().SetLocalScale(Vector3(1.6f));
    Tweens::Scale(counter->Node(), 1, kPopIn).SetEase(Ease::OutBack).Unscaled();
    turnIcon->SetLocalScale(Vector3(0.6f));
    Tweens::Scale(*turnIcon, 1, kPopIn).SetEase(Ease::OutBack).Unscaled();
}

void RunnerUI::Show() {
    SetQualifiedLabel();
    SetRoundCount();
    SetShown(Node(), true);
    SetShown(Ref<GameObject>(&popupText->Node()), false);
    SetShown(exitBtn, GameSettings::Current().RestoreOnFall);
    const runner::EpisodeRunInfo* runInfo = GameRegister::Get<runner::EpisodeLoader>().RunInfo();
    const bool debug = GameSettings::Current().SERVER_MAIN.IsTest() || Application::IsDevelopmentBuild();
    SetShown(Ref<GameObject>(debugText->Node().Parent()), debug);
    if (debug) debugText->SetText(runInfo ? runInfo->CurrentLevelName() : "");
}

void RunnerUI::Hide() {
    SetShown(Node(), false);
}

void RunnerUI::SetQualifiedLabel() {
    const auto* runner = GameRegister::Find<runner::RaceLevelRunner>();
    qualificationCount_ = runner ? runner->QualificationCount() : 0;
    if (runner && runner->GameMode() == config::GameMode::Survival) {
        qualifiedLabel->SetText(Upper("OfferLabelTitle"));
        qualifiedCount->SetText(std::to_string(runner->PlayerCount()));
        return;
    }
    qualifiedLabel->SetText(Upper(qualificationCount_ > 0 ? "Qualified" : "Finished"));
    SetQualified(0);
}

void RunnerUI::SetQualified(int count) {
    qualifiedCount->SetText(qualificationCount_ <= 0 ? std::to_string(count)
                                                     : Format("{0}/{1}", count, qualificationCount_));
}

void RunnerUI::SetRoundCount() {
    const runner::EpisodeRunInfo* runInfo = GameRegister::Get<runner::EpisodeLoader>().RunInfo();
    SetShown(Ref<GameObject>(roundCount->Node().Parent()), runInfo != nullptr);
    if (runInfo) roundCount->SetText(Format("{0}/{1}", runInfo->CurrentLevel + 1, runInfo->Levels.size()));
}

void RunnerUI::ShowPopupText(std::string_view key, float duration, Color color) {
    GameObject& line = popupText->Node();
    SetShown(Ref<GameObject>(&line), true);
    line.SetLocalScale(Vector3(0));
    Tweens::Scale(line, 1, kPopIn).SetEase(Ease::OutBack).Unscaled();
    popupText->SetColor(color);
    popupText->SetText(Localization::Translate(key));
    popupHiding_.Stop();
    popupHiding_ = StartRoutine([](Ref<GameObject> shown, float seconds) -> Routine {
        co_await Seconds(seconds);
        if (shown) shown->SetActive(false);
    }(Ref<GameObject>(&line), duration));
}

void RunnerUI::OnApplicationPaused(bool paused) {
    // The overlay stands from the countdown to the level's end, so a finished level is never paused behind its popup.
    if (paused && PausesInBackground()) AppMenu::Main().sceneMenu->pauseMenu->Show();
}

void RunnerUI::OnExitClick() {
    Audio::Play("Click");
    AppMenu::Main().sceneMenu->pauseMenu->Show();
}

void FinishPopupMenu::Show(const runner::LevelFinishView& view, Action onHide, Action onRestartByAds,
                           Action onRestartByCreditsOrLife) {
    Time::SetScale(0);
    ToggleControllers(false);
    SetShown(tapToClose, false);
    SetShown(placeContainer, view.isVictory);
    SetShown(crown, view.isVictory);
    SetShown(tips, !view.isVictory);
    if (!view.isVictory) {
        tips->SetLocalScale({0.5f, 0.5f, 1});
        Tweens::Scale(*tips, 1, kBannerIn).SetEase(Ease::OutBack).Unscaled();
    }
    Widget& block = placeContainer->Get<Widget>();
    block.SetAnchoredPosition({block.AnchoredPosition().x, view.isVictory ? WON_PLACE_POS_Y : LOSE_PLACE_POS_Y});
    closeBtn->SetInteractable(false);
    // Only a lost course is worth racing again.
    SetShown(restartByAds, !view.isVictory && view.canRestartWithAds);
    SetShown(restartByCreditsOrLife, !view.isVictory);

    onHide_ = std::move(onHide);
    onRestartByAds_ = std::move(onRestartByAds);
    onRestartByCreditsOrLife_ = std::move(onRestartByCreditsOrLife);
    place->SetText(std::to_string(view.place));
    SetValue(*gold, view.gold);
    SetValue(*cups, view.cups);
    SetShown(Ref<GameObject>(gold->Node().Parent()->Parent()), view.isVictory && view.gold != 0);
    youWonText->SetText(Localization::Translate(!view.isVictory    ? "YouLost"
                                                : view.isLastLevel ? "YouFinishedStage"
                                                                   : "YouWon"));
    fadedGroup->SetAlpha(0);
    youWonBG->SetLocalScale({1, 0, 1});
    Tweens::Scale(*youWonBG, Tweens::kY, 1, kBannerIn).SetEase(Ease::OutBack).Unscaled();
    youWonText->Node().SetLocalScale(Vector3(0));
    Tweens::Scale(youWonText->Node(), 1, kBannerIn).SetEase(Ease::OutBack).Unscaled();
    crown->SetLocalScale(Vector3(0));
    Tweens::Scale(*crown, 1, kCrownIn).SetEase(Ease::Linear).Unscaled();
    Tweens::PunchPosition(*crown, {0, kCrownBounce, 0}, kBannerIn, 5, 1).Unscaled();
    creditsOrLifePrice->SetText(std::to_string(controllers::ProductPrices::GetOneLifeCost(kRevivalAttemptNumber)));
    creditsOrLifeIcon->SetSprite("crystalIcon");

    shownAt_ = Time::RealTime();
    closable_ = false;
    buying_ = false;
    ++purchase_;
    SetShown(Node(), true);
    Console::Log(Format("Rating: {0}", view.cups));
}

void FinishPopupMenu::SetValue(Text& text, int value) {
    SetShown(Ref<GameObject>(text.Node().Parent()->Parent()), value != 0);
    text.SetText("+0");
    if (value == 0) return;
    const std::string shown = value > 0 ? Format("+{0}", value) : std::to_string(value);
    Tweens::Scale(text.Node(), 1.3f, 0.2f)
        .SetDelay(kPopIn)
        .SetLoops(2, Loop::Yoyo)
        .OnStart({text, [&text, shown] { text.SetText(shown); }})
        .Unscaled();
}

void FinishPopupMenu::Update() {
    if (fadedGroup->Alpha() < 1)
        fadedGroup->SetAlpha(std::min(static_cast<float>(Time::RealTime() - shownAt_) / FadeOutTime, 1.f));
    if (closable_) return;
    if (Time::RealTime() - shownAt_ > ShowTime) {
        closable_ = true;
        SetBuying(buying_);
    }
}

void FinishPopupMenu::SetBuying(bool buying) {
    buying_ = buying;
    // A replay being paid for holds the popup: were the match to end under it, the replay would be paid for and lost.
    const bool closable = closable_ && !buying_;
    SetShown(tapToClose, closable);
    closeBtn->SetInteractable(closable);
}

void FinishPopupMenu::Hide() {
    if (!Node().IsActive() || buying_) return;
    Time::SetScale(1);
    ToggleControllers(true);
    SetShown(Node(), false);
    if (auto onHide = std::exchange(onHide_, nullptr)) onHide();
}

void FinishPopupMenu::Dismiss() {
    onHide_ = nullptr;
    onRestartByAds_ = nullptr;
    onRestartByCreditsOrLife_ = nullptr;
    // A purchase still on its way belongs to a race that is over: its answer neither opens the bank nor buys again.
    ++purchase_;
    buying_ = false;
    SetShown(Node(), false);
}

void FinishPopupMenu::Restart(Action& restart) {
    onHide_ = nullptr;
    if (auto run = std::exchange(restart, nullptr)) run();
    Hide();
}

void FinishPopupMenu::OnRestartByAdsClick() {
    GameRegister::Get<services::AdvertisingBehaviour>().ShowRewardedVideo(services::Placement::QUALIFY,
                                                                          {this, [this] { Restart(onRestartByAds_); }});
}

void FinishPopupMenu::OnRestartByCreditsOrLifeClick() {
    if (!buying_) BuyReplay(false);
}

void FinishPopupMenu::BuyReplay(bool afterBank) {
    // Locked until the answer, so that a second tap cannot pay twice.
    SetBuying(true);
    const int purchase = purchase_;
    GameRegister::Get<controllers::SpendMoneyController>().BuyOneLifeByCredits(
        kRevivalAttemptNumber,
        {this,
         [this, purchase](const protocol::PurchaseResponse&, const config::PaymentResource&) {
             if (purchase != purchase_) return;
             SetBuying(false);
             Restart(onRestartByCreditsOrLife_);
         }},
        {this, [this, afterBank, purchase](net::ErrorEnum code) {
             // The race was left while the purchase was on its way. Whatever the server sold comes with the check-in
             // that follows a failed exchange.
             if (purchase != purchase_)
                 return Console::LogWarning("FinishPopupMenu: a left race's replay was not bought: " + EnumName(code));
             OnBuyReplayFailed(code, afterBank);
         }});
}

void FinishPopupMenu::OnBuyReplayFailed(net::ErrorEnum code, bool afterBank) {
    SetBuying(false);
    if (afterBank) return Console::LogWarning("FinishPopupMenu.OnBuyOneLifeFail(2): " + EnumName(code));
    // Only a want of crystals sends the player to the bank. After a time-out or a lost answer the server may have sold
    // the replay, and a purchase made again as the bank closed would pay for it twice: the button comes back, and
    // the check-in that follows a failed exchange brings whatever was sold.
    if (code != net::ErrorEnum::NOT_ENOUGH_CREDITS)
        return Console::LogWarning("FinishPopupMenu.OnBuyOneLifeFail: " + EnumName(code));
    auto* shop = GameRegister::Find<controllers::IShopNavigation>();
    if (!shop) {
        BankMessage::ShowNotEnoughPopup(protocol::WithdrawKindEnum::CREDITS);
        return OnBuyReplayFailed(code, true);
    }
    // Back from the bank, the player who has bought enough buys the replay at once, if the race is still there.
    shop->ShowSimpleBank({this, [this, code, purchase = purchase_] {
                              if (purchase != purchase_) return;
                              const int price = controllers::ProductPrices::GetOneLifeCost(kRevivalAttemptNumber);
                              if (GameRegister::Get<model::UserProfile>().credits < price)
                                  return OnBuyReplayFailed(code, true);
                              BuyReplay(true);
                          }});
}

void RaceScreens::ShowLevelFinish(const runner::LevelFinishView& view, Action onClose, Action onRestartByAds,
                                  Action onRestartByCreditsOrLife) {
    finishPopup->Show(view, std::move(onClose), std::move(onRestartByAds), std::move(onRestartByCreditsOrLife));
}

void RaceScreens::ShowFortuneWheel(protocol::FortuneWheelType type, bool withAdsOption, Action onClose) {
    FortuneWheelEventPopup& wheel = *AppMenu::Main().sceneMenu->fortuneWheelPopup;
    if (type == protocol::FortuneWheelType::ADVERTISING) return wheel.ShowAdsWheel(std::move(onClose));
    wheel.Show(std::move(onClose), withAdsOption);
}

void RaceScreens::ShowMatchResult(int place, Callback<void(bool)> onClose) {
    AppMenu::Main().sceneMenu->victoryMenu->ShowRunner(
        {this,
         [onClose](bool isAdsShowed, const config::ChapterResource*, const EarnedThings&) { onClose(isAdsShowed); }},
        place);
}

void RaceScreens::ShowChapterResult(Callback<void(bool)> onClose) {
    AppMenu::Main().sceneMenu->ShowChapterResult(std::move(onClose));
}

void RaceScreens::ShowRoundError(net::ErrorEnum code, Action onClose) {
    GameRegister::Get<net::IDialogs>().Demand(
        Localization::Translate("Attention"),
        BankMessage::GetErrorMessage(code, runner::kConnectionLostKey, true).value_or(""),
        Localization::Translate("ok"), std::move(onClose));
}

bool RaceScreens::IsRunnerTabActive() {
    return AppMenu::Main().IsRunnerTabActive();
}

void RaceScreens::ShowMainMenu(bool runnerPage) {
    AppMenu::Main().Show(true, true, runnerPage ? MainMenuScreenIndex::RUNNER : MainMenuScreenIndex::CAMPAIGN);
}

void RaceScreens::ShowChestReceived(const protocol::ChestItem& chest) {
    MainMenu& menu = AppMenu::Main();
    menu.UpdateAllParameters(true, true);
    menu.campaignMenu->ShowGettingChestReward(chest);
}

bool RaceScreens::ShowChangeNameIfNeed() {
    const auto& popup = AppMenu::Main().changeNamePopup;
    return popup && popup->ShowIfNeed();
}

namespace {

Routine RateAfterLevelUp() {
    // A level gained in the race opens its popup on the way home, and a chest won flies into its slot after it; the
    // prompt comes once both are done.
    co_await Until([] {
        const Ref<LevelUpPopup>& levelUp = GameRegister::Get<AppMenu>().lvlUpPopup;
        const Ref<RewardChestSlots>& slots = AppMenu::Main().campaignMenu->rewardChestCells;
        return (!levelUp || !levelUp->IsOpen()) && !(slots && slots->IsAwaiting());
    });
    GameRegister::Get<RateApplicationService>().RateIfNeed({});
}

}  // namespace

void RaceScreens::RateIfNeed() {
    AppMenu::Main().StartRoutine(RateAfterLevelUp());
}

void RaceScreens::Close() {
    runnerUI->Hide();
    finishPopup->Dismiss();
    SetShown(Ref<GameObject>(&countDown->Node()), false);
}

void BindRaceRoles() {
    Canvas& canvas = Canvas::Create("RaceMenu", kRaceMenuOrder);
    canvas.Node().KeepAcrossScenes();
    RaceScreens& screens = RaceScreens::Layout().Build(&canvas.Node()).Node().Get<RaceScreens>();
    GameRegister::Set<runner::IRaceScreens>(screens);
    GameRegister::Set<RaceScreens>(screens);
    GameRegister::Set<runner::IRaceOverlay>(*screens.runnerUI);
    GameRegister::Bind<IEpisodeStarter, EpisodeStarter>();
}

}  // namespace zarn::ui
