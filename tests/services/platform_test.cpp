#include <gmock/gmock.h>

#include "engine/core/assets.h"
#include "engine/core/main_thread.h"
#include "engine/platform/files.h"
#include "engine/platform/preferences.h"
#include "engine/platform/protected_store.h"
#include "foundation/logging/mobile_logger.h"
#include "services/analytics/attribution.h"
#include "services/platform/abstract_platform_dependent.h"
#include "services/platform/advertising_identifier.h"
#include "services/platform/sign_in_provider.h"
#include "services/settings/main_server_data.h"
#include "services/settings/user_settings.h"
#include "tests/support/services_fixture.h"

namespace zarn::test {
namespace {

using namespace services;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

AbstractPlatformDependent& Platform() {
    return GameRegister::Get<AbstractPlatformDependent>();
}

/// The contents of every file in the folder, one after another.
std::string FilesIn(const std::filesystem::path& folder) {
    std::string everything;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) everything += *ReadFile(entry.path());
    }
    return everything;
}

class PlatformTest : public ServicesFixture {
protected:
    /// The account to link, or nothing on the default path.
    std::optional<PlatformCredentials> SignIn() {
        std::vector<std::optional<PlatformCredentials>> outcomes;
        const auto record = [&](auto... credentials) {
            EXPECT_TRUE(MainThread::IsCurrent());
            outcomes.emplace_back(credentials...);
        };
        Platform().InitAsyncSignIn({Owner::Forever(), record}, {Owner::Forever(), record});
        RunFrames(2);
        EXPECT_EQ(outcomes.size(), 1u);
        return outcomes.at(0);
    }
};

class RestartTest : protected TemporaryDataFolder, public testing::Test {
protected:
    void Start() {
        engine.emplace();
        RegisterServices();
    }

    std::optional<Engine> engine;
};

TEST_F(PlatformTest, TheServerComesFromTheCommandLineThenTheAssetThenTheBuiltInRecord) {
    EXPECT_EQ(MainServerData::AndroidServerAt("https://h:1/"),
              (MainServer{"https://h:1/zarn/android/main/0.2/", "https://h:1/zarn/android/stats/0.2/", true}));
    for (const char* origin : {"h:1", "https://", "ftp://h", "https://h/path"})
        EXPECT_THROW(RegisterServices(origin), Error) << origin;
    EXPECT_EQ(MainServerData::LoadedMainServer(), MainServerData::AndroidProduction());
    const std::string storePage = Platform().GetAppUrl();

    const std::filesystem::path shipped = Assets::Root();
    WriteFileAtomically(dataFolder / "settings/MainServerData.json", R"({"server": {"Url": "a", "StatsUrl": "b"}})");
    Assets::SetRoot(dataFolder);
    RegisterServices();
    Assets::SetRoot(shipped);
    EXPECT_EQ(GameSettings::Current().SERVER_MAIN, (MainServer{"a", "b", false}));
    EXPECT_NE(Platform().GetAppUrl(), storePage);
}

TEST_F(PlatformTest, AChangeOfServerIsNoticed) {
    EXPECT_EQ(Platform().PreValidateCredentials(), AbstractPlatformDependent::Validity::ServerChanged);
    Connect();
    EXPECT_EQ(Platform().PreValidateCredentials(), AbstractPlatformDependent::Validity::Valid);
}

TEST_F(PlatformTest, SignInIsCancelledWithoutAnAccountAndSkippedOnceOneIsSaved) {
    const PlatformCredentials guest = Platform().GetCredentials();
    EXPECT_EQ(SignIn(), std::nullopt);

    UserSettings::TryLoadUserSettings().platformId = "ada@example.com";
    const PlatformCredentials account = SignIn().value();
    EXPECT_EQ(account.platformId, 11);
    EXPECT_EQ(account.login, "ada@example.com");
    EXPECT_EQ(Platform().GetCredentials(), guest);

    UserSettings::TryLoadUserSettings().platformId.clear();
    EXPECT_EQ(SignIn(), account);
    Platform().SaveCredentials(account);
    EXPECT_EQ(SignIn(), std::nullopt);
    Platform().RenewCredentials();
    EXPECT_EQ(Platform().GetCredentials(), guest);
}

