/*
 * Tests the rules by which each game mode ends a level, with no scene or course behind them. The
 * test plays the part of the race: it reports falls and finishes to a GameModeController, which
 * answers by calling LevelSpy and the overlay. What the spies noted is then compared, above all
 * the pairs of outcome and place in ends. A race's automatic loss runs on a timer, so those tests
 * also let simulated time pass.
 */
#include <gmock/gmock.h>

#include "foundation/game_register.h"
#include "foundation/game_settings.h"
#include "runner/race/game_mode_controller.h"
#include "runner/race/race_overlay.h"
#include "tests/support/foundation_fixture.h"

namespace zarn::test {
namespace {

using namespace runner;
using config::GameMode;
using ::testing::ElementsAre;

/// A level that notes how the mode ends it.
struct LevelSpy : IRaceLevel {
    int PlayerCount() const override { return players; }
    int QualificationCount() const override { return qualifying; }
    // Each success uses up one of the restorations a test has granted; at zero it refuses, and the
    // mode has to end the run.
    bool TryRestorePlayer() override {
        if (restorations <= 0) return false;
        --restorations;
        ++restores;
        return true;
    }
    void SaveRun(bool finished) override { saved.push_back(finished); }
    void AbortRecord() override { ++aborted; }
    void FinishRun(bool finished, int playerPlace) override { ends.emplace_back(finished, playerPlace); }

    int players = 5;
    int qualifying = 3;
    int restorations = 0;
    int restores = 0;
    std::vector<bool> saved;
    int aborted = 0;
    // One entry for each call, so a level ended twice shows up as two pairs. A lost run is noted
    // as (false, 0).
    std::vector<std::pair<bool, int>> ends;
};

struct OverlaySpy : IRaceOverlay {
    OverlaySpy() { GameRegister::Set<IRaceOverlay>(*this); }
    void Show() override {}
    void Hide() override {}
    void SetQualified(int count) override { counts.push_back(count); }
    // Collects the keys of all popups, but keeps the duration and color of the latest one only.
    void ShowPopupText(std::string_view key, float duration, Color color) override {
        popups.emplace_back(key);
        popupDuration = duration;
        popupColor = color;
    }

    std::vector<int> counts;
    std::vector<std::string> popups;
    float popupDuration = 0;
    Color popupColor;
};

class GameModesTest : public FoundationFixture {
protected:
    // The controller works on the fixture's level, so assigning a fresh LevelSpy to that member
    // resets the record without changing the object the controller knows.
    std::unique_ptr<GameModeController> Create(GameMode mode) { return GameModeController::Create(level, mode); }

