/*
 * Checks the rewards a player claims from chests, stage milestones, gathered time, the battle pass
 * and the inbox. Each fixture wraps one controller: a test prepares progress on the server, sends
 * a claim, lets the exchange finish and compares what the client holds with what was promised.
 * Some controllers apply the awards themselves, while others hand them to a callback and the test
 * applies them. Lost answers and refusals are played through as well, because a claim must not end
 * in silence.
 */
#include "config/resources/resource_manager.h"
#include "controllers/battle_pass_controller.h"
#include "controllers/chest_reward_controller.h"
#include "controllers/inbox_controller.h"
#include "controllers/stage_reward_controller.h"
#include "controllers/time_reward_controller.h"
#include "foundation/timing/server_time_synchronization.h"
#include "tests/controllers/features_fixture.h"

namespace zarn::controllers {
namespace {

using namespace protocol;
using net::ErrorEnum;

class Chests : public test::FeaturesFixture {
protected:
    Chests() {
        // The tests address this chest by index 0, so it has to be in that slot before they begin.
        Grant("run_chest", 1);
        EXPECT_TRUE(profile.chests.at(0).has_value());
    }

    static ChestRewardController& Controller() { return Get<ChestRewardController>(); }

    /// What the chest cells do with an answer: keep the chest as the server has it now.
    ChestRewardController::ChestCallback Store() {
        return {Owner::Forever(), [this](const ChestItem& chest, int) {
                    profile.chests.at(chest.index) = chest;
                    ++answers;
                }};
    }

    // Compares the finish time the client has stored with the server's clock; zero or less means
    // that the chest is ready. Slot 0 must hold a chest, since it is read without a check.
    int SecondsLeft() { return profile.chests.at(0)->openFinishTime - static_cast<int>(server.Controls().Now()); }

