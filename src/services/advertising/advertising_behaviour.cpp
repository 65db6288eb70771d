/*
 * Takes a rewarded video from request to callback, and owns the interstitial and offer wall
 * objects. ShowRewardedVideo stores the request and calls the mediation service, whose events then
 * drive the rest: OnOpened mutes the game, OnRewarded notes the reward, and OnClosed or
 * OnShowFailed leads to EndVideo, which picks the callback. There is one stored request and one
 * stored reward, so a single video is followed at a time. The mediation service must be registered
 * before this object is constructed.
 */
#include "services/advertising/advertising_behaviour.h"

#include <utility>

#include "engine/core/format.h"
#include "engine/core/game_object.h"
#include "engine/platform/application.h"
#include "foundation/game_register.h"
#include "foundation/timing/timers.h"
#include "services/advertising/sound_switches.h"
#include "services/settings/service_settings.h"
#include "services/settings/user_settings.h"

namespace zarn::services {
namespace {

// ShowRewardedVideo restarts this timer and AdsDelayPassed measures from it, so both must use the
// same name.
constexpr char kVideoTimer[] = "ShowRewardedVideoAction";

// Passes the application's pause and resume on to the mediation service, since
// AdvertisingBehaviour has no pause handler of its own.
class AdPauseRelay final : public SingletonBehaviour<AdPauseRelay> {
    void OnApplicationPaused(bool paused) override { GameRegister::Get<IAdMediation>().OnApplicationPause(paused); }
};

}  // namespace

AdvertisingBehaviour::AdvertisingBehaviour() : service_(GameRegister::Get<IAdMediation>()) {
    RewardedVideoEvents& events = service_.video;
    events.opened.Subscribe(this, &AdvertisingBehaviour::OnOpened);
    events.rewarded.Subscribe(this, &AdvertisingBehaviour::OnRewarded);
    events.closed.Subscribe(this, &AdvertisingBehaviour::OnClosed);
    events.showFailed.Subscribe(this, &AdvertisingBehaviour::OnShowFailed);
    events.availabilityChanged.Subscribe(this, &AdvertisingBehaviour::OnAvailabilityChanged);
    LogVideoEvents();
    AdPauseRelay::Instance();
    // Every lookup must find these two: a second copy would hear every event of the service too.
    GameRegister::Set<Interstitial>(interstitial);
    GameRegister::Set<OfferWall>(offerWall);
}

void AdvertisingBehaviour::InitByUserId(const std::string& userId) {
    LogAd("AdvertisingBehaviour.InitByUserId: userId=" + userId);
    service_.SetUserId(userId);
    // The user is set above this return, so the service knows who is playing before Init, and a
    // repeated call still changes the user without a second Init.
    if (std::exchange(isInited_, true)) return;
    service_.Init({.appKey = ServiceSettings::Current().adMediationAppKey,
                   .units = {AdUnit::RewardedVideo, AdUnit::OfferWall, AdUnit::Interstitial},
                   .debug = UserSettings::IsAdsMediationDebug(),
                   .trackNetworkState = true,
                   .clientSideRewards = true});
}

bool AdvertisingBehaviour::IsRewardedVideoAvailable(bool checkServerReachable) const {
    // In the editor the service is not asked, so the answer there depends on the server alone, and
    // is true when that check is turned off.
    const bool available = (Application::IsEditor() || service_.IsRewardedVideoAvailable()) &&
                           (!checkServerReachable || IsServerReachable());
    (available ? LogAd : LogAdWarning)(Format("AdvertisingBehaiviour.IsRewardedVideoAvailable: {0}", available));
    return available;
}

void AdvertisingBehaviour::ShowRewardedVideo(const Placement& placement, Action onSuccess, Action onFail,
                                             bool checkServerReachable) {
    AdRequest request{std::move(onSuccess), std::move(onFail)};
    // In the editor the request ends just below, before the usual timer update, so the timer is
    // restarted here. With the server check on and the server unreachable, no video counts as
    // shown and the timer stays as it was.
    if (Application::IsEditor() && IsRewardedVideoAvailable(checkServerReachable)) Timers::Update(kVideoTimer);
    if (request.EndsWithoutService(checkServerReachable, "Реклама в редакторе",
                                   "Вы просмотрели рекламу, получите награду!"))
        return;

    LogAd(Format("AdvertisingBehaiviour.ShowRewardedVideo: placement={0}", placement.Name));
    // A refusal leaves a video that is already playing its reward.
    if (!IsRewardedVideoAvailable(checkServerReachable)) return request.Refuse("No rewarded video is available");

    // Storing the new request drops the callbacks of a video still in progress. The old reward is
    // cleared as well, or closing this video early would count as a success. The state is complete
    // before the service is called, so an event raised during that call already finds this
    // request.
    request_ = std::move(request);
    rewardPlacement_.reset();
    adsShowInProgress_ = true;
    Timers::Update(kVideoTimer);
    service_.ShowRewardedVideo(std::string(placement.Name));
}

bool AdvertisingBehaviour::IsCoveringScreen() const {
    return adsShowInProgress_ || interstitial.IsAdsShowInProgress() || offerWall.IsAdsShowInProgress();
}

bool AdvertisingBehaviour::AdsDelayPassed(int64_t intervalMillis) {
    // The delay runs from the moment a video is requested, not from its close. With an interval of
    // 60000 and a video shown at second 0, asking at second 40 gives false; asking at 70 gives
    // true and restarts the wait, so asking at 80 gives false again.
    return Timers::CheckAndUpdate(kVideoTimer, intervalMillis);
}

void AdvertisingBehaviour::LogVideoEvents() {
    RewardedVideoEvents& events = service_.video;
    events.started.Subscribe(this, [] { LogAd("AdvertisingBehaiviour.RewardedVideoAdStartedEvent"); });
    events.ended.Subscribe(this, [] { LogAd("AdvertisingBehaiviour.RewardedVideoAdEndedEvent"); });
    events.clicked.Subscribe(this, [](const AdReward& reward) {
        LogAd(Format("AdvertisingBehaiviour.RewardedVideoAdClickedEvent: placement={0}", reward));
    });
}

void AdvertisingBehaviour::OnOpened() {
    LogAd("AdvertisingBehaiviour.RewardedVideoAdOpenedEvent");
    // A second opening without a close in between returns here, so one mute is matched by one
    // unmute in EndVideo.
    if (std::exchange(mutedForVideo_, true)) return;
    GameRegister::Get<ISoundSwitches>().TemporaryMute(true);
}

void AdvertisingBehaviour::OnRewarded(const AdReward& reward) {
    // The reward is only noted here. The success callback waits for OnClosed, so it does not run
    // while the video still covers the game.
    rewardPlacement_ = reward;
    LogAd(Format("AdvertisingBehaiviour.RewardedVideoAdRewardedEvent: placement={0}", reward));
}

void AdvertisingBehaviour::OnClosed() {
    LogAd(Format("AdvertisingBehaiviour.RewardedVideoAdClosedEvent: onRewardedVideoAbort={0}", !rewardPlacement_));
    EndVideo();
}

void AdvertisingBehaviour::OnShowFailed(const std::string& error) {
    LogAdWarning("AdvertisingBehaiviour.RewardedVideoAdShowFailedEvent: error=" + error);
    // EndVideo chooses success whenever a reward is present, so it is cleared to make a failed
    // show end in onFail.
    rewardPlacement_.reset();
    EndVideo();
}

void AdvertisingBehaviour::OnAvailabilityChanged(bool available) {
    LogAdWarning(Format("AdvertisingBehaiviour.RewardedVideoAvailabilityChangedEvent: available={0}", available));
    // Passes on the service's own word without checking the server, so IsRewardedVideoAvailable
    // may still give false after a handler has received true.
    onRewardedVideoAvailable_.Emit(available);
}

// The callback comes last, since it may throw or start the next video.
void AdvertisingBehaviour::EndVideo() {
    // Only what this video turned off is turned back: the switches remember their states from its opening.
    if (std::exchange(mutedForVideo_, false)) GameRegister::Get<ISoundSwitches>().TemporaryMute(false);
    adsShowInProgress_ = false;
    rewardPlacement_ ? request_.Succeed() : request_.Fail();
}

}  // namespace zarn::services
