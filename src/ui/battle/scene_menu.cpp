#include "ui/battle/scene_menu.h"

#include "config/resources/scene_resources.h"
#include "controllers/user_progress_controller.h"
#include "engine/widgets/text.h"
#include "foundation/game_register.h"
#include "foundation/game_settings.h"
#include "foundation/logging/mobile_logger.h"
#include "foundation/timing/wait.h"
#include "model/profile/user_profile.h"
#include "net/monitor/network_monitor.h"
#include "runner/episodes/episode_loader.h"
#include "runner/episodes/level_sequences.h"
#include "scene/runner/game_context.h"
#include "scene/runner/scene_loader.h"
#include "services/advertising/advertising_behaviour.h"
#include "services/advertising/interstitial.h"
#include "services/analytics/statistic_events_utils.h"
#include "ui/battle/angel_event_popup.h"
#include "ui/battle/battle_ui.h"
#include "ui/battle/fortune_wheel_event_popup.h"
#include "ui/battle/game_over_menu.h"
#include "ui/battle/merchant_event_popup.h"
#include "ui/battle/new_ability_window.h"
#include "ui/battle/pause_menu.h"
#include "ui/battle/race_screens.h"
#include "ui/battle/trainer_event_popup.h"
#include "ui/battle/victory_menu.h"
#include "ui/campaign/new_chapter_unblocked_window.h"
#include "ui/core/app_menu.h"
#include "ui/core/ui_manager.h"
#include "ui/menus/campaign_menu.h"
#include "ui/menus/gui_instructor_controller.h"
#include "ui/menus/main_menu.h"
#include "ui/menus/top_menu.h"
#include "ui/shop/rate_application.h"