    int answers = 0;
};

TEST_F(Chests, AChestOpensIsHurriedForCrystalsAndGivesItsAwards) {
    Controller().OpenChest(0, Store());
    Settle();
    ASSERT_EQ(answers, 1);
    ASSERT_GT(SecondsLeft(), 0);

    const int credits = profile.credits;
    // The price follows from the seconds left at this moment and is passed in by the caller, so it
    // must be worked out just before the boost.
    const int price = ChestRewardController::GetTimeCreditsPrice(SecondsLeft());
    Controller().BoostChestByCristals(0, price, Store());
    Settle();
    ASSERT_EQ(answers, 2);
    EXPECT_LE(SecondsLeft(), 0);
    EXPECT_EQ(profile.credits, credits - price);

    std::optional<Awards> awards;
    Controller().CollectChest(0, {Owner::Forever(), [&](const Awards& given) { awards = given; }});
    Settle();
    ASSERT_TRUE(awards && !awards->empty());
    // Read after the collection, so the rise checked below can come only from InitProfile.
    // CollectChest merely hands over the awards: the caller has to apply them and empty the slot,
    // or the client would fall behind the server.
    const int coins = profile.coins;
    Receiving().InitProfile(*awards);
    profile.chests.at(0).reset();
    EXPECT_GT(profile.coins, coins);
    ExpectInStep();
}

TEST_F(Chests, AVideoHurriesAChest) {
    Controller().OpenChest(0, Store());
    // Sent without waiting for the opening to be answered, so the two requests must be handled in
    // this order. Both answers reach Store, which makes 2.
    Controller().BoostChestByAds(0, Store());
    Settle();
    EXPECT_EQ(answers, 2);
    EXPECT_LE(SecondsLeft(), 0);
    ExpectInStep();
}

TEST_F(Chests, RefusalsAreShownAndCallNothing) {
    Controller().CollectChest(0, {Owner::Forever(), [&](const Awards&) { ++answers; }});
    Settle();
    EXPECT_EQ(answers, 0) << "a chest that was never opened can't be collected";
    EXPECT_NE(LastShownError(), ErrorEnum::OK);
    EXPECT_FALSE(feedback.loading);

    sync.errors.clear();
    // One crystal more than the player owns is the smallest price that must be refused.
    Controller().BoostChestByCristals(0, profile.credits + 1, Store());
    Settle();
    EXPECT_EQ(answers, 0) << "too few crystals: nothing is sent";
    ExpectInStep();
}

TEST_F(Chests, TwoOpeningsInFlightEachHearOfTheirOwnAnswer) {
    Grant("run_chest", 2);
    ASSERT_TRUE(profile.chests.at(1).has_value());
    // Lists instead of flags, so an answer given to the wrong callback, or given twice, shows up
    // as a wrong index or an extra entry.
    std::vector<int> first, second;
    Controller().OpenChest(0, {Owner::Forever(), [&](const ChestItem& chest, int) { first.push_back(chest.index); }});
    Controller().OpenChest(1, {Owner::Forever(), [&](const ChestItem& chest, int) { second.push_back(chest.index); }});
    Settle();
    EXPECT_EQ(first, std::vector{0});
    EXPECT_TRUE(second.empty()) << "one chest opens at a time, and the refusal is the second one's";
    EXPECT_NE(LastShownError(), ErrorEnum::OK);
}

TEST_F(Chests, TimersAreDueEveryFifteenSeconds) {
    int due = 0;
    Controller().TimersDue.Subscribe(Owner::Forever(), [&] { ++due; });
    // The first tick finds the timers due at once, and a second at the same moment does not. The
    // wait of 15.5 seconds keeps clear of the exact limit of 15.
    Controller().Tick(0);
    EXPECT_EQ(due, 1);
    Controller().Tick(0);
    EXPECT_EQ(due, 1);
    RunFor(15.5);
    Controller().Tick(0);
    EXPECT_EQ(due, 2);
}

TEST_F(Chests, TimersStayDueEveryFifteenSecondsWhenTheServersTimeIsSetTwoHoursBack) {
    int due = 0;
    Controller().TimersDue.Subscribe(Owner::Forever(), [&] { ++due; });
    auto& serverTime = Get<ServerTimeSynchronization>();
    Controller().Tick(0);
    // As a handshake does when the device's clock was two hours fast at start-up.
    serverTime.Init(serverTime.GetCurrentServerTime() - 7200);
    // A next due time kept as server time would now lie 7215 seconds ahead, and the second signal
    // would not come within this wait.
    RunFor(15.5);
    Controller().Tick(0);
    EXPECT_EQ(due, 2);
}

TEST(ChestPrice, OneCrystalBuysUpTo720Seconds) {
    // Seconds are divided by 720 and rounded up, so the pairs stand on both sides of a step: 720
    // costs 1 and 721 costs 2, 3600 costs 5 and 3601 costs 6. No time left costs nothing.
    const std::pair<int, int> cases[] = {{0, 0}, {1, 1}, {720, 1}, {721, 2}, {3600, 5}, {3601, 6}, {86400, 120}};
    for (const auto& [seconds, credits] : cases)
        EXPECT_EQ(ChestRewardController::GetTimeCreditsPrice(seconds), credits);
}

class StageRewards : public test::FeaturesFixture {
protected:
    static StageRewardController& Controller() { return Get<StageRewardController>(); }

