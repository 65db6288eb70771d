/*
 * Plays videos, interstitials and the offer wall on a simulated ad screen and checks that each
 * offer ends in exactly one outcome. The fixture's callbacks append to outcomes, so that list
 * shows both which callback ran and in what order. RunFor, RunFrames and pushed input move the
 * game along, while the service's signals are emitted by hand to imitate late or failing events. A
 * video runs for about three seconds, so a test that lets four pass has seen it end.
 */
#include <type_traits>

#include <gmock/gmock.h>

#include "engine/core/localization.h"
#include "engine/core/scene.h"
#include "engine/platform/input.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "engine/widgets/widget.h"
#include "model/profile/user_profile.h"
#include "services/advertising/advertising_behaviour.h"
#include "services/advertising/sound_switches.h"
#include "tests/support/services_fixture.h"

namespace zarn::test {
namespace {

using namespace services;
using testing::ElementsAre;

/// The settings window's switches, as far as a video turns them.
class SoundSwitches final : public ISoundSwitches {
public:
    void TemporaryMute(bool mute) override { calls.push_back(mute); }
    // The latest call decides, and before the first one the sound is on.
    bool IsMuted() const { return !calls.empty() && calls.back(); }

    std::vector<bool> calls;
};

class AdvertisingTest : public ServicesFixture {
protected:
    // The member lookups below have already run when this body starts, so the switches are
    // registered after the behaviour has been looked up.
    AdvertisingTest() {
        GameRegister::Set<ISoundSwitches>(switches);
        ads.InitByUserId("7");
    }

    // The text is copied into the callback, which may run long after this call has returned.
    Action Note(std::string outcome) {
        return {Owner::Forever(), [this, outcome] { outcomes.push_back(outcome); }};
    }
    void ShowVideo(bool checkServer = true) {
        ads.ShowRewardedVideo(Placement::WHEEL, Note("success"), Note("fail"), checkServer);
    }
    void OfferInterstitial() {
        interstitial.ShowInterstitialIfNecessary(kDefaultInterstitial, Note("success"), Note("fail"));
    }

    // Meets the conditions for an interstitial: enabled in the settings, a level above 1 and an ad
    // that has finished loading, for which the frames are run.
    void LoadDueInterstitial() {
        GameSettings::Current().IsInterstitialEnabled = true;
        profile.level = 2;
        interstitial.LoadInterstitial();
        RunFrames();
    }

    void TapClose() {
        RunFrames();
        // AdClose must be in the scene by now, because the result of Find is used directly.
        const Vector2 point = Scene::Find("AdClose")->Get<Widget>().ScreenRect().Center();
        Input::Push(MouseButtonEvent{point, true});
        // A tap is a press and a release at the same point. The frames that follow let the screen
        // handle it and close.
        Input::Push(MouseButtonEvent{point, false});
        RunFrames(3);
    }

