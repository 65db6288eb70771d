/*
 * Plays whole matches against a local server and checks that the client's profile and the server's
 * agree at the end. A test calls StartUp, then Start, then waits with RunStarted for each course
 * before it wins or loses through the mode controller. ScreensSpy answers the popups from inside
 * the calls that show them, so the match moves on by itself unless a test sets one of its flags
 * first. What was paid is read from two sides: the fixture's profile for the client and
 * server.Controls().Profile() for the server.
 */
#include "content/figures/skins.h"
#include "content/race/race_scene.h"
#include "controllers/roles/reward_presenter.h"
#include "engine/core/scene_manager.h"
#include "net/connection/pvp_connection.h"
#include "runner/episodes/episode_loader.h"
#include "runner/episodes/level_sequences.h"
#include "runner/episodes/race_screens.h"
#include "runner/race/race_level_runner.h"
#include "runner/recording/record_format.h"
#include "runner/recording/remote_record_register.h"
#include "scene/runner/scene_loader.h"
#include "tests/controllers/controllers_fixture.h"
#include "tests/runner/episodes/race_doubles.h"

namespace zarn::test {
namespace {

using namespace runner;
using net::ErrorEnum;

// Takes the place of the reward presenter by registering itself on construction, so level-ups
// during a match need no real menu.
struct LevelUps : Object, controllers::IRewardPresenter {
    LevelUps() { GameRegister::Set<controllers::IRewardPresenter>(*this); }
    void ShowRewards(const protocol::Awards&) override {}
    void ShowLevelUp(const std::vector<int32_t>& levels, const protocol::Awards&, bool, bool) override {
        shown += static_cast<int>(levels.size());
    }
    void RefreshLevelUpButtons() override {}
    void ShowTimeRewardPopup() override {}
    int shown = 0;
};

/// The game and the local server in one process, with the race scenes.
class MatchTest : public ControllersFixture {
protected:
    MatchTest() {
        content::RegisterSkins();
        content::RegisterRaceScenes();
        // Going home loads the main menu scene, so the name has to be known; its builder is empty
        // because no test looks at what the menu contains.
        SceneManager::Register(battle::SceneLoader::MainMenuSceneName, [] {});
    }

    static EpisodeLoader& Loader() { return GameRegister::Get<EpisodeLoader>(); }

    /// Starts a match as the runner tab does, and waits for the first course's countdown to end.
    std::optional<ErrorEnum> Start(bool tutorial = false) {
        // Stays empty until the callback runs, which tells a start that never answered from one
        // that answered with an error.
        std::optional<ErrorEnum> started;
        // The scene data is set only when the start succeeds. The chest key test reads its bonus
        // summary after the match.
        Loader().StartEpisode(1, tutorial, {Owner::Forever(), [&](ErrorEnum code) {
                                                started = code;
                                                if (code == ErrorEnum::OK)
                                                    profile.sceneData = model::SceneData(1, model::GameState::runner);
                                            }});
        EXPECT_TRUE(RunUntil([&] { return started.has_value(); }, 60));
        return started;
    }

    bool RunStarted() {
        // The test:: prefix is needed, since the plain name would find this member and not the
        // shared helper. The lambda hands over RunUntil, which belongs to the fixture.
        return test::RunStarted(
            [this](const std::function<bool()>& done, double seconds) { return RunUntil(done, seconds); });
    }

    static RaceLevelRunner& Runner() { return GameRegister::Get<RaceLevelRunner>(); }

    /// First past the post, or the last one standing.
    static void Win() {
        // Survival is won by outlasting the rivals and not by arriving. PlayerCount includes the
        // player, so the loop starts at 1: with five runners it reports four falls, and the player
        // is left in first place. In the other modes one finish is enough.
        GameModeController& mode = *Runner().Mode();
        if (Runner().GameMode() != config::GameMode::Survival) return mode.HandlePlayerFinish();
        for (int rival = 1; rival < Runner().PlayerCount(); ++rival) mode.HandleRivalFall();
    }

