/*
 * Drives whole starts of the game against a local server and checks what each leaves behind: the
 * services made, the token and profile id kept on the device, the reports sent and the chapter
 * shown. Tests set up the server or the account, start or restart the game by script, and then
 * read the registered profile, the stored keys, the log and the server's own state. The order
 * matters, since an account change is followed by a restart, and a dropped or refused answer must
 * be armed before the request it is meant for. In the linking tests id 1 is the profile of the
 * first device and id 2 the guest of the second.
 */
#include <mutex>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/core/console.h"
#include "engine/platform/preferences.h"
#include "engine/platform/protected_store.h"
#include "engine/widgets/text.h"
#include "foundation/game_register.h"
#include "foundation/logging/debug_utils.h"
#include "model/profile/user_profile.h"
#include "net/command/service_messages.h"
#include "net/connection/connection_identity.h"
#include "net/connection/main_connection.h"
#include "protocol/profile/profile_link.h"
#include "server/local_server.h"
#include "tests/app/game_fixture.h"
#include "ui/battle/damage_notifier.h"
#include "ui/battle/scene_menu.h"
#include "ui/core/app_menu.h"
#include "ui/menus/main_menu.h"

namespace zarn::test {
namespace {

using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::StartsWith;

// Begins and ends with a line break, so it can be joined between other script commands without
// running into them.
constexpr std::string_view kToTheMenu = R"(
    until RunnerPage/Play 30
)";

TEST_F(GameFixture, StartUpGivesTheLevelsFloatingNumbersTheirOverlayAndContainers) {
    game.Start();
    Run(std::string(kToTheMenu));
    auto* notifier = dynamic_cast<ui::DamageNotifier*>(GameRegister::Find<battle::IDamageNotifier>());
    ASSERT_NE(notifier, nullptr);
    GameObject& overlay = ui::AppMenu::Main().sceneMenu->Node();
    // The number is shown before the container is asked for, because the container is then
    // expected to carry that very text.
    notifier->Show(overlay, "-12", std::nullopt, {0, 0, 0});
    const ui::DamageContainerBehaviour* container = notifier->TakeContainer(overlay);
    ASSERT_NE(container, nullptr);
    ASSERT_NE(container->Current(), nullptr);
    EXPECT_EQ(container->Current()->GetText(), "-12");
}

// A new installation is moved to the chapter that the server knows only when the first answer comes quickly, as the
// game's own clock measures it.
class FirstAnswerTest : public GameFixture, public testing::WithParamInterface<std::pair<const char*, int>> {};

// The second parameter is how often the log line must appear. The two delays lie on either side of
// the limit: after 9 the chapter is restored once, after 11 not at all. The wait for the menu is
// longer than the usual 30, to leave room for the late answer, and the delay is lifted once the
// menu is up.
TEST_P(FirstAnswerTest, ANewInstallationFollowsTheServersChapterOnlyAfterAQuickOne) {
    const auto& [delay, restored] = GetParam();
    game.Start();
    Run(fmt::format("server delay {}\nuntil RunnerPage/Play 60\nserver delay 0", delay));
    Run(fmt::format("logged \"RestoreChapterOnReinstall: freshInstall=True\" {}", restored));
}

INSTANTIATE_TEST_SUITE_P(Delays, FirstAnswerTest, testing::Values(std::pair{"9", 1}, std::pair{"11", 0}));

TEST_F(GameFixture, StartUpMakesItsCoreServicesInTheirOrder) {
    constexpr std::string_view kMade = " singleton instance created..";
    std::mutex lock;
    std::vector<std::string> made;
    // The listener writes to the list and the mutex declared above it, which therefore outlive the
    // subscription. It locks for each entry, so that messages may come from other threads.
    const Console::Subscription watch = Console::Listen([&](const ConsoleMessage& message) {
        if (!message.text.ends_with(kMade)) return;
        const std::string_view type = std::string_view(message.text).substr(0, message.text.size() - kMade.size());
        const std::scoped_lock guard(lock);
        // Only the part after the last colon is kept, so "a::b::AppMenu" becomes "AppMenu". A name
        // with no colon stays whole, because npos + 1 wraps round to 0.
        made.emplace_back(type.substr(type.rfind(':') + 1));
    });
    game.Start();
    Run(std::string(kToTheMenu));

    const std::vector<std::string> core = {"ServerTimeSynchronization",
                                           "CurrencyRegister",
                                           "Intro",
                                           "PopupMessage",
                                           "TickEngine",
                                           "MessageBox",
                                           "LoadingPopup",
                                           "ResourceManager",
                                           "ChapterRunDao",
                                           "UserProfileDao",
                                           "SavePointDao",
                                           "UserProfile",
                                           "MainConnection",
                                           "AppMenu",
                                           "DisplayWindowManager",
                                           "SceneObjects",
                                           "GameContext",
                                           "FuseEquipmentController",
                                           "ProductReceivingService",
                                           "TargetMarker",
                                           "StatisticEventService",
                                           "PingController"};
    // Each is made once, and none early at someone else's request, whatever else their constructors make meanwhile.
    const std::scoped_lock guard(lock);
    std::vector<std::string> coreMade;
    // Filtering drops the types that are not in the list but keeps the order and any repeats. A
    // core service made twice would thus appear twice and fail the comparison, as would one made
    // too early or not at all.
    std::ranges::copy_if(made, std::back_inserter(coreMade),
                         [&](const std::string& type) { return std::ranges::find(core, type) != core.end(); });
    EXPECT_EQ(coreMade, core);
}

TEST_F(GameFixture, TheNextStartUsesTheTokenItWasGiven) {
    game.Start();
    Run(std::string(kToTheMenu));
    const std::string token = ProtectedStore::Get(net::kUserTokenKey);
    ASSERT_FALSE(token.empty());
    // The restart runs on the same device storage. A second registration would show as a changed
    // token or another id, as the second device's guest gets id 2 in the linking tests.
    Run("restart\n" + std::string(kToTheMenu));
    EXPECT_EQ(ProtectedStore::Get(net::kUserTokenKey), token);
    EXPECT_EQ(GameRegister::Get<model::UserProfile>().id, 1);
}

TEST_F(GameFixture, BugReportsReachTheServerNamingThePlayerQuietly) {
    StartAtMenus();
    std::vector<std::pair<net::BugReport, net::HttpErrorEnum>> sent;
    net::MainConnection& connection = GameRegister::Get<net::MainConnection>();
    // The subscription sees the result of every command on this connection. The pointer cast gives
    // null for the others, so only bug reports are kept, copied out together with their error
    // code.
    const ScopedConnection watch = connection.OnResult.Subscribe(
        Owner::Forever(), [&](const net::BasicCommand& cmd, net::HttpErrorEnum error, int, int) {
            if (const auto* report = dynamic_cast<const net::BugReport*>(&cmd)) sent.emplace_back(*report, error);
        });
    DebugUtils::reportBug("Lost level", "The level index was corrected");
    // The wait lets the report travel and its result come back before the list is read.
    Run("wait 1\nlogged \"Server: bug report of player 1: Lost level\" 1");

    ASSERT_EQ(sent.size(), 1u);
    const auto& [report, error] = sent.front();
    EXPECT_EQ(error, net::HttpErrorEnum::OK);
    EXPECT_TRUE(report.sentFromBackground);
    EXPECT_THAT(report.body, StartsWith("SocialNetwork: "));
    // The line breaks on both sides make the match exact: a plain "UserId: 1" would also be found
    // in "UserId: 12".
    EXPECT_THAT(report.body, HasSubstr("\nUserId: 1\n"));
    EXPECT_THAT(report.body, HasSubstr("\nScene: Main menu\nStage: 1\n"));
    EXPECT_THAT(report.body, EndsWith("------\n\nThe level index was corrected"));
}

/// Alice's account holds the first device's profile, and a second device plays as a guest.
class LinkTest : public GameFixture {
protected:
    // The first start makes profile 1, and the restart with the account set ties the two together.
    // Only then does the device change, and the new one, which starts with nothing stored, becomes
    // player 2. Tests arm their dropped or refused link after this call, so that no request of the
    // set-up uses it up.
    void GuestOnSecondDevice() {
        game.Start();
        Run(std::string(kToTheMenu) + "account alice\nrestart\n" + std::string(kToTheMenu) + "wait 2\ndevice second\n" +
            std::string(kToTheMenu));
    }

