#include "ui/menus/play_tab.h"

#include <algorithm>
#include <utility>

#include "config/resources/resource_manager.h"
#include "controllers/product_receiving_service.h"
#include "controllers/time_reward_controller.h"
#include "engine/audio/audio.h"
#include "engine/core/format.h"
#include "engine/core/localization.h"
#include "engine/platform/preferences.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "foundation/game_register.h"
#include "model/profile/user_profile.h"
#include "net/monitor/network_monitor.h"
#include "services/advertising/advertising_behaviour.h"
#include "services/advertising/interstitial.h"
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

void PlayTab::InitFreeCrystalsButton() {
    if (!freeCrystalsButton) return;
    auto& ads = GameRegister::Get<services::AdvertisingBehaviour>();
    if (!ads.IsRewardedVideoAvailable()) {
        freeCrystalsButton->SetVisible(false);
        if (std::exchange(waitsForVideo_, true)) return;
        ads.AddCallbackOnRewardedVideoAvailable({this, [this](bool available) {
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
    freshInstall = number == 0;
    if (number == 0 || number > profile.currentChapter) {
        number = profile.currentChapter;
        Preferences::SetInt(SELECTED_CHAPTER_NUMBER_PREF, number);
    }
    selectedChapter_ = GameRegister::Get<config::ResourceManager>().GetEpisodeSceneByNumber(number);
}

void PlayTab::CheckSelectedChapter() {
    const int current = GameRegister::Get<model::UserProfile>().currentChapter;
    if (!selectedChapter_) SelectChapter(1);
    if (selectedChapter_ && current < selectedChapter_->chapterNumber) SelectChapter(current);
}

void PlayTab::StoreSelectedChapter(int number) {
    selectedChapter_ = GameRegister::Get<config::ResourceManager>().GetEpisodeSceneByNumber(number);
    Preferences::SetInt(SELECTED_CHAPTER_NUMBER_PREF, number);
    Preferences::Save();
}

void PlayTab::ShowTitleAndProgress() {
    if (!selectedChapter_) return;
    const int number = selectedChapter_->chapterNumber;
    const int stages = selectedChapter_->stages;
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
    if (GameRegister::Get<model::UserProfile>().energy >= ENERGY_PLAY_COST) return true;
    AppMenu::Main().energyPurchaseBox->Show();
    return false;
}

}  // namespace zarn::ui
