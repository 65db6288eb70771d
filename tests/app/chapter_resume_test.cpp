#include <fmt/format.h>
#include <gmock/gmock.h>

#include "controllers/save_point_service.h"
#include "controllers/tables/save_point_dao.h"
#include "scene/agents/game_object_maker.h"
#include "scene/agents/pickup_maker.h"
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

    /// The stage's monsters fall where they stand, and its gate opens.
    void FellTheMonsters() {
        for (battle::AiCreature* monster : Context().currentGame->GetCreatures()) {
            if (auto* body = dynamic_cast<Component*>(monster->behaviour.Get())) body->Node().SetActive(true);
            monster->hp.ChangeTo(0, true);
        }
    }

    static const model::SavePoint& Saved() {
        auto& table = GameRegister::Get<controllers::SavePointDao>();
        if (table.RowCount() != 1) throw std::logic_error("no save point");
        return table.Item(0);
    }
};

// Killed just after a gate opens, while the stage's coins and loot are still on their way to the hero, the game goes
// on with them: the stage is saved together with what it brought.
TEST_F(ChapterResumeTest, AStageWonIsSavedWithTheLootStillFlyingToTheHero) {
    const int progress = RunState().stageProgress;
    battle::PickupMaker& pickups = Context().maker->Pickups();
    const Vector3 at = Player().Position() + Vector3(2, 0, 2);
    pickups.CreateCoins(at, 40, 8);
    pickups.CreateLoot(at, protocol::ScrollItem(CurrencyType::RING_SCROLL, 2));
    FellTheMonsters();
    ASSERT_TRUE(driver.RunUntil([&] { return RunState().stageProgress == progress + 1; }, 10));
    const model::SavePoint atTheGate = Saved();
    const float coinsAtTheGate = RunState().coins;

    // The loot comes in a second or two; the picks of the level-ups it brings are taken, and saved in turn.
    for (int pass = 0; pass < 3; ++pass) {
        driver.RunFor(2);
        TakeOfferedPicks();
    }
    driver.RunFor(2.5);
    ASSERT_FALSE(IsChoiceOpen());
    const model::SceneData collected = RunState();
    EXPECT_EQ(Saved().abilityPicks, collected.abilityPicks);
    ASSERT_GT(collected.coins, coinsAtTheGate + 39) << "the coins that lay in the room";
    EXPECT_EQ(atTheGate.stageProgress, progress + 1);
    EXPECT_EQ(atTheGate.coins, collected.coins);
    EXPECT_EQ(atTheGate.experience, collected.experience);
    EXPECT_EQ(atTheGate.scrollLoot, collected.scrolls);
    EXPECT_EQ(atTheGate.equipmentLoot, collected.items);
    EXPECT_EQ(atTheGate.bonusLoot, collected.bonuses);

    KillAndResume();
    EXPECT_EQ(RunState().stageProgress, progress + 1);
    EXPECT_EQ(RunState().coins, collected.coins);
    EXPECT_EQ(RunState().scrolls, collected.scrolls);
}

// Killed over the offer of a second chance, the game goes on from the save point of the fallen hero's run, as it stood
// before the fall: the run is kept until its outcome is reported.
TEST_F(ChapterResumeTest, AGameKilledOverTheSecondChanceResumesTheRun) {
    WinThisStage();
    const model::SceneData won = RunState();
    driver.RunFor(2.5);
    const int savedHp = Saved().currentHp;
    ASSERT_GT(savedHp, 0);
    Hero().hp.ChangeTo(0, true);
    Run("until GameOverMenu/Close 10\nwait 1");
    EXPECT_EQ(Saved().currentHp, savedHp) << "a fallen hero is never saved";

    KillAndResume();
    EXPECT_EQ(RunState().stageProgress, won.stageProgress);
    EXPECT_EQ(RunState().coins, won.coins);
    ASSERT_TRUE(Context().playerHero);
    EXPECT_EQ(Hero().hp.value, savedHp);
}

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
