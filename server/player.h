#pragma once

#include "protocol/features/battle_pass.h"
#include "protocol/features/inbox.h"
#include "protocol/profile/user_profile_structure.h"

namespace zarn::server {

/// A run that has been credited, remembered in case its answer was lost and it comes again.
struct CreditedRun {
    ZARN_RECORD(CreditedRun);
    ZARN_FIELD(digest, std::string);
    ZARN_FIELD(creditedAt, int32_t);
    /// The `checkInTime` of the profile that first held it.
    ZARN_FIELD(checkInTime, int32_t);
};

/// Everything the server keeps about one player. It is stored as JSON, so a new field needs no migration. Times are
/// server times in seconds.
struct Player {
    ZARN_RECORD(Player);
    ZARN_FIELD(profile, protocol::UserProfileStructure);
    ZARN_FIELD(pass, protocol::BattlePassStructure);
    ZARN_FIELD(inbox, std::vector<protocol::InboxMessageStructure>);

    /// Some device has shown that it holds this profile, so a blank one must be a new installation.
    ZARN_FIELD(isHeldByDevice, bool);
    ZARN_FIELD(creditedRuns, std::vector<CreditedRun>);
    /// Energy that the device doesn't know of yet, to add to what it next reports.
    ZARN_FIELD(unseenEnergy, int32_t);

    /// The coins of the last run or race and the levels reached lately, until a video or crystals have doubled them.
    ZARN_FIELD(repeatableCoins, int32_t);
    /// The chapter that the player was in then. The offer was priced by it, even if the run unlocked the next one.
    ZARN_FIELD(repeatableChapter, int32_t);
    ZARN_FIELD(repeatableLevels, std::set<int32_t>);

    ZARN_FIELD(timeRewardSince, int32_t);
    /// The seconds that the player was last shown; the price of doubling is worked out from them.
    ZARN_FIELD(timeRewardShown, int32_t);

    ZARN_FIELD(lastChatLineSeen, int64_t);
};

}  // namespace zarn::server
