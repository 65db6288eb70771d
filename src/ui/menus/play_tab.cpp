/*
 * Holds what the play pages have in common: the chosen chapter with its title and progress, the
 * marks of waiting rewards, and the checks made before a game. The chosen chapter is kept in
 * Preferences and not in a field, so whoever asks reads the same number. InitChapter gives it a
 * first value, CheckSelectedChapter corrects it against the profile and the chapters at hand, and
 * ShowTitleAndProgress displays it. AddRewardAnimator must run before ShowWaitingRewards, which
 * sets bools on that animator.
 */
#include "ui/menus/play_tab.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "config/resources/resource_manager.h"
#include "controllers/product_receiving_service.h"
#include "controllers/stage_reward_controller.h"
#include "controllers/time_reward_controller.h"
#include "engine/audio/audio.h"
#include "engine/core/console.h"
#include "engine/core/format.h"
#include "engine/core/localization.h"
#include "engine/platform/preferences.h"
#include "engine/render/animator.h"
#include "engine/tween/tweens.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "foundation/game_register.h"
#include "model/profile/user_profile.h"
#include "net/monitor/network_monitor.h"
#include "services/advertising/advertising_behaviour.h"
#include "services/advertising/interstitial.h"
#include "ui/campaign/chapter_selection_window.h"
#include "ui/campaign/time_reward_popup.h"
#include "ui/core/app_menu.h"
#include "ui/core/bank_message.h"
#include "ui/core/count_text.h"
#include "ui/menus/energy_purchase_box.h"
#include "ui/menus/episode_starter.h"
#include "ui/menus/free_crystals_button.h"
#include "ui/menus/gui_instructor_controller.h"
#include "ui/menus/main_menu.h"
#include "ui/shop/rate_application.h"