    SoundSwitches switches;
    // Looked up as the game's windows do, before the behaviour that owns them is asked for.
    Interstitial& interstitial = GameRegister::Get<Interstitial>();
    OfferWall& offerWall = GameRegister::Get<OfferWall>();
    AdvertisingBehaviour& ads = GameRegister::Get<AdvertisingBehaviour>();
    IAdMediation& service = GameRegister::Get<IAdMediation>();
    model::UserProfile& profile = GameRegister::Get<model::UserProfile>();
    std::vector<std::string> outcomes;
};

TEST_F(AdvertisingTest, AWatchedVideoMutesUnmutesAndRewardsOnceEvenWhileTheGameIsPaused) {
    // A time scale of 0 stands for a paused game. The video has to run on regardless.
    Time::SetScale(0);
    ShowVideo();
    RunFor(2.5);
    EXPECT_TRUE(switches.IsMuted() && ads.IsAdsShowInProgress() && outcomes.empty());

    RunFor(1);
    // A second closing event after the video has ended must neither reward again nor add another
    // unmute to the calls.
    service.video.closed.Emit();
    EXPECT_THAT(outcomes, ElementsAre("success"));
    EXPECT_FALSE(switches.IsMuted() || ads.IsAdsShowInProgress() || Scene::Find("AdScreen"));
    EXPECT_EQ(ads.RewardPlacement()->placementName, "WheelAds");
    EXPECT_THAT(switches.calls, ElementsAre(true, false));
}

TEST_F(AdvertisingTest, AVideoClosedEarlyGivesNothingEvenAfterAWatchedOne) {
    ShowVideo();
    RunFor(4);
    ShowVideo();
    TapClose();
    // The placement of the first, watched video must be gone as well, or the closed one could
    // still be rewarded.
    EXPECT_FALSE(switches.IsMuted() || ads.RewardPlacement());

    ShowVideo();
    RunFor(1);
    Input::Push(KeyEvent{Key::Escape, true});
    Input::Push(KeyEvent{Key::Escape, false});
    RunFrames(2);
    EXPECT_FALSE(switches.IsMuted() || ads.IsAdsShowInProgress() || Scene::Find("AdScreen"));
    // Longer than the rest of the video, so a timer left running would show up as a late success.
    RunFor(4);
    EXPECT_THAT(outcomes, ElementsAre("success", "fail", "fail"));
}

TEST_F(AdvertisingTest, TheScreenTakesTheGamesTapsUntilItCloses) {
    Widget& game = Canvas::Create("Game").GetWidget();
    game.Add<Image>(BoxStyle{});
    int taps = 0;
    game.Add<Button>().SetListener({Owner::Forever(), [&] { ++taps; }});
    const auto tap = [&] {
        const Vector2 point = game.ScreenRect().Center();
        Input::Push(MouseButtonEvent{point, true});
        Input::Push(MouseButtonEvent{point, false});
        RunFrames(2);
    };
    ShowVideo();
    // Falls on the same point as the later tap. The ad screen must swallow it, so the button sees
    // the second one alone.
    tap();
    EXPECT_EQ(taps, 0);
    RunFor(4);
    tap();
    EXPECT_EQ(taps, 1);
    EXPECT_THAT(outcomes, ElementsAre("success"));
}

TEST_F(AdvertisingTest, AVideoWaitsWhileTheApplicationIsInTheBackground) {
    ShowVideo();
    RunFor(1);
    engine.SetApplicationPaused(true);
    // One second had played before the pause. If these five counted, the video would be over, but
    // it needs the 2.5 after the return to finish.
    RunFor(5);
    EXPECT_TRUE(outcomes.empty() && ads.IsAdsShowInProgress());
    engine.SetApplicationPaused(false);
    RunFor(2.5);
    EXPECT_THAT(outcomes, ElementsAre("success"));
}

TEST_F(AdvertisingTest, AFailedVideoFailsOnceAndIsNoLongerInProgress) {
    ShowVideo();
    service.video.showFailed.Emit("broken");
    EXPECT_FALSE(ads.IsAdsShowInProgress() || switches.IsMuted());
    // Time enough for the video to have ended normally, to show that no success follows the
    // failure.
    RunFor(4);
    EXPECT_THAT(outcomes, ElementsAre("fail"));
}

TEST_F(AdvertisingTest, ARefusedVideoIsNotInProgressAndCostsAPlayingOneNothing) {
    offerWall.SetAuthorized();
    // The open offer wall occupies the screen, which is why the video is refused.
    offerWall.ShowOfferwall(kDefaultOfferWall, {});
    ShowVideo();
    EXPECT_FALSE(ads.IsAdsShowInProgress());
    EXPECT_THAT(feedback.toasts, ElementsAre(Localization::Translate("AdsNotAvailable")));
    TapClose();

    ShowVideo();
    // Refused while the first one plays, so its failure is noted at once and comes before the
    // success of the first.
    ShowVideo();
    RunFor(4);
    EXPECT_THAT(outcomes, ElementsAre("fail", "fail", "success"));
}

TEST_F(AdvertisingTest, OfflineOnlyVideosThatNeedNoServerAreShown) {
    Application::Settings().reachability = [] { return false; };
    ShowVideo(true);
    EXPECT_THAT(feedback.toasts, ElementsAre(Localization::Translate("InternetConnectionRequired")));
    // Passing false skips the connection check, so this video plays although the network is still
    // down.
    ShowVideo(false);
    RunFor(4);
    EXPECT_THAT(outcomes, ElementsAre("fail", "success"));
}

TEST_F(AdvertisingTest, AVideoMayStartTheNextFromItsCallback) {
    // The first video notes nothing itself: its success callback starts the second. The single
    // success at the end therefore belongs to the second.
    ads.ShowRewardedVideo(Placement::COINS, {Owner::Forever(), [this] { ShowVideo(); }});
    RunFor(4);
    // The first video's clean-up must not unmute or end the second, which is about one second in
    // by now.
    EXPECT_TRUE(switches.IsMuted() && ads.IsAdsShowInProgress());
    RunFor(3);
    EXPECT_THAT(outcomes, ElementsAre("success"));
}

TEST_F(AdvertisingTest, TheDelayCountsFromTheLastVideo) {
    ShowVideo();
    EXPECT_FALSE(ads.AdsDelayPassed(120'000));
    // In seconds, while the delay is in milliseconds: 121'000 is just past 120'000.
    clock.Wait(121);
    EXPECT_TRUE(ads.AdsDelayPassed(120'000));
    // An answer of true restarts the delay, so asking again at once gives false.
    EXPECT_FALSE(ads.AdsDelayPassed(120'000));
}

TEST_F(AdvertisingTest, InTheEditorAMessageBoxStandsInForTheVideo) {
    Application::Settings().isEditor = true;
    ShowVideo();
    EXPECT_FALSE(Scene::Find("AdScreen"));
    // No video runs here, so confirming the box is what brings the reward.
    feedback.dialogs.at(0).confirm();
    EXPECT_THAT(outcomes, ElementsAre("success"));
}

TEST_F(AdvertisingTest, AnInterstitialThatIsNotDueFailsAtOnceAndQuietly) {
    // Each reason is applied after LoadDueInterstitial has restored the setting and the level, so
    // it is tested on its own. The payment time is not restored there and has to stay last.
    const std::function<void()> reasons[] = {[] { GameSettings::Current().IsInterstitialEnabled = false; },
                                             [&] { profile.level = 1; }, [&] { profile.lastPaymentTime = 5; }};
    for (const auto& reason : reasons) {
        LoadDueInterstitial();
        reason();
        OfferInterstitial();
    }
    // No frames ran after the offers, so all three failures came from within the calls themselves.
    EXPECT_THAT(outcomes, ElementsAre("fail", "fail", "fail"));
    EXPECT_TRUE(feedback.toasts.empty());
}

TEST_F(AdvertisingTest, EveryLookupFindsTheBehavioursOwnInterstitialAndOfferWall) {
    EXPECT_EQ(&interstitial, &ads.interstitial);
    EXPECT_EQ(&GameRegister::Get<Interstitial>(), &ads.interstitial);
    EXPECT_EQ(&offerWall, &ads.offerWall);
    EXPECT_EQ(&GameRegister::Get<OfferWall>(), &ads.offerWall);
    static_assert(!std::is_default_constructible_v<Interstitial> && !std::is_default_constructible_v<OfferWall>,
                  "the registry must not be able to make copies that listen to the service beside the owned ones");
}

TEST_F(AdvertisingTest, AShownInterstitialSucceedsAndOneThatFailsToShowFailsOnce) {
    LoadDueInterstitial();
    OfferInterstitial();
    TapClose();
    EXPECT_EQ(RequestsContaining(R"("eventType":"Interstitial")"), 1);
    // With the count above this shows that one such event was sent in all, and that it names this
    // placement.
    EXPECT_EQ(RequestsContaining(R"("eventType":"Interstitial","PlacementName":"DefaultInterstitial")"), 1);
    for (const char* destination : {"social", "analytics", "attribution"})
        EXPECT_THAT(Journal(destination), ElementsAre(R"("interstitial_watched","ad_type":"exit_from_battle")"))
            << destination;

    // No new ad has been loaded since the last one was shown, so this offer fails.
    OfferInterstitial();
    EXPECT_THAT(outcomes, ElementsAre("success", "fail"));
    // A closing event that arrives after the failure must not add a third outcome.
    service.interstitial.closed.Emit();
    EXPECT_EQ(outcomes.size(), 2u);
    EXPECT_FALSE(ads.IsCoveringScreen());
}

TEST_F(AdvertisingTest, AnInterstitialThatIsNotLoadedIsRefusedOnce) {
    GameSettings::Current().IsInterstitialEnabled = true;
    profile.level = 2;
    EXPECT_FALSE(interstitial.IsInterstitialReady());
    OfferInterstitial();
    EXPECT_FALSE(ads.IsCoveringScreen());
    // Unlike an interstitial that is not due, one that is due but not loaded tells the player.
    EXPECT_THAT(feedback.toasts, ElementsAre(Localization::Translate("AdsNotAvailable")));
    RunFor(4);
    EXPECT_THAT(outcomes, ElementsAre("fail"));
}

TEST_F(AdvertisingTest, TheOfferWallWaitsForAuthorisationAndAsksForTheInboxWhenItCloses) {
    Connect();
    RunFrames();
    // Comes before the authorisation and is refused at once. The same call succeeds after it.
    offerWall.ShowOfferwall(kDefaultOfferWall, Note("credited"), Note("refused"));
    offerWall.SetAuthorized();
    offerWall.ShowOfferwall(kDefaultOfferWall, Note("credited"), Note("refused"));
    RunFor(4);
    EXPECT_THAT(outcomes, ElementsAre("refused", "credited"));
    // Counts the whole test, so the refused attempt must not have sent a request either.
    EXPECT_EQ(server.Requests().size(), 1u);
}

TEST_F(AdvertisingTest, AnOfferWallThatCannotOpenFailsOnceAndLeavesThePlayingVideoAlone) {
    offerWall.SetAuthorized();
    RunFrames();
    ShowVideo();
    offerWall.ShowOfferwall(kDefaultOfferWall, Note("credited"), Note("refused"));
    // The wall answers for itself: the playing video does not make it count as in progress.
    EXPECT_FALSE(offerWall.IsAdsShowInProgress());
    EXPECT_TRUE(feedback.toasts.empty());
    RunFor(4);
    // The refusal comes first because it is immediate, while the video still has to play to its
    // end.
    EXPECT_THAT(outcomes, ElementsAre("refused", "success"));
}

}  // namespace
}  // namespace zarn::test
