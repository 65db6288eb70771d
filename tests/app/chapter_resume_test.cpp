#include <fmt/format.h>
#include <gmock/gmock.h>

#include "controllers/save_point_service.h"
#include "tests/app/live_level_fixture.h"

namespace zarn::test {
namespace {

using protocol::BonusType;
using protocol::CurrencyType;

class ChapterResumeTest : public LiveLevelFixture {
protected:
    /// The game is killed, started again, and the player goes on with the chapter.
    void KillAndResume() {
        Run(R"(
            restart
            until MessageBox/Ok 30
            wait 0.5
            expect MessageBox/Title "Attention"
            tap MessageBox/Ok
            until Controls/MovementStick 30
            wait 1
        )");
    }
};

TEST_F(ChapterResumeTest,
       TheSavedHitPointsAndAbilitiesComeBackWithTheCoinsAndLootOfTheStagesWonButNotOfTheStageCutShort) {
    // What the first fight's pickups bring, besides whatever its own monsters drop.
    RunState().coins += 123;
    RunState().AddScrolls(1, CurrencyType::RING_SCROLL, 2);
    RunState().AddItem(1, CurrencyType::BELT_GREEN, 1);
    RunState().AddBonuses(1, BonusType::GOLD_CHEST_KEY, 1);
    WinThisStage();
    const model::SceneData won = RunState();
    ASSERT_EQ(won.stageProgress, 1);
    ASSERT_FALSE(won.abilities.empty()) << "the pick of the start";

    // Hurt in the stage that is cut short, stronger by a pick, and rich in it for nothing: its loot goes with it.
    Hero().hp.ChangeTo(Hero().hp.maxValue - 37, true);
    const int hp = Hero().hp.value;
    RunState().abilities.push_back(config::AbilityType::FrontShot);
    const std::vector<config::AbilityType> abilities = RunState().abilities;
    RunState().coins += 50;
    RunState().AddScrolls(2, CurrencyType::RING_SCROLL, 1);
    // The save point follows the hero every two seconds, behind the pause too.
    Run("key Escape\nuntil PauseMenu/Resume 5\nwait 2.5");
    KillAndResume();

    const model::SceneData& resumed = RunState();
    EXPECT_EQ(resumed.stageProgress, 1);
    EXPECT_EQ(resumed.abilities, abilities);
    EXPECT_EQ(resumed.coins, won.coins);
    EXPECT_EQ(resumed.scrolls, won.scrolls);
    EXPECT_EQ(resumed.items, won.items);
    EXPECT_EQ(resumed.bonuses, won.bonuses);
    ASSERT_TRUE(Context().playerHero);
    EXPECT_EQ(Hero().hp.value, hp) << "of " << Hero().hp.maxValue;
    Run(fmt::format("expect BattleUI/Coins/Count \"{}\"", static_cast<int>(won.coins)));
}

}  // namespace
}  // namespace zarn::test
