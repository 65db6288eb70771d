/*
 * Tests the game model's bookkeeping: id numbering, the player table, the queue of timed player
 * actions, and which creatures count as active. Actions go into the queue with a frame number and
 * take effect when the battle steps through that frame, while deaths are noticed by a frame
 * update. The tests therefore drive steps and frames separately and read the model's state after
 * each.
 */
#include "foundation/numbers/double_utils.h"
#include "tests/model/battle/battle_fixture.h"

namespace zarn::test {
namespace {

using battle::ClientEvent;
using battle::PlayerAction;

class DraskelGameTest : public BattleFixture {
protected:
    // Directions travel as packed integers, so the two doubles are encoded here as a client would
    // send them. A toggle of 0 is used below to stop the hero.
    static PlayerAction Walk(double dx, double dz, int8_t toggle = 1, int playerId = 1) {
        return {.playerId = playerId,
                .clientEvent = ClientEvent::Walk,
                .toggle = toggle,
                .clientParams = {DoubleUtils::PackToInt(dx), DoubleUtils::PackToInt(dz)}};
    }
};

TEST_F(DraskelGameTest, IdsRunFromOneInTheOrderAsked) {
    battle::DraskelGame game;
    std::vector<int> ids;
    for (int i = 0; i < 10; ++i) ids.push_back(game.GetNextId());
    EXPECT_THAT(ids, ::testing::ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 10));
}

TEST_F(DraskelGameTest, ASecondPlayerUnderTheSameIdReplacesTheEntryOnly) {
    battle::Hero& first = AddHero();
    auto second = std::make_shared<battle::Hero>(battle.game.GetNextId(), NeutralHero());
    battle.game.AddPlayer(1, second);
    EXPECT_EQ(battle.game.mainPlayer, &first);
    EXPECT_EQ(battle.game.GetPlayerById(1), second.get());
    EXPECT_EQ(battle.game.GetWorld().agents.size(), 1u);
}

// Frame 0 runs the second action queued, giving 0.5 * 6 = 3 on each axis. Frame 1 has nothing due,
// and frame 2 runs the walk and then the stop added later.
TEST_F(DraskelGameTest, ActionsWaitForTheirStepAndKeepTheirOrder) {
    battle::Hero& hero = AddHero();
    battle.game.AddFrameAction(Walk(1, 0), 2);
    battle.game.AddFrameAction(Walk(0.5, -0.5), 0);
    battle.Step();
    EXPECT_EQ(hero.direction, battle::DVector3(3, 0, -3));  // Speed 6.
    ASSERT_EQ(battle.game.actions.size(), 1u);
    battle.Step();
    EXPECT_EQ(battle.game.actions.size(), 1u);
    battle.game.AddCurrentFrameAction(Walk(0, 0, 0));
    battle.Step();
    EXPECT_TRUE(battle.game.actions.empty());
    EXPECT_EQ(hero.direction.x, 0);  // The stop came after the walk of the same step.
    EXPECT_EQ(battle.game.currentFrame, 3);
}

TEST_F(DraskelGameTest, AnActionForAnUnknownPlayerIsLoggedAndDropped) {
    AddHero();
    battle.game.AddCurrentFrameAction(Walk(1, 0, 1, 7));
    battle.Step();
    EXPECT_TRUE(battle.game.actions.empty());
    EXPECT_THAT(console.TakeErrors(), ::testing::ElementsAre("Failed to get player 7"));
}

TEST_F(DraskelGameTest, SpeedCountsOnlyWhenTheDirectionIsNotNegligible) {
    battle::Hero& hero = AddHero();
    hero.direction = {0.0001, 0, 0};
    EXPECT_EQ(hero.GetSpeedValue(), 0);
    hero.direction = {0.001, 0, 0};
    EXPECT_EQ(hero.GetSpeedValue(), 6);
}

TEST_F(DraskelGameTest, DeadMonstersStayListedButNoLongerCount) {
    AddHero();
    battle::AiCreature& a = AddMonster();
    battle::AiCreature& b = AddMonster(2, 2);
    EXPECT_EQ(battle.game.ActiveCreaturesCount(), 2);
    // Setting hit points directly kills nobody yet. The next frame's body update sees the zero,
    // clears the active flag and drops the behaviour.
    a.hp.ChangeTo(0, true);
    b.hp.ChangeTo(0, true);
    battle.Frame(0.016f);
    EXPECT_EQ(battle.game.ActiveCreaturesCount(), 0);
    EXPECT_EQ(battle.game.GetCreatures().size(), 2u);
    EXPECT_FALSE(a.behaviour);
}

}  // namespace
}  // namespace zarn::test
