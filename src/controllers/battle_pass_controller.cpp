/*
 * Holds the latest battle season and pass and works out tier progress and claimable awards from
 * them. A refresh replaces both, while a pushed notification or a successful claim replaces only
 * the pass. The getters cache nothing, so they reflect a new pass as soon as it is stored. Most
 * tier questions go through CurrentTier, whose empty result stands both for missing data and for a
 * season with no tier left in progress.
 */
#include "controllers/battle_pass_controller.h"

#include "controllers/error_text.h"
#include "controllers/roles/bank_messages.h"
#include "foundation/logging/mobile_logger.h"
#include "net/monitor/network_monitor.h"

namespace zarn::controllers {

using protocol::BattlePassGrade;

BattlePassController::BattlePassController() {
    connection_.Listen<protocol::BattlePassRewardNotification>(
        {this, [this](const protocol::BattlePassRewardNotification& pushed) {
             MobileLogger::log("=0= BattlePassRewardNotification: " + pushed.ToString());
             // Stored before the event goes out, so that subscribers calling the getters see the
             // new pass.
             battlePass = pushed.pass;
             RewardsPushed.Emit(pushed);
         }});
}

void BattlePassController::RefreshBattlePassInfo() {
    if (!RequireReachableServer()) return;
    // Serves both a refusal by the server and a failed exchange; the latter has no message to pass
    // on.
    auto failed = [](ErrorEnum error, const std::string& message) {
        Get<IBankMessages>().ShowError(error, message);
        MobileLogger::logError("=0= BattlePassInfoResponse error: " + ErrorText(error, message));
    };
    connection_.Send<protocol::BattlePassInfoResponse>(
        protocol::BattlePassInfoRequest{},
        {Owner::Forever(),
         [this, failed](const protocol::BattlePassInfoResponse& info) {
             // A refused answer leaves the stored season and pass as they were.
             if (!info.IsOk()) return failed(info.ErrEnum(), info.errMessage);
             battleSeason = info.season;
             battlePass = info.pass;
         }},
        {Owner::Forever(), [failed](ErrorEnum error) { failed(error, {}); }});
}

// Each path ends in either `onSuccess` or `onFail`. When the server is unreachable, `onFail` runs
// before this method returns, so the caller must be ready for it by then.
void BattlePassController::SendBattlePassRewardRequest(
    int tierIx, int gradeId, Callback<void(const protocol::BattlePassRewardResponse&)> onSuccess, Action onFail) {
    if (!RequireReachableServer()) {
        onFail();
        return;
    }
    protocol::BattlePassRewardRequest request;
    request.tierIx = tierIx;
    request.gradeId = gradeId;
    connection_.Send<protocol::BattlePassRewardResponse>(
        std::move(request),
        {Owner::Forever(),
         [this, onSuccess, onFail](const protocol::BattlePassRewardResponse& response) {
             if (!response.IsOk()) {
                 Get<IBankMessages>().ShowError(response.ErrEnum(), {},
                                                {Owner::Forever(), [&response](const std::string& text) {
                                                     MobileLogger::logError("=0= OnBattlePassRewardRequest error: " +
                                                                            text + ", " + response.errMessage);
                                                 }});
                 onFail();
                 return;
             }
             // Replaced before `onSuccess` runs, so the caller already reads the pass as it stands
             // after the claim.
             battlePass = response.pass;
             MobileLogger::log("=0= OnBattlePassRewardRequest, SUCCESS, BattlePassRewardResponse: " + ToText(response));
             onSuccess(response);
         }},
        ShowErrorThen({Owner::Forever(), [onFail](ErrorEnum) { onFail(); }}));
}

// A pass left from another season fails the id comparison even though both values are present.
bool BattlePassController::checkBattlePassAndSeason() const {
    return battlePass && battleSeason && battlePass->seasonId == battleSeason->id;
}

std::optional<protocol::BattlePassTierInfo> BattlePassController::CurrentTier() const {
    if (!battleSeason || !battlePass) return std::nullopt;
    return battleSeason->GetTierByProgress(battlePass->taskProgress);
}

// Tier indices start at 0, so the index of the tier in progress equals the number finished before
// it: index 2 means that tiers 0 and 1 are done. With no tier in progress, the full tier count of
// a known season is returned.
int BattlePassController::GetUnlockedTiersCount() const {
    if (const auto tier = CurrentTier()) return tier->tierIx;
    return battleSeason ? static_cast<int>(battleSeason->tiers.size()) : 0;
}

float BattlePassController::GetRelativeProgress() const {
    const auto tier = CurrentTier();
    // No tier in progress reads as a full bar, and the amount test also prevents a division by
    // zero. With offset 30, amount 20 and progress 35 the result is 5 / 20 = 0.25.
    if (!tier || tier->amount <= 0) return 1;
    return static_cast<float>(battlePass->taskProgress - tier->offset) / static_cast<float>(tier->amount);
}

int BattlePassController::GetRemainingAmountForNextTier() const {
    if (!battleSeason || !battlePass) return 0;
    int progress = battlePass->taskProgress;
    for (const protocol::BattlePassTier& tier : battleSeason->tiers) {
        // Amounts are per tier, not cumulative. For amounts 10, 20, 30 and progress 15, the first
        // tier uses up 10, and 20 - 5 leaves 15. Progress that exactly fills a tier moves on to
        // the next.
        if (tier.amount > progress) return tier.amount - progress;
        progress -= tier.amount;
    }
    return 0;
}

bool BattlePassController::IsAwardLocked(int tierIx, BattlePassGrade grade) const {
    // The pass is tested separately because the tier count can be above zero with only a season
    // known. The comparison relies on the order of the grade enum: a higher pass grade opens the
    // lower ones too.
    return tierIx >= GetUnlockedTiersCount() || !battlePass || grade > battlePass->grade;
}

bool BattlePassController::IsAwardTaken(int tierIx, BattlePassGrade grade) const {
    return battlePass && battlePass->IsAwardTaken(tierIx, static_cast<int>(grade));
}

int BattlePassController::GetAwailableAwards() const {
    int available = 0;
    // With three finished tiers, a pass of the lowest grade and one award already taken, this
    // gives 2.
    for (int tier = 0; tier < GetUnlockedTiersCount(); ++tier) {
        for (const BattlePassGrade grade : EnumValues<BattlePassGrade>()) {
            if (!IsAwardLocked(tier, grade) && !IsAwardTaken(tier, grade)) ++available;
        }
    }
    return available;
}

}  // namespace zarn::controllers