    LevelSpy level;
    OverlaySpy overlay;
};

TEST_F(GameModesTest, ARaceIsLostTwoSecondsAfterTheRivalsHaveTakenEveryPlace) {
    const auto mode = Create(GameMode::Race);
    // The level has three qualifying places, so the third finish takes the last one and starts the
    // countdown.
    for (int i = 0; i < 3; ++i) mode->HandleRivalFinish();
    RunFrames(1);
    EXPECT_THAT(overlay.counts, ElementsAre(1, 2, 3));
    EXPECT_THAT(overlay.popups, ElementsAre("QualificationLost"));
    EXPECT_EQ(overlay.popupDuration, 2);
    EXPECT_NEAR(overlay.popupColor.r, 0.96f, 1e-6f);
    EXPECT_NEAR(overlay.popupColor.g, 0.31f, 1e-6f);
    EXPECT_NEAR(overlay.popupColor.b, 0.29f, 1e-6f);

    // A fourth finisher starts no second countdown.
    mode->HandleRivalFinish();
    // The single frame above and 1.9 seconds stay short of the two-second limit, and the next 0.2
    // go past it. Had the fourth finisher restarted the countdown, the level would still be
    // running at the end.
    RunFor(1.9);
    EXPECT_TRUE(level.ends.empty());
    RunFor(0.2);
    EXPECT_THAT(level.ends, ElementsAre(std::pair(false, 0)));
    EXPECT_EQ(level.aborted, 1);
    EXPECT_TRUE(level.saved.empty()) << "an aborted run is not kept";
    EXPECT_TRUE(mode->GameEnded());
    EXPECT_THAT(overlay.popups, ElementsAre("QualificationLost"));
}

TEST_F(GameModesTest, APlayerWhoFinishesDuringTheCountdownEndsTheRaceOutsideThePlaces) {
    const auto mode = Create(GameMode::Race);
    // The loss is already announced when the player arrives, but the finish still counts: three
    // rivals came first, so the place is 4 and the run is saved.
    for (int i = 0; i < 3; ++i) mode->HandleRivalFinish();
    RunFor(1);
    mode->HandlePlayerFinish();
    // Runs past the moment when the countdown would have ended the race, to show that it no longer
    // does.
    RunFor(2);
    EXPECT_THAT(level.ends, ElementsAre(std::pair(true, 4)));
    EXPECT_THAT(level.saved, ElementsAre(true));
    EXPECT_EQ(level.aborted, 0);
}

TEST_F(GameModesTest, WithoutTheAutomaticLossRivalsNeverEndARace) {
    GameSettings::Current().AutoLoseQualificationWhenOutrun = false;
    const auto mode = Create(GameMode::Race);
    // Four finishers are more than the three places, yet nothing ends. The fall that follows
    // doesn't count as an arrival, so the player comes fifth and not sixth.
    for (int i = 0; i < 4; ++i) mode->HandleRivalFinish();
    mode->HandleRivalFall();
    RunFor(3);
    EXPECT_TRUE(level.ends.empty());
    EXPECT_TRUE(overlay.popups.empty());
    mode->HandlePlayerFinish();
    EXPECT_THAT(level.ends, ElementsAre(std::pair(true, 5)));
}

TEST_F(GameModesTest, AFallPutsThePlayerBackWhileRestorationsLastAndTheSettingAllows) {
    struct Case {
        GameMode mode;
        bool restoreOnFall;
        int restorations;
        int restores;
    };
    for (const auto& [gameMode, restoreOnFall, restorations, restores] :
         {Case{GameMode::Race, true, 2, 2}, Case{GameMode::Race, false, 2, 0}, Case{GameMode::Race, true, 0, 0},
          Case{GameMode::Standalone, true, 1, 1}}) {
        SCOPED_TRACE(EnumName(gameMode));
        // The spy is shared by the cases, so its notes are cleared before the next controller is
        // created.
        level = {};
        level.restorations = restorations;
        GameSettings::Current().RestoreOnFall = restoreOnFall;
        const auto mode = Create(gameMode);
        for (int fall = 0; fall < restores; ++fall) mode->HandlePlayerFall();
        EXPECT_EQ(level.restores, restores);
        EXPECT_TRUE(level.ends.empty());
        // One fall more than can be forgiven. The run is saved as unfinished, unlike the outrun
        // race above, whose record is aborted.
        mode->HandlePlayerFall();
        EXPECT_THAT(level.ends, ElementsAre(std::pair(false, 0)));
        EXPECT_THAT(level.saved, ElementsAre(false));
    }
}

TEST_F(GameModesTest, InSurvivalThePlaceIsHowManyAreStillIn) {
    {
        const auto mode = Create(GameMode::Survival);
        // The overlay is told how many are still in, the player included: five runners less three
        // falls gives 4, 3, 2. The fourth rival to go leaves the player alone and ends the level
        // with place 1.
        for (int i = 0; i < 3; ++i) mode->HandleRivalFall();
        EXPECT_THAT(overlay.counts, ElementsAre(4, 3, 2));
        EXPECT_TRUE(level.ends.empty());
        // Reaching the end of the course eliminates a rival as surely as a fall.
        mode->HandleRivalFinish();
        EXPECT_THAT(level.ends, ElementsAre(std::pair(true, 1)));
        // Comes after the end, so it must change nothing: the win stands and no second pair is
        // added.
        mode->HandlePlayerFall();
        EXPECT_EQ(level.ends.size(), 1u);
    }
    level = {};
    const auto mode = Create(GameMode::Survival);
    mode->HandleRivalFall();
    mode->HandleRivalFinish();
    // Two of the five are out, so a fall now means place 3. In survival that still counts as a
    // finished run and is saved as one.
    mode->HandlePlayerFall();
    EXPECT_THAT(level.ends, ElementsAre(std::pair(true, 3)));
    EXPECT_THAT(level.saved, ElementsAre(true));
}

TEST_F(GameModesTest, AStandAloneLevelIgnoresItsRivalsAndAlwaysPlacesThePlayerFirst) {
    const auto mode = Create(GameMode::Standalone);
    // Each rival both finishes and falls, and time for a countdown passes as well, so that neither
    // event is shown to count here.
    for (int i = 0; i < 5; ++i) {
        mode->HandleRivalFinish();
        mode->HandleRivalFall();
    }
    RunFor(3);
    EXPECT_TRUE(level.ends.empty());
    EXPECT_TRUE(overlay.counts.empty());
    mode->HandlePlayerFinish();
    EXPECT_THAT(level.ends, ElementsAre(std::pair(true, 1)));
}

TEST_F(GameModesTest, ALevelEndsOnce) {
    const auto mode = Create(GameMode::Race);
    // Whichever end comes first is final, in both directions: an abort can't be turned into a win,
    // and below, an ended run can't be aborted afterwards.
    mode->AbortRun();
    mode->EndRun(true, 1);
    mode->HandlePlayerFinish();
    mode->AbortRun();
    EXPECT_THAT(level.ends, ElementsAre(std::pair(false, 0)));
    EXPECT_EQ(level.aborted, 1);
    EXPECT_TRUE(level.saved.empty());

    level = {};
    const auto other = Create(GameMode::Survival);
    other->EndRun(true, 2);
    other->AbortRun();
    EXPECT_THAT(level.ends, ElementsAre(std::pair(true, 2)));
    EXPECT_EQ(level.aborted, 0);
}

}  // namespace
}  // namespace zarn::test
