/*
 * Runs the count before a race and the steps that follow its end. The countdown is a routine on
 * the level's runner, which checks the runner mode before each number and once more before the
 * start. After a course, `ProcessFinishLevel` stores the outcome that later callbacks read:
 * closing the popup leads through an optional fortune wheel to `LoadNextLevel`, while a replay
 * restarts the level. At the match's end the result screen leads to `OnCloseVictoryMenu`, perhaps
 * an interstitial, and then `ApplyRewards`, which pays, saves and loads the main menu.
 */
#include "runner/episodes/level_sequences.h"

#include "config/resources/resource_manager.h"
#include "controllers/rating_top_controller.h"
#include "controllers/tables/user_profile_dao.h"
#include "controllers/user_progress_controller.h"
#include "engine/audio/audio.h"
#include "engine/core/console.h"
#include "engine/core/format.h"
#include "engine/core/math.h"
#include "foundation/game_register.h"
#include "foundation/game_settings.h"
#include "foundation/timing/wait.h"
#include "foundation/vorla_utils.h"
#include "model/profile/user_profile.h"
#include "runner/episodes/episode_loader.h"
#include "runner/episodes/race_screens.h"
#include "runner/race/race_level_runner.h"
#include "runner/race/race_overlay.h"
#include "scene/runner/scene_loader.h"
#include "services/advertising/advertising_behaviour.h"
#include "services/advertising/interstitial.h"
#include "services/analytics/profile_event_service.h"

