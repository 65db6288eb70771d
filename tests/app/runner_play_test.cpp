#include "engine/core/time.h"
#include "engine/platform/http.h"
#include "foundation/game_register.h"
#include "model/profile/user_profile.h"
#include "protocol/race/race_messages.h"
#include "server/local_server.h"
#include "server/test_controls.h"
#include "tests/app/game_fixture.h"
#include "ui/battle/race_screens.h"
#include "ui/core/app_menu.h"
#include "ui/menus/episode_starter.h"
#include "ui/menus/main_menu.h"
#include "ui/menus/runner_menu.h"

namespace zarn::test {
namespace {

/// Stands in for the races, which start at once.
class EpisodeSpy final : public Object, public ui::IEpisodeStarter {
public:
    bool IsPvpEnabled() const override { return true; }
    void StartEpisode(int episodeId, bool tutorial, Callback<void(net::ErrorEnum)> onStarted) override {
        starts.push_back(tutorial);
        episodes.push_back(episodeId);
        onStarted(net::ErrorEnum::OK);
    }

    std::vector<bool> starts;
    std::vector<int> episodes;
};

// Through the real menus: a refused match says so in a box with one button; a match whose answer is lost names the
// network, and neither leaves the player anywhere but on the runner page.
TEST_F(GameFixture, AMatchThatCannotStartSaysWhy) {
    StartAtMenus();
    Server().RefuseNext<protocol::MatchmakeRequest>(net::ErrorEnum::ERROR);
    Run(R"(
        tap RunnerPage/Play
        until MessageBox/Ok 30
        expect MessageBox/Message "The connection to the server was lost."
        absent MessageBox/Cancel
        tap MessageBox/Ok
        until RunnerPage/Play 10
    )");
    Server().DropNext<protocol::MatchmakeRequest>();
    Run(R"(
        allow "HTTP FAILED"
        allow "NetworkMonitor: ServerPingResult"
        tap RunnerPage/Play
        until "Can't reach the server. Check your connection." 30
        until RunnerPage/Play 10
        absent MessageBox/Ok
        logged "BankMessage.ShowError($NET_" 1
    )");
}

// The finish popup stops the race by itself. The pause menu may open over it, and its Resume, by the button or by the
// key, leaves the race as still as it found it; only the popup's own close starts it again.
TEST_F(GameFixture, APauseOverARacesFinishPopupResumesNothingBehindIt) {
    StartAtMenus();
    const auto& finish = *GameRegister::Get<ui::RaceScreens>().finishPopup;
    Run("autoplay on\ntap RunnerPage/Play\nuntil FinishPopupMenu/TapToClose 150\nautoplay off");
    ASSERT_EQ(Time::Scale(), 0);
    Run("key Escape\nuntil PauseMenu/Resume 5\ntap PauseMenu/Resume\ngone PauseMenu/Resume\nwait 1");
    EXPECT_EQ(Time::Scale(), 0) << "Resume set the race going behind its popup";
    Run("key Escape\nuntil PauseMenu/Resume 5\nkey Escape\ngone PauseMenu/Resume\nwait 1");
    EXPECT_EQ(Time::Scale(), 0) << "the back key set the race going behind its popup";
    EXPECT_TRUE(finish.Node().IsActiveInHierarchy());
    Run("tap FinishPopupMenu/Close\ngone FinishPopupMenu/Close\nwait 1");
    EXPECT_EQ(Time::Scale(), 1);
}

class RunnerPlayTest : public GameFixture {
protected:
    RunnerPlayTest() {
        StartAtMenus();
        GameRegister::Set<ui::IEpisodeStarter>(episodes);
        coinsBefore = Server().Profile().coins;
    }

    model::UserProfile& profile = GameRegister::Get<model::UserProfile>();
    EpisodeSpy episodes;
    int coinsBefore = 0;
};

// The server takes the fee as it answers the race request, so a player without energy must not send it.
TEST_F(RunnerPlayTest, WithoutEnergyTheRaceIsNotAskedFor) {
    profile.energy = 4;
    Run(R"(
        tap RunnerPage/Play
        until EnergyPurchaseBox/Close
        wait 2
        logged "PvpPlayRequest" 0
    )");
    EXPECT_EQ(profile.energy, 4);
}

// What matters is the button while the answer is late; once it comes, the race starts.
TEST_F(RunnerPlayTest, PlayStaysLockedWhileTheRaceIsAskedFor) {
    profile.energy = 10;
    Http::SetVirtualDelay(3);
    Run(R"(
        allow "MAIN HTTP FAILED"
        tap RunnerPage/Play
        wait 0.5
        is RunnerPage/Play disabled
    )");
    // A check-in that brings the fee meanwhile must not free the button.
    ui::AppMenu::Main().runnerMenu->SetPrice(20, true);
    Run(R"(
        is RunnerPage/Play disabled
        wait 5
        logged "LoadInterstitial" 1
    )");
    EXPECT_EQ(episodes.starts, std::vector{false});
    EXPECT_EQ(profile.energy, 10 - ui::RunnerMenu::ENERGY_PLAY_COST);
}

// The page used to keep the chapter it started with whatever the player chose through its own Chapters button.
TEST_F(RunnerPlayTest, ARaceIsForTheChapterChosenOnTheRunnerPage) {
    Server().Grant("chapter", 2);
    profile.currentChapter = 2;
    profile.energy = 10;
    Run(R"(
        tap RunnerPage/ChaptersButton
        until ChapterSelectionWindow/SelectButton
        wait 0.5
        swipe ChapterSelectionWindow/Chapters -500 0
        wait 1
        expect ChapterSelectionWindow/ChapterName "2. *"
        tap ChapterSelectionWindow/SelectButton
        gone ChapterSelectionWindow/Close
        wait 1
        expect RunnerPage/ChapterName "2. *"
        tap RunnerPage/Play
        wait 5
    )");
    EXPECT_EQ(episodes.episodes, std::vector{2});
    EXPECT_EQ(profile.sceneData.sceneId, 2) << "the run stands in the second chapter's episode";
    EXPECT_TRUE(profile.sceneData.AtRunnerMode());
}

}  // namespace
}  // namespace zarn::test
