/*
 * Hands out rewards that a player claims outside a run: stage milestones, a repeat of level-up
 * awards, and income that gathers with time. The handlers check a claim against the profile, the
 * player's state and the tables, and pay through Give. Timed income takes two calls that share
 * timeRewardSince and timeRewardShown: ShowTimeReward notes the time it displayed, and
 * TakeTimeReward pays for it and moves the start forward. Both use TimeRewardFor, so the same span
 * of time gives the same awards.
 */
#include "protocol/features/rewards.h"

#include "config/resources/economy.h"
#include "config/resources/resource_manager.h"
#include "server/economy/ledger.h"
#include "server/economy/loot.h"
#include "server/features/features.h"
#include "server/rules.h"

namespace zarn::server {

using namespace protocol;
using net::ErrorEnum;

namespace {

constexpr int32_t kSecondsPerMinute = 60;

bool IsChestKey(const GenericAwardStructure& award) {
    return award.awardKind == AwardKindEnum::GOLD_CHEST_KEY || award.awardKind == AwardKindEnum::EPIC_CHEST_KEY;
}

// A video doubles a milestone's awards, unless they hold a key.
void TakeStageReward(Call& call, const StageRewardRequest& request, StageRewardResponse& response) {
    UserProfileStructure& profile = call.Profile();
    const config::StageRewardResource* milestone = call.tables.GetStageRewardResource(request.stageId);
    Require(milestone != nullptr, ErrorEnum::INVALID_ARGUMENT, "There is no such stage reward");
    Require(config::IsReached(*milestone, profile.currentChapter, profile.currentStage),
            ErrorEnum::NOT_ENOUGH_PROGRESS);
    // The insert is both the check and the record: a stage already in the set is refused, so a
    // milestone pays once.
    Require(profile.stageRewards.insert(request.stageId).second, ErrorEnum::ALREADY_REWARDED);

    response.awards = milestone->awards;
    if (request.advertisingBonus && std::ranges::none_of(response.awards, IsChestKey)) {
        for (GenericAwardStructure& award : response.awards) award.count *= 2;
    }
    Give(call, response.awards);
    response.stageId = request.stageId;
    response.stageRewards = profile.stageRewards;
}

void RepeatLevelUpAwards(Call& call, const RepeatLevelUpAwardRequest& request, RepeatAwardResponse& response) {
    Require(!request.levels.empty(), ErrorEnum::REPEAT_AWARDS_ERROR);
    for (const int32_t level : request.levels) {
        // Erasing uses up the right to a repeat, so a level that is named twice in one request is
        // refused the second time.
        Require(call.player.repeatableLevels.erase(level) == 1, ErrorEnum::REPEAT_AWARDS_ERROR);
        // The awards for reaching a level stand in the row before it: level 5 reads row 4.
        const config::LevelExpResource* row = call.tables.GetExpResource(level - 1);
        Require(row != nullptr, ErrorEnum::REPEAT_AWARDS_ERROR, Format("The level table has no level {0}", level - 1));
        std::ranges::copy(row->awards, std::back_inserter(response.awards));
    }
    Give(call, response.awards);
}

int32_t GatheredTime(const Call& call) {
    // Seconds since the last claim, held between 0 and the maximum, so a start that lies in the
    // future counts as nothing gathered.
    return std::clamp(call.now - call.player.timeRewardSince, 0, call.rules.handshake.maxRewardedTime);
}

const config::SceneResource& CurrentScene(const Call& call) {
    const config::SceneResource* scene = call.tables.GetEpisodeSceneByNumber(call.Profile().currentChapter);
    Require(scene != nullptr, ErrorEnum::TIME_REWARDS_ERROR, "The chapter has no income");
    return *scene;
}

/// In percent.
float IncomeTalent(const Call& call) {
    const std::vector<TalentItem>& talents = call.Profile().talents;
    const auto owned = std::ranges::find(talents, TalentType::TIME_REWARD, &TalentItem::talent);
    const config::TalentResource* row = call.tables.GetTalentResource(TalentType::TIME_REWARD);
    return owned != talents.end() && row && row->HasLevel(owned->level) ? row->GetCurLevelParam(owned->level) : 0;
}

/// The coins come first. Asking again only ever adds to what was shown.
Awards TimeRewardFor(const Call& call, int32_t seconds) {
    // Only whole minutes count. At 30 coins a minute, 150 seconds give 2 * 30 = 60, and a talent
    // of 25 percent adds 15.
    const int32_t plainCoins = seconds / kSecondsPerMinute * CurrentScene(call).coinsPerMinute;
    const int32_t coins = plainCoins + static_cast<int32_t>(plainCoins * IncomeTalent(call) / 100);
    if (coins == 0) return {};
    // Seeded with the player and the start of the period, so the window and the later claim roll
    // the same scrolls. The start must not change until the awards have been worked out.
    RandomSource sameEveryTime(uint64_t(call.Profile().id) << 32 | uint32_t(call.player.timeRewardSince));
    Awards awards = RollScrolls(sameEveryTime, seconds / call.rules.timeRewardScrollPeriod);
    awards.insert(awards.begin(), {.awardKind = AwardKindEnum::COINS, .count = coins});
    return awards;
}

void ShowTimeReward(Call& call, const TimeRewardStateRequest&, TimeRewardStateResponse& response) {
    response.rewardedTime = call.player.timeRewardShown = GatheredTime(call);
    response.awards = TimeRewardFor(call, response.rewardedTime);
}

/// Takes the price of the chosen bonus, and returns the coins that it adds.
int32_t BuyTimeBonus(Call& call, WithdrawKindEnum bonus, int32_t coins) {
    if (bonus == WithdrawKindEnum::NONE) return 0;
    Require(CurrentScene(call).timeRewardBonusAllowed, ErrorEnum::TIME_REWARDS_ERROR, "The chapter has no bonus");
    const config::CoinBonus offer = config::CoinBonusFor(call.tables, call.Profile().currentChapter, coins);
    // A video doubles the coins only up to a limit: with 500 gathered and a limit of 300 it adds
    // 300. Credits add the full amount.
    if (bonus == WithdrawKindEnum::ADVERTISING) return std::min(coins, offer.mostForVideo);
    Require(bonus == WithdrawKindEnum::CREDITS && offer.creditsPrice > 0, ErrorEnum::TIME_REWARDS_ERROR,
            "No such bonus");
    Pay(call, WithdrawKindEnum::CREDITS, offer.creditsPrice);
    return coins;
}

void TakeTimeReward(Call& call, const TakeTimeRewardRequest& request, TakeTimeRewardResponse& response) {
    // Crystals buy what the window priced; the time since stays on the counter.
    const int32_t gathered = GatheredTime(call);
    const bool isPriced = request.bonus == WithdrawKindEnum::CREDITS && call.player.timeRewardShown > 0;
    const int32_t taken = isPriced ? std::min(call.player.timeRewardShown, gathered) : gathered;

    response.awards = TimeRewardFor(call, taken);
    Require(!response.awards.empty(), ErrorEnum::TIME_REWARDS_ERROR, "Nothing has gathered yet");
    // Relies on TimeRewardFor putting the coins first; the check above ensures that there is a
    // first entry.
    response.awards.front().count += BuyTimeBonus(call, request.bonus, response.awards.front().count);
    Give(call, response.awards);
    // If 600 seconds were shown and 660 have gathered, a purchase with credits takes 600 and sets
    // the start 60 seconds back. In the other cases all is taken and the start becomes now.
    call.player.timeRewardSince = call.now - (gathered - taken);
    call.player.timeRewardShown = 0;
}

}  // namespace

// Registers the four handlers; the rest of the file is reached only through them.
void AddRewardHandlers(HandlerTable& table) {
    table.On(TakeStageReward);
    table.On(RepeatLevelUpAwards);
    table.On(ShowTimeReward);
    table.On(TakeTimeReward);
}

}  // namespace zarn::server