    /// The second device signs in with Alice's account, and the player agrees to take her profile.
    void SignInAndAgree(std::string_view allowed = {}) {
        // The account is noticed at the restart, and the extra script lines are put before the box
        // is awaited, so that they cover messages logged from then on. The long wait at the end
        // lets the link finish, fail or time out, so callers can check the profile straight away.
        Run("account alice\nrestart\n" + std::string(allowed) + R"(
            until MessageBox/Ok 30
            wait 0.5
            tap MessageBox/Ok
            wait 40
        )");
    }
};

TEST_F(GameFixture, LostProfileLookupLetsStartUpGoOn) {
    Run("account alice");
    // Armed before the start, since the lookup is part of it. The game must then go on without the
    // answer, reach the menu with a profile and pass the later start-up steps once each.
    Server().DropNext<protocol::GetProfileRequest>();
    game.Start();
    Run(R"(
        allow "MAIN HTTP FAILED"
        allow "NetworkMonitor: ServerPingResult"
    )" + std::string(kToTheMenu) +
        R"(
        logged "Start > SigniIn >> OnCredentialsChanged" 1
        logged "Start > LaunchTutorialIfNeededAfterSync >> shouldStartTutorial=False" 1
    )");
    EXPECT_EQ(GameRegister::Get<model::UserProfile>().id, 1);
}

