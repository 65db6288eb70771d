#include "app/application_manager.h"

#include "config/combat/json_config_resolver.h"
#include "config/resources/data_provider.h"
#include "config/resources/resource_manager.h"
#include "engine/core/console.h"
#include "engine/core/type_name.h"
#include "engine/platform/application.h"
#include "engine/platform/input.h"
#include "engine/platform/preferences.h"
#include "foundation/game_register.h"
#include "foundation/game_settings.h"
#include "foundation/logging/debug_utils.h"
#include "foundation/logging/mobile_logger.h"
#include "foundation/timing/server_time_synchronization.h"
#include "foundation/timing/tick_engine.h"
#include "foundation/timing/time_utils.h"
#include "net/connection/main_connection.h"
#include "net/monitor/network_monitor.h"
#include "net/monitor/ping_controller.h"
#include "scene/runner/scene_loader.h"
#include "scene/visuals/light_manager.h"
#include "services/advertising/daily_ad_counters_service.h"
#include "services/analytics/attribution.h"
#include "services/platform/abstract_platform_dependent.h"
#include "services/settings/user_settings.h"
#include "ui/core/app_menu.h"
#include "ui/core/display_window_manager.h"
#include "ui/core/intro.h"
#include "ui/core/loading_popup.h"
#include "ui/core/loading_screen.h"
#include "ui/core/message_box.h"
#include "ui/core/popup_message.h"
#include "ui/menus/main_menu.h"

namespace zarn::app {
namespace {

constexpr const char* kUserTokenKey = "auth.user.token";

/// A step whose failure must not stop the rest of start-up.
template <class Step>
void Guarded(std::string_view failure, Step step) {
    try {
        step();
    } catch (const std::exception& error) {
        if (!failure.empty()) MobileLogger::logError(failure, error, true);
        DebugUtils::reportBug(error);
    }
}

}  // namespace

void ApplicationManager::OnCreated() {
    services::ActivateSocialEvents();
}

void ApplicationManager::OnEnabled() {
    Application::SetRunInBackground(true);
    GameSettings::Current().login = services::UserSettings::GetPlatformID();
    DebugUtils::Initialize(Application::IsEditor());
    LoadResources();
    config::JsonConfigResolver::ProcessAll();
    Guarded("", [this] { RestoreSettings(); });
    LoadTables();

    if (GameRegister::Get<services::AbstractPlatformDependent>().PreValidateCredentials() ==
        services::AbstractPlatformDependent::Validity::ServerChanged)
        Preferences::DeleteKey(kUserTokenKey);

    BindViews();
    services::StartInstallAttribution();
    services::AttributionCrm::initialize();
    GameRegister::Get<ui::Intro>().Show();
    GameRegister::Get<ui::AppMenu>().mainMenu = mainMenu;
    AddTickables();
    GameRegister::Get<net::MainConnection>().Initialize();
    auto& networkMonitor = GameRegister::Get<net::NetworkMonitor>();
    networkMonitor.Init();
    GameRegister::Get<TickEngine>().Add(networkMonitor);
    if (menuCharacterLight) GameRegister::Get<battle::LightManager>().SetMainMenuLight(menuCharacterLight.Get());
    InitControllers();
    GameSettings::Current().isCinematicMode = false;
}

void ApplicationManager::LoadResources() {
    GameRegister::Get<config::ResourceManager>().Initialize(config::DataProvider::Instance());
}

void ApplicationManager::RestoreSettings() {}

void ApplicationManager::LoadTables() {}

void ApplicationManager::BindViews() {
    ui::MainMenu& menu = *mainMenu;
    GameRegister::Get<ui::MessageBox>().Init(*menu.msgBox);
    GameRegister::Get<ui::LoadingPopup>().popup = menu.loadingPopup;
    GameRegister::Get<ui::PopupMessage>().Init(menu.popupMessage.Get());
    GameRegister::Get<ui::Intro>().intro = menu.intro;
    GameRegister::Set<battle::ILoadingScreen>(*menu.loadingScreen);
}

void ApplicationManager::AddTickables() {
    TickEngine& ticks = GameRegister::Get<TickEngine>();
    ticks.Add(GameRegister::Get<services::DailyAdCountersService>());
    ticks.Add(GameRegister::Get<ui::PopupMessage>());
    ticks.Add(GameRegister::Get<net::PingController>());
}

void ApplicationManager::InitControllers() {}

void ApplicationManager::OnStarted() {
    GameRegister::Get<ServerTimeSynchronization>().Init(TimeUtils::Current());
    initialized_ = true;
    LogStep(" Start > InitialCheckin");
    checkInRequestTime_ = std::chrono::steady_clock::now();
}

void ApplicationManager::OnInitialCheckIn(const protocol::CheckInResponse& /*response*/) {}

void ApplicationManager::SignIn() {}

void ApplicationManager::LaunchTutorialIfNeededAfterSync() {}

void ApplicationManager::RequestAdvertisingIdentifier() {}

void ApplicationManager::Update() {
    if (Input::WasPressed(Key::Escape)) GameRegister::Get<ui::DisplayWindowManager>().OnExit();
}

void ApplicationManager::LogStep(std::string_view step) const {
    Console::Log(Node().Name() + " (" + TypeName(typeid(*this)) + ")" + std::string(step));
}

}  // namespace zarn::app
