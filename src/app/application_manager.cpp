/*
 * Takes the client from launch to a usable main menu, and answers the back key. OnEnabled prepares
 * resources, saved settings, tables, tests, views and controllers in a fixed order, sharing them
 * through GameRegister. OnStarted then sends the first check-in, and from there the answer to one
 * step starts the next: check-in, sign-in, tutorial, advertising identifier. `checkInRequestTime_`
 * links the request to its answer, which must come in time to restore a chapter. Update stands
 * apart and chooses who answers a press from the windows and the level open at that moment.
 */
#include "app/application_manager.h"

#include "app/ab_test_service.h"
#include "app/post_initialize_service.h"
#include "app/sign_in_controller.h"
#include "config/combat/json_config_resolver.h"
#include "config/resources/data_provider.h"
#include "config/resources/resource_manager.h"
#include "controllers/check_in_controller.h"
#include "controllers/chest_reward_controller.h"
#include "controllers/fast_battle_service.h"
#include "controllers/handshake_controller.h"
#include "controllers/inbox_controller.h"
#include "controllers/offers_controller.h"
#include "controllers/popup_collision_controller.h"
#include "controllers/restore_energy_service.h"
#include "controllers/save_point_service.h"
#include "controllers/tables/chapter_run_dao.h"
#include "controllers/tables/game_settings_dao.h"
#include "controllers/tables/save_point_dao.h"
#include "controllers/tables/user_profile_dao.h"
#include "controllers/time_reward_controller.h"
#include "controllers/tutorial_controller.h"
#include "engine/core/console.h"
#include "engine/core/routine.h"
#include "engine/core/time.h"
#include "engine/core/type_name.h"
#include "engine/platform/application.h"
#include "engine/platform/input.h"
#include "engine/platform/preferences.h"
#include "engine/platform/protected_store.h"
#include "engine/widgets/sprites.h"
#include "foundation/game_register.h"
#include "foundation/game_settings.h"
#include "foundation/logging/debug_utils.h"
#include "foundation/logging/mobile_logger.h"
#include "foundation/timing/server_time_synchronization.h"
#include "foundation/timing/tick_engine.h"
#include "foundation/timing/time_utils.h"
#include "model/profile/user_profile.h"
#include "net/connection/main_connection.h"
#include "net/monitor/network_monitor.h"
#include "net/monitor/ping_controller.h"
#include "protocol/features/device.h"
#include "protocol/profile/check_in.h"
#include "protocol/profile/handshake.h"
#include "runner/episodes/episode_load_controller.h"
#include "scene/controls/on_screen_stick.h"
#include "scene/runner/adventure_abilities_controller.h"
#include "scene/runner/adventure_level_up_controller.h"
#include "scene/runner/events_controller.h"
#include "scene/runner/scene_loader.h"
#include "scene/visuals/light_manager.h"
#include "services/advertising/advertising_behaviour.h"
#include "services/advertising/daily_ad_counters_service.h"
#include "services/analytics/attribution.h"
#include "services/platform/abstract_platform_dependent.h"
#include "services/platform/advertising_identifier.h"
#include "services/settings/user_settings.h"
#include "ui/battle/scene_menu.h"
#include "ui/core/app_menu.h"
#include "ui/core/display_window_manager.h"
#include "ui/core/intro.h"
#include "ui/core/loading_popup.h"
#include "ui/core/loading_screen.h"
#include "ui/core/message_box.h"
#include "ui/core/popup_message.h"
#include "ui/menus/buy_item_popup.h"
#include "ui/menus/campaign_menu.h"
#include "ui/menus/coins_purchase_box.h"
#include "ui/menus/level_up_popup.h"
#include "ui/menus/main_menu.h"
#include "ui/menus/runner_menu.h"
#include "ui/menus/settings_menu.h"
#include "ui/shop/simple_bank_menu.h"

