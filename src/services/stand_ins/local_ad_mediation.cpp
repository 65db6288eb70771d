/*
 * Plays the part of an advertising service by opening an `AdScreen` and raising the matching
 * events. Each show call first checks that the service is started and no other screen is up, then
 * opens the screen and announces it. The closing events come later, from the screen's callback.
 * `screen_` is shared by all three kinds of advertisement, so only one can show at a time.
 */
#include "services/stand_ins/local_ad_mediation.h"

#include "engine/core/error.h"
#include "engine/core/main_thread.h"
#include "services/analytics/tracking_backends.h"
#include "services/stand_ins/ad_screen.h"
#include "services/stand_ins/event_journal.h"

namespace zarn::services {
namespace {

constexpr char kNothingToShow[] = "No advertisement is loaded";
constexpr int kCreditsForATask = 1;

}  // namespace

void LocalAdMediation::SetUserId(const std::string&) {
    EventJournal::Append("advertising", {"user_set"});
}

void LocalAdMediation::Init(const AdMediationOptions&) {
    initialized_ = true;
    // Posted, so that listeners hear of it after `Init` has returned.
    MainThread::Post(this, [this] {
        video.availabilityChanged.Emit(IsFree());
        offerWall.availabilityChanged.Emit(true);
    });
}

void LocalAdMediation::OnApplicationPause(bool paused) {
    if (screen_) screen_->SetPaused(paused);
}

void LocalAdMediation::ShowRewardedVideo(const std::string& placementName) {
    if (!IsFree()) return video.showFailed.Emit(kNothingToShow);
    OpenScreen("AdScreenVideo", placementName, [this, placementName](bool watched) {
        // The reward comes before `closed`, so a listener that acts on closing already knows of
        // it. A video closed early raises `closed` alone.
        if (watched) {
            video.ended.Emit();
            video.rewarded.Emit({placementName});
        }
        video.closed.Emit();
    });
    video.opened.Emit();
    video.started.Emit();
}

void LocalAdMediation::LoadInterstitial() {
    MainThread::Post(this, [this] {
        // Judged when the task runs, so an `Init` made between the call and the task still counts.
        interstitialLoaded_ = initialized_;
        initialized_ ? interstitial.ready.Emit() : interstitial.loadFailed.Emit("The service has not been started");
    });
}

void LocalAdMediation::ShowInterstitial(const std::string& placementName) {
    // The order matters: while another screen is up, the loaded interstitial isn't used up.
    // Otherwise the exchange takes it, and the next show needs a new load.
    if (!IsFree() || !std::exchange(interstitialLoaded_, false)) return interstitial.showFailed.Emit(kNothingToShow);
    OpenScreen("AdScreenInterstitial", placementName, [this](bool) { interstitial.closed.Emit(); });
    interstitial.opened.Emit();
    interstitial.showSucceeded.Emit();
}

void LocalAdMediation::ShowOfferWall(const std::string& placementName) {
    if (!IsFree()) return offerWall.showFailed.Emit(kNothingToShow);
    OpenScreen("AdScreenOfferWall", placementName, [this](bool watched) {
        // Sends the credits just earned and the new total: 1 and 1 the first time, 1 and 2 the
        // second.
        if (watched) offerWall.credited.Emit(kCreditsForATask, totalCredits_ += kCreditsForATask);
        offerWall.closed.Emit();
    });
    offerWall.opened.Emit();
}

void LocalAdMediation::OpenScreen(const std::string& captionTerm, const std::string& placementName,
                                  std::function<void(bool)> onClosed) {
    EventJournal::Append("advertising", {"show", {{"placement", placementName}}});
    screen_ = AdScreen::Open(captionTerm, {this, [this, onClosed](bool watched) {
                                               Guarded([&] { onClosed(watched); });
                                               // Asks again instead of announcing true, because a
                                               // listener called by `onClosed` may have opened
                                               // another screen.
                                               video.availabilityChanged.Emit(IsFree());
                                           }});
    // One screen blocks every kind, so the video becomes unavailable during an interstitial or
    // offer wall too.
    video.availabilityChanged.Emit(false);
}

}  // namespace zarn::services