TEST_F(LinkTest, UnansweredLinkKeepsTheGuestAndItsToken) {
    GuestOnSecondDevice();
    const std::string guestToken = ProtectedStore::Get(net::kUserTokenKey);
    // The comparison at the end means something only if the guest has a token to begin with.
    ASSERT_FALSE(guestToken.empty());
    ASSERT_EQ(GameRegister::Get<model::UserProfile>().id, 2);

    Server().DropNext<protocol::LinkProfileRequest>();
    SignInAndAgree("allow \"MAIN HTTP FAILED\"\nallow \"NetworkMonitor: ServerPingResult\"\n");
    EXPECT_EQ(GameRegister::Get<model::UserProfile>().id, 2);
    EXPECT_EQ(ProtectedStore::Get(net::kUserTokenKey), guestToken);
}

TEST_F(LinkTest, ALinkWhoseTokenNoHeaderCouldCarryIsRefusedAndTheGuestPlaysOn) {
    GuestOnSecondDevice();
    const std::string guestToken = ProtectedStore::Get(net::kUserTokenKey);
    // A line break ends an HTTP header field, so this token, sent as a header value, would spill
    // over into a second one. The answer is otherwise a success, which shows that the refusal
    // comes from the game and not from the server.
    Server().AmendNext<protocol::LinkProfileResponse>(
        [](protocol::LinkProfileResponse& answer, const server::Player&) { answer.token += "\r\nx-drk-platform: 9"; });
    SignInAndAgree("allow \"the link is refused\"\n");
    EXPECT_EQ(GameRegister::Get<model::UserProfile>().id, 2);
    EXPECT_EQ(ProtectedStore::Get(net::kUserTokenKey), guestToken);

    // The guest still reaches the server: the next start brings what it granted meanwhile.
    Server().Grant("coins", 50, 2);
    // Player 2 is the guest. The account is taken away before the restart, so that the start is
    // the guest's own and has no link to offer.
    Run("account none\nrestart\n" + std::string(kToTheMenu) + "wait 3\nsynced");
}

TEST_F(LinkTest, RefusedLinkKeepsTheGuestItsTokenAndItsCredentials) {
    GuestOnSecondDevice();
    const std::string guestToken = ProtectedStore::Get(net::kUserTokenKey);
    const std::string guestLogin = Preferences::GetString(net::kPlatformUserIdKey);

    // Only the next link request is refused, so the second sign-in below meets a server that
    // accepts it and ends on profile 1.
    Server().RefuseNext<protocol::LinkProfileRequest>(net::ErrorEnum::LINK_EXISTS);
    SignInAndAgree("allow \"LINK_EXISTS\"\n");
    EXPECT_EQ(GameRegister::Get<model::UserProfile>().id, 2);
    EXPECT_EQ(ProtectedStore::Get(net::kUserTokenKey), guestToken);
    // The login is checked apart from the token because it is stored elsewhere, in the preferences
    // and not in the protected store, and signing in could change one without the other.
    EXPECT_EQ(Preferences::GetString(net::kPlatformUserIdKey), guestLogin);

    // The refusal is not remembered: the next start links as if it were the first.
    SignInAndAgree();
    EXPECT_EQ(GameRegister::Get<model::UserProfile>().id, 1);
}