    // Tells three outcomes apart: true for a reward taken, false for a refusal, and empty if the
    // success callback had not been called by the time everything settled.
    std::optional<bool> Take(const config::StageRewardResource& reward) {
        std::optional<bool> taken;
        Controller().TakeReward(reward, {Owner::Forever(), [&](bool ok) { taken = ok; }}, false);
        Settle();
        return taken;
    }
};

TEST_F(StageRewards, AReachedMilestoneIsTakenOnce) {
    const config::StageRewardResource& first = *Get<config::ResourceManager>().GetStageRewardResource(1);
    EXPECT_EQ(Controller().GetAvailableRewardsCount(), 0);
    // Addresses are compared, so the controller has to return the table's own entry and not a
    // copy.
    EXPECT_EQ(Controller().GetNextReward(), &first);
    Grant("stage", first.stage);
    ASSERT_EQ(Controller().GetAvailableReward(), &first);

    const int coins = profile.coins;
    EXPECT_EQ(Take(first), true);
    EXPECT_TRUE(Controller().IsRewarded(first.id));
    EXPECT_EQ(profile.coins, coins + 100);
    EXPECT_EQ(menus.shownAwards.size(), 1u);
    EXPECT_EQ(Controller().GetAvailableRewardsCount(), 0);
    ExpectInStep();

    // A refusal by the server arrives through the same callback as a success, with false, so the
    // caller is not left waiting.
    EXPECT_EQ(Take(first), false) << "the second claim is refused";
    EXPECT_EQ(profile.coins, coins + 100);
    ExpectInStep();
}

TEST_F(StageRewards, AnUnreachedMilestoneIsRefused) {
    const config::StageRewardResource& first = *Get<config::ResourceManager>().GetStageRewardResource(1);
    EXPECT_EQ(Take(first), false);
    EXPECT_FALSE(Controller().IsRewarded(first.id));
    ExpectInStep();
}

// The window locks its buttons while a claim is in flight, so every claim must hear an outcome, even without an answer.
TEST_F(StageRewards, AClaimWithoutAnAnswerIsShownAndReported) {
    const config::StageRewardResource& first = *Get<config::ResourceManager>().GetStageRewardResource(1);
    Grant("stage", first.stage);
    // Each fault is set up by spoil just before the claim and undone by mend after it; carriedOut
    // tells if the server granted the reward all the same. The order matters: the stopped server
    // grants nothing, so the same milestone can still be claimed in the second case, whereas the
    // dropped answer uses it up.
    const struct {
        const char* what;
        std::function<void()> spoil, mend;
        bool carriedOut;
    } faults[] = {
        {"server gone", [this] { server.Stop(); }, [this] { server.Start(); }, false},
        {"answer dropped", [this] { server.Controls().DropNext<StageRewardRequest>(); }, [] {}, true},
    };
    for (const auto& [what, spoil, mend, carriedOut] : faults) {
        // Adds up both ways of telling the player, an error shown and a server reported as
        // unreachable, since the faults need not use the same one. The sum must grow by exactly
        // one per claim.
        const auto told = [this] { return sync.errors.size() + sync.unreachable; };
        const size_t before = told();
        spoil();
        std::optional<bool> taken;
        std::optional<ErrorEnum> failure;
        Controller().TakeReward(first, {Owner::Forever(), [&](bool ok) { taken = ok; }}, false,
                                {Owner::Forever(), [&](ErrorEnum error) { failure = error; }});
        ASSERT_TRUE(RunUntil([&] { return failure.has_value(); }, 120)) << what;
        EXPECT_NE(*failure, ErrorEnum::OK) << what;
        // A claim without an answer calls only the failure callback. The reward must not count as
        // taken here, although in the dropped case the server has already booked it.
        EXPECT_FALSE(taken.has_value()) << what;
        EXPECT_EQ(told(), before + 1) << what << ": the player is told";
        EXPECT_FALSE(feedback.loading) << what;
        EXPECT_FALSE(Controller().IsRewarded(first.id)) << what;
        console.TakeErrors();  // the failed exchange is logged
        mend();
        Settle();
        EXPECT_EQ(server.Controls().Profile().stageRewards.size(), carriedOut ? 1u : 0u) << what;
    }

    // The dropped claim was carried out: another is refused, and the refusal is shown too.
    const int coins = profile.coins;
    sync.errors.clear();
    EXPECT_EQ(Take(first), false);
    EXPECT_NE(LastShownError(), ErrorEnum::OK);
    ASSERT_EQ(CheckIn(), ErrorEnum::OK);
    EXPECT_TRUE(Controller().IsRewarded(first.id));
    EXPECT_EQ(profile.coins, coins + 100) << "its coins arrive with the next check-in";
}

class TimeRewards : public test::FeaturesFixture {
protected:
    static TimeRewardController& Controller() { return Get<TimeRewardController>(); }