    // These register themselves as they are constructed, after the base fixture and before a test
    // body runs, so the match finds them in place of the real menus.
    QuietLoadingScreen loading;
    ScreensSpy screens;
    LevelUps levelUps;
};

TEST_F(MatchTest, WithoutARaceServerTheMatchFailsAtOnce) {
    // An empty address is what turns races off. The start must then report its error through the
    // callback, note it once in sync, and leave neither a loading screen nor run information
    // behind.
    GameSettings::Current().PvpServerUrl.clear();
    EXPECT_FALSE(EpisodeLoader::IsPvpEnabled());
    EXPECT_EQ(Start(), ErrorEnum::NET_CONNECT_ERROR);
    EXPECT_EQ(sync.errors, std::vector{ErrorEnum::NET_CONNECT_ERROR});
    EXPECT_FALSE(loading.shown);
    EXPECT_EQ(Loader().RunInfo(), nullptr);
}

TEST_F(MatchTest, ATutorialNeedsNoPaidRaceAndEveryWonRoundLeadsToTheNext) {
    StartUp();
    ASSERT_TRUE(EpisodeLoader::IsPvpEnabled());
    // Copied before the match, as later calls to Profile give the state of that moment.
    const protocol::UserProfileStructure before = server.Controls().Profile();
    ASSERT_EQ(Start(true), ErrorEnum::OK);
    // Also a copy: RunInfo is null once the match is over, and the names are needed in every
    // round.
    const std::vector<std::string> levels = Loader().RunInfo()->Levels;
    ASSERT_EQ(levels.size(), 3u);

    for (int round = 0; round < 3; ++round) {
        // The won round can't satisfy this wait by mistake, because its mode reports GameEnded;
        // only the next course's run does.
        ASSERT_TRUE(RunStarted()) << "round " << round;
        EXPECT_EQ(SceneManager::ActiveSceneName(), levels[round]);
        Win();
    }
    ASSERT_TRUE(RunUntil([&] { return !screens.homes.empty(); }, 60));
    // One countdown of 3, 2, 1 for each of the three rounds.
    EXPECT_EQ(screens.counts, (std::vector{3, 2, 1, 3, 2, 1, 3, 2, 1}));
    EXPECT_EQ(screens.results, std::vector{1});
    EXPECT_EQ(screens.ratingAsks, 1) << "home after a match asks for a rating, when the change of name does not open";
    EXPECT_EQ(Loader().RunInfo(), nullptr);

    // Both sides paid the match once and alike, level-ups included.
    const protocol::UserProfileStructure after = server.Controls().Profile();
    EXPECT_GT(profile.coins, before.coins);
    EXPECT_EQ(profile.coins, after.coins);
    EXPECT_EQ(profile.level, after.level);
    EXPECT_EQ(profile.rating, after.rating);
    EXPECT_GT(after.rating, before.rating);
    // Reduces the slots to type ids with 0 for an empty one, so position counts as well: a chest
    // of type 2 in the second of two slots gives {0, 2}, not {2}.
    const auto chestTypes = [](const protocol::ChestSlots& slots) {
        std::vector<int> types;
        for (const auto& chest : slots) types.push_back(chest ? chest->chestTypeId : 0);
        return types;
    };
    EXPECT_EQ(chestTypes(profile.chests), chestTypes(after.chests));
    EXPECT_NE(chestTypes(after.chests), chestTypes(before.chests));
}

TEST_F(MatchTest, ALostRoundEndsTheMatchAndAReplayRacesTheSameRivalsAgain) {
    StartUp();
    ASSERT_EQ(Start(), ErrorEnum::OK);
    ASSERT_TRUE(RunStarted());
    // Both values are read before the loss, to show that the replay costs one ad replay and keeps
    // the player's place on the grid.
    const int replays = Loader().RunInfo()->AdsReplays;
    const int startIndex = GameRegister::Get<RemoteRecordRegister>().GetPlayerIndex();

    // Must be set before the falls, because the spy reads it at the moment the finish popup is
    // shown. It clears itself, so the second loss below closes its popup in the ordinary way.
    screens.replayNextForAds = true;
    // One fall need not end the round, as the player may be put back on the course. The loop
    // repeats it until the mode has ended, and checks for a null mode because the replay may
    // already have taken the old one down.
    Runner().Mode()->HandlePlayerFall();
    while (Runner().Mode() && !Runner().Mode()->GameEnded()) Runner().Mode()->HandlePlayerFall();
    ASSERT_TRUE(RunStarted());
    EXPECT_EQ(Loader().RunInfo()->AdsReplays, replays - 1);
    EXPECT_EQ(Loader().RunInfo()->CurrentLevel, 0);
    EXPECT_EQ(GameRegister::Get<RemoteRecordRegister>().GetPlayerIndex(), startIndex);

    while (!Runner().Mode()->GameEnded()) Runner().Mode()->HandlePlayerFall();
    ASSERT_TRUE(RunUntil([&] { return !screens.homes.empty(); }, 60));
    // A lost match is shown with place 0.
    EXPECT_EQ(screens.results, std::vector{0});
    EXPECT_FALSE(screens.finishes.back().isVictory);
}

TEST_F(MatchTest, AWonRoundIsPaidAsItsPopupShowsAndTheMatchEndsOnlyWhenItCloses) {
    StartUp();
    const protocol::UserProfileStructure before = server.Controls().Profile();
    ASSERT_EQ(Start(), ErrorEnum::OK);
    const auto rounds = std::ssize(Loader().RunInfo()->Levels);
    for (int round = 0; round < rounds; ++round) {
        ASSERT_TRUE(RunStarted()) << "round " << round;
        // Only the last popup is held; the earlier ones must close at once or the next round would
        // never start. The flag is set before Win, which may bring the popup up.
        screens.holdFinishes = round == rounds - 1;
        Win();
    }
    // Over the last round's "You won", the server has paid the match: a game killed now loses none of it.
    ASSERT_TRUE(RunUntil([&] { return server.Controls().Profile().rating > before.rating; }, 30));
    // Gives a match that wrongly ends by itself the time to do so; without the wait the two checks
    // below would pass too early to mean anything.
    RunFor(5);
    EXPECT_TRUE(screens.results.empty()) << "the match ended under its last finish popup";
    EXPECT_TRUE(screens.homes.empty());
    ASSERT_TRUE(screens.heldClose);
    // The exchange empties heldClose before the stored action runs, so whatever that action shows
    // finds the spy with nothing held.
    std::exchange(screens.heldClose, nullptr)();
    ASSERT_TRUE(RunUntil([&] { return !screens.homes.empty(); }, 30));
    EXPECT_EQ(screens.results, std::vector{1});
    const protocol::UserProfileStructure after = server.Controls().Profile();
    EXPECT_EQ(profile.rating, after.rating);
    EXPECT_EQ(profile.coins, after.coins);
}

TEST_F(MatchTest, ALeftRoundsReportRefusedOnceANewMatchHasBegunBringsWhatTheServerPaid) {
    StartUp();
    ASSERT_EQ(Start(), ErrorEnum::OK);
    ASSERT_TRUE(RunStarted());
    // The lost round's report is carried out and its answer lost; the player leaves and races again before the
    // report is tried again, which the server refuses, having dropped the match.
    server.Controls().DropNext<protocol::FinishRoundRequest>();
    while (!Runner().Mode()->GameEnded()) Runner().Mode()->HandlePlayerFall();
    // Gives the lost round's report time to go out before the match is left.
    RunFrames(2);
    Loader().LeaveMatch();
    ASSERT_EQ(Start(), ErrorEnum::OK);
    // Takes one copy of the server's profile and compares four fields with it, so they all belong
    // to the same moment.
    const auto inStep = [&] {
        const protocol::UserProfileStructure paid = server.Controls().Profile();
        return profile.coins == paid.coins && profile.experience == paid.exp && profile.level == paid.level &&
               profile.rating == paid.rating;
    };
    // Proves that the test has set up its case: the server has paid and the client doesn't know
    // yet. If both already agreed, the wait below would pass without showing anything.
    EXPECT_FALSE(inStep()) << "the server paid nothing for the lost round";
    EXPECT_TRUE(RunUntil(inStep, 40));
    // The errors logged on the way are part of this case, so they are taken out without being
    // checked.
    console.TakeErrors();
}

TEST_F(MatchTest, AWonMatchPaysTheChestKeysItsResultShowsOnceOnBothSides) {
    using protocol::BonusType;
    // A profile without an entry for the key counts as zero keys, the same as an entry with a
    // count of 0.
    const auto serverKeys = [this] {
        const auto& bonuses = server.Controls().Profile().bonuses;
        const auto found = std::ranges::find(bonuses, BonusType::GOLD_CHEST_KEY, &protocol::BonusItem::bonus);
        return found == bonuses.end() ? 0 : found->count;
    };
    StartUp();
    const int before = profile.GetBonusCount(BonusType::GOLD_CHEST_KEY);
    ASSERT_EQ(serverKeys(), before);
    ASSERT_EQ(Start(true), ErrorEnum::OK);
    for (int round = 0; round < 3; ++round) {
        ASSERT_TRUE(RunStarted()) << "round " << round;
        // The last round's row holds the key; lost and raced again, the round is still paid once.
        if (round == 2) {
            // The third round is lost once, replayed for an ad and then won. If the lost attempt
            // were paid as well, both sides would end at before + 2.
            screens.replayNextForAds = true;
            while (Runner().Mode() && !Runner().Mode()->GameEnded()) Runner().Mode()->HandlePlayerFall();
            ASSERT_TRUE(RunStarted());
        }
        Win();
    }
    ASSERT_TRUE(RunUntil([&] { return !screens.homes.empty(); }, 60));
    EXPECT_EQ(profile.sceneData.GetBonusSummary()[BonusType::GOLD_CHEST_KEY], 1) << "as the result showed it";
    EXPECT_EQ(profile.GetBonusCount(BonusType::GOLD_CHEST_KEY), before + 1);
    EXPECT_EQ(serverKeys(), before + 1);
}

TEST_F(MatchTest, ACourseTheGameLacksIsAFailedLoad) {
    StartUp();
    // As if the server had named it.
    Loader().StartEpisode(1, false, nullptr);
    // No callback is passed to StartEpisode, so the test watches for the run information, which
    // appears once the server's answer has been taken in.
    ASSERT_TRUE(RunUntil([] { return Loader().RunInfo() != nullptr; }, 60));
    EpisodeRunInfo& runInfo = *Loader().RunInfo();
    // Changed before the course is loaded, so that the loader meets a name that belongs to no
    // registered course.
    runInfo.Levels[0] = "../../settings";
    std::optional<ErrorEnum> loaded;
    Loader().LoadNextLevel({Owner::Forever(), [&](ErrorEnum code) { loaded = code; }});
    ASSERT_TRUE(RunUntil([&] { return loaded.has_value(); }));
    EXPECT_EQ(loaded, ErrorEnum::ERROR);
    // A failed load drops the whole match, so the runInfo reference taken above must not be used
    // from here on. One error is logged, no more.
    EXPECT_EQ(Loader().RunInfo(), nullptr);
    EXPECT_EQ(console.TakeErrors().size(), 1u);
}

}  // namespace
}  // namespace zarn::test
