/*
 * Runs the connection to the game server: it builds the identifying headers, reacts to refused
 * credentials and outdated versions, and drives the network monitor and the loading spinner.
 * Initialize subscribes the handlers and installs the authenticator; after that, events and
 * received commands set the rest in motion. The authenticator is shared state: credentials are
 * changed inside it, so a race connection holding the same object sends the new ones too.
 */
#include "net/connection/main_connection.h"

#include "engine/core/console.h"
#include "engine/core/format.h"
#include "engine/core/localization.h"
#include "engine/core/type_name.h"
#include "engine/platform/application.h"
#include "engine/platform/device.h"
#include "engine/platform/http.h"
#include "engine/platform/preferences.h"
#include "engine/platform/protected_store.h"
#include "foundation/game_register.h"
#include "foundation/game_settings.h"
#include "foundation/logging/mobile_logger.h"
#include "foundation/network_utils.h"
#include "net/command/service_messages.h"
#include "net/connection/connection_identity.h"
#include "net/connection/player_feedback.h"
#include "net/http/header_authenticator.h"
#include "net/monitor/network_monitor.h"
#include "net/monitor/ping_controller.h"

namespace zarn::net {
namespace {

constexpr float kUpdateDemandDelay = 0.3f;  // Seconds.

std::optional<std::string> UnlessEmpty(std::string text) {
    return text.empty() ? std::nullopt : std::optional(std::move(text));
}

}  // namespace

// The wire format is settled once, here, while the address is a function that reads the settings
// anew at each call.
MainConnection::MainConnection(const ModuleContext& commandTable)
    : BaseHttpConnection(commandTable,
                         GameSettings::Current().MainHttpEnableBinary ? WireFormat::Binary : WireFormat::Json,
                         [] { return GameSettings::Current().MainServerUrl(); }) {}

void MainConnection::Initialize() {
    ErrorPopupEnabled = true;
    OnResult.Subscribe(this, &MainConnection::OnHttpResult);
    OnLag.Subscribe(this, &MainConnection::OnHttpLag);
    Listen<OutdatedVersionNotification>({this, [this](const auto& pushed) { OnOutdatedVersionNotification(pushed); }});
    // Listening for BasicCommand brings in every received command, since a refusal can come in any
    // response. Listeners run before the sender's callback, so the sender learns of the error
    // after the handler has dealt with it.
    Listen<BasicCommand>({this, [this](const auto& cmd) { AuthErrorHandler(cmd); }});
    InitializeAuthenticator();
}

// Each call installs a new object instead of refilling the old one; a race connection built
// earlier keeps the one it was given.
void MainConnection::InitializeAuthenticator() {
    const auto headers = std::make_shared<HeaderAuthenticator>();
    headers->Set(AuthHeader::DEVICE_ID, UnlessEmpty(Device::UniqueIdentifier()));
    headers->Set(AuthHeader::DEVICE_PLATFORM, ToText(GameRegister::Get<IConnectionIdentity>().GetTruePlatformId()));
    headers->Set(AuthHeader::DEVICE_MODEL, UnlessEmpty(Device::Model()));
    headers->Set(AuthHeader::DEVICE_OS, UnlessEmpty(Device::OperatingSystem()));
    headers->Set(AuthHeader::VERSION, ToText(NetworkUtils::versionFromString(GameSettings::PROTOCOL_VERSION)));
    // A stored token that no header can carry is left out, so that the server hands out a new one.
    std::optional<std::string> token = UnlessEmpty(ProtectedStore::Get(kUserTokenKey));
    if (token && !Http::IsHeaderValue(*token)) token.reset();
    headers->Set(AuthHeader::USER_AUTH_TOKEN, std::move(token));
    SetPlatformCredentials(*headers);
    SetAuthenticator(headers);
}

// Asks the identity for login and key afresh; an empty one removes its header, so no former value
// lingers. The login is stored even when empty, beside the server address.
void MainConnection::SetPlatformCredentials(HeaderAuthenticator& authenticator) {
    auto& identity = GameRegister::Get<IConnectionIdentity>();
    const std::string login = identity.GetLogin();
    authenticator.Set(AuthHeader::PLATFORM_ID, ToText(identity.GetPlatformId()));
    authenticator.Set(AuthHeader::PLATFORM_USER_ID, UnlessEmpty(login));
    authenticator.Set(AuthHeader::PLATFORM_AUTH_TOKEN, UnlessEmpty(identity.GetAuthKey()));
    Preferences::SetString(kAuthServerKey, GameSettings::Current().MainServerUrl());
    Preferences::SetString(kPlatformUserIdKey, login);
    Preferences::Save();
}

void MainConnection::ResetPing() {
    GameRegister::Get<PingController>().Reset(*this);
}

void MainConnection::AuthErrorHandler(const BasicCommand& cmd) {
    const auto* response = dynamic_cast<const AbstractResponse*>(&cmd);
    if (!response || response->ErrEnum() != ErrorEnum::UNAUTHORIZED) return;
    MobileLogger::logWarning(Format("AuthErrorHandler: {0} error in {1}", response->ErrEnum(), TypeName(typeid(cmd))),
                             true);
    SetSessionKey(std::nullopt);
    // Renewal has to come first, because the next call reads login and key from the identity. The
    // other way round, the refused ones would go straight back into the headers.
    GameRegister::Get<IConnectionIdentity>().RenewCredentials();
    SetPlatformCredentials(*Authenticator());
}

void MainConnection::OnOutdatedVersionNotification(const OutdatedVersionNotification& notification) {
    MobileLogger::logWarning(
        Format("APP VERSION '{0}' IS OUTDATED, required '{1}' or higher", GameSettings::PROTOCOL_VERSION,
               NetworkUtils::versionToString(notification.version)),
        true);
    StartRoutine(this, [this]() -> Routine {
        co_await Seconds(kUpdateDemandDelay);
        DemandUpdate();
    });
}

// The box comes back after every visit to the store: there is no playing on with this version.
void MainConnection::DemandUpdate() {
    // Pressing the button opens the store address, asked for at that moment, and then puts up a
    // new box with this same handler.
    const auto visitStore = [this] {
        Application::OpenUrl(GameRegister::Get<IConnectionIdentity>().GetAppUrl());
        DemandUpdate();
    };
    GameRegister::Get<IDialogs>().Demand(Localization::Translate("NewVersionTitle"),
                                         Localization::Translate("NewVersionIsAvailable"),
                                         Localization::Translate("Update"), {this, visitStore});
}

void MainConnection::OnHttpResult(const BasicCommand& cmd, HttpErrorEnum httpError, int elapsedTime, int) {
    GameRegister::Get<NetworkMonitor>().OnResult(IsOK(httpError), elapsedTime, EnumName(httpError), false);
    // Success and failure both end the wait, so the spinner goes either way, whichever command had
    // raised it.
    if (auto& loading = GameRegister::Get<ILoadingIndicator>(); loading.Visible()) loading.Hide();
    if (IsOK(httpError) && Application::IsDevelopmentBuild()) Console::Log(TypeName(typeid(cmd)) + " HTTP SUCCESS");
}

void MainConnection::OnHttpLag(const BasicCommand& cmd, int elapsedTime, int elapsedFrames) {
    Console::LogWarning(Format("{0} HTTP LAG {1} ms / {2} frames", TypeName(typeid(cmd)), elapsedTime, elapsedFrames));
    // A late background command is only logged. OnLag repeats during one wait, hence the check
    // that the spinner isn't already up.
    if (!IsForeground(cmd)) return;
    if (auto& loading = GameRegister::Get<ILoadingIndicator>(); !loading.Visible()) loading.Show();
}

}  // namespace zarn::net
