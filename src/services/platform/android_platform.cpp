/*
 * Signs the player in, and supplies this platform's guest credentials, push registration and store
 * links. Sign-in starts from the saved credentials, goes through `ISignInProvider` on whatever
 * thread that uses, and returns to the main thread, where `RememberSignIn` keeps the account
 * before a callback hears of it. The account is held here in memory only; what to do with it is up
 * to `changeCredentialsCallback`.
 */
#include "services/platform/android_platform.h"

#include "engine/core/error.h"
#include "engine/core/main_thread.h"
#include "engine/platform/application.h"
#include "foundation/game_register.h"
#include "foundation/game_settings.h"
#include "foundation/logging/debug_utils.h"
#include "foundation/logging/mobile_logger.h"
#include "foundation/timing/wait.h"
#include "net/connection/main_connection.h"
#include "protocol/features/device.h"
#include "services/analytics/analytics_service.h"
#include "services/platform/sign_in_provider.h"
#include "services/settings/service_settings.h"

namespace zarn::services {
namespace {

void RegisterForPushNotifications(const std::string& token) {
    MobileLogger::log("Registering for push notifications");
    protocol::RegisterForNotifyRequest request;
    request.registrationId = token;
    request.sentFromBackground = true;
    GameRegister::Get<net::MainConnection>().Post(request);
}

}  // namespace

std::string AndroidPlatform::GetAppUrl() {
    const ServiceSettings& settings = ServiceSettings::Current();
    return GameSettings::Current().SERVER_MAIN.IsProduction ? settings.storeUrl : settings.testDistributionUrl;
}

void AndroidPlatform::InitAsyncSignIn(CredentialsCallback changeCredentialsCallback, Action defaultCallback) {
    // A saved account needs no sign-in. A guest goes on, and an account that this object has
    // already obtained is offered again without asking the player.
    if (IsTruePlatform(GetCredentials())) return defaultCallback();
    if (signedIn_) return changeCredentialsCallback(*signedIn_);

    MobileLogger::log("Signing in");
    const SignInOptions options{.webClientId = ServiceSettings::Current().signInWebClientId,
                                .requestEmail = true,
                                .requestIdToken = true,
                                .requestAuthCode = true,
                                .debugLogging = true};
    GameRegister::Get<ISignInProvider>().SignIn(options, [=, this, self = Owner(this)](SignInResult result) {
        // The provider may answer on any thread, so the result moves to the main thread before
        // `signedIn_` or a callback is touched.
        MainThread::Post(self, [=, this] {
            // Has to come first, since it fills the `signedIn_` that the next statement
            // dereferences.
            RememberSignIn(result);
            result.status == SignInStatus::Succeeded ? changeCredentialsCallback(*signedIn_) : defaultCallback();
        });
    });
}

void AndroidPlatform::PostInitialize() {
    Wait::ForNextFrame(
        {this,
         [this] { GameRegister::Get<AnalyticsService>().OnTokenReceivedEvent({this, RegisterForPushNotifications}); }});
}

void AndroidPlatform::RequestUserReview() {
    Application::OpenUrl("market://details?id=" + Application::Identifier());
}

PlatformCredentials AndroidPlatform::GenerateCredentials() {
    // Guests of a build share one key, so only the login tells them apart.
    return {PlatformCredentials::kDevice, GenerateLogin(), ServiceSettings::Current().guestKey};
}

void AndroidPlatform::RememberSignIn(const SignInResult& result) {
    MobileLogger::log(Format("Sign-in ended: {0}", result.status));
    // A cancelled sign-in is neither kept nor reported as a bug.
    if (result.status == SignInStatus::Succeeded) {
        signedIn_ = {PlatformCredentials::kSignInProvider, result.email, result.idToken};
        MobileLogger::log(Format("Signed in as {0}", signedIn_));
    } else if (result.status == SignInStatus::Faulted) {
        DebugUtils::reportBug(
            Error(Format("Sign-in failed with status {0}: {1}", result.errorCode, result.errorMessage)));
    }
}

}  // namespace zarn::services
