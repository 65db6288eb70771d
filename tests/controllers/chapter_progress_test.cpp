/*
 * Plays runs of the first chapter by entering it and writing stages and coins straight into the
 * profile's scene data; a test then ends the run through the progress controller. A finished run
 * goes into a local table, and Settle lets the background check-in report it and empty that table.
 * What must be seen in the table is therefore read before Settle, and the server's balances after
 * it. Loot, revivals and energy are checked on the local profile.
 */
#include <gmock/gmock.h>

#include "controllers/energy_controller.h"
#include "controllers/enter_scene_controller.h"
#include "controllers/save_point_service.h"
#include "controllers/tables/chapter_run_dao.h"
#include "controllers/user_progress_controller.h"
#include "tests/controllers/features_fixture.h"

namespace zarn::controllers {
namespace {

using namespace protocol;

class ChapterProgress : public test::FeaturesFixture {
protected:
    static UserProgressController& Progress() { return Get<UserProgressController>(); }

    /// A run of the first chapter that has cleared so many stages and picked up so many coins.
    void Play(int stages, float coins) {
        // False asks for a new run. The progress is written after it, since entering sets up the
        // scene data anew.
        Get<EnterSceneController>().EnterToScene(1, false, model::GameState::draskel);
        model::SceneData& scene = profile.sceneData;
        scene.stageProgress = stages;
        scene.passedLevelsId.assign(stages, 1);
        scene.coins = coins;
    }
};

TEST_F(ChapterProgress, ARunOfMoreCoinsThanANumberHoldsIsCreditedWhole) {
    const int coins = ServerCoins();
    Play(3, 70000.9f);
    Progress().ChapterRunCompleted(3);
    ASSERT_EQ(Get<ChapterRunDao>().RowCount(), 1);
    // The fraction is dropped and the rest is cut into 16-bit pieces: 32767 + 32767 + 4466 =
    // 70000.
    EXPECT_EQ(Get<ChapterRunDao>().Item(0).coins, (std::vector<int16_t>{32767, 32767, 4466}));
    Settle();
    EXPECT_EQ(Get<ChapterRunDao>().RowCount(), 0) << "reported in the background";
    // The experience may bring a level and its coins with it, on both sides alike.
    EXPECT_GE(ServerCoins() - coins, 70000);
    EXPECT_LT(ServerCoins() - coins, 70000 + 1000);
    EXPECT_EQ(profile.coins, ServerCoins());
    EXPECT_EQ(profile.chapterProgress, 3);
    ExpectInStep();
}

TEST_F(ChapterProgress, ALevelUpsAwardsAreGivenAgainOnceForAVideo) {
    Play(10, 0);
    Progress().ChapterRunCompleted(10);
    Settle();
    ASSERT_EQ(menus.levelUps, (std::vector<std::vector<int32_t>>{{2}}));
    const int credits = profile.credits;
    int repeats = 0;
    const auto repeat = [&] {
        Receiving().RepeatLevelUpAwardRequest({2}, {Owner::Forever(), [&](const RepeatAwardResponse&) { ++repeats; }});
        Settle();
    };
    repeat();
    EXPECT_EQ(repeats, 1);
    EXPECT_EQ(profile.credits, credits + 10);
    ExpectInStep();

    // The level's award was already repeated, so this answer never reaches the callback and the
    // count stays at 1.
    repeat();
    EXPECT_EQ(repeats, 1) << "a refused repeat only logs";
    EXPECT_TRUE(sync.errors.empty());
    EXPECT_EQ(profile.credits, credits + 10);
}

TEST_F(ChapterProgress, AnAbandonedRunEarnsNothingButIsReported) {
    const test::Balances before = test::Balances::Of(profile);
    Play(2, 500);
    Progress().ChapterRunAborted();
    Settle();
    EXPECT_EQ(Get<ChapterRunDao>().RowCount(), 0);
    EXPECT_EQ(test::Balances::Of(profile).coins, before.coins);
    ExpectInStep();
}

// Leaving a level after its result, or giving its run up with the profile that played it, reports nothing more: the
// server charges the run's spent life once, or not at all.
TEST_F(ChapterProgress, ARunIsReportedOnceAndItsSpentLifeChargedOnceHoweverItIsLeft) {
    struct Case {
        const char* how;
        bool completed;
        bool forsaken;
        size_t runs;
        int lives;
    };
    // Three lives are held at the start of each case and one is spent, so a charge leaves 2; a run
    // given up adds no credited run and leaves 3.
    const Case cases[] = {
        {"a result, then left", true, false, 1, 2},
        {"given up, then left", false, true, 0, 3},
        {"left", false, false, 1, 2},
    };
    const auto serverLives = [this] {
        const std::vector<BonusItem> held = server.Controls().Profile().bonuses;
        const auto life = std::ranges::find(held, BonusType::LIFE, &BonusItem::bonus);
        return life == held.end() ? 0 : life->count;
    };
    for (const Case& c : cases) {
        // Tops the server up to 3 again: after a case that left 2 this grants 1, after one that
        // left 3 it grants 0.
        Grant("LIFE", 3 - serverLives());
        const size_t credited = server.Controls().PlayerState().creditedRuns.size();
        Play(2, 0);
        Get<SavePointService>().Init();
        Progress().OnRevivedByWastedLife();
        if (c.completed) Progress().ChapterRunCompleted(2);
        if (c.forsaken) Progress().ChapterRunForsaken();
        // Where the run has ended already, neither call may report it again; where it was merely
        // left, the first reports it and the second must add nothing.
        Progress().ChapterRunAborted();
        Progress().ChapterRunAborted();
        Settle();
        EXPECT_EQ(server.Controls().PlayerState().creditedRuns.size() - credited, c.runs) << c.how;
        EXPECT_EQ(serverLives(), c.lives) << c.how;
        // Once a level ends its save point goes with it; here only leaving or giving up can clear it.
        if (!c.completed) EXPECT_TRUE(Get<SavePointService>().IsEmpty()) << c.how;
        // A run is given up with a profile that another replaces, spent life and all.
        if (!c.forsaken) ExpectInStep();
    }
}

TEST_F(ChapterProgress, ANewChapterRunPlansItsStagesAndAResumedOneKeepsItsPlan) {
    ASSERT_FALSE(profile.merchants.empty()) << "a new player meets merchants";
    Play(0, 0);
    const model::SceneData& scene = profile.sceneData;
    EXPECT_EQ(scene.stageTypes.size(), 10u);
    EXPECT_EQ(scene.stageTypes.front(), config::StageType::Start);
    EXPECT_FALSE(scene.availableMerchants.empty());

    // A new plan begins with Start, so ten merchants in a row can survive the next entry only if
    // the plan is kept.
    profile.sceneData.stageTypes.assign(10, config::StageType::Merchant);
    Get<EnterSceneController>().EnterToScene(1, true, model::GameState::draskel);
    EXPECT_EQ(std::ranges::count(profile.sceneData.stageTypes, config::StageType::Merchant), 10);
    console.TakeErrors();
}

// A new run of the first chapter lays its loot out over the stages as the chapter's loot table says for the player's
// level: scrolls and equipment over stages 1 to 9, and one piece for the last boss on stage 10.
TEST_F(ChapterProgress, ANewRunLaysItsLootOutOverTheChaptersStagesForThePlayersLevel) {
    struct Case {
        int level;
        int fewestScrolls, mostScrolls;
        int fewestItems, mostItems;
    };
    constexpr int kLastStage = 10;
    constexpr int kDraws = 20;
    // For level 1 this reads 2 to 4 scrolls and 1 to 2 pieces before the last stage; for level 4,
    // 3 to 5 and 0 to 2.
    for (const Case c : {Case{1, 2, 4, 1, 2}, Case{4, 3, 5, 0, 2}}) {
        SCOPED_TRACE(c.level);
        profile.level = c.level;
        // Each Play lays the loot anew, so the bounds are tried on 20 layouts per level.
        for (int draw = 0; draw < kDraws; ++draw) {
            Play(0, 0);
            const config::DropLayout& layout = profile.sceneData.dropLayout;
            int scrolls = 0;
            for (const auto& [stage, items] : layout.GetDrops<ScrollItem>()) {
                EXPECT_THAT(stage, testing::AllOf(testing::Ge(1), testing::Lt(kLastStage)));
                scrolls += static_cast<int>(items.size());
            }
            int items = 0;
            const auto equipment = layout.GetDrops<EquipmentItem>();
            for (const auto& [stage, onStage] : equipment) {
                EXPECT_THAT(stage, testing::AllOf(testing::Ge(1), testing::Le(kLastStage)));
                // The boss's piece is left out of the sum: single pieces on stages 3, 7 and 10
                // count as 2.
                if (stage < kLastStage) items += static_cast<int>(onStage.size());
            }
            EXPECT_THAT(scrolls, testing::AllOf(testing::Ge(c.fewestScrolls), testing::Le(c.mostScrolls)));
            EXPECT_THAT(items, testing::AllOf(testing::Ge(c.fewestItems), testing::Le(c.mostItems)));
            ASSERT_TRUE(equipment.contains(kLastStage)) << "the last boss's drop";
            EXPECT_EQ(equipment.at(kLastStage).size(), 1u);
        }
    }
}

TEST_F(ChapterProgress, ARunEarnsHalfItsExperienceForTurningUp) {
    const float full = static_cast<float>(GameSettings::Current().OneGameExp);
    // Half is granted at once and the other half grows with the stages: 5 of 10 gives 0.5 + 0.5 *
    // 0.5 = 0.75.
    const std::pair<int, float> cases[] = {{0, full / 2}, {5, full * 0.75f}, {10, full}};
    for (const auto& [stages, experience] : cases) {
        Play(stages, 0);
        EXPECT_FLOAT_EQ(Progress().GetExpFromRun(), experience) << stages << " of 10 stages";
    }
}

TEST_F(ChapterProgress, EitherRevivalSpendsALifeAndCountsAgainstBothLimits) {
    Play(1, 0);
    // Tops up to exactly 5, enough for the three revivals below, so a refusal comes from the
    // limits and not from a lack of lives.
    profile.AddBonus(BonusType::LIFE, 5 - profile.GetBonusCount(BonusType::LIFE));
    EXPECT_TRUE(Progress().IsAvailableRevivalByWastedLife());
    Progress().OnRevivedByPurchasedLife();
    EXPECT_FALSE(Progress().IsAvailableRevivalByWastedLife());
    EXPECT_EQ(profile.GetBonusCount(BonusType::LIFE), 4);
    Progress().OnRevivedByWastedLife();
    // After two revivals, one of each kind, the purchased way is still open; the third closes it,
    // though that one was by a wasted life.
    EXPECT_TRUE(Progress().IsAvailableRevivalByPurchasedLife());
    Progress().OnRevivedByWastedLife();
    EXPECT_FALSE(Progress().IsAvailableRevivalByPurchasedLife());
}

TEST_F(ChapterProgress, EnergyIsSpentLocallyAndItsClockStartsAtTheTop) {
    auto& energy = Get<EnergyController>();
    ASSERT_FALSE(GameSettings::Current().IsUnlimitedEnergy);
    profile.SetEnergy(GameSettings::MAX_ENERGY);
    profile.lastEnergyUpdateTime = 0;
    energy.SpendEnergy(5);
    EXPECT_EQ(profile.energy, GameSettings::MAX_ENERGY - 5);
    const int64_t started = profile.lastEnergyUpdateTime;
    EXPECT_GT(started, 0);
    // Energy is already below the top, so the clock keeps its first time. The balance may go below
    // zero: after spending 5 and then 20 it stands at -5, which makes the top 20.
    energy.SpendEnergy(20);
    EXPECT_EQ(profile.energy, -5);
    EXPECT_EQ(profile.lastEnergyUpdateTime, started);
    // The plain sum of -5 and 100 would be 95; the result stops at the top.
    energy.RestoreEnergy(100, started + 7200);
    EXPECT_EQ(profile.energy, GameSettings::MAX_ENERGY);
}

}  // namespace
}  // namespace zarn::controllers
