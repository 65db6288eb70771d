#include "controllers/save_point_service.h"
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

// A fallen hero's save point stays in the table as it stood before the fall, for a game killed over the revival, and
// nothing refreshes it until a revival writes it back and starts refreshing it anew.
TEST_F(LiveLevelFixture, AFallenHerosSavePointStaysAsItWasUntilARevivalRefreshesIt) {
    auto& service = GameRegister::Get<controllers::SavePointService>();
    auto& table = GameRegister::Get<controllers::SavePointDao>();
    const std::optional<model::SavePoint> kept = service.HoldUntilReported();
    ASSERT_TRUE(kept);
    ASSERT_EQ(table.RowCount(), 1);
    Hero().hp.value = kHardy - 1234;
    driver.RunFor(3);
    EXPECT_EQ(table.Item(0).currentHp, kept->currentHp);

    service.OnRevive(kept);
    Hero().hp.value = kHardy - 99;
    driver.RunFor(3);
    EXPECT_EQ(table.Item(0).currentHp, kHardy - 99);
}

}  // namespace
}  // namespace zarn::test
