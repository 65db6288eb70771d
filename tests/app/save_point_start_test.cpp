#include <fmt/format.h>
#include <gtest/gtest.h>

#include "controllers/save_point_service.h"
#include "controllers/tables/chapter_run_dao.h"
#include "controllers/tables/save_point_dao.h"
#include "foundation/game_register.h"
#include "model/profile/save_point.h"
#include "model/profile/user_profile.h"
#include "tests/app/game_fixture.h"

namespace zarn::test {
namespace {

/// A chapter was cut short on this device: the next start offers to go on with it.
class SavePointStartTest : public GameFixture {
protected:
    SavePointStartTest() {
        StartAtMenus();
        model::SceneData run(1, model::GameState::draskel);
        run.stageProgress = 2;
        auto& table = GameRegister::Get<controllers::SavePointDao>();
        table.Append(model::SavePoint(run));
        table.Persist();
        Run(R"(
            restart
            until MessageBox/Ok 30
            wait 0.5
            expect MessageBox/Title "Attention"
        )");
    }

    static bool HasSavePoint() { return !GameRegister::Get<controllers::SavePointService>().IsEmpty(); }
};

TEST_F(SavePointStartTest, ARefusedChapterIsDroppedForGood) {
    Run("tap MessageBox/Cancel\nwait 2");
    EXPECT_FALSE(HasSavePoint());
    Run("restart\nuntil RunnerPage/Play 30\nwait 2\nabsent MessageBox/Ok");
}

TEST_F(SavePointStartTest, AnAcceptedChapterIsLoadedAsAResumption) {
    // The save point names no level of its stage, so the stage's first level is rebuilt, without monsters.
    Run(R"(
        allow "CreatePet is disabled!"
        allow "The save point has no level for stage 2"
        tap MessageBox/Ok
        until Controls/MovementStick 30
        wait 1
    )");
    const model::SceneData& run = GameRegister::Get<model::UserProfile>().sceneData;
    EXPECT_EQ(run.stageProgress, 2);
    EXPECT_TRUE(run.AtDraskelMode());
}

// A save point read from the device's files that cannot be resumed, a stage out of its chapter's range (a chapter
// shortened by an update) or a chapter the game does not know, is reported as an ended run, with a line in the log, and
// is never offered again.
class BadSavePointTest : public GameFixture {
protected:
    /// Writes the device's save point of a run of `sceneId` that has won `stages`, and has started at `timePoint`.
    static void WriteSavePoint(int16_t sceneId, int stages, int timePoint = 0) {
        model::SceneData run(sceneId, model::GameState::draskel);
        run.stageProgress = stages;
        run.passedPrefabs = {0};
        run.startTimePoint = timePoint;
        auto& table = GameRegister::Get<controllers::SavePointDao>();
        table.Append(model::SavePoint(run));
        table.Persist();
    }
};

TEST_F(BadSavePointTest, ASavePointThatCannotBeResumedIsReportedAsEndedOnceAndNeverOffered) {
    struct Case {
        int16_t sceneId;
        int stageProgress;
    };
    StartAtMenus();
    for (const Case c : {Case{1, 99}, Case{1, -3}, Case{42, 2}}) {
        SCOPED_TRACE(fmt::format("stage {} of chapter {}", c.stageProgress, c.sceneId));
        WriteSavePoint(c.sceneId, c.stageProgress);
        const size_t before = Server().PlayerState().creditedRuns.size();
        Run(R"(
            restart
            until RunnerPage/Play 30
            wait 3
            absent MessageBox/Ok
            logged "the saved chapter cannot be resumed" 1
            restart
            until RunnerPage/Play 30
            wait 3
            absent MessageBox/Ok
            logged "the saved chapter" 0
        )");
        EXPECT_TRUE(GameRegister::Get<controllers::SavePointService>().IsEmpty());
        EXPECT_EQ(Server().PlayerState().creditedRuns.size(), before + 1) << "reported once";
    }
}

// Killed after a finished run was stored and before its save point went, the game must not offer the run again: it is
// on its way to the server already, and would be paid twice.
TEST_F(BadSavePointTest, ASavePointWhoseRunIsStoredAlreadyIsDroppedAndTheRunPaidOnce) {
    StartAtMenus();
    Run("allow \"HTTP FAILED\"\nallow \"NetworkMonitor\"\nserver down\nchapter won 3 25");
    auto& runs = GameRegister::Get<controllers::ChapterRunDao>();
    ASSERT_EQ(runs.RowCount(), 1);
    WriteSavePoint(1, 3, runs.Item(0).timepoint);
    const size_t before = Server().PlayerState().creditedRuns.size();
    Run(R"(
        restart
        until RunnerPage/Play|SharedViews/Intro/IntroScreen 30
        wait 3
        absent MessageBox/Ok
        logged "the saved chapter was stored as a run already" 1
        server up
        until RunnerPage/Play 60
        wait 20
        synced
    )");
    EXPECT_TRUE(GameRegister::Get<controllers::SavePointService>().IsEmpty());
    EXPECT_EQ(Server().PlayerState().creditedRuns.size(), before + 1) << "the run is paid once";
}

}  // namespace
}  // namespace zarn::test