TEST_F(LinkTest, SecondDeviceTakesTheLinkedProfileAndItsToken) {
    GuestOnSecondDevice();
    const std::string guestToken = ProtectedStore::Get(net::kUserTokenKey);
    SignInAndAgree();
    EXPECT_EQ(GameRegister::Get<model::UserProfile>().id, 1);
    // Id and token must change together: profile 1 used with the guest's token would leave the
    // device naming one player and speaking for another.
    EXPECT_NE(ProtectedStore::Get(net::kUserTokenKey), guestToken);
    // Taking over a profile ends the interface's tutorial, which analytics hears of.
    Run("logged \"SendTutorialCompleteEvent\" 1");
}

// The race page is the one on show when the account comes in, and the campaign page is refreshed as the player turns
// to it: neither may keep the guest's chapter, and turning back to the race page keeps the account's.
TEST_F(LinkTest, AnAccountRestoredOnASecondDeviceShowsItsChapterOnBothPlayPages) {
    GuestOnSecondDevice();
    // The grant goes to player 1 on the server while the device plays as player 2, so the page
    // must still show chapter 1 until the link is made.
    Server().Grant("chapter", 2, 1);
    Run(R"(
        expect RunnerPage/ChapterName "1. *"
    )");
    SignInAndAgree();
    // The single log line shows that the chapter is changed once, although two pages display it.
    // Each page is then read after it has come into view, the race page twice.
    Run(R"(
        until RunnerPage/Play 20
        logged "MapMenu.RestoreChapterOnReinstall: changing chapters 1 -> 2" 1
        expect RunnerPage/ChapterName "2. *"
        expect RunnerPage/ChapterProgress "* 0/*"
        tap Campaign
        until CampaignPage/Play
        expect CampaignPage/ChapterName "2. *"
        tap Runner
        until RunnerPage/Play
        expect RunnerPage/ChapterName "2. *"
    )");
}

// The guest is back in a chapter it had left when the account's profile comes in: the level is left for the main
// menu, and there the other profile's chapter is offered. The box waits behind the offer to resume, and a tap beside
// it links nothing. The guest's run, and the life that it spent, are not charged to the account.
TEST_F(LinkTest, ALinkMadeInAChapterLeavesItAndOffersTheOtherProfilesChapter) {
    GuestOnSecondDevice();
    Server().Grant("chapter", 2, 1);
    Server().Grant("LIFE", 2, 1);
    // Counted before the guest plays, so that a run credited to the account later shows as a
    // difference.
    const size_t accountRuns = Server().PlayerState(1).creditedRuns.size();
    // Both boxes have the same Ok button, so the script tells them apart by their titles. It waits
    // for the first to be gone before it looks for the next, or the closing box would be taken for
    // the new one.
    Run(R"(
        allow "CreatePet is disabled!"
        tap Campaign
        until CampaignPage/Play
        wait 0.5
        autoplay on
        tap CampaignPage/Play
        wait 45
        autoplay off
        key Escape
        until PauseMenu/Resume 10
        wait 3
        account alice
        restart
        until MessageBox/Ok 30
        expect MessageBox/Title "Attention"
        tap MessageBox/Ok
        gone MessageBox/Ok
        until MessageBox/Ok 30
        expect MessageBox/Title "Account found"
        tap MessageBox/Backdrop
        wait 1
        expect MessageBox/Ok
    )");
    EXPECT_EQ(GameRegister::Get<model::UserProfile>().id, 2);
    // Set while the guest's chapter is still loaded and before the link is agreed to. If this
    // spent life were charged to the account, the bonus checked at the end would be 1 and not the
    // 2 granted above.
    GameRegister::Get<model::UserProfile>().sceneData.wastedLives = 1;
    // The missing movement stick shows that the level was left, and the syncing wait gives a
    // wrongly sent run time to reach the server before the credited runs are counted.
    Run(R"(
        tap MessageBox/Ok
        until CampaignPage/Play 40
        wait 1
        absent Controls/MovementStick
        logged "MapMenu.RestoreChapterOnReinstall: changing chapters 1 -> 2" 1
        expect CampaignPage/ChapterName "2. *"
        wait 3
        synced
        server bonus LIFE 2
    )");
    EXPECT_EQ(GameRegister::Get<model::UserProfile>().id, 1);
    EXPECT_EQ(Server().PlayerState(1).creditedRuns.size(), accountRuns);
}

}  // namespace
}  // namespace zarn::test