    // Returns nothing because a fatal check needs a void function; a failure leaves only this
    // helper, and the calling test goes on.
    void Ask() {
        bool arrived = false;
        Controller().GetTimeReward({Owner::Forever(), [&] { arrived = true; }});
        ASSERT_TRUE(RunUntil([&] { return arrived; }, 60));
    }
};

TEST_F(TimeRewards, WhatGathersWithTimeIsTakenAndStartsAgain) {
    server.Controls().SkipTime(6 * 3600);
    Ask();
    ASSERT_TRUE(Controller().HasRewards());
    // Six hours have to give about half, which puts a full reward at twelve if it gathers evenly.
    // The tolerance allows for time that passes during the request.
    EXPECT_NEAR(Controller().TimeRewardFactor(), 0.5f, 0.01f);
    EXPECT_TRUE(Controller().GetReadyToShowPopupOnStartup());

    const int coins = profile.coins;
    bool taken = false;
    Controller().TakeReward(WithdrawKindEnum::NONE, {Owner::Forever(), [&] { taken = true; }});
    Settle();
    EXPECT_TRUE(taken);
    EXPECT_FALSE(Controller().HasRewards());
    EXPECT_EQ(Controller().CurrentTimeRewardValue(), 0);
    EXPECT_GT(profile.coins, coins);
    ExpectInStep();
}

TEST_F(TimeRewards, ADoublingForCrystalsTakesTheirPrice) {
    server.Controls().SkipTime(3 * 3600);
    Ask();
    // Read before the reward is taken, because taking it starts the gathering again. It relies on
    // coins being the first award in the list; the doubled take then has to pay exactly twice this
    // number.
    const int shownCoins = Controller().GetState()->awards.at(0).count;
    const int coins = profile.coins;
    const int credits = profile.credits;
    bool taken = false;
    Controller().TakeReward(WithdrawKindEnum::CREDITS, {Owner::Forever(), [&] { taken = true; }});
    Settle();
    ASSERT_TRUE(taken);
    EXPECT_EQ(profile.coins, coins + 2 * shownCoins);
    EXPECT_LT(profile.credits, credits);
    ExpectInStep();
}

TEST_F(TimeRewards, ADoublingThePlayerCannotPayForIsIgnored) {
    server.Controls().SkipTime(3600);
    Ask();
    // Crystals go to 0 on the server as well as on the client, so the balances agree before the
    // doubling is asked for.
    server.Controls().Edit([](server::Player& player) { player.profile.credits = 0; });
    profile.SetCredits(0);
    const test::Balances before = test::Balances::Of(profile);
    bool taken = false;
    Controller().TakeReward(WithdrawKindEnum::CREDITS, {Owner::Forever(), [&] { taken = true; }});
    Settle();
    EXPECT_FALSE(taken);
    // The ignored doubling must leave the reward in place, so the player can still take it in
    // another way.
    EXPECT_TRUE(Controller().HasRewards());
    EXPECT_EQ(test::Balances::Of(profile), before);
    ExpectInStep();
}

// The popup closes as the take is asked for, after a video too, so a take that brings nothing must say so.
TEST_F(TimeRewards, ATakeThatBringsNothingIsShown) {
    const struct {
        const char* what;
        std::function<void()> spoil, mend;
    } faults[] = {
        {"refused", [this] { server.Controls().RefuseNext<TakeTimeRewardRequest>(ErrorEnum::ERROR); }, [] {}},
        {"server gone", [this] { server.Stop(); }, [this] { server.Start(); }},
        {"answer dropped", [this] { server.Controls().DropNext<TakeTimeRewardRequest>(); }, [] {}},
    };
    for (const auto& [what, spoil, mend] : faults) {
        // A new hour for each fault, so there is something to take even if the server carried out
        // the take whose answer was dropped.
        server.Controls().SkipTime(3600);
        Ask();
        // The wait below ends as soon as the list is not empty, so an error left over from the
        // round before would end it at once.
        sync.errors.clear();
        spoil();
        bool taken = false;
        Controller().TakeReward(WithdrawKindEnum::NONE, {Owner::Forever(), [&] { taken = true; }});
        ASSERT_TRUE(RunUntil([this] { return !sync.errors.empty(); }, 120)) << what << ": the player is not told";
        EXPECT_FALSE(taken) << what;
        EXPECT_FALSE(feedback.loading) << what;
        console.TakeErrors();  // the failed exchange is logged
        mend();
        Settle();
    }
}

class BattlePass : public test::FeaturesFixture {
protected:
    static BattlePassController& Controller() { return Get<BattlePassController>(); }

