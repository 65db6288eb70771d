/*
 * Runs the campaign page: it shows the chosen chapter and its rewards, flies won chests into their
 * slots and takes the player from the play button into a level. Starting a level is a chain of
 * callbacks: check-in, energy, the spending effect, the loading of the scene and then the start of
 * its runner. The play button is locked when the chain begins and unlocked when a step fails or
 * the loading ends. Chests wait in a queue that a single routine empties, so they fly one at a
 * time even when several are won together.
 */
#include "ui/menus/campaign_menu.h"

#include "config/resources/resource_manager.h"
#include "controllers/check_in_controller.h"
#include "controllers/energy_controller.h"
#include "controllers/enter_scene_controller.h"
#include "controllers/stage_reward_controller.h"
#include "engine/audio/audio.h"
#include "engine/core/console.h"
#include "engine/core/enum_names.h"
#include "engine/core/format.h"
#include "engine/core/localization.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "foundation/game_register.h"
#include "foundation/logging/debug_utils.h"
#include "model/profile/user_profile.h"
#include "scene/runner/adventure_abilities_controller.h"
#include "scene/runner/adventure_level_up_controller.h"
#include "scene/runner/local_game_runner.h"
#include "scene/runner/scene_loader.h"
#include "ui/battle/game_over_menu.h"
#include "ui/battle/scene_menu.h"
#include "ui/campaign/new_chapter_unblocked_window.h"
#include "ui/core/app_menu.h"
#include "ui/core/bank_message.h"
#include "ui/core/loading_screen.h"
#include "ui/menus/bottom_menu.h"
#include "ui/menus/level_up_popup.h"
#include "ui/menus/main_menu.h"
#include "ui/menus/top_menu.h"
#include "ui/shop/getting_reward_chest_effect.h"
#include "ui/shop/reward_chest_cell.h"

