/*
 * Runs the season pass: counts cleared stages as progress, hands out tier awards and starts a new
 * pass when a season's time is over. AdvancePass raises taskProgress, FinishedTiers turns it into
 * tiers, and both ways of claiming end in TakeAward, which gives the award and marks it as taken.
 * RenewPass pays out what is still open by the same path before it replaces the pass. The player's
 * state sits in call.player.pass, while the tiers come from call.rules.
 */
#include "server/features/battle_pass.h"

#include "engine/core/format.h"
#include "server/economy/ledger.h"
#include "server/economy/loot.h"
#include "server/features/features.h"
#include "server/rules.h"

namespace zarn::server {

using namespace protocol;
using net::ErrorEnum;

namespace {

int FinishedTiers(const Call& call) {
    const BattleSeason& season = call.rules.season;
    const std::optional<BattlePassTierInfo> current = season.GetTierByProgress(call.player.pass.taskProgress);
    // Tiers count from 0, so the index of the current one is also the number finished: at index 3,
    // tiers 0, 1 and 2 are done. No current tier means that all are.
    return current ? current->tierIx : static_cast<int>(season.tiers.size());
}

BattlePassReward TakeAward(Call& call, int tierIx, BattlePassGrade grade) {
    const BattlePassTier& tier = call.rules.season.tiers.at(tierIx);
    const std::string& text = grade == BattlePassGrade::BASE     ? tier.baseAward
                              : grade == BattlePassGrade::SILVER ? tier.silverAward
                                                                 : tier.goldAward;
    const BattlePassReward reward{.tierIx = tierIx, .grade = grade, .awards = RollAwards(call, text)};
    Give(call, reward.awards);

    std::vector<uint8_t>& taken = call.player.pass.awardsTaken;
    // One byte per tier, one bit per grade: a grade of value 2 adds 4 to the byte. The max keeps
    // the list from shrinking when a lower tier is claimed later, which would lose the marks of
    // higher ones.
    taken.resize(std::max<size_t>(taken.size(), tierIx + 1));
    taken[tierIx] |= 1 << static_cast<int>(grade);
    return reward;
}

std::vector<BattlePassReward> TakeAllOpen(Call& call) {
    std::vector<BattlePassReward> rewards;
    for (int tierIx = 0; tierIx < FinishedTiers(call); ++tierIx) {
        for (const BattlePassGrade grade : EnumValues<BattlePassGrade>()) {
            if (grade > call.player.pass.grade || call.player.pass.IsAwardTaken(tierIx, static_cast<int>(grade)))
                continue;
            rewards.push_back(TakeAward(call, tierIx, grade));
        }
    }
    return rewards;
}

// A claim is judged by the pass that the player is looking at, even if its season has just ended.
void Claim(Call& call, const BattlePassRewardRequest& request, BattlePassRewardResponse& response) {
    const BattlePassStructure& pass = call.player.pass;
    const auto grade = static_cast<BattlePassGrade>(request.gradeId);
    if (request.tierIx == BattlePassRewardRequest::kAll && request.gradeId == BattlePassRewardRequest::kAll) {
        response.rewards = TakeAllOpen(call);
        Require(!response.rewards.empty(), ErrorEnum::NOT_ENOUGH_PROGRESS);
    } else {
        const bool exists =
            request.tierIx >= 0 && request.tierIx < std::ssize(call.rules.season.tiers) && IsDeclared(grade);
        Require(exists && grade <= pass.grade, ErrorEnum::INVALID_ARGUMENT, "There is no such award in the pass");
        Require(request.tierIx < FinishedTiers(call), ErrorEnum::NOT_ENOUGH_PROGRESS);
        Require(!pass.IsAwardTaken(request.tierIx, request.gradeId), ErrorEnum::ALREADY_REWARDED);
        response.rewards = {TakeAward(call, request.tierIx, grade)};
    }
    // The reference leads to the live record, so this copy includes the marks just made.
    response.pass = pass;
}

void ShowPass(Call& call, const BattlePassInfoRequest&, BattlePassInfoResponse& response) {
    RenewPass(call);
    response.pass = call.player.pass;
    response.season = SeasonOf(call);
}

}  // namespace

void RenewPass(Call& call) {
    if (call.now < call.player.pass.seasonEndTime) return;
    // What the ended season owed the player is given on the server's own account, and the game is told so.
    const std::vector<BattlePassReward> owed =
        call.player.pass.seasonId.empty() ? std::vector<BattlePassReward>{} : TakeAllOpen(call);
    const int32_t joined = call.Profile().regDate;
    // Joined at 1000 with seasons of 100, a player at 1250 is in season 250 / 100 + 1 = 3, which
    // ends at 1300. Seasons spent away are skipped.
    const int32_t number = (call.now - joined) / call.rules.seasonDuration + 1;
    // The fields not named here, progress and taken awards among them, go back to their defaults,
    // so the old season must be settled first.
    call.player.pass = {.seasonId = Format("{0}.{1}", call.rules.season.id, number),
                        .seasonEndTime = joined + number * call.rules.seasonDuration,
                        .grade = BattlePassGrade::GOLD};
    if (owed.empty()) return;
    const auto pushed = std::make_shared<BattlePassRewardNotification>();
    pushed->pass = call.player.pass;
    pushed->rewards = owed;
    // Before the answer: a check-in's profile already holds the rewards, and must not be added to once more.
    call.pushesBefore.push_back(pushed);
}

BattleSeason SeasonOf(const Call& call) {
    // A copy, so that the rules keep their own season id.
    BattleSeason season = call.rules.season;
    season.id = call.player.pass.seasonId;
    return season;
}

void AdvancePass(Call& call, int stagesCleared) {
    call.player.pass.taskProgress = SaturatedSum(call.player.pass.taskProgress, stagesCleared);
}

void AddBattlePassHandlers(HandlerTable& table) {
    table.On(Claim);
    table.On(ShowPass);
}

}  // namespace zarn::server