namespace zarn::ui {
namespace {

// A waiting milestone's button shakes a little and often, and for good.
constexpr Vector3 kStageRewardShake{2, 2, 1};
constexpr float kStageRewardShakeSeconds = 5;
constexpr int kStageRewardShakeVibrato = 4;
/// One breath of a waiting reward's glow, in seconds, and how far it swells and shrinks about its size.
constexpr float kGlowBreathSeconds = 1.6f;
constexpr float kGlowSwell = 0.12f;

/// Each glow breathes while its bool holds and is gone otherwise.
AnimatorControllerPtr RewardGlows() {
    auto controller = std::make_shared<AnimatorController>();
    controller->clips.push_back(
        {.name = "RewardGlows",
         .length = kGlowBreathSeconds,
         .loop = true,
         .pose = [](AnimationPose& pose, const ClipTime& time) {
             // The sine makes one full turn over the clip, so the loop closes without a jump. A
             // quarter of the way through the scale is 1.12, at three quarters it is 0.88.
             const float breath = 1 + kGlowSwell * std::sin(time.phase * 2 * std::numbers::pi_v<float>);
             // A glow whose bool is off gets scale 0, which hides it while its node stays active.
             for (const auto [joint, parameter] : {std::pair{"StageRewardGlow", PlayTab::kHasStageReward},
                                                   std::pair{"TimeRewardGlow", PlayTab::kHasTimeReward}})
                 pose[joint].scale = Vector3(time.animator.GetBool(parameter) ? breath : 0);
         }});
    return controller;
}

}  // namespace

void PlayTab::AddRewardAnimator() {
    // Built once and shared by the play pages. This works because the pose reads the bools from
    // the animator it is playing on, so each page still lights its own glows.
    static const AnimatorControllerPtr glows = RewardGlows();
    animator = Node().Add<Animator>(glows);
    // Keeps the glows breathing when the game's time scale is 0.
    animator->unscaledTime = true;
}

void PlayTab::ShowWaitingRewards() {
    const bool waiting = GameRegister::Get<controllers::StageRewardController>().GetAvailableRewardsCount() > 0;
    GameObject& button = *stageRewardBtn;
    // Only a change of state acts here. Without the flag, a repeated call would start a second
    // shake and would record a position from the middle of the first one as the button's rest.
    if (waiting && !stageRewardShakes_) {
        stageRewardShakes_ = true;
        stageRewardRest_ = button.LocalPosition();
        Tweens::ShakePosition(button, kStageRewardShake, kStageRewardShakeSeconds, kStageRewardShakeVibrato)
            .SetEase(Ease::InElastic)
            .SetLoops(kLoopForever)
            .Unscaled();
    } else if (!waiting && stageRewardShakes_) {
        stageRewardShakes_ = false;
        // The shake has to end before the position is restored, or its next step would move the
        // button again.
        Tweens::Kill(button);
        button.SetLocalPosition(stageRewardRest_);
    }
    animator->SetBool(kHasStageReward, waiting);
    animator->SetBool(kHasTimeReward, GameRegister::Get<controllers::TimeRewardController>().HasRewards());
}

void PlayTab::OnSelectChapterClick() {
    Audio::Play("Click");
    AppMenu::Main().chapterSelectionWindow->Show();
}

void PlayTab::InitFreeCrystalsButton() {
    if (!freeCrystalsButton) return;
    auto& ads = GameRegister::Get<services::AdvertisingBehaviour>();
    if (!ads.IsRewardedVideoAvailable()) {
        freeCrystalsButton->SetVisible(false);
        // The exchange returns the old value, so the first call registers a callback and later
        // calls leave here while that one is still waiting.
        if (std::exchange(waitsForVideo_, true)) return;
        ads.AddCallbackOnRewardedVideoAvailable({this, [this](bool available) {
                                                     // The flag is cleared before the method runs again,
                                                     // so it can register anew if the video has gone by
                                                     // then. A further call of the same callback finds
                                                     // the flag down and does nothing.
                                                     if (available && std::exchange(waitsForVideo_, false))
                                                         InitFreeCrystalsButton();
                                                 }});
        return;
    }
    auto& tutorial = GameRegister::Get<GuiInstructorController>();
    const bool passed = tutorial.IsTutorialPassed();
    freeCrystalsButton->SetVisible(
        GameRegister::Get<net::NetworkMonitor>().IsServerReachable() &&
        GameRegister::Get<controllers::ProductReceivingService>().IsCreditsByAdsAvailable() && passed);
    // The same guard as for the video: one subscription at a time, and the button is worked out
    // again when the tutorial ends.
    if (!passed && !std::exchange(waitsForTutorial_, true))
        tutorial.SubscribeGuiTutorialComplete({this, [this] {
                                                   waitsForTutorial_ = false;
                                                   InitFreeCrystalsButton();
                                               }});
}

void PlayTab::InitRateAppRewardButton() {
    if (rateAppRewardButton) rateAppRewardButton->Refresh();
}

void PlayTab::SetVisibleRedLabelOnTimeRewardButton(bool value) {
    timeRewardNotificationLabel->FindChild("Count")->Get<Text>().SetLiteralText("!");
    timeRewardNotificationLabel->SetActive(value);
}

void PlayTab::ShowTimeRewardMark() {
    SetVisibleRedLabelOnTimeRewardButton(GameRegister::Get<controllers::TimeRewardController>().HasRewards());
}

void PlayTab::InitChapter() {
    const model::UserProfile& profile = GameRegister::Get<model::UserProfile>();
    int number = Preferences::GetInt(SELECTED_CHAPTER_NUMBER_PREF, 0);
    // Must be read before the number is stored below. 0 means that no chapter was ever chosen; a
    // stored 7 with the profile at chapter 4 is brought down to 4, but does not count as a fresh
    // install.
    freshInstall = number == 0;
    if (number == 0 || number > profile.currentChapter) {
        number = profile.currentChapter;
        Preferences::SetInt(SELECTED_CHAPTER_NUMBER_PREF, number);
    }
}

const config::SceneResource* PlayTab::SelectedChapter() {
    return GameRegister::Get<config::ResourceManager>().GetEpisodeSceneByNumber(
        Preferences::GetInt(SELECTED_CHAPTER_NUMBER_PREF, 0));
}

int PlayTab::SelectedChapterNumber() {
    const config::SceneResource* selected = SelectedChapter();
    // A stored number without a scene gives chapter 1 here and an empty name in SelectedSceneName.
    return selected ? selected->chapterNumber : 1;
}

std::string PlayTab::SelectedSceneName() {
    const config::SceneResource* selected = SelectedChapter();
    return selected ? selected->sceneName : "";
}

// The three corrections run in this order, and each looks the chapter up again, so they rely on
// SelectChapter storing its number. With chapters up to 10 and both the player and the stored
// choice at 12, the first picks 10. A stored choice of 5 with the player at 3 passes the first two
// and ends at 3. The last shipped chapter is taken from the back of the list, which therefore has
// to be in ascending order.
void PlayTab::CheckSelectedChapter() {
    const int current = GameRegister::Get<model::UserProfile>().currentChapter;
    // A newer server may have the player in a chapter that this game does not ship yet: the last one it has is shown.
    const std::vector<config::SceneResource>& shipped = GameRegister::Get<config::ResourceManager>().GetScenes();
    if (!SelectedChapter() && !shipped.empty() && current > shipped.back().chapterNumber) {
        Console::LogWarning(Format("PlayTab: chapter {0} is not in this version; showing chapter {1}", current,
                                   shipped.back().chapterNumber));
        SelectChapter(shipped.back().chapterNumber);
    }
    if (!SelectedChapter()) SelectChapter(1);
    const config::SceneResource* selected = SelectedChapter();
    if (selected && current < selected->chapterNumber) SelectChapter(current);
}

void PlayTab::StoreSelectedChapter(int number) {
    Preferences::SetInt(SELECTED_CHAPTER_NUMBER_PREF, number);
    Preferences::Save();
}

// With the player in chapter 4, 3 stages passed and 5 stages per chapter, chapter 4 shows 3/5,
// chapter 2 shows 5/5 and chapter 6 shows 0/5. Progress beyond the number of stages is cut to it.
// If the chapter is not found, the labels keep their old text.
void PlayTab::ShowTitleAndProgress() {
    const config::SceneResource* selected = SelectedChapter();
    if (!selected) return;
    const int number = selected->chapterNumber;
    const int stages = selected->stages;
    const model::UserProfile& profile = GameRegister::Get<model::UserProfile>();
    // The current chapter counts the stages passed in it; the rating is the player's cups, not stages.
    const int done = number == profile.currentChapter  ? std::clamp(profile.chapterProgress, 0, stages)
                     : number > profile.currentChapter ? 0
                                                       : stages;
    chapterName->SetLiteralText(
        Format("{0}. {1}", number, Localization::Translate("ChapterName" + std::to_string(number))));
    curChapterProgress->SetLiteralText(
        TranslateWithCount("ChapterProgress", std::to_string(done) + "/" + std::to_string(stages)));
}

// The lock and the availability are kept apart, so lifting one cannot open the button while the
// other still holds it shut.
void PlayTab::LockPlay(bool locked) {
    playLocked_ = locked;
    playBtn->SetInteractable(playAvailable_ && !playLocked_);
}

void PlayTab::SetPlayAvailable(bool available) {
    playAvailable_ = available;
    playBtn->SetInteractable(playAvailable_ && !playLocked_);
}

void PlayTab::OnTimeRewardBtnClick() {
    if (!GameRegister::Get<net::NetworkMonitor>().IsServerReachable())
        return BankMessage::ShowNetworkNotReachablePopup();
    Audio::Play("Click");
    AppMenu::Main().timeRewardPopup->Show();
}

// Shows the message itself, so on false a caller has only to stop. Both failures, no server and
// PvP switched off, give the same message.
bool PlayTab::CanReachServers() {
    if (GameRegister::Get<net::NetworkMonitor>().IsServerReachable() &&
        GameRegister::Get<IEpisodeStarter>().IsPvpEnabled())
        return true;
    BankMessage::ShowNetworkNotReachablePopup();
    return false;
}

void PlayTab::LoadInterstitialIfNeeded() {
    auto& interstitial = GameRegister::Get<services::Interstitial>();
    if (!interstitial.IsInterstitialReady()) interstitial.LoadInterstitial();
}

bool PlayTab::HasEnergyToPlay() {
    // Energy equal to the cost is enough. Nothing is spent here, and on false the purchase box is
    // already open.
    if (GameRegister::Get<model::UserProfile>().energy >= ENERGY_PLAY_COST) return true;
    AppMenu::Main().energyPurchaseBox->Show();
    return false;
}

}  // namespace zarn::ui
