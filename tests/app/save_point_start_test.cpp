#include "controllers/save_point_service.h"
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

}  // namespace
}  // namespace zarn::test
