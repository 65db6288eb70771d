#pragma once

#include <optional>

#include "controllers/abstract_controller.h"
#include "protocol/features/battle_pass.h"

namespace zarn::controllers {

/// The battle season and the player's pass, as the server last sent them. Until both are known there are no tiers.
class BattlePassController : public AbstractController {
public:
    BattlePassController();

    void InitBattlePass(std::optional<protocol::BattlePassStructure> pass) { battlePass = std::move(pass); }
    void InitBattleSeason(std::optional<protocol::BattleSeason> season) { battleSeason = std::move(season); }
    void RefreshBattlePassInfo();
    /// -1 for both claims everything. A failure is shown; after a success the caller gives the awards.
    void SendBattlePassRewardRequest(int tierIx, int gradeId,
                                     Callback<void(const protocol::BattlePassRewardResponse&)> onSuccess,
                                     Action onFail = {});

    /// Both are known, and belong together.
    bool checkBattlePassAndSeason() const;
    /// The finished tiers.
    int GetUnlockedTiersCount() const;
    bool IsTaskComplete() const { return !CurrentTier(); }
    /// Within the tier in progress, from 0 to 1.
    float GetRelativeProgress() const;
    int GetRemainingAmountForNextTier() const;
    bool IsAwardLocked(int tierIx, protocol::BattlePassGrade grade) const;
    bool IsAwardTaken(int tierIx, protocol::BattlePassGrade grade) const;
    /// How many can be claimed now.
    int GetAwailableAwards() const;
    int GetSeasonEndTime() const { return battlePass ? battlePass->seasonEndTime : 0; }

    std::optional<protocol::BattleSeason> battleSeason;
    std::optional<protocol::BattlePassStructure> battlePass;
    /// The server has granted rewards on its own account. The pass is already replaced; the window gives the awards.
    Event<const protocol::BattlePassRewardNotification&> RewardsPushed;

private:
    std::optional<protocol::BattlePassTierInfo> CurrentTier() const;
};

}  // namespace zarn::controllers
