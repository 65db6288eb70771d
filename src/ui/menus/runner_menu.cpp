/*
 * Runs the race page, from the tap on play to the started episode or back to the menu. A paid race
 * goes through the server's answer, a check-in, the energy charge and its informer before
 * `LoadChapter`; the tutorial goes there directly. The play lock is taken at the tap and held
 * across these asynchronous steps, so every way out that ends the attempt has to release it.
 * `OnEpisodeStarted` is where both routes meet again, whether the start succeeded or not.
 */
#include "ui/menus/runner_menu.h"

#include "config/resources/resource_manager.h"
#include "controllers/check_in_controller.h"
#include "controllers/energy_controller.h"
#include "controllers/tables/user_profile_dao.h"
#include "controllers/tutorial_controller.h"
#include "engine/audio/audio.h"
#include "engine/core/console.h"
#include "engine/core/enum_names.h"
#include "engine/core/format.h"
#include "engine/core/localization.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/text.h"
#include "foundation/game_register.h"
#include "foundation/game_settings.h"
#include "foundation/logging/debug_utils.h"
#include "model/profile/user_profile.h"
#include "net/connection/main_connection.h"
#include "protocol/race/race_messages.h"
#include "scene/runner/scene_loader.h"
#include "ui/core/app_menu.h"
#include "ui/core/bank_message.h"
#include "ui/core/count_text.h"
#include "ui/menus/episode_starter.h"
#include "ui/menus/main_menu.h"
#include "ui/menus/top_menu.h"

