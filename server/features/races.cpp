// Races: the price of one, matchmaking and the rounds of a match. Rivals are other players' uploaded runs of the same
// course and version, topped up with the runs that ship with the server.

#include <algorithm>
#include <cmath>
#include <cstring>

#include "config/resources/resource_manager.h"
#include "engine/core/assets.h"
#include "engine/core/format.h"
#include "foundation/game_settings.h"
#include "foundation/gzip_utils.h"
#include "protocol/race/race_messages.h"
#include "server/economy/ledger.h"
#include "server/features/accounts.h"
#include "server/features/features.h"
#include "server/rules.h"

namespace zarn::server {

using namespace protocol;
using net::ErrorEnum;

namespace {

// Eleven rivals and the player make a field of twelve. ChooseRuns stops at this count, so among
// thirty start places one is sure to be left for the player.
constexpr int kMostRivals = 11;
/// Start places of a course's grid.
constexpr int kStartPlaces = 30;
// The player starts here unless a rival's run already holds the place; ChooseRuns then searches
// upwards from 0.
constexpr int kPreferredPlayerPlace = 8;
// Counted in packed bytes, so HeadOf can turn a recording away before unpacking it.
constexpr size_t kLargestRun = 65535;
/// A run unpacks to far less; the bound only keeps a hostile one from filling the memory.
constexpr size_t kLargestUnpackedRun = 1 << 20;
// Added to a course's version while restoreOnFall is set: version 7 becomes 107, and shipped runs
// are then offered only to a match that asks for 107.
constexpr int kRestoreOnFallVersionModifier = 100;
constexpr int kUploadsKeptPerCourse = 3;
constexpr const char* kShippedRunsFolder = "rivals/";
constexpr const char* kBotNames[] = {"Bolt",  "Pip",   "Marlow", "Tansy",   "Rook", "Juniper",
                                     "Figgy", "Quill", "Sorrel", "Bramble", "Wren"};

/// The summary at the front of a recording.
struct RunHead {
    uint32_t serialVersion = 0;
    uint8_t startIndex = 0;
    // In seconds; RunsOf turns it into milliseconds.
    float totalTime = 0;
    bool finished = false;
};

/// Reads a gzipped recording's summary. Empty for anything that isn't one.
std::optional<RunHead> HeadOf(std::span<const uint8_t> recordData) {
    if (recordData.empty() || recordData.size() > kLargestRun) return std::nullopt;
    try {
        const Bytes bytes = GZipUtils::GUnzip(recordData, kLargestUnpackedRun);
        RunHead head;
        // The summary takes ten bytes: the version in 0 to 3, the start place in 4, the time in 5
        // to 8 and the finished flag in 9. The reads below rely on all ten being there.
        if (bytes.size() < 10) return std::nullopt;
        std::memcpy(&head.serialVersion, bytes.data(), 4);
        head.startIndex = bytes[4];
        // Copied byte by byte because the time starts at offset 5, which is not aligned for a
        // float. The value is taken in the host's byte order.
        std::memcpy(&head.totalTime, bytes.data() + 5, 4);
        head.finished = bytes[9] != 0;
        // Survivors sorts by this time, and a NaN would break the ordering that a sort needs.
        // RunsOf converts it to an integer, so infinity must not pass either.
        if (head.serialVersion != 3 || !std::isfinite(head.totalTime) || head.totalTime < 0) return std::nullopt;
        // ChooseRuns uses the start place as an index into a list of kStartPlaces entries, so 29
        // passes and 30 does not.
        if (head.startIndex >= kStartPlaces) return std::nullopt;
        return head;
    } catch (const std::exception&) {
        // Data that fails to unpack counts as no recording, so the callers skip that one run and
        // carry on with the rest.
        return std::nullopt;
    }
}

/// A run that a rival may race with.
struct Candidate {
    // A match keeps only this reference and the figures of the summary, not the recording. Load
    // uses it to find the bytes again.
    RaceRunRef ref;
    RunHead head;
    Bytes data;
};

// The one version for which the shipped runs are valid: the table's version of the course, shifted
// when the rules restore a runner after a fall.
int16_t ShippedVersion(const Call& call, const config::EpisodeLevelResource& level) {
    const bool restores = call.rules.handshake.restoreOnFall;
    return static_cast<int16_t>(level.version + (restores ? kRestoreOnFallVersionModifier : 0));
}

// Looks a course up and refuses the request if the tables lack it, so callers can use the
// reference without a check of their own.
const config::EpisodeLevelResource& KnownLevel(const Call& call, const std::string& name) {
    const config::EpisodeLevelResource* level = call.tables.GetEpisodeLevel(name);
    Require(level != nullptr, ErrorEnum::INVALID_ARGUMENT, "No such course: " + name);
    return *level;
}

// Numbers the course's files from 1 in sorted order. The sort keeps a number on the same file from
// call to call, which Load and ChooseRuns depend on when they look for a run by its number.
std::vector<Candidate> ShippedRuns(const Call& call, const std::string& levelName, int16_t version) {
    std::vector<Candidate> runs;
    const config::EpisodeLevelResource& level = KnownLevel(call, levelName);
    // Any other version gets an empty list and not a refusal; the match is then filled from
    // uploads alone.
    if (version != ShippedVersion(call, level)) return runs;
    std::vector<std::string> files = Assets::List(kShippedRunsFolder + level.sceneName);
    std::ranges::sort(files);
    for (int index = 0; index < std::ssize(files); ++index) {
        const std::string text = Assets::Read(files[index]);
        Bytes data(text.begin(), text.end());
        // A file that HeadOf rejects is left out but still uses up its number: if the second of
        // three is unreadable, the runs are 1 and 3.
        if (const auto head = HeadOf(data)) runs.push_back({{.shipped = index + 1}, *head, std::move(data)});
    }
    return runs;
}

/// Other players' latest runs of the course, the newest first.
std::vector<Candidate> UploadedRuns(Call& call, const std::string& levelName, int16_t version) {
    std::vector<Candidate> runs;
    // The player's own runs are left out in the query itself. The limit bounds how many recordings
    // are unpacked for one choice of rivals.
    Rows rows = call.database.Query(
        "SELECT id, data FROM race_runs WHERE level = ? AND version = ? AND player != ? ORDER BY id DESC LIMIT 200",
        levelName, int64_t{version}, int64_t{call.Profile().id});
    while (rows.Next()) {
        Bytes data = rows.Blob(1);
        if (const auto head = HeadOf(data)) runs.push_back({{.uploaded = rows.Integer(0)}, *head, std::move(data)});
    }
    return runs;
}

// Finds a recording again from the reference that the match stored. An uploaded run is read by its
// id, a shipped one by its number in the freshly built list.
Candidate Load(Call& call, const RaceRunRef& ref, const std::string& levelName, int16_t version) {
    if (ref.uploaded != 0) {
        Rows rows = call.database.Query("SELECT data FROM race_runs WHERE id = ?", ref.uploaded);
        if (rows.Next()) {
            Bytes data = rows.Blob(0);
            if (const auto head = HeadOf(data)) return {ref, *head, std::move(data)};
        }
    }
    for (Candidate& run : ShippedRuns(call, levelName, version)) {
        if (run.ref.shipped == ref.shipped) return std::move(run);
    }
    // Reached when neither source has the run, for instance when Keep has since deleted an
    // uploaded row. Refusing keeps RunsOf from returning fewer runs than the match has rivals.
    throw Refusal{ErrorEnum::ERROR, "A rival's run has gone"};
}

// Makes up a rival for a shipped run. The negated number serves as its id, which tells it from
// players with their positive ids and lets ChooseRuns find the same run number next round. Names
// wrap after eleven: run 12 has index 11 % 11 = 0 and is called Bolt again.
RaceRival BotRival(const Call& call, int shipped) {
    const auto& heroes = call.tables.GetHeroes();
    // The check for an empty table also avoids a remainder by zero.
    const int16_t skin = heroes.empty() ? int16_t{0} : static_cast<int16_t>(heroes[shipped % heroes.size()].id);
    return {.id = -shipped, .name = kBotNames[(shipped - 1) % std::size(kBotNames)], .skin = skin, .rating = 0};
}

/// Picks one run for each rival, each from its own start place, none of them the player's.
void ChooseRuns(Call& call, RaceMatch& match, bool chooseRivals) {
    const std::string& levelName = match.levels[match.round];
    const int16_t version = match.levelVersions[match.round];
    std::vector<Candidate> uploaded = UploadedRuns(call, levelName, version);
    std::vector<Candidate> shipped = ShippedRuns(call, levelName, version);
    std::vector<bool> taken(kStartPlaces);
    std::vector<RaceRoundRun> runs;
    // Marks the place and adds the run in one step. Callers add the matching rival alongside it,
    // so that runs[i] stays the run of rivals[i]; Survivors reads the two lists by the same index.
    const auto take = [&](Candidate& run) {
        taken[run.head.startIndex] = true;
        runs.push_back({.ref = run.ref,
                        .startIndex = run.head.startIndex,
                        .totalTime = run.head.totalTime,
                        .finished = run.head.finished});
    };
    const auto findFree = [&](std::vector<Candidate>& pool, auto&& fits) -> Candidate* {
        for (Candidate& run : pool) {
            if (!taken[run.head.startIndex] && fits(run)) return &run;
        }
        return nullptr;
    };

    if (chooseRivals) {
        match.rivals.clear();
        std::set<int64_t> players;
        for (Candidate& run : uploaded) {
            // The place is tested before the owner is noted in players. So a player whose newest
            // run clashes with a taken place can still enter with an older run from a free one.
            if (std::ssize(runs) == kMostRivals || taken[run.head.startIndex]) continue;
            Rows owner =
                call.database.Query("SELECT player, name, skin, rating FROM race_runs WHERE id = ?", run.ref.uploaded);
            // The failed insert means that this player already has a run in the match: each player
            // races at most once.
            if (!owner.Next() || !players.insert(owner.Integer(0)).second) continue;
            match.rivals.push_back({.id = static_cast<int32_t>(owner.Integer(0)),
                                    .name = owner.Text(1),
                                    .skin = static_cast<int16_t>(owner.Integer(2)),
                                    .rating = static_cast<int32_t>(owner.Integer(3))});
            take(run);
        }
        // Shipped runs only fill the seats that uploads have left, up to kMostRivals.
        for (Candidate& run : shipped) {
            if (std::ssize(runs) == kMostRivals || taken[run.head.startIndex]) continue;
            match.rivals.push_back(BotRival(call, run.ref.shipped));
            take(run);
        }
    } else {
        // A rival races on with its own run of the course if it has one, else with a shipped one.
        std::vector<RaceRival> rivals;
        // Tries four sources in order: the rival's own upload, the shipped run with the rival's
        // number, any shipped run, any upload. A player's positive id never equals a negated
        // shipped number, so the second step serves bots alone.
        for (const RaceRival& rival : match.rivals) {
            Candidate* run = nullptr;
            if (rival.id > 0) {
                run = findFree(uploaded, [&](const Candidate& c) {
                    Rows owner = call.database.Query("SELECT player FROM race_runs WHERE id = ?", c.ref.uploaded);
                    return owner.Next() && owner.Integer(0) == rival.id;
                });
            }
            if (!run) run = findFree(shipped, [&](const Candidate& c) { return c.ref.shipped == -rival.id; });
            if (!run) run = findFree(shipped, [](const Candidate&) { return true; });
            if (!run) run = findFree(uploaded, [](const Candidate&) { return true; });
            // The game pairs runs with rivals by position: past a rival without a run, none may have one.
            if (!run) break;
            take(*run);
            rivals.push_back(rival);
        }
        // Rivals after the first one without a run are dropped here, which shortens the field that
        // RewardRows and FinishRound count.
        match.rivals = std::move(rivals);
    }
    match.runs = std::move(runs);
    const int preferred = kPreferredPlayerPlace;
    int place = preferred;
    // If place 8 is taken, this tries 0, 1, 2 and so on. With 8, 0 and 1 taken the player gets 2.
    // The loop ends because at most eleven of the thirty places are taken.
    for (int index = 0; taken[place]; ++index) place = index;
    match.spawnPosition = place;
}

// Loads the recordings for the match's current round, in the order of match.runs, because the game
// pairs them with the rivals by position. It has to run after ChooseRuns has filled that list.
std::vector<RunStructure> RunsOf(Call& call, const RaceMatch& match) {
    std::vector<RunStructure> runs;
    for (const RaceRoundRun& run : match.runs) {
        Candidate loaded = Load(call, run.ref, match.levels[match.round], match.levelVersions[match.round]);
        RunStructure structure;
        structure.recordMeta = RunRecordMetaStructure{};
        structure.recordMeta->serialVersion = loaded.head.serialVersion;
        structure.recordMeta->spawnPosition = loaded.head.startIndex;
        // A fraction of a millisecond is cut off: 61.5 seconds become 61500.
        structure.recordMeta->totalTimeMillis = static_cast<int32_t>(loaded.head.totalTime * 1000);
        structure.recordMeta->finished = loaded.head.finished;
        structure.recordData = std::move(loaded.data);
        runs.push_back(std::move(structure));
    }
    return runs;
}

/// A lost round may take rating away, so a total stops at the ends of its range rather than at zero.
int32_t Added(int32_t total, int32_t change) {
    // The sum is made in 64 bits, so it cannot overflow before it is clamped.
    return static_cast<int32_t>(std::clamp<int64_t>(int64_t{total} + change, INT32_MIN, INT32_MAX));
}

// How many runners go on from a round counted from 0. The first entry of the list is passed over:
// with {12, 6, 3}, round 0 gives 6, round 1 gives 3 and round 2 gives 0. A result of 0 means that
// no place wins the round.
int QualificationCount(const Call& call, int round) {
    const auto& counts = call.rules.handshake.qualificationCountPerStage;
    if (!counts || round + 1 >= std::ssize(*counts)) return 0;
    return (*counts)[round + 1];
}

/// What a place in a round earns, as the game shows it: coins by the place, the row's awards and its chest.
Awards AwardsFor(const Call& call, int round, int place, bool isVictory) {
    const int qualification = QualificationCount(call, round);
    // The table counts rounds from 1 and has two rows without a real place: 0 for a victory and -1
    // for a defeat.
    const int rowPlace = place > 0 ? place : isVictory ? 0 : -1;
    const config::RunLevelRewardResource* row = call.tables.GetRunLevelRewards(round + 1, isVictory, rowPlace);
    if (!row) return {};
    Awards awards;
    // A result without a place is priced as the first place of its row.
    const int coins = static_cast<int>(row->GetCoinsFromRange(std::max(place, 1), qualification));
    if (coins > 0) awards.push_back({.awardKind = AwardKindEnum::COINS, .count = coins});
    for (const GenericAwardStructure& award : row->awards) awards.push_back(award);
    if (row->maxChestId > 0 && isVictory)
        awards.push_back(
            {.awardKind = AwardKindEnum::RUN_CHEST, .count = 1, .itemId = static_cast<int16_t>(row->maxChestId)});
    return awards;
}

/// A row for every place of the round's field, and one for a defeat without a place.
std::vector<RunLevelRewardStructure> RewardRows(const Call& call, const RaceMatch& match) {
    std::vector<RunLevelRewardStructure> rows;
    const int qualification = QualificationCount(call, match.round);
    const int field = static_cast<int>(match.rivals.size()) + 1;
    // With 11 rivals the field is 12, which makes 14 rows: -1 for the defeat, 0 for a victory
    // without a place, then 1 to 12.
    for (int place = -1; place <= field; ++place) {
        const bool isVictory = place >= 0 && place <= qualification;
        RunLevelRewardStructure row;
        row.place = place;
        row.rewards = AwardsFor(call, match.round, place, isVictory);
        const int rowPlace = place > 0 ? place : isVictory ? 0 : -1;
        const auto* resource = call.tables.GetRunLevelRewards(match.round + 1, isVictory, rowPlace);
        row.fortuneWheelType = FortuneWheelType::NONE;
        if (resource && isVictory && !resource->displayedWheelsSet.empty())
            row.fortuneWheelType = *resource->displayedWheelsSet.begin();
        rows.push_back(std::move(row));
    }
    return rows;
}

/// Mirrors the game: the rivals whose runs would have qualified with the player, fastest first.
std::set<int32_t> Survivors(const Call& call, const RaceMatch& match) {
    // Sorts indexes and not the runs themselves, since the index is what ties a run to its rival.
    // The smaller of the two sizes keeps both lookups in range.
    std::vector<int> order(std::min(match.runs.size(), match.rivals.size()));
    for (int index = 0; index < std::ssize(order); ++index) order[index] = index;
    std::ranges::stable_sort(order, {}, [&](int index) { return match.runs[index].totalTime; });
    const int qualification = QualificationCount(call, match.round);
    std::set<int32_t> survivors;
    for (const int index : order) {
        // The player holds one of the qualifying places. With a qualification of 6 at most five
        // rivals stay, and with 1 the loop stops before it adds any.
        if (std::ssize(survivors) + 1 == qualification) break;
        if (match.runs[index].finished && match.runs[index].startIndex != match.spawnPosition)
            survivors.insert(match.rivals[index].id);
    }
    return survivors;
}

// Stores the player's run as a future rival for others. A recording that is unreadable, or that
// starts from a place other than the one assigned, is passed over quietly, and the round still
// counts.
void Keep(Call& call, const RaceMatch& match, const RunStructure& run) {
    const std::optional<RunHead> head = HeadOf(run.recordData);
    if (!head || head->startIndex != match.spawnPosition) return;
    const UserProfileStructure& profile = call.Profile();
    const std::string& level = match.levels[match.round];
    const int16_t version = match.levelVersions[match.round];
    // Name, skin and rating are stored with the run as they are now. ChooseRuns builds the rival
    // from this row and not from the owner's current profile.
    call.database.Run(
        "INSERT INTO race_runs (level, version, player, name, skin, rating, data) VALUES (?, ?, ?, ?, ?, ?, ?)", level,
        int64_t{version}, int64_t{profile.id},
        PublicName(profile.id, profile.playerPrefs ? profile.playerPrefs->name : ""), int64_t{profile.skin},
        int64_t{profile.rating}, std::span<const uint8_t>(run.recordData));
    // Runs after the insert, so the new recording is one of the three newest that stay for this
    // player, course and version.
    call.database.Run(
        "DELETE FROM race_runs WHERE level = ? AND version = ? AND player = ? AND id NOT IN "
        "(SELECT id FROM race_runs WHERE level = ? AND version = ? AND player = ? ORDER BY id DESC LIMIT ?)",
        level, int64_t{version}, int64_t{profile.id}, level, int64_t{version}, int64_t{profile.id},
        int64_t{kUploadsKeptPerCourse});
}

// Pays what FinishRound has added up over the rounds, once, when the match is won or lost. The
// coin total is also given as experience, and the rating may be negative.
void PayOut(Call& call, RaceMatch& match) {
    const auto coins = static_cast<int32_t>(match.coins);
    Give(call, {{.awardKind = AwardKindEnum::COINS, .count = coins},
                {.awardKind = AwardKindEnum::EXPERIENCE, .count = coins},
                {.awardKind = AwardKindEnum::RATING, .count = match.rating},
                {.awardKind = AwardKindEnum::GOLD_CHEST_KEY, .count = match.goldChestKeys}});
    if (match.maxChestId > 0)
        Give(call,
             {{.awardKind = AwardKindEnum::RUN_CHEST, .count = 1, .itemId = static_cast<int16_t>(match.maxChestId)}});
    // From here on FinishRound refuses any new round of this match and only answers a repeat of
    // the last report.
    match.isOver = true;
    // The result screen offers to double a match's coins as it does a chapter run's.
    call.player.repeatableCoins = coins;
    call.player.repeatableChapter = call.Profile().currentChapter;
}

// Builds the answer from the stored match alone, so a repeated report can be answered without
// settling the round again.
void Describe(Call& call, const RaceMatch& match, FinishRoundResponse& response) {
    response.serialVersion = GameSettings::PvpSerializerVersion;
    response.roundOutcome = match.lastOutcome;
    response.roundAwards = match.lastAwards;
    response.profileRating = call.Profile().rating;
    response.profileMaxRating = call.Profile().maxRating;
    // After a win that leads on, match.round already points at the next course, and the fields
    // below describe that one. A finished match has none.
    if (match.lastOutcome != RoundOutcome::MoveToNextRound) return;
    response.nextLevelName = match.levels[match.round];
    response.nextLevelSpawnPosition = static_cast<uint8_t>(match.spawnPosition);
    response.rivalRuns = RunsOf(call, match);
    response.runLevelRewards = RewardRows(call, match);
}

// The game pays for a race before it asks for one, except for the tutorial, so the price stands on its own.
void PayToPlay(Call& call, const PvpPlayRequest&, PvpPlayResponse& response) {
    Pay(call, WithdrawKindEnum::COINS, call.rules.runnerPlayPrice);
    response.coins = call.Profile().coins;
    response.runnerPlayPrice = call.rules.runnerPlayPrice;
}

// Gives the same two figures as PayToPlay but takes no payment.
void DescribePrice(const Call& call, PvpPlayResponse& response) {
    response.coins = call.Profile().coins;
    response.runnerPlayPrice = call.rules.runnerPlayPrice;
}

void Matchmake(Call& call, const MatchmakeRequest& request, MatchmakeResponse& response) {
    response.serialVersion = GameSettings::PvpSerializerVersion;
    const size_t rounds = request.levels.size();
    Require(rounds >= 1 && rounds <= 3 && request.levelVersions.size() == rounds, ErrorEnum::INVALID_ARGUMENT,
            "One to three courses, each with its version");
    // Built in a local variable and stored only at the end. A refusal on the way, such as an
    // unknown course or a missing run, leaves the player's previous match as it was.
    RaceMatch match;
    // Keeps the table's scene name, not the text of the request. FinishRound later compares the
    // reported course with this name.
    for (const std::string& name : request.levels) match.levels.push_back(KnownLevel(call, name).sceneName);
    match.levelVersions = request.levelVersions;
    // The profile id fills the upper half and a random number the lower: profile 5 with 7 gives
    // 21474836487. The random part starts at 1, so the id is never 0, which FinishRound takes for
    // no match.
    match.matchId = (int64_t{call.Profile().id} << 32) | static_cast<uint32_t>(call.random.Range(1, INT32_MAX));
    ChooseRuns(call, match, true);

    response.matchId = match.matchId;
    for (const RaceRival& rival : match.rivals) {
        RivalInfo info;
        info.profileId = rival.id;
        info.name = rival.name;
        info.skin = rival.skin;
        info.rating = rival.rating;
        response.rivals.push_back(std::move(info));
    }
    response.levels = match.levels;
    response.spawnPosition = static_cast<uint8_t>(match.spawnPosition);
    response.rivalRuns = RunsOf(call, match);
    response.runLevelRewards = RewardRows(call, match);
    call.player.race = std::move(match);
}

// Settles one round: checks the report, keeps the run, adds the awards to the match's totals, then
// either prepares the next round or pays out. Nothing is given to the player before the match
// ends.
void FinishRound(Call& call, const FinishRoundRequest& request, FinishRoundResponse& response) {
    response.serialVersion = GameSettings::PvpSerializerVersion;
    RaceMatch& match = call.player.race;
    Require(match.matchId != 0 && request.matchId == match.matchId, ErrorEnum::INVALID_ARGUMENT, "No such match");
    // Checked before any sum: the index is the device's, and may be anything.
    Require(request.roundIndex >= 0 && request.roundIndex < std::ssize(match.levels), ErrorEnum::INVALID_ARGUMENT,
            Format("No round {0} in a match of {1}", request.roundIndex, match.levels.size()));
    // The game sends a report again when its answer was lost: answer it again, and pay nothing more.
    if (request.roundIndex == match.reportedRounds - 1) return Describe(call, match, response);
    Require(!match.isOver && request.roundIndex == match.round, ErrorEnum::INVALID_ARGUMENT, "Not this round");
    Require(request.levelName == match.levels[match.round], ErrorEnum::INVALID_ARGUMENT, "Not this course");
    // The place prices the round's coins, so one that no runner of this field could take is refused, not priced.
    const int field = static_cast<int>(match.rivals.size()) + 1;
    Require(request.place >= 0 && request.place <= field, ErrorEnum::INVALID_ARGUMENT,
            Format("No place {0} in a field of {1}", request.place, field));

    // Must come before the round advances, because Keep reads the course and start place of the
    // round just run.
    if (request.run) Keep(call, match, *request.run);
    const int qualification = QualificationCount(call, match.round);
    // Place 0 stands for no place and counts as a defeat.
    const bool isVictory = request.place > 0 && request.place <= qualification;
    match.lastAwards = AwardsFor(call, match.round, request.place, isVictory);
    for (const GenericAwardStructure& award : match.lastAwards) {
        if (award.awardKind == AwardKindEnum::COINS) match.coins = Added(match.coins, award.count);
        if (award.awardKind == AwardKindEnum::RATING) match.rating = Added(match.rating, award.count);
        if (award.awardKind == AwardKindEnum::GOLD_CHEST_KEY)
            match.goldChestKeys = SaturatedSum(match.goldChestKeys, award.count);
        // Only the best chest of the match is kept, and PayOut gives a single one.
        if (award.awardKind == AwardKindEnum::RUN_CHEST)
            match.maxChestId = std::max<int32_t>(match.maxChestId, award.itemId);
    }
    match.reportedRounds = match.round + 1;
    const bool isLast = match.round + 1 >= std::ssize(match.levels);
    match.lastOutcome = !isVictory ? RoundOutcome::LoseMatch
                        : isLast   ? RoundOutcome::WinMatch
                                   : RoundOutcome::MoveToNextRound;
    if (match.lastOutcome == RoundOutcome::MoveToNextRound) {
        // Survivors needs the rivals and runs of the finished round, still paired by index. So it
        // runs before the rivals are thinned out, the round moves on and ChooseRuns replaces the
        // runs.
        const std::set<int32_t> survivors = Survivors(call, match);
        std::erase_if(match.rivals, [&](const RaceRival& rival) { return !survivors.contains(rival.id); });
        ++match.round;
        ChooseRuns(call, match, false);
    } else {
        PayOut(call, match);
    }
    Describe(call, match, response);
}

}  // namespace

void AddRaceHandlers(HandlerTable& table) {
    table.On(PayToPlay, DescribePrice);
    table.On(Matchmake);
    table.On(FinishRound);
}

}  // namespace zarn::server