namespace zarn::runner {
namespace {

constexpr float kCountdownStep = 1;
// Seconds between the start of the run and the arena's playlist.
constexpr float kMusicDelay = 2;
constexpr float kChestShowDelay = 1;
constexpr const char* kMainTheme = "MainThemeController";
constexpr const char* kArenaMusic = "ArenaMusic";
constexpr const char* kInterstitialPlacement = "DefaultInterstitial";

bool AtRunnerMode() {
    return GameRegister::Get<model::UserProfile>().sceneData.AtRunnerMode();
}

// Null when no race screens are registered; the count then goes on without being shown.
ICountDownPopup* CountDownPopup() {
    auto* screens = GameRegister::Find<IRaceScreens>();
    return screens ? &screens->CountDown() : nullptr;
}

// Does nothing in a game without race screens, even if an overlay is registered.
void ShowOverlay(bool shown) {
    if (!GameRegister::Find<IRaceScreens>()) return;
    if (auto* overlay = GameRegister::Find<IRaceOverlay>()) shown ? overlay->Show() : overlay->Hide();
}

/// The first row of the player's place; a defeat without a place has row -1, a victory without one row 0.
std::optional<protocol::RunLevelRewardStructure> FindRewardRow(bool isVictory, int place) {
    const EpisodeRunInfo* runInfo = GameRegister::Get<EpisodeLoader>().RunInfo();
    if (!runInfo) return std::nullopt;
    // A known place outweighs the outcome: a defeat in place 5 looks for row 5, not row -1.
    const int wanted = place > 0 ? place : isVictory ? 0 : -1;
    for (const auto& row : runInfo->CurrentLevelRewards) {
        if (row.place == wanted) return row;
    }
    return std::nullopt;
}

}  // namespace

void LevelStartSequence::Start(RaceLevelRunner& runner) {
    // `OnMainMenuLoaded` turns this off again once the main menu is there.
    VorlaUtils::SetAutorotate(true);
    runner.StartRoutine(Countdown(runner));
    ShowOverlay(true);
}

// Tells the runner first, then hides the popup and cuts the sound, which was started once for the
// whole count. It does not end the routine, so the caller must return right after it.
void LevelStartSequence::CountdownBreak(RaceLevelRunner& runner) {
    Console::Log("LevelStartSequence CountdownBreak...");
    runner.LevelStartSequenceBreak();
    if (auto* popup = CountDownPopup()) popup->SetEnable(false);
    Audio::StopAllOf(CountdownSound);
}

// The run begins four seconds after the routine does: one of pause, then one each for 3, 2 and 1.
Routine LevelStartSequence::Countdown(Ref<RaceLevelRunner> runner) {
    co_await Seconds(kCountdownStep);
    Audio::Play(CountdownSound);
    for (int count = 3; count >= 1; --count) {
        // Read again after each wait, because the mode can change while the routine is suspended.
        if (!AtRunnerMode()) {
            Console::Log(Format("LevelStartSequence Countdown... not runner {0}", count));
            CountdownBreak(*runner);
            co_return;
        }
        Console::LogWarning(Format("--- {0} ---", count));
        // Looked up for each number instead of being kept across the waits, so no stale pointer is
        // used if the screens go away.
        if (auto* popup = CountDownPopup()) {
            popup->SetEnable(true);
            popup->SetCount(count);
        }
        co_await Seconds(kCountdownStep);
    }
    // The wait for the last number comes after the loop's final check, so the mode is checked
    // again before the run starts.
    if (!AtRunnerMode()) {
        Console::Log("LevelStartSequence Countdown complete... not runner");
        CountdownBreak(*runner);
        co_return;
    }
    if (auto* popup = CountDownPopup()) popup->SetEnable(false);
    runner->StartRun();
    ShowOverlay(true);
    // The race is already under way here; what is left of the routine serves only the music.
    if (!GameSettings::Current().ArenaMusicEnabled) co_return;
    co_await Seconds(kMusicDelay);
    Audio::StartPlaylist(kMainTheme, kArenaMusic);
}

// Stores the outcome before anything else, since `ReportRound` and the popup's callbacks read it
// from the fields. The last argument is not used.
void LevelFinishSequence::ProcessFinishLevel(bool isVictory, bool isLastLevel, int place, int) {
    isVictory_ = isVictory;
    place_ = place;
    const std::optional<protocol::RunLevelRewardStructure> row = FindRewardRow(isVictory, place);
    const controllers::EarnedThingsInRun earned =
        GameRegister::Get<controllers::UserProgressController>().GetEarnings(row);
    // Drops what the previous course left, so the set holds at most the wheel of this course's
    // row.
    needShowFortuneWheels_.clear();
    if (row && row->fortuneWheelType != protocol::FortuneWheelType::NONE)
        needShowFortuneWheels_.insert(row->fortuneWheelType);

    auto* screens = GameRegister::Find<IRaceScreens>();
    if (!screens) return;
    ShowOverlay(false);
    const EpisodeRunInfo* runInfo = GameRegister::Get<EpisodeLoader>().RunInfo();
    // A won course can't be raced again, so its round is reported as it ends, and what the popup shows is paid even
    // if the game is killed over it. A lost one waits for the player's choice of a replay.
    reported_ = isVictory && runInfo;
    if (reported_) ReportRound();
    // Without a run info there is no count of replays to read, so the one for an advertisement is
    // not offered.
    screens->ShowLevelFinish({.isVictory = isVictory,
                              .isLastLevel = isLastLevel,
                              .canRestartWithAds = runInfo && runInfo->AdsReplays > 0,
                              .place = place,
                              .cups = earned.rating,
                              .gold = earned.gold},
                             {this, [this] { ShowFortuneWheel(); }}, {this, [this] { OnRestartByAds(); }},
                             {this, [this] { OnRestartByCreditsOrLife(); }});
    Audio::StopPlaylist(kMainTheme);
    Audio::Play(isVictory ? "Win" : "Lose");
}

// Opens at most one wheel and otherwise moves on at once. The finish wheel comes first; the
// advertising wheel also needs the player's level to have reached the setting. A defeat or missing
// screens skip both.
void LevelFinishSequence::ShowFortuneWheel() {
    using protocol::FortuneWheelType;
    auto* screens = GameRegister::Find<IRaceScreens>();
    const bool adsLevel =
        GameRegister::Get<model::UserProfile>().level >= GameSettings::Current().FortuneWheelByAdsStartLevel;
    const bool finish = needShowFortuneWheels_.contains(FortuneWheelType::FINISH);
    const bool advertising = needShowFortuneWheels_.contains(FortuneWheelType::ADVERTISING);
    // Leads to the same step as the direct calls below, so the match moves on whether or not a
    // wheel was shown.
    const Action next{this, [this] { LoadNextLevel(); }};
    if (!isVictory_ || !screens || (!finish && !(advertising && adsLevel))) return LoadNextLevel();
    if (finish) return screens->ShowFortuneWheel(FortuneWheelType::FINISH, adsLevel && advertising, next);
    screens->ShowFortuneWheel(FortuneWheelType::ADVERTISING, false, next);
}

void LevelFinishSequence::LoadNextLevel() {
    // The flag is cleared as it is read: a victory reported in `ProcessFinishLevel` is not sent
    // twice, and a lost course is reported here. The report must precede `MoveOn`, which goes by
    // its answer.
    if (!std::exchange(reported_, false)) ReportRound();
    GameRegister::Get<EpisodeLoader>().MoveOn();
}

// Only a victory marks the record as finished and narrows the rivals, both before the record goes
// to `FinishRound`. Without a runner the record is null and the rivals stay as they are.
void LevelFinishSequence::ReportRound() {
    auto& loader = GameRegister::Get<EpisodeLoader>();
    auto* runner = GameRegister::Find<RaceLevelRunner>();
    RunRecordPtr record = runner ? runner->GetRecord() : nullptr;
    if (isVictory_) {
        if (record) record->Meta.finished = true;
        if (runner) loader.FilterQualifiedRivals(runner->GetQualifiedRivalIds());
    }
    loader.FinishRound(record, place_);
}

// Expects at least one replay to be left, which the popup learns from `canRestartWithAds`. The
// count is lowered before the level restarts.
void LevelFinishSequence::OnRestartByAds() {
    if (EpisodeRunInfo* runInfo = GameRegister::Get<EpisodeLoader>().RunInfo()) --runInfo->AdsReplays;
    GameRegister::Get<services::ProfileEventService>().FireProfileEventAsync(
        services::ProfileEventService::REWARDED_VIDEO,
        {{services::ProfileEventService::EVENT_PARAM, std::string(QualifyByAds)}});
    RestartLevel();
}

void LevelFinishSequence::RestartLevel() {
    GameRegister::Get<EpisodeLoader>().RestartLevel();
}

void LevelFinishSequence::ProcessFinishRun() {
    auto* screens = GameRegister::Find<IRaceScreens>();
    if (!screens) return ApplyRewards();
    // A defeat is passed as 0 even if the course gave a place; a victory in place 2 is passed as
    // 2.
    screens->ShowMatchResult(isVictory_ ? place_ : 0,
                             {this, [this](bool isAdsShowed) { OnCloseVictoryMenu(isAdsShowed); }});
}

void LevelFinishSequence::ProcessFinishRunDraskelo() {
    auto* screens = GameRegister::Find<IRaceScreens>();
    if (!screens) return ApplyRewards();
    screens->ShowChapterResult({this, [this](bool isAdsShowed) { OnCloseVictoryMenu(isAdsShowed); }});
}

void LevelFinishSequence::OnCloseVictoryMenu(bool isAdsShowed) {
    // The setting is scaled by a thousand, so 60 becomes 60000, and the 64-bit factor widens the
    // product of an integer setting.
    const int64_t interval = GameSettings::Current().InterstitialInterval * int64_t{1000};
    if (isAdsShowed || GameRegister::Get<services::AdvertisingBehaviour>().AdsDelayPassed(interval))
        return ApplyRewards();
    if (!GameSettings::Current().IsInterstitialEnabled) return ApplyRewards();
    const Action apply{this, [this] { ApplyRewards(); }};
    // Both callbacks get the same action, so whichever one is called leads to the payout.
    GameRegister::Get<services::Interstitial>().ShowInterstitialIfNecessary(kInterstitialPlacement, apply, apply);
}

// Pays from the totals gathered in the profile's run. It clears none of them itself, so it is to
// be called once per match.
void LevelFinishSequence::ApplyRewards() {
    auto& profile = GameRegister::Get<model::UserProfile>();
    const model::SceneData& run = profile.sceneData;
    // The run gathers coins as a float; the fraction is dropped here, so 12.9 becomes 12.
    const int coins = TruncateToInt(run.coins);
    GameRegister::Get<controllers::UserProgressController>().AddExpAndLevel(coins, false, true, false);
    profile.AddCoins(coins);
    profile.AddRating(TruncateToInt(run.rating));
    profile.AddBonus(protocol::BonusType::GOLD_CHEST_KEY, run.roundChestKeys);
    // An id without a chest resource skips the chest, and the rest of the payout stands.
    if (const auto* chest = GameRegister::Get<config::ResourceManager>().GetChestResource(run.maxChestId)) {
        protocol::ChestItem item;
        item.chestTypeId = chest->id;
        if (const protocol::ChestItem* stored = profile.AddChest(item)) {
            // The chest is copied into the callback, since the profile's own item may have changed
            // or moved when the delay is over. The screens are looked up only then, because the
            // main menu is being loaded meanwhile.
            Wait::ForSeconds(kChestShowDelay, {this, [won = *stored] {
                                                   if (auto* screens = GameRegister::Find<IRaceScreens>())
                                                       screens->ShowChestReceived(won);
                                               }});
        }
    }
    // Saving after all the grants keeps the payout whole, and saving before the scene change keeps
    // it independent of whether the menu loads.
    GameRegister::Get<controllers::UserProfileDao>().Persist();
    LoadMainMenu();
}

void LevelFinishSequence::LoadMainMenu() {
    GameRegister::Get<battle::SceneLoader>().LoadScene(battle::SceneLoader::MainMenuSceneName,
                                                       {this, [this](bool ok) { OnMainMenuLoaded(ok); }});
}

void LevelFinishSequence::OnMainMenuLoaded(bool ok) {
    if (!ok) return Console::LogError("Failed to load main menu!");
    VorlaUtils::SetAutorotate(false);
    if (auto* top = GameRegister::Find<controllers::RatingTopController>()) top->Reset();
    const model::SceneData& run = GameRegister::Get<model::UserProfile>().sceneData;
    auto* screens = GameRegister::Find<IRaceScreens>();
    const bool runnerTab = screens && screens->IsRunnerTabActive();
    Console::Log(Format("LevelFinishSequence OnMainMenuLoaded: IsRunnerTabActive={0} gameState={1}", runnerTab,
                        EnumName(run.gameState)));
    // Either sign is enough to open the runner's page. Without screens the tab counts as inactive,
    // and the result goes only to the log.
    const bool runnerPage = run.AtRunnerMode() || runnerTab;
    Console::Log(runnerPage ? "LevelFinishSequence OnMainMenuLoaded: Show RunnerMode = RUNNER"
                            : "LevelFinishSequence OnMainMenuLoaded: Show CampaignMode = CAMPAIGN");
    if (!screens) return;
    screens->ShowMainMenu(runnerPage);
    // The request for a rating is held back when the change of name has opened, so the two do not
    // compete.
    if (!screens->ShowChangeNameIfNeed()) screens->RateIfNeed();
}

}  // namespace zarn::runner