namespace zarn::app {
namespace {

/// An answer slower than this no longer moves a new installation to the server's chapter.
constexpr double kRestoreChapterWithinSeconds = 10;
constexpr float kSecondsBeforeTutorial = 1;

/// A step whose failure must not stop the rest of start-up.
template <class Step>
void Guarded(std::string_view failure, Step step) {
    try {
        step();
    } catch (const std::exception& error) {
        // An empty `failure` skips the log line, but the error is reported all the same. Only
        // exceptions derived from std::exception stop here; others go on to the caller.
        if (!failure.empty()) MobileLogger::logError(failure, error, true);
        DebugUtils::reportBug(error);
    }
}

/// The bank, purchase and award popups that open over a level stand above all of its own windows.
bool IsSharedPopupOpen(const ui::MainMenu& menu) {
    const auto open = [](const auto& popup) { return popup && popup->Node().IsActiveInHierarchy(); };
    return open(menu.simpleBankMenu) || open(menu.coinsPurchaseBox) || open(menu.buyItemPopup) ||
           open(menu.rewardingPopup) || open(menu.levelUpPopup);
}

}  // namespace

void ApplicationManager::OnCreated() {
    services::ActivateSocialEvents();
}

void ApplicationManager::OnEnabled() {
    Application::SetRunInBackground(true);
    GameSettings::Current().login = services::UserSettings::GetPlatformID();
    DebugUtils::Initialize(Application::IsEditor());
    // Must come before RestoreSettings, which puts the last session's server values on top of the
    // resources initialised here.
    LoadResources();
    config::JsonConfigResolver::ProcessAll();
    // A failure here is reported without a log line, and start-up goes on with whatever was
    // restored by then.
    Guarded("", [this] { RestoreSettings(); });
    auto& postInitialize = GameRegister::Get<PostInitializeService>();
    // Set before OnProfileInitialized is called at the end of this method, and before the check-in
    // answer calls the service again.
    postInitialize.AppManager = *this;
    // The tables are one guarded step: if one fails, those after it and the recalculation are
    // skipped, but start-up continues.
    Guarded("DAO ERROR", [this] { LoadTables(); });

    // Only ServerChanged drops the stored user token. This is done before the main connection is
    // initialised further down.
    if (GameRegister::Get<services::AbstractPlatformDependent>().PreValidateCredentials() ==
        services::AbstractPlatformDependent::Validity::ServerChanged)
        ProtectedStore::Delete(net::kUserTokenKey);

    // Needs the loaded profile: the service enrols a profile that has no test group and saves it.
    // It isn't guarded, so an error in the test table leaves OnEnabled.
    abTestService->Init();
    // Gives Intro, the message box and the loading popup their views, so it must run before Intro
    // is shown below.
    BindViews();
    services::StartInstallAttribution();
    services::AttributionCrm::initialize();
    GameRegister::Get<ui::Intro>().Show();
    auto& appMenu = GameRegister::Get<ui::AppMenu>();
    appMenu.mainMenu = mainMenu;
    appMenu.coinsPurchaseBox = mainMenu->coinsPurchaseBox;
    appMenu.buyItemPopup = mainMenu->buyItemPopup;
    appMenu.lvlUpPopup = mainMenu->levelUpPopup;
    // Each level's controls hand it their stick as they are built.
    GameRegister::Set<battle::IOnScreenStick>(appMenu);
    AddTickables();
    GameRegister::Get<net::MainConnection>().Initialize();
    auto& networkMonitor = GameRegister::Get<net::NetworkMonitor>();
    networkMonitor.Init();
    GameRegister::Get<TickEngine>().Add(networkMonitor);
    if (menuCharacterLight) GameRegister::Get<battle::LightManager>().SetMainMenuLight(menuCharacterLight.Get());
    InitControllers();
    GameSettings::Current().isCinematicMode = false;
    mainMenu->settingsMenu->Init();
    // Comes last, after the tables, views and controllers are set up. This is about the local
    // profile; the service hears of the synced one from OnInitialCheckIn.
    Guarded("POST-INITIALIZE ERROR", [] { GameRegister::Get<PostInitializeService>().OnProfileInitialized(); });
}

void ApplicationManager::LoadResources() {
    GameRegister::Get<config::ResourceManager>().Initialize(config::DataProvider::Instance(), Sprites::Names());
    GameRegister::Get<controllers::FastBattleService>().OnAppInit();
}

void ApplicationManager::RestoreSettings() {
    auto& table = GameRegister::Get<controllers::GameSettingsDao>();
    table.RestoreGameSettings();
    const auto& handshake = table.LastSessionHandshake;
    // Without a saved handshake, as on a first launch, the resources keep the values LoadResources
    // gave them.
    if (!handshake) return;
    auto& resources = GameRegister::Get<config::ResourceManager>();
    resources.UpdateDropParamsFromServer(handshake->roundRewardsConfig, handshake->currencyCategoryFactors);
    resources.UpdateDifficultyParamsFromServer(handshake->chaptersConfig, handshake->sandboxSettings,
                                               handshake->currencyCategoryFactors);
}

void ApplicationManager::LoadTables() {
    GameRegister::Get<controllers::ChapterRunDao>().Load();
    GameRegister::Get<controllers::UserProfileDao>().Load();
    GameRegister::Get<controllers::SavePointDao>().Load();
    GameRegister::Get<model::UserProfile>().RecalculateParameters();
}

void ApplicationManager::BindViews() {
    // The main menu, its message box and its loading screen are dereferenced in this method, so
    // all three must be set by the time OnEnabled runs.
    ui::MainMenu& menu = *mainMenu;
    GameRegister::Get<ui::MessageBox>().Init(*menu.msgBox);
    GameRegister::Get<ui::LoadingPopup>().popup = menu.loadingPopup;
    GameRegister::Get<ui::PopupMessage>().Init(menu.popupMessage.Get());
    GameRegister::Get<ui::Intro>().intro = menu.intro;
    GameRegister::Set<battle::ILoadingScreen>(*menu.loadingScreen);
}

void ApplicationManager::AddTickables() {
    // NetworkMonitor is not among these: OnEnabled adds it itself, after its Init.
    TickEngine& ticks = GameRegister::Get<TickEngine>();
    ticks.Add(GameRegister::Get<services::DailyAdCountersService>());
    ticks.Add(GameRegister::Get<ui::PopupMessage>());
    ticks.Add(GameRegister::Get<controllers::RestoreEnergyService>());
    ticks.Add(GameRegister::Get<controllers::ChestRewardController>());
    net::PingController& ping = GameRegister::Get<net::PingController>();
    ticks.Add(ping);
    // The server hands other players' chat lines only to a connection that asks, so the main one is watched from the
    // start rather than from its first request.
    ping.Reset(GameRegister::Get<net::MainConnection>());
}

void ApplicationManager::InitControllers() {
    GameRegister::Get<controllers::HandshakeController>().Init();
    GameRegister::Get<controllers::CheckInController>();
    GameRegister::Get<controllers::OffersController>().Init();
    GameRegister::Get<controllers::TimeRewardController>().Init();
    GameRegister::Get<controllers::InboxController>().Init();
    GameRegister::Get<controllers::ConcurrentPopupCollisionController>();
    GameRegister::Get<battle::AdventureAbilitiesController>().Init();
    GameRegister::Get<battle::AdventureLevelUpController>().Init();
    GameRegister::Get<battle::EventsController>().Init();
}

void ApplicationManager::OnStarted() {
    GameRegister::Get<ServerTimeSynchronization>().Init(TimeUtils::Current());
    GameRegister::Get<model::UserProfile>();
    initialized_ = true;
    // A save point is resumed before the check-in is sent, so resuming does not wait for the
    // server.
    if (!GameRegister::Get<controllers::SavePointService>().IsEmpty())
        GameRegister::Get<controllers::SavePointService>().ResumeFromSavePoint();
    LogStep(" Start > InitialCheckin");
    // Noted before the request goes out, so that the whole wait is measured.
    checkInRequestTime_ = Time::RealTime();
    GameRegister::Get<controllers::CheckInController>().SendInitialCheckIn(
        {this, [this](const protocol::CheckInResponse& response) { OnInitialCheckIn(response); }});
}

void ApplicationManager::OnInitialCheckIn(const protocol::CheckInResponse& response) {
    LogStep(" Start > InitialCheckin >> CheckinSuccess");
    auto& postInitialize = GameRegister::Get<PostInitializeService>();
    postInitialize.OnProfileSyncedWithServer(true, true);
    postInitialize.OnServerConnectionEstablished();
    // Set here rather than in OnEnabled, so this class asks for error popups just once a check-in
    // has succeeded.
    GameRegister::Get<net::MainConnection>().ErrorPopupEnabled = true;
    MobileLogger::log("Initial check-in successfully authorized as profile #" +
                      std::to_string(response.userProfile ? response.userProfile->id : 0));
    // The limit itself is too late: an answer after 9.9 seconds still restores the chapter, one
    // after 10 does not.
    if (Time::RealTime() - checkInRequestTime_ < kRestoreChapterWithinSeconds)
        mainMenu->campaignMenu->RestoreChapterOnReinstall(false);
    mainMenu->runnerMenu->SetPrice(response.runnerPlayPrice, true);
    GameRegister::Get<runner::EpisodeLoadController>().SettleInterruptedMatch();
    // Sign-in starts last, after the price and the interrupted match are dealt with, because its
    // callbacks lead on to the tutorial.
    SignIn();
}

// Both outcomes end in LaunchTutorialIfNeededAfterSync. Changed credentials go through
// SignInController first, which is given the next step as a callback; the default outcome gets
// there after a short wait.
void ApplicationManager::SignIn() {
    LogStep(" Start > SigniIn");
    GameRegister::Get<services::AbstractPlatformDependent>().InitAsyncSignIn(
        {this,
         [this](const services::PlatformCredentials& credentials) {
             LogStep(" Start > SigniIn >> OnCredentialsChanged");
             GameRegister::Get<SignInController>().OnCredentialsChanged(
                 credentials, {this, [this] { LaunchTutorialIfNeededAfterSync(); }});
         }},
        {this, [this] {
             LogStep(" Start > SigniIn >> OnSigninDefault");
             StartRoutine(WaitBeforeLaunchTutorial());
         }});
}

Routine ApplicationManager::WaitBeforeLaunchTutorial() {
    LogStep(" Start > WaitBeforeLaunchTutorial");
    // Suspends this routine alone for one second; the game keeps running meanwhile.
    co_await Seconds(kSecondsBeforeTutorial);
    LaunchTutorialIfNeededAfterSync();
}

void ApplicationManager::LaunchTutorialIfNeededAfterSync() {
    LogStep(" Start > LaunchTutorialIfNeededAfterSync");
    GameRegister::Get<ui::LoadingPopup>().Hide();
    // The intro shows this text until the tutorial controller answers; the callback then hides it,
    // whatever the status.
    GameRegister::Get<ui::Intro>().SetText("Connecting", true);
    GameRegister::Get<controllers::TutorialController>().LaunchTutorialIfNeededAfterSync(
        {this, [this](net::ErrorEnum /*status*/, bool shouldStartTutorial) {
             LogStep(std::string(" Start > LaunchTutorialIfNeededAfterSync >> shouldStartTutorial=") +
                     (shouldStartTutorial ? "True" : "False"));
             GameRegister::Get<ui::Intro>().Hide();
             // The flag alone decides; the status is not looked at.
             if (shouldStartTutorial) mainMenu->runnerMenu->StartTutorial();
             // Asked for on both outcomes, and last in the chain, after check-in, sign-in and the
             // tutorial decision.
             RequestAdvertisingIdentifier();
         }});
}

void ApplicationManager::RequestAdvertisingIdentifier() {
    services::ReportAdvertisingIdentifier();
}

void ApplicationManager::Update() {
    // One press is answered once. An advertisement, or a shared popup over a level, swallows it; a
    // running level with no window over it takes it; in the other cases it goes to the window
    // manager.
    if (!Input::WasPressed(Key::Escape)) return;
    // An advertisement over the game takes the back key for its own close.
    if (GameRegister::Get<services::AdvertisingBehaviour>().IsCoveringScreen()) return;
    // While a level runs, the back key pauses it, unless a window of the menus is open over it.
    ui::SceneMenu* level = mainMenu && mainMenu->sceneMenu ? mainMenu->sceneMenu.Get() : nullptr;
    auto& windows = GameRegister::Get<ui::DisplayWindowManager>();
    // HasExitCallback is how an open window shows itself here: if there is one, the press falls
    // through to windows.OnExit even while the level runs.
    if (level && level->Node().IsActive() && !windows.HasExitCallback()) {
        // A shared popup is answered by its own buttons: a pause menu opened under it could be neither seen nor used.
        if (IsSharedPopupOpen(*mainMenu)) return;
        return level->OnExit();
    }
    windows.OnExit();
}

void ApplicationManager::LogStep(std::string_view step) const {
    // The step texts start with a space of their own, as nothing is put between the bracket and
    // the step.
    Console::Log(Node().Name() + " (" + TypeName(typeid(*this)) + ")" + std::string(step));
}

}  // namespace zarn::app