namespace zarn::ui {
namespace {

/// A won chest flies in at the latest this many seconds after the menu is back, whatever covers it then.
constexpr float kChestFlightPatience = 15;

}  // namespace

using net::ErrorEnum;

void CampaignMenu::Init() {
    Type = MainMenuScreenIndex::CAMPAIGN;
    InitChapter();
    playBtn->clicked.Subscribe(this, &CampaignMenu::OnPlayBtnClick);
    // The mark never shows a number, so its text is set once here and later only the whole label
    // is switched.
    stageRewardLabel->FindChild("Count")->Get<Text>().SetLiteralText("!");
    AddRewardAnimator();
    // Shown once the first check-in has said whether fast battles are allowed.
    SetVisibleFastBattleButton(false);
    UpdateMenu();
}

void CampaignMenu::UpdateStageReward() {
    const auto& rewards = GameRegister::Get<controllers::StageRewardController>();
    const controllers::StageRewardController::Reward* next = rewards.GetNextReward();
    // With no milestone left the button's parent is hidden, so that everything it holds goes too.
    stageRewardBtn->Parent()->SetActive(next != nullptr);
    if (next)
        stageRewardText->SetLiteralText(
            Format("{0} {1}-{2}", Localization::Translate("Reach"), next->chapter, next->stage));
    stageRewardLabel->SetActive(rewards.GetAvailableRewardsCount() > 0);
    ShowWaitingRewards();
}

void CampaignMenu::SetVisibleFastBattleButton(bool value) {
    fastBattleBtn->SetActive(value);
}

void CampaignMenu::InitRewardChests() {
    rewardChestCells->Rebind();
}

// Without a cell for the chest's slot there is nowhere to fly, so the cells are just bound again.
// Otherwise the cell is told to wait for its chest, and a routine already running reaches the new
// entry by itself.
void CampaignMenu::ShowGettingChestReward(const protocol::ChestItem& chest) {
    if (!rewardChestCells->CellOf(chest.index)) return InitRewardChests();
    rewardChestCells->Await(chest.index);
    arrivingChests_.push_back(chest);
    // The page itself sleeps while a level runs, and a chapter's chest is won then.
    if (!chestFlights_.IsRunning()) chestFlights_ = engine::StartRoutine(this, FlyChestsIn());
}

namespace {

/// Back home, with the level's popups gone.
bool IsMenuClear(const MainMenu& menu) {
    const auto isOpen = [](const auto& window) { return window && window->IsOpen(); };
    return !isOpen(menu.levelUpPopup) && !isOpen(menu.newChapterUnblockedWindow);
}

}  // namespace

Routine CampaignMenu::FlyChestsIn() {
    MainMenu& menu = AppMenu::Main();
    while (!arrivingChests_.empty()) {
        // The patience starts anew for each chest and runs only while the menu is shown without
        // the loading screen. A popup left open for 20 seconds therefore holds the chest back for
        // about 15, while time spent in a level adds nothing.
        float waited = 0;
        co_await Until([&] {
            if (!menu.IsShowed() || menu.loadingScreen->Node().IsActive()) return false;
            waited += Time::UnscaledDeltaTime();
            return IsMenuClear(menu) || waited > kChestFlightPatience;
        });
        // Copied and taken off the queue before the flight, as chests won meanwhile are added at
        // the back.
        const protocol::ChestItem chest = arrivingChests_.front();
        arrivingChests_.pop_front();
        const GameObject* target = &rewardChestCells->CellOf(chest.index)->Node();
        if (menu.GetSelectedIndex() != MainMenuScreenIndex::CAMPAIGN) {
            if (const MainMenuTabBtn* button = menu.bottomMenu->ButtonOf(MainMenuScreenIndex::CAMPAIGN))
                target = button->btn.Get();
        }
        // Set before the effect starts, because its callback clears it: if the callback came at
        // once, setting it afterwards would leave the wait below running until the menu is hidden.
        chestInFlight_ = chest.index;
        menu.gettingRewardChestEffect->Show(chest, *target, {this, [this, index = chest.index] {
                                                                 // Compared by slot, so that a late landing in
                                                                 // another slot does not end the wait for this chest.
                                                                 if (chestInFlight_ == index) chestInFlight_.reset();
                                                                 rewardChestCells->Land(index);
                                                             }});
        // A flight cut short by a level that starts still leaves its chest in the slot.
        co_await Until([&] { return !chestInFlight_ || !menu.IsShowed(); });
        if (chestInFlight_) rewardChestCells->Land(*std::exchange(chestInFlight_, std::nullopt));
    }
}

void CampaignMenu::UpdateMenu() {
    UpdateStageReward();
    ShowTimeRewardMark();
    CheckSelectedChapter();
    const config::SceneResource* selected = SelectedChapter();
    // The rewards above are refreshed even without a chosen chapter; the pictures and the title
    // then stay as they were.
    if (!selected) return;
    // A chapter beyond the last picture shows the last one: with 10 pictures, chapter 12 gives
    // min(12, 10) - 1 = 9.
    const size_t shown = std::min<size_t>(selected->chapterNumber, chapters.size()) - 1;
    for (size_t i = 0; i < chapters.size(); ++i) chapters[i]->SetActive(i == shown);
    ShowTitleAndProgress();
}

void CampaignMenu::SelectChapter(int number) {
    model::UserProfile& profile = GameRegister::Get<model::UserProfile>();
    // Only a chapter above the profile's current one moves the profile on and clears its progress.
    // From chapter 5, choosing 6 stores 6 with progress 0, while choosing 3 leaves both untouched.
    if (profile.currentChapter < number) {
        profile.currentChapter = number;
        profile.chapterProgress = 0;
    }
    StoreSelectedChapter(number);
}

void CampaignMenu::RestoreChapterOnReinstall(bool force) {
    if (!force && !freshInstall) return;
    // Clears the flag on every way out from here, even when the profile is not at the main menu,
    // so a new installation gets one attempt.
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{freshInstall};
    Console::LogWarning(Format("MapMenu.RestoreChapterOnReinstall: freshInstall={0}, force={1}", freshInstall, force));
    const model::UserProfile& profile = GameRegister::Get<model::UserProfile>();
    if (!profile.sceneData.AtMainMenu()) return Console::Log("MapMenu.RestoreChapterOnReinstall: not in main menu");
    const config::SceneResource* chosen = SelectedChapter();
    // No chosen chapter counts as 0, so any current chapter from 1 up replaces it.
    const int selected = chosen ? chosen->chapterNumber : 0;
    if (selected < profile.currentChapter) {
        Console::Log(Format("MapMenu.RestoreChapterOnReinstall: changing chapters {0} -> {1}", selected,
                            profile.currentChapter));
        // The number equals the profile's current chapter, so SelectChapter stores the choice and
        // keeps the progress.
        SelectChapter(profile.currentChapter);
        // Both play pages name the chosen chapter, and the other would keep the old one until its next refresh.
        AppMenu::Main().UpdatePlayTabs();
    } else {
        Console::Log(Format("MapMenu.RestoreChapterOnReinstall: same chapter {0}", selected));
    }
}

void CampaignMenu::OnPlayBtnClick() {
    Audio::Play("ButtonPlay");
    if (!CanReachServers()) return;
    // Locked before the request, so that a second tap does not start another check-in while this
    // one is under way.
    LockPlay(true);
    GameRegister::Get<controllers::CheckInController>().SyncIfNeedAndThen(
        {this, [this] { TryLoadDraskelScene(); }},
        {this,
         [this](ErrorEnum error) {
             LockPlay(false);
             DebugUtils::reportBug(
                 "LoadSceneFailure",
                 "Failed to enter scene " + SelectedSceneName() + ": CheckIn failed with" + EnumName(error), true);
             BankMessage::ShowError(error);
         }},
        true, false);
}

void CampaignMenu::TryLoadDraskelScene() {
    if (!HasEnergyToPlay()) return LockPlay(false);
    GameRegister::Get<controllers::EnergyController>().SpendEnergy(ENERGY_PLAY_COST);
    TopMenu& top = *AppMenu::Main().topMenu;
    top.UpdateAllParameters(true, true);
    // Read now and carried along, so that the chapter stays the same if the choice changes during
    // the effect.
    const int number = SelectedChapterNumber();
    top.ShowSpendEnergyInformer({this, [this, number] { LoadChapter(number, {}); }});
}

// Locks the button itself, since a caller can come here without a tap on it. When the chapter has
// no resource, its number serves as the scene's name, so chapter 7 loads "7".
void CampaignMenu::LoadChapter(int chapterNumber, services::ChapterStartParams params, Action callback) {
    LockPlay(true);
    AppMenu::Main().Hide();
    const config::ChapterResource* chapter =
        GameRegister::Get<config::ResourceManager>().GetChapterSceneByNumber(chapterNumber);
    GameRegister::Get<battle::SceneLoader>().LoadScene(
        chapter ? chapter->sceneName : std::to_string(chapterNumber),
        {this,
         [this, chapterNumber, params, callback](bool ok) { OnChapterLoaded(ok, chapterNumber, params, callback); }},
        params);
}

// The callback runs only after a successful load, though a scene without a runner still counts as
// one.
void CampaignMenu::OnChapterLoaded(bool ok, int chapterNumber, services::ChapterStartParams params,
                                   const Action& callback) {
    LockPlay(false);
    if (!ok) {
        // Nothing else would ever bring the menu back.
        AppMenu::Main().Show(true, true, MainMenuScreenIndex::CAMPAIGN);
        return;
    }
    const config::ChapterResource* chapter =
        GameRegister::Get<config::ResourceManager>().GetChapterSceneByNumber(chapterNumber);
    GameRegister::Get<controllers::EnterSceneController>().EnterToScene(
        chapter ? chapter->id : 0, params.resumeFromSavePoint, model::GameState::draskel);
    GameRegister::Get<battle::AdventureLevelUpController>().OnNewGameStart(params.resumeFromSavePoint);
    // Only now does the run exist whose hero decides which abilities it may be offered.
    GameRegister::Get<battle::AdventureAbilitiesController>().OnNewGameStart(params.resumeFromSavePoint);
    LoadInterstitialIfNeeded();
    if (auto* runner = Scene::FindComponent<battle::AbstractGameRunner>()) {
        AppMenu::Main().sceneMenu->gameOverMenu->OnStartGame();
        runner->StartGame(params);
    } else {
        Console::LogError("The chapter's scene has no game runner");
    }
    if (callback) callback();
}

}  // namespace zarn::ui
