#pragma once

#include "protocol/features/battle_pass.h"
#include "protocol/features/inbox.h"
#include "protocol/profile/user_profile_structure.h"
#include "protocol/race/race_messages.h"
#include "server/rules.h"

namespace zarn::server {

/// A run that has been credited, remembered in case its answer was lost and it comes again.
struct CreditedRun {
    ZARN_RECORD(CreditedRun);
    ZARN_FIELD(digest, std::string);
    ZARN_FIELD(creditedAt, int32_t);
    /// The `checkInTime` of the profile that first held it.
    ZARN_FIELD(checkInTime, int32_t);
};

/// What a check-in answer told the device of its energy, and how much energy the server had given by then.
struct EnergyAnswer {
    ZARN_RECORD(EnergyAnswer);
    ZARN_FIELD(checkInTime, int32_t);
    ZARN_FIELD(energy, int32_t);
    ZARN_FIELD(given, int32_t);
};

/// Where a rival's run comes from: a player's upload, or else the shipped run of that number.
struct RaceRunRef {
    ZARN_RECORD(RaceRunRef);
    ZARN_FIELD(uploaded, int64_t);
    ZARN_FIELD(shipped, int32_t);
};

/// A run that a rival races with in the current round, with what the rules need of it.
struct RaceRoundRun {
    ZARN_RECORD(RaceRoundRun);
    ZARN_FIELD(ref, RaceRunRef);
    ZARN_FIELD(startIndex, int32_t);
    ZARN_FIELD(totalTime, float);
    ZARN_FIELD(finished, bool);
};

/// A player whose runs race against ours; a negative id is one of the server's own.
struct RaceRival {
    ZARN_RECORD(RaceRival);
    ZARN_FIELD(id, int32_t);
    ZARN_FIELD(name, std::string);
    ZARN_FIELD(skin, int16_t);
    ZARN_FIELD(rating, int32_t);
};

/// The player's match, kept after it ends so that a repeated report gets the same answer.
struct RaceMatch {
    ZARN_RECORD(RaceMatch);
    ZARN_FIELD(matchId, int64_t);
    ZARN_FIELD(levels, std::vector<std::string>);
    ZARN_FIELD(levelVersions, std::vector<int16_t>);
    ZARN_FIELD(round, int32_t);
    /// Those still in the match; the n-th races with the n-th run.
    ZARN_FIELD(rivals, std::vector<RaceRival>);
    ZARN_FIELD(runs, std::vector<RaceRoundRun>);
    ZARN_FIELD(spawnPosition, int32_t);
    // The match's totals, paid when it ends.
    ZARN_FIELD(coins, int32_t);
    ZARN_FIELD(rating, int32_t);
    ZARN_FIELD(maxChestId, int32_t);
    ZARN_FIELD(goldChestKeys, int32_t);
    ZARN_FIELD(reportedRounds, int32_t);
    ZARN_FIELD(lastOutcome, protocol::RoundOutcome);
    ZARN_FIELD(lastAwards, protocol::Awards);
    ZARN_FIELD(isOver, bool);
};

/// Everything the server keeps about one player. It is stored as JSON, so a new field needs no migration. Times are
/// server times in seconds.
struct Player {
    ZARN_RECORD(Player);
    ZARN_FIELD(profile, protocol::UserProfileStructure);
    ZARN_FIELD(pass, protocol::BattlePassStructure);
    /// The texts of the letters are filled in from `letterTexts` in the player's language whenever they are sent.
    ZARN_FIELD(inbox, std::vector<protocol::InboxMessageStructure>);
    /// Each letter's texts in every language, by the letter's id, so that a letter follows a change of language.
    ZARN_FIELD(letterTexts, OrderedMap<int32_t, LetterRule>);

    /// Some device has shown that it holds this profile, so a blank one must be a new installation.
    ZARN_FIELD(isHeldByDevice, bool);
    ZARN_FIELD(creditedRuns, std::vector<CreditedRun>);
    /// The energy that the server has given or taken by itself (sold, rewarded, paid), all told, and what the latest
    /// check-in answers said. The device adds what it hears of to the profile record it holds, so a check-in can tell
    /// the energy whose answer never arrived and keep it.
    ZARN_FIELD(energyGiven, int32_t);
    ZARN_FIELD(energyAnswers, std::vector<EnergyAnswer>);

    /// The coins of the last run or race and the levels reached lately, until a video or crystals have doubled them.
    ZARN_FIELD(repeatableCoins, int32_t);
    /// The chapter that the player was in then. The offer was priced by it, even if the run unlocked the next one.
    ZARN_FIELD(repeatableChapter, int32_t);
    ZARN_FIELD(repeatableLevels, std::set<int32_t>);

    ZARN_FIELD(timeRewardSince, int32_t);
    /// The seconds that the player was last shown; the price of doubling is worked out from them.
    ZARN_FIELD(timeRewardShown, int32_t);

    ZARN_FIELD(lastChatLineSeen, int64_t);
    ZARN_FIELD(race, RaceMatch);
};

}  // namespace zarn::server