TEST_F(PlatformTest, AFaultedSignInIsReportedAndTakesTheDefaultPath) {
    struct Broken : ISignInProvider {
        void SignIn(const SignInOptions&, std::function<void(SignInResult)> onDone) override {
            onDone({.status = SignInStatus::Faulted, .errorCode = 7, .errorMessage = "no network"});
        }
    } provider;
    GameRegister::Set<ISignInProvider>(provider);
    EXPECT_EQ(SignIn(), std::nullopt);
    EXPECT_THAT(console.TakeErrors(), ElementsAre(HasSubstr("status 7: no network")));
}

TEST_F(PlatformTest, TheServerLearnsThePushTokenAndTheAdvertisingIdentifier) {
    Connect();
    Platform().PostInitialize();
    ReportAdvertisingIdentifier();
    RunFor(1);
    EXPECT_EQ(RequestsContaining("\"registrationId\":\""), 1);
    EXPECT_EQ(RequestsContaining("\"advertisingId\":\""), 1);
}

TEST_F(PlatformTest, NoTokenAppearsInTheDataFolderOrOnTheConsole) {
    MobileLogger::Open(dataFolder);
    UserSettings::TryLoadUserSettings().platformId = "ada@example.com";
    const std::string guestKey = Platform().GetAuthKey();
    Platform().SaveCredentials(SignIn());
    StartInstallAttribution();
    AttributionCrm::initialize();
    Connect();
    Platform().PostInitialize();
    RunFor(1);
    MobileLogger::Close();
    ASSERT_EQ(ProtectedStore::Get(net::kUserTokenKey), kUserToken);

    const std::string everything = console.Text() + FilesIn(dataFolder);
    EXPECT_THAT(everything, HasSubstr("ada@example.com"));
    for (const std::string& secret : {guestKey, Platform().GetAuthKey(), std::string(kUserToken)})
        EXPECT_THAT(everything, Not(HasSubstr(secret)));
}

TEST_F(RestartTest, CredentialsSurviveAndAnIncompleteSetGivesWayToAGuests) {
    Start();
    const PlatformCredentials guest = Platform().GetCredentials();
    EXPECT_EQ(guest.platformId, 10);
    EXPECT_EQ(guest.authKey, "NOMINAL GUEST ID");
    const PlatformCredentials account{11, "ada@example.com", "id-token"};
    Platform().SaveCredentials(account);

    Start();
    EXPECT_EQ(Platform().GetCredentials(), account);
    ProtectedStore::Delete("auth.platform.token");
    EXPECT_EQ(Platform().GetCredentials(), guest);
}

TEST_F(RestartTest, AnOlderVersionsClearTokenIsStillReadAndThenKeptProtected) {
    Start();
    Preferences::SetInt("auth.platform.id", 11);
    Preferences::SetString("auth.platform.userId", "ada@example.com");
    Preferences::SetString("auth.platform.token", "an-old-clear-token");
    Preferences::Save();

    Start();
    EXPECT_EQ(Platform().GetCredentials(), (PlatformCredentials{11, "ada@example.com", "an-old-clear-token"}));
    Start();
    EXPECT_EQ(Platform().GetAuthKey(), "an-old-clear-token");
    EXPECT_THAT(FilesIn(dataFolder), Not(HasSubstr("an-old-clear-token")));
}

TEST_F(RestartTest, ADeviceWithoutAnIdentifierKeepsARandomLogin) {
    create_directory(dataFolder / "device-id");
    Start();
    const std::string login = Platform().GetLogin();
    EXPECT_THAT(login, testing::MatchesRegex("2::[0-9A-F]{32}"));
    Start();
    EXPECT_EQ(Platform().GetLogin(), login);
    // As the connection does when the server refuses the token: the login is the profile's, and must not change.
    Platform().RenewCredentials();
    EXPECT_EQ(Platform().GetLogin(), login);
    EXPECT_EQ(Platform().GetAuthKey(), "NOMINAL GUEST ID");
}

}  // namespace
}  // namespace zarn::test
