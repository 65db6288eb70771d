/*
 * Decides which server the game talks to, then tells the register which class answers for each
 * service interface. Later lookups through `GameRegister::Get` depend on these bindings, so this
 * has to run before them.
 */
#include "services/services.h"

#include "foundation/game_register.h"
#include "services/advertising/advertising_behaviour.h"
#include "services/platform/android_platform.h"
#include "services/settings/main_server_data.h"
#include "services/stand_ins/local_ad_mediation.h"
#include "services/stand_ins/local_sign_in.h"
#include "services/stand_ins/local_tracking.h"

namespace zarn::services {

void RegisterServices(const std::string& serverOrigin) {
    // Settled before any binding, so a malformed origin throws with nothing registered.
    GameSettings::Current().SERVER_MAIN =
        serverOrigin.empty() ? MainServerData::LoadedMainServer() : MainServerData::AndroidServerAt(serverOrigin);

    GameRegister::Bind<AbstractPlatformDependent, AndroidPlatform>();
    // The connection takes its login and key from the same class that handles sign-in.
    GameRegister::Bind<net::IConnectionIdentity, AndroidPlatform>();

    GameRegister::Bind<ISignInProvider, LocalSignIn>();
    GameRegister::Bind<IAdMediation, LocalAdMediation>();
    // The behaviour registers its own when it is made; a lookup that comes first makes it.
    GameRegister::AddFactory<Interstitial>(
        []() -> Interstitial& { return GameRegister::Get<AdvertisingBehaviour>().interstitial; });
    // Returns a reference to a member, so the offer wall belongs to the behaviour and not to the
    // register.
    GameRegister::AddFactory<OfferWall>(
        []() -> OfferWall& { return GameRegister::Get<AdvertisingBehaviour>().offerWall; });
    GameRegister::Bind<IAdvertisingIdSource, LocalAdvertisingId>();
    GameRegister::Bind<ISocialEvents, LocalSocialEvents>();
    GameRegister::Bind<IAnalyticsBackend, LocalAnalytics>();
    GameRegister::Bind<IInstallAttribution, LocalInstallAttribution>();
    GameRegister::Bind<ICrmBackend, LocalCrm>();
}

}  // namespace zarn::services