    // A refusal or a failed exchange gives an empty answer and adds one to failures, so a test can
    // check that the caller heard of it exactly once.
    std::optional<BattlePassRewardResponse> Claim(int tier, int grade) {
        std::optional<BattlePassRewardResponse> answer;
        Controller().SendBattlePassRewardRequest(
            tier, grade, {Owner::Forever(), [&](const BattlePassRewardResponse& response) { answer = response; }},
            {Owner::Forever(), [&] { ++failures; }});
        Settle();
        return answer;
    }

    int failures = 0;
};

TEST_F(BattlePass, AFinishedTiersAwardIsClaimedOnce) {
    // The season comes with the handshake, which the application hands on; the info request brings it too.
    Controller().RefreshBattlePassInfo();
    Settle();
    ASSERT_TRUE(Controller().checkBattlePassAndSeason());
    EXPECT_EQ(Controller().GetUnlockedTiersCount(), 0);
    EXPECT_EQ(Controller().GetAwailableAwards(), 0);
    // Exactly what the first tier needs is granted, so one tier and no more is finished. The grant
    // is made on the server, and the client learns of it by the refresh that follows.
    const int firstTier = Controller().battleSeason->tiers.at(0).amount;
    server.Controls().Grant("pass", firstTier);
    Controller().RefreshBattlePassInfo();
    Settle();
    ASSERT_EQ(Controller().GetUnlockedTiersCount(), 1);
    ASSERT_GT(Controller().GetAwailableAwards(), 0);

    const auto answer = Claim(0, static_cast<int>(BattlePassGrade::BASE));
    ASSERT_TRUE(answer);
    EXPECT_TRUE(Controller().IsAwardTaken(0, BattlePassGrade::BASE));
    // The controller hands over the rewards without applying them; skipping this loop would leave
    // the client's balances behind the server's.
    for (const BattlePassReward& reward : answer->rewards) Receiving().InitProfile(reward.awards);
    ExpectInStep();

    EXPECT_FALSE(Claim(0, static_cast<int>(BattlePassGrade::BASE)));
    EXPECT_EQ(failures, 1);
    EXPECT_NE(LastShownError(), ErrorEnum::OK);
    ExpectInStep();
}

TEST_F(BattlePass, TheTiersFollowTheProgressTheServerSends) {
    const auto season = [](std::vector<int32_t> amounts) {
        BattleSeason s;
        s.id = "spring";
        for (const int32_t amount : amounts) s.tiers.push_back({.amount = amount});
        return s;
    };
    struct Case {
        std::vector<int32_t> amounts;
        int progress;
        BattlePassGrade grade;
        // One entry for each tier, with one bit for each grade and BASE as the lowest. In {0b111,
        // 0b001} all of tier 0 and the BASE award of tier 1 are taken; tier 2 has no entry, so of
        // three finished tiers one BASE award is left.
        std::vector<uint8_t> taken;
        int finished;
        float relative;
        int remaining;
        int available;
    };
    // Progress is used up tier by tier: 25 of 10, 10, 10 finishes two and stands at 5 of the
    // third, which is 0.5 with 5 remaining. A pass also opens the grades below its own, so GOLD
    // offers 2 * 3 = 6 awards, and SILVER 2 * 2 less one taken, which is 3. Progress of 40 exceeds
    // the total and stays at three tiers, 1 and 0.
    for (const auto& [amounts, progress, grade, taken, finished, relative, remaining, available] : {
             Case{{10, 10, 10}, 0, BattlePassGrade::BASE, {}, 0, 0, 10, 0},
             Case{{10, 10, 10}, 10, BattlePassGrade::BASE, {}, 1, 0, 10, 1},
             Case{{10, 10, 10}, 25, BattlePassGrade::GOLD, {}, 2, 0.5f, 5, 6},
             // Bits beyond the list of taken awards are not taken.
             Case{{10, 10, 10}, 25, BattlePassGrade::SILVER, {0b01}, 2, 0.5f, 5, 3},
             Case{{10, 10, 10}, 40, BattlePassGrade::BASE, {0b111, 0b001}, 3, 1, 0, 1},
             // A tier that needs nothing is finished as soon as the one before it.
             Case{{10, 0, 10}, 10, BattlePassGrade::BASE, {}, 2, 0, 10, 2},
         }) {
        SCOPED_TRACE(Format("progress {0} of {1} tiers", progress, amounts.size()));
        Controller().InitBattleSeason(season(amounts));
        Controller().InitBattlePass(
            BattlePassStructure{.seasonId = "spring", .grade = grade, .taskProgress = progress, .awardsTaken = taken});
        EXPECT_EQ(Controller().GetUnlockedTiersCount(), finished);
        EXPECT_EQ(Controller().IsTaskComplete(), finished == std::ssize(amounts));
        EXPECT_NEAR(Controller().GetRelativeProgress(), relative, 1e-6f);
        EXPECT_EQ(Controller().GetRemainingAmountForNextTier(), remaining);
        EXPECT_EQ(Controller().GetAwailableAwards(), available);
        // Tiers count from 0, so the index finished names the first tier not yet reached. When all
        // are finished there is none, but the call is still made with an index one past the end.
        EXPECT_TRUE(Controller().IsAwardLocked(finished, BattlePassGrade::BASE) || finished == std::ssize(amounts));
        EXPECT_EQ(Controller().IsAwardLocked(0, BattlePassGrade::GOLD), grade != BattlePassGrade::GOLD);
    }
    // The season from the last case is still "spring", so a pass for another season must not be
    // accepted along with it.
    Controller().InitBattlePass(BattlePassStructure{.seasonId = "autumn"});
    EXPECT_FALSE(Controller().checkBattlePassAndSeason());
}

TEST_F(BattlePass, AClaimWithNoAnswerIsShownAndFails) {
    server.Stop();
    EXPECT_FALSE(Claim(0, 0));
    EXPECT_EQ(failures, 1);
    // The error shown has to be a network one, which sets a server that can't be reached apart
    // from one that refuses.
    EXPECT_TRUE(net::ErrorEnumX::IsNetworkError(LastShownError()));
    EXPECT_THAT(console.TakeErrors(), testing::Contains(testing::HasSubstr("MAIN HTTP FAILED")));
    server.Start();
}

class Inbox : public test::FeaturesFixture {
protected:
    static InboxController& Controller() { return Get<InboxController>(); }
};

TEST_F(Inbox, TheWelcomeLetterIsReadAndItsAwardTaken) {
    ASSERT_EQ(Controller().Inbox().size(), 1u);
    // A copy taken before anything changes: it keeps the id for the later calls and the unread
    // letter's award text, while the controller's own entry is updated.
    const InboxMessageStructure letter = Controller().Inbox().front();
    // The second value counts unread letters and falls from 1 to 0 on reading. The first stays
    // true, because the letter itself remains in the inbox.
    EXPECT_EQ(menus.letters, std::pair(true, 1));

    Controller().MarkAsRead(letter.id);
    Settle();
    EXPECT_TRUE(Controller().Inbox().front().read);
    EXPECT_EQ(menus.letters, std::pair(true, 0));
    ASSERT_FALSE(letter.awardsString.empty());

    const test::Balances before = test::Balances::Of(profile);
    Controller().CollectReward(letter.id);
    Settle();
    EXPECT_NE(test::Balances::Of(profile), before);
    EXPECT_EQ(menus.shownAwards.size(), 1u);
    // The emptied award text marks the award as taken, while the letter is kept, so collecting
    // again has nothing to give.
    EXPECT_TRUE(Controller().Inbox().front().awardsString.empty());
    ExpectInStep();

    Controller().CollectReward(letter.id);
    Settle();
    EXPECT_EQ(menus.shownAwards.size(), 1u) << "an award is taken once";
    ExpectInStep();
}

}  // namespace
}  // namespace zarn::controllers