namespace zarn::ui {

using net::ErrorEnum;

// The chapter and the animator are set up before `UpdateMenu`, which shows the chapter's title and
// the waiting rewards. Play then stays unavailable until `SetPrice` is called with `available`
// true.
void RunnerMenu::Init() {
    Type = MainMenuScreenIndex::RUNNER;
    InitChapter();
    playBtn->clicked.Subscribe(this, &RunnerMenu::OnPlayBtnClick);
    AddRewardAnimator();
    UpdateMenu();
    SetPrice(0, false);
}

void RunnerMenu::UpdateMenu() {
    CheckSelectedChapter();
    ShowTitleAndProgress();
    const GameSettings& settings = GameSettings::Current();
    const bool levelReached =
        GameRegister::Get<model::UserProfile>().level >= settings.MinUserLevelForPVP || settings.PvpAvailableForcibly;
    playBtn->Node().SetActive(levelReached);
    reachLevelText->Node().SetActive(!levelReached);
    if (!levelReached) {
        reachLevelText->SetLiteralText(TranslateWithCount("ReachLevelForStartGame", settings.MinUserLevelForPVP));
    }
    // The play button may just have appeared or gone, so its container is laid out anew.
    Pvp1ButtonContainer->RebuildLayout();
    ShowWaitingRewards();
    ShowTimeRewardMark();
}

// The profile's chapter is only ever raised here: with the profile at 3, choosing 5 raises it to 5
// and choosing 2 leaves it at 3. It is raised before the choice is stored, because
// `CheckSelectedChapter` replaces a selection that lies beyond the profile's chapter.
void RunnerMenu::SelectChapter(int number) {
    model::UserProfile& profile = GameRegister::Get<model::UserProfile>();
    if (profile.currentChapter < number) profile.currentChapter = number;
    StoreSelectedChapter(number);
}

// A zero price hides the number and `Pvp1Icon` and shows `Pvp1IconPre` in their place. `available`
// does not override the play lock, so a new price may arrive while an attempt is still running.
void RunnerMenu::SetPrice(int price, bool available) {
    GameSettings::Current().RunnerPlayPrice = price;
    if (price > 0) Pvp1PriceButtonText->SetLiteralText(std::to_string(price));
    Pvp1PriceButtonText->Node().SetActive(price > 0);
    Pvp1Icon->Node().SetActive(price > 0);
    Pvp1IconPre->Node().SetActive(price == 0);
    SetPlayAvailable(available);
    Pvp1ButtonContainer->RebuildLayout();
}

void RunnerMenu::OnPlayBtnClick() {
    Audio::Play("ButtonPlay");
    if (!CanReachServers()) return;
    // The server takes the fee as it answers, so a player who can't race must be stopped before asking.
    if (!HasEnergyToPlay()) return;
    // Locked only after both checks, as their early returns would otherwise leave the button
    // locked. A good answer keeps the lock through the steps that follow.
    LockPlay(true);
    GameRegister::Get<net::MainConnection>().SendMessage(
        std::make_shared<protocol::PvpPlayRequest>(),
        net::Narrow<protocol::PvpPlayResponse>(
            {this, [this](const protocol::PvpPlayResponse& answer) { OnPlayAnswer(answer); }}),
        net::MatchesType<protocol::PvpPlayResponse>, {this, [this](ErrorEnum error) {
                                                          LockPlay(false);
                                                          BankMessage::ShowRetryLaterPopup(error, true);
                                                      }});
}

// A refusal carries a price and a balance as well, so the lines after the branch run for both
// outcomes. The coins are set before the top menu refreshes and the profile is persisted, so that
// both use the server's balance.
void RunnerMenu::OnPlayAnswer(const protocol::PvpPlayResponse& answer) {
    if (answer.IsOk()) {
        GameRegister::Get<controllers::CheckInController>().SyncIfNeedAndThen(
            {this, [this] { TryLoadRunnerScene(); }}, {this, [this](ErrorEnum error) { OnAttemptFailed(error); }}, true,
            false);
    } else {
        LockPlay(false);
        BankMessage::ShowError(answer.ErrEnum());
    }
    SetPrice(answer.runnerPlayPrice, true);
    GameRegister::Get<model::UserProfile>().SetCoins(answer.coins);
    AppMenu::Main().topMenu->UpdateAllParameters(true, false);
    GameRegister::Get<controllers::UserProfileDao>().Persist();
}

// Reached only when the check-in fails, at which point no energy has been spent.
void RunnerMenu::OnAttemptFailed(ErrorEnum error) {
    LockPlay(false);
    DebugUtils::reportBug("LoadSceneFailure",
                          "Failed to enter scene " + SelectedSceneName() + ": CheckIn failed with" + EnumName(error),
                          true);
    BankMessage::ShowError(error);
}

// Energy is checked again because the request and the check-in have taken time since the tap. The
// 5 units are spent before the informer shows, and the scene loads from the informer's callback.
void RunnerMenu::TryLoadRunnerScene() {
    if (!HasEnergyToPlay()) return LockPlay(false);
    GameRegister::Get<controllers::EnergyController>().SpendEnergy(ENERGY_PLAY_COST);
    TopMenu& top = *AppMenu::Main().topMenu;
    top.UpdateAllParameters(true, true);
    top.ShowSpendEnergyInformer({this, [this] { LoadRunnerScene(false); }});
}

// Takes a shorter way than a paid race: no fee request, no check-in and no test for enough energy,
// though the same 5 units are spent. Once the tutorial session is complete it does nothing but
// log.
void RunnerMenu::StartTutorial() {
    auto& tutorial = GameRegister::Get<controllers::TutorialController>();
    const bool should = !tutorial.IsTutorialSessionComplete();
    Console::Log(Node().Name() + " StartTutorial: ShouldStartTutorial=" + (should ? "True" : "False"));
    if (!should) return;
    GameRegister::Get<controllers::EnergyController>().SpendEnergy(ENERGY_PLAY_COST);
    LoadRunnerScene(true);
}

void RunnerMenu::LoadRunnerScene(bool tutorial) {
    LoadChapter(SelectedChapterNumber(), {.startFromTutorial = tutorial});
}

void RunnerMenu::LoadChapter(int chapterNumber, services::ChapterStartParams params, Action callback) {
    // After a tap the button is already locked, but the tutorial and outside callers arrive here
    // without the lock.
    LockPlay(true);
    AppMenu::Main().Hide();
    // Catches only what is thrown before `StartEpisode` returns. A failure found later arrives as
    // a code in `OnEpisodeStarted`.
    try {
        GameRegister::Get<IEpisodeStarter>().StartEpisode(chapterNumber, params.startFromTutorial,
                                                          {this, [this, chapterNumber, callback](ErrorEnum code) {
                                                               OnEpisodeStarted(code, chapterNumber, callback);
                                                           }});
    } catch (const std::exception& error) {
        DebugUtils::reportBug(error);
        BackToMenu();
        BankMessage::ShowRetryLaterPopup(ErrorEnum::ERROR, false);
    }
}

// The chapter may have no scene, in which case the profile gets scene id 0 and the report an empty
// name. `sceneData` is set before `callback` runs, so the callback already finds the new race
// there. On failure `callback` is not called.
void RunnerMenu::OnEpisodeStarted(ErrorEnum code, int chapterNumber, const Action& callback) {
    LockPlay(false);
    const auto* scene = GameRegister::Get<config::ResourceManager>().GetEpisodeSceneByNumber(chapterNumber);
    if (code == ErrorEnum::OK) {
        GameRegister::Get<model::UserProfile>().sceneData =
            model::SceneData(scene ? scene->id : 0, model::GameState::runner);
        LoadInterstitialIfNeeded();
        if (callback) callback();
        return;
    }
    DebugUtils::reportBug("LoadSceneFailure",
                          "Failed to enter scene " + (scene ? scene->sceneName : "") + ": " + EnumName(code), true);
    BackToMenu();
}

// The exception path in `LoadChapter` depends on the unlock here; after `OnEpisodeStarted` it has
// already happened and changes nothing. The menu is shown before the scene loader is hidden, so
// that there is no moment with neither on screen.
void RunnerMenu::BackToMenu() {
    LockPlay(false);
    AppMenu::Main().Show(true, true, MainMenuScreenIndex::RUNNER);
    GameRegister::Get<battle::SceneLoader>().Hide();
}

}  // namespace zarn::ui
