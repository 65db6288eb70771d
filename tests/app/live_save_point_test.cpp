#include "controllers/tables/save_point_dao.h"
#include "model/profile/save_point.h"
#include "tests/app/live_level_fixture.h"

namespace zarn::test {
namespace {

// A chapter cut short in the middle of a fight goes on with the hit points that the hero had then, not with those it
// had when the stage began.
TEST_F(LiveLevelFixture, TheSavePointFollowsTheHerosHitPointsDuringAStage) {
    auto& table = GameRegister::Get<controllers::SavePointDao>();
    ASSERT_EQ(table.RowCount(), 1);
    Hero().hp.value = kHardy - 1234;
    driver.RunFor(3);
    EXPECT_EQ(table.Item(0).currentHp, kHardy - 1234);
    EXPECT_NE(RunState().lastChapterHp, kHardy - 1234) << "the run's state learns it only at the stage's end";
}

}  // namespace
}  // namespace zarn::test