namespace zarn::ui {
namespace {

constexpr int64_t kMillisPerSecond = 1000;

}  // namespace

void SceneMenu::Init() {
    pauseMenu->Init();
    victoryMenu->Init();
    newAbilityWindow->Init();
    gameOverMenu->Init();
    trainerEventPopup->Init();
    angelEventPopup->Init();
    fortuneWheelPopup->Init();
    merchantEventPopup->Init();
    battleUI->Init();
    battle::GameContext::Current().OnReinitialized.Subscribe(this, [this] {
        battleUI->Node().SetActive(true);
        battleUI->ReInit(battle::GameContext::Current());
    });
    GameRegister::Set<battle::ILevelWindows>(*this);
    GameRegister::Set<battle::IMerchantWindow>(*this);
    // Off until a level runs.
    SetEnabled(false);
}

void SceneMenu::SetEnabled(bool enabled) {
    if (!enabled) ForgetOpenWindows();
    Node().SetActive(enabled);
    // A chapter's level shows the overlay as it loads; a race never does.
    if (!enabled) battleUI->Node().SetActive(false);
    // Home again, no race runs, whether it was finished or left from its pause menu.
    if (auto* race = GameRegister::Find<RaceScreens>(); race && !enabled) race->Close();
    fortuneWheelPopup->ReturnTopMenu();
    fortuneWheelPopup->Node().SetActive(false);
}

void SceneMenu::ForgetOpenWindows() {
    // A level left while one of its windows stands (a pick, a character) takes the window away unfinished. Counted as
    // open, it would go on stopping every level after it, and left active it would stand over the next one.
    auto& windows = GameRegister::Get<UIManager>();
    for (const Ref<BaseUIWindow>& window : std::vector(windows.openedWindows)) {
        if (!window || !window->Node().IsInside(Node())) continue;
        windows.WindowHidden(*window);
        window->Node().SetActive(false);
    }
}

void SceneMenu::OnExit() {
    if (pauseMenu->IsOpen()) return pauseMenu->OnResumeClick();
    if (!GameRegister::Get<UIManager>().IsGamePausingMenuActive()) pauseMenu->Show();
}

void SceneMenu::ShowReviveMenu(Action onRevivedByWastedLife, Action onRevivedByPurchasedLife, Action onRejected) {
    revive_.Renew();
    const Action reject{revive_, [onRejected = std::move(onRejected)] {
                            MobileLogger::logWarning("SceneMenu.ShowReviveMenu: revive rejected");
                            if (onRejected) onRejected();
                            GameRegister::Get<runner::LevelFinishSequence>().ProcessFinishRunDraskelo();
                        }};
    if (!GameRegister::Get<net::NetworkMonitor>().IsServerReachable()) return reject();
    Wait::ForSeconds(kShowMenuDelay, {revive_, [this, reject, onRevivedByWastedLife, onRevivedByPurchasedLife] {
                                          gameOverMenu->Show(reject, onRevivedByWastedLife, onRevivedByPurchasedLife);
                                      }});
}

void SceneMenu::ShowAbilityChoice(int level, Callback<void(config::AbilityType)> onSelected, Action onHide) {
    // A level-up from the last coins of a run comes too late to be of use, and would cover the result.
    if (runEnded_) {
        MobileLogger::logWarning("SceneMenu.ShowAbilityChoice: the run has ended");
        return;
    }
    newAbilityWindow->Show(level, std::move(onSelected), std::move(onHide));
}

bool SceneMenu::IsAbilityChoiceOpen() const {
    return newAbilityWindow && newAbilityWindow->IsOpen();
}

void SceneMenu::StopAbilityChoiceSpin() {
    if (IsAbilityChoiceOpen()) newAbilityWindow->ForceStopSpin();
}

void SceneMenu::SetAbilityChoiceCinematic() {
    if (newAbilityWindow) newAbilityWindow->cinematicMode = true;
}

void SceneMenu::ShowVictoryMenu() {
    runEnded_ = true;
    runEnd_.Renew();
    Wait::ForSeconds(kShowMenuDelay,
                     {runEnd_, [this] {
                          victoryMenu->ShowDraskelo(
                              {this, [this](bool, const config::ChapterResource* unlocked, const EarnedThings& earned) {
                                   OnVictoryMenuClosed(unlocked, earned);
                               }});
                      }});
}

void SceneMenu::ShowChapterResult(Callback<void(bool)> onClose) {
    runEnded_ = true;
    victoryMenu->ShowDraskelo({this, [this, onClose = std::move(onClose)](
                                         bool isAdsShowed, const config::ChapterResource*, const EarnedThings&) {
                                   runEnded_ = false;
                                   onClose(isAdsShowed);
                               }});
}

void SceneMenu::OnVictoryMenuClosed(const config::ChapterResource* unlockedNewChapter, const EarnedThings& earned) {
    runEnded_ = false;
    // The main menu is a scene of its own, found by its name: an id would be taken for chapter 1.
    GameRegister::Get<battle::SceneLoader>().LoadScene(
        battle::SceneLoader::MainMenuSceneName,
        {this, [this, unlockedNewChapter, earned](bool loaded) {
             if (!loaded) return MobileLogger::logError("Failed to load main menu!");
             OrderedMap<protocol::CurrencyType, int> scrolls;
             for (const auto& [type, count] : earned.scrolls) scrolls[type] = count;
             services::StatisticEventsUtils::TrySendEarnVirtualCurrencyEvent(earned.credits, earned.coins, scrolls);
             MainMenu& menu = AppMenu::Main();
             menu.Show(earned.coins <= 0, earned.credits <= 0, GetSceneIndex());
             GameRegister::Get<GuiInstructorController>().OnProfileUpdated();
             menu.GoToScreen(MainMenuScreenIndex::CAMPAIGN, true, true);
             // The earned coins and crystals fly into the top bar, which counts up to the balance.
             const Action flyIn = menu.topMenu->GetTweensFromCenter(earned.credits > 0, earned.coins > 0);
             const Action afterAdvert{this, [this, flyIn, unlockedNewChapter] {
                                          if (unlockedNewChapter) return ShowNewChapter(*unlockedNewChapter, flyIn);
                                          flyIn();
                                      }};
             const Action noAdvert{this, [this, flyIn, unlockedNewChapter] {
                                       if (unlockedNewChapter) return ShowNewChapter(*unlockedNewChapter, flyIn);
                                       GameRegister::Get<RateApplicationService>().RateIfNeed(flyIn);
                                   }};
             if (earned.wasTutorial) return noAdvert();
             GameRegister::Get<services::Interstitial>().ShowInterstitialIfNecessary(
                 "DefaultInterstitial",
                 {this,
                  [afterAdvert] {
                      MobileLogger::log(" +-+-+ ShowInterstitial onSuccess");
                      afterAdvert();
                  }},
                 {this, [noAdvert] {
                      MobileLogger::log(" +-+-+ ShowInterstitial onFail");
                      noAdvert();
                  }});
         }});
}

void SceneMenu::ShowNewChapter(const config::ChapterResource& chapter, Action onClose) {
    MainMenu& menu = AppMenu::Main();
    if (menu.newChapterUnblockedWindow) menu.newChapterUnblockedWindow->Show(chapter.id, std::move(onClose));
    if (!menu.campaignMenu) return;
    menu.campaignMenu->SelectChapter(chapter.chapterNumber);
    menu.campaignMenu->UpdateMenu();
}

void SceneMenu::ShowTrainer(config::AbilityType ability, Callback<void(config::AbilityType)> onSelected,
                            Action onHide) {
    trainerEventPopup->Show(ability, std::move(onSelected), std::move(onHide));
}

void SceneMenu::ShowAngel(std::vector<config::AbilityType> abilities, Callback<void(config::AbilityType)> onSelected) {
    angelEventPopup->Show(abilities, std::move(onSelected));
}

void SceneMenu::CancelRevive() {
    revive_.End();
    gameOverMenu->Cancel();
}

void SceneMenu::ShowFortuneWheel(Action onHide) {
    fortuneWheelPopup->Show(std::move(onHide), true);
}

void SceneMenu::ShowMerchant(int merchantIx, Action onHide) {
    merchantEventPopup->Show(merchantIx, std::move(onHide));
}

MainMenuScreenIndex SceneMenu::GetSceneIndex() const {
    if (AppMenu::Main().IsRunnerTabActive()) return MainMenuScreenIndex::RUNNER;
    if (GameRegister::Get<model::UserProfile>().sceneData.AtRunnerMode()) return MainMenuScreenIndex::RUNNER;
    return MainMenuScreenIndex::CAMPAIGN;
}

void SceneMenu::LeaveThroughPauseMenu() {
    // A result that stands goes home its own way, which announces and selects a chapter that the run opened; the
    // level goes with it, so this happens once. One that cannot close yet is left as any level is.
    if (victoryMenu->IsOpen() && victoryMenu->Close()) return;
    QuitToMainMenu({});
}

void SceneMenu::QuitToMainMenu(Action beforeMainMenu) {
    CancelRevive();
    // A won level left in the second before its result takes that result with it: the run is reported as left, once,
    // and the next run may pick again. A result that stands has reported its run already, which goes no second time.
    runEnd_.End();
    runEnded_ = false;
    const model::SceneData& run = GameRegister::Get<model::UserProfile>().sceneData;
    const bool wasTutorial = run.isTutorialRun;
    if (run.AtDraskelMode()) {
        if (auto* level = GameRegister::Find<battle::IRunningLevel>()) level->Shutdown();
        GameRegister::Get<controllers::UserProgressController>().ChapterRunAborted();
    }
    // A race left half-way is not reported: the match ends here.
    if (run.AtRunnerMode()) GameRegister::Get<runner::EpisodeLoader>().LeaveMatch();
    const MainMenuScreenIndex tab = GetSceneIndex();
    GameRegister::Get<battle::SceneLoader>().LoadScene(
        battle::SceneLoader::MainMenuSceneName,
        {this, [this, beforeMainMenu = std::move(beforeMainMenu), wasTutorial, tab](bool loaded) mutable {
             OnLoadedAfterQuit(loaded, std::move(beforeMainMenu), wasTutorial, tab);
         }});
}

void SceneMenu::OnLoadedAfterQuit(bool loaded, Action beforeMainMenu, bool wasTutorial, MainMenuScreenIndex tab) {
    if (!loaded) return MobileLogger::logError("Failed to load main menu!");
    if (beforeMainMenu) beforeMainMenu();
    AppMenu::Main().Show(true, true, tab);
    if (wasTutorial) return;
    const GameSettings& settings = GameSettings::Current();
    if (GameRegister::Get<services::AdvertisingBehaviour>().AdsDelayPassed(settings.InterstitialInterval *
                                                                           kMillisPerSecond))
        return;
    if (!settings.IsInterstitialOnExitEnabled) return;
    // Whether one is due at all (the switches, the player's level, a past payment) is the advertisement's own rule.
    GameRegister::Get<services::Interstitial>().ShowInterstitialIfNecessary(
        "DefaultInterstitial", {this, [] { MobileLogger::log(" +-+-+ ShowInterstitial onSuccess"); }},
        {this, [] { MobileLogger::log(" +-+-+ ShowInterstitial onFail"); }});
}

}  // namespace zarn::ui
