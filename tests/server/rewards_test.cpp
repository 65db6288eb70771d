/*
 * Drives chests, stage milestones, level-up repeats, the time reward, the battle pass and the
 * inbox through whole request and answer frames, and compares the payouts with the loaded tables
 * and rules. Each test starts with one checked-in player, sets up progress through controls and
 * then sends typed requests by ExpectOk or ExpectRefusal. SkipTime moves the clock, so waits can
 * be checked to the second. Order matters inside a test: a refusal must leave the player's state
 * untouched, and the requests after it build on that.
 */
#include "tests/server/server_fixture.h"

namespace zarn::server {
namespace {

using namespace net;
using namespace protocol;
using enum ErrorEnum;
using Kind = WithdrawKindEnum;

using Rewards = test::PlayerFixture;

// In seconds, the unit that SkipTime and rewardedTime share.
constexpr int kHour = 3600;

TEST_F(Rewards, ChestsOpenOneAtATime) {
    controls.Edit([](Player& player) { player.profile.level = 50; });
    // Five grants fill four slots, 0 to 3, which is why opening slot 4 below finds no chest.
    for (int i = 0; i < 5; ++i) controls.Grant("run_chest", 4);
    const int wait = tables->GetChestResource(4)->openingTime;
    ExpectRefusal<ChestOpenResponse>(Make<ChestOpenRequest>(4), CHEST_NOT_FOUND);
    ExpectRefusal<ChestBoostResponse>(Make<ChestBoostRequest>(1, Kind::ADVERTISING), CHEST_CLOSED);

    const ChestItem chest = ExpectOk<ChestOpenResponse>(Make<ChestOpenRequest>(1)).chest.value();
    EXPECT_EQ(chest.openFinishTime, controls.Now() + wait);
    ExpectRefusal<ChestOpenResponse>(Make<ChestOpenRequest>(1), CHEST_ALREADY_OPEN);
    // Slot 0 is refused because slot 1 is still counting down, not because of anything about slot
    // 0 itself.
    ExpectRefusal<ChestOpenResponse>(Make<ChestOpenRequest>(0), CHEST_ANOTHER_OPENING);
    // Credits open a chest that was never started, even while another is opening, so the price
    // covers the whole wait.
    EXPECT_EQ(ExpectOk<ChestBoostResponse>(Make<ChestBoostRequest>(0, Kind::CREDITS)).credits,
              rules.startingCredits - config::ChestBoostPrice(wait));
    ExpectOk<ChestCollectResponse>(Make<ChestCollectRequest>(0));

    // Slot 1 keeps its number after slot 0 is collected. The video takes chestVideoBoost seconds
    // off the wait: with a wait of 10'800 and a boost of 1'800, the chest is still closed after
    // 8'999 seconds and opens at 9'000.
    ExpectOk<ChestBoostResponse>(Make<ChestBoostRequest>(1, Kind::ADVERTISING));
    controls.SkipTime(wait - rules.chestVideoBoost - 1);
    ExpectRefusal<ChestCollectResponse>(Make<ChestCollectRequest>(1), CHEST_CLOSED);
    controls.SkipTime(1);
    // Read only now, because collecting slot 0 has already paid its own awards.
    const int coins = Profile().coins;
    // The awards were settled when the chest was opened, so collecting must pay the very list that
    // the open answer carried.
    EXPECT_EQ(ExpectOk<ChestCollectResponse>(Make<ChestCollectRequest>(1)).awards, chest.awards);
    EXPECT_EQ(Profile().coins, coins + chest.awards.at(0).count);
    ExpectRefusal<ChestCollectResponse>(Make<ChestCollectRequest>(1), CHEST_NOT_FOUND);
}

TEST_F(Rewards, AMilestoneIsClaimedOnceItIsReached) {
    const config::StageRewardResource& first = tables->GetStageRewardResources().at(0);
    // The second value asks for the doubled award, hence the factor of two below. The same request
    // is sent three times: too early, in time and once too often.
    const auto request = Make<StageRewardRequest>(first.id, true);
    ExpectRefusal<StageRewardResponse>(request, NOT_ENOUGH_PROGRESS);
    controls.Grant("stage", first.stage);
    const auto answer = ExpectOk<StageRewardResponse>(request);
    EXPECT_EQ(answer.awards.at(0).count, 2 * first.awards.at(0).count);
    EXPECT_EQ(answer.stageRewards, std::set{first.id});
    ExpectRefusal<StageRewardResponse>(request, ALREADY_REWARDED);
}

TEST_F(Rewards, OnlyLevelsJustReachedCanBeRepeated) {
    // Exactly the experience that level 1 asks for, which lifts the player to level 2.
    controls.Grant("experience", tables->GetExperience(1));
    // A level listed twice spoils the whole request. Nothing of it is paid, so level 2 can still
    // be repeated on the next line.
    ExpectRefusal<RepeatAwardResponse>(Make<RepeatLevelUpAwardRequest>(std::vector{2, 2}), REPEAT_AWARDS_ERROR);
    // The award for reaching level 2 sits in the row of the level just left, row 1.
    EXPECT_EQ(ExpectOk<RepeatAwardResponse>(Make<RepeatLevelUpAwardRequest>(std::vector{2})).awards,
              tables->GetExpResource(1)->awards);
    ExpectRefusal<RepeatAwardResponse>(Make<RepeatLevelUpAwardRequest>(std::vector{2}), REPEAT_AWARDS_ERROR);
}

TEST_F(Rewards, TheTimeRewardGivesWhatItShowedAndStopsAtItsCap) {
    ExpectRefusal<TakeTimeRewardResponse>(TakeTimeRewardRequest(), TIME_REWARDS_ERROR);
    // Far more than the cap, so the shown time must equal maxRewardedTime and not 100 hours.
    controls.SkipTime(100 * kHour);
    const auto shown = ExpectOk<TimeRewardStateResponse>(TimeRewardStateRequest());
    EXPECT_EQ(shown.rewardedTime, rules.handshake.maxRewardedTime);
    // The integer division comes first, so only whole minutes pay: 150 seconds at 10 coins a
    // minute give 2 * 10 = 20, not 25.
    EXPECT_EQ(shown.awards.at(0).count, shown.rewardedTime / 60 * tables->GetSceneById(1).coinsPerMinute);
    EXPECT_EQ(ExpectOk<TakeTimeRewardResponse>(TakeTimeRewardRequest()).awards, shown.awards);
    EXPECT_TRUE(ExpectOk<TimeRewardStateResponse>(TimeRewardStateRequest()).awards.empty());
}

TEST_F(Rewards, DoublingTheTimeRewardCostsWhatTheWindowSaid) {
    controls.Grant("chapter", 2);
    controls.SkipTime(2 * kHour);
    // Asking for the state also fixes the offer: the take an hour later pays and charges by this
    // amount, not by three hours' worth.
    const int coins = ExpectOk<TimeRewardStateResponse>(TimeRewardStateRequest()).awards.at(0).count;
    controls.SkipTime(kHour);
    EXPECT_EQ(ExpectOk<TakeTimeRewardResponse>(Make<TakeTimeRewardRequest>(false, Kind::CREDITS)).awards.at(0).count,
              2 * coins);
    EXPECT_EQ(Profile().credits, rules.startingCredits - config::CoinBonusFor(*tables, 2, coins).creditsPrice);
    // The hour that passed after the window was shown is not lost. It stays on the counter towards
    // the next reward.
    EXPECT_EQ(ExpectOk<TimeRewardStateResponse>(TimeRewardStateRequest()).rewardedTime, kHour);
}

TEST_F(Rewards, ThePassPaysEachFinishedTierOnceASeason) {
    const auto first = Make<BattlePassRewardRequest>(0, 2);
    // A pair of -1 claims everything that is finished and not yet taken.
    const auto all = Make<BattlePassRewardRequest>(-1, -1);
    // One point short of the first tier, so the single point granted below is what finishes it.
    controls.Grant("pass", rules.season.tiers[0].amount - 1);
    ExpectRefusal<BattlePassRewardResponse>(first, NOT_ENOUGH_PROGRESS);
    // A tier has three awards, numbered 0 to 2, so 3 is out of range whatever the progress.
    ExpectRefusal<BattlePassRewardResponse>(Make<BattlePassRewardRequest>(0, 3), INVALID_ARGUMENT);
    controls.Grant("pass", 1);
    EXPECT_TRUE(ExpectOk<BattlePassRewardResponse>(first).pass->IsAwardTaken(0, 2));
    ExpectRefusal<BattlePassRewardResponse>(first, ALREADY_REWARDED);

    controls.Grant("pass", 100'000);
    const auto rest = ExpectOk<BattlePassRewardResponse>(all);
    // Three awards a tier, less the one taken above: ten tiers would leave 29.
    EXPECT_EQ(rest.rewards.size(), 3 * rules.season.tiers.size() - 1);
    for (const BattlePassReward& reward : rest.rewards) EXPECT_FALSE(reward.awards.empty());

    controls.SkipTime(rules.seasonDuration);
    const auto next = ExpectOk<BattlePassInfoResponse>(BattlePassInfoRequest());
    EXPECT_NE(next.pass->seasonId, rest.pass->seasonId);
    EXPECT_EQ(next.pass->seasonId, next.season->id);
    // Progress does not carry over into the new season, so claiming everything finds no finished
    // tier.
    ExpectRefusal<BattlePassRewardResponse>(all, NOT_ENOUGH_PROGRESS);
}

TEST_F(Rewards, ASeasonThatEndsPaysWhatWasLeftInAPushAheadOfTheAnswer) {
    // Tier amounts add up: finishing the second takes its own amount on top of the first one's.
    controls.Grant("pass", rules.season.tiers[0].amount + rules.season.tiers[1].amount);
    ExpectOk<BattlePassRewardResponse>(Make<BattlePassRewardRequest>(0, 1));
    // Taken after the claim above, so that the difference below holds the pushed rewards and
    // nothing else.
    const UserProfileStructure before = Profile();
    controls.SkipTime(rules.seasonDuration);

    // Put and not Ask, since the number of commands and their order are what is being tested.
    const Commands answer = Put(device, BodyOf(CheckInFrom(device)));
    ASSERT_EQ(answer.size(), 2u);
    const auto* pushed = dynamic_cast<const BattlePassRewardNotification*>(answer[0].get());
    const auto* checkIn = dynamic_cast<const CheckInResponse*>(answer[1].get());
    ASSERT_TRUE(pushed && checkIn);
    // The two finished tiers' three grades each, but the one already taken.
    EXPECT_EQ(pushed->rewards.size(), 5u);
    EXPECT_EQ(pushed->pass, checkIn->battlePass);
    EXPECT_TRUE(pushed->pass->awardsTaken.empty());
    int coins = 0, credits = 0;
    for (const BattlePassReward& reward : pushed->rewards) {
        for (const GenericAwardStructure& award : reward.awards) {
            if (award.awardKind == AwardKindEnum::COINS) coins += award.count;
            if (award.awardKind == AwardKindEnum::CREDITS) credits += award.count;
        }
    }
    // Without this guard the two sums below would also match if the push had paid neither coins
    // nor credits.
    ASSERT_GT(coins + credits, 0);
    EXPECT_EQ(checkIn->userProfile->coins, before.coins + coins);
    EXPECT_EQ(checkIn->userProfile->credits, before.credits + credits);

    // Paid once: the new season owes nothing yet, and an answer to ask for the pass brings no push either.
    device.profile = *checkIn->userProfile;
    EXPECT_EQ(Put(device, BodyOf(CheckInFrom(device))).size(), 1u);
    EXPECT_EQ(Put(device, BodyOf(BattlePassInfoRequest())).size(), 1u);
}

TEST_F(Rewards, ALettersGiftIsTakenOnce) {
    EXPECT_FALSE(Ask<InboxNotification>(GetInboxRequest()).inbox.at(0).read);
    EXPECT_TRUE(
        ExpectOk<ModifyInboxResponse>(Make<ModifyInboxRequest>(ModifyInboxAction::MarkAsRead, 1)).inbox.at(0).read);
    ExpectRefusal<ModifyInboxResponse>(Make<ModifyInboxRequest>(ModifyInboxAction::TakeAward, 9),
                                       INBOX_MESSAGE_NOT_FOUND);

    // Id 0 stands for every letter, while 1 and 9 above each name a single one.
    const auto takeAll = Make<ModifyInboxRequest>(ModifyInboxAction::TakeAward, 0);
    const Awards gift = ExpectOk<ModifyInboxResponse>(takeAll).awards;
    EXPECT_EQ(Profile().coins, rules.startingCoins + gift.at(0).count);
    // The letter outlives its gift: the refusal still lists it.
    EXPECT_EQ(ExpectRefusal<ModifyInboxResponse>(takeAll, INBOX_EMPTY_AWARD).inbox.size(), 1u);
}

TEST_F(Rewards, ALetterIsReadInTheLanguageChosenLast) {
    const LetterRule& welcome = rules.welcomeLetter;
    // Returns all the commands, so that a test can pick the pushed inbox from them or show that
    // there is none.
    const auto speak = [&](std::string language) {
        return Put(device, BodyOf(Make<PlayerPrefsRequest>(PlayerPrefsRecord{.lang = std::move(language)})));
    };
    ASSERT_EQ(Ask<InboxNotification>(GetInboxRequest()).inbox.at(0).title, welcome.title.at("English"));

    const InboxMessageStructure russian = Pick<InboxNotification>(speak("Russian")).inbox.at(0);
    EXPECT_EQ(russian.title, welcome.title.at("Russian"));
    EXPECT_EQ(russian.body, welcome.body.at("Russian"));
    EXPECT_EQ(russian.awardsTitle, welcome.awardsTitle.at("Russian"));
    // Pick throws when the wanted class is absent, which makes the exception the proof that no
    // inbox was pushed.
    EXPECT_THROW(Pick<InboxNotification>(speak("Russian")), Error) << "nothing changed, so nothing is pushed";

    speak("English");
    const auto taken = ExpectOk<ModifyInboxResponse>(Make<ModifyInboxRequest>(ModifyInboxAction::TakeAward, 1));
    EXPECT_EQ(taken.inbox.at(0).body, welcome.body.at("English"));
    EXPECT_EQ(taken.inbox.at(0).awardsTitle, "") << "a gift taken leaves no title behind";
}

}  // namespace
}  // namespace zarn::server
