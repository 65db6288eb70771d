/*
 * Talks to the race server on behalf of a match: it asks for one, reports each raced round, and
 * turns the answers into an `EpisodeRunInfo` for the caller and rival recordings for the
 * `RemoteRecordRegister`. Each conversation parks its callback in a member, and the handler that
 * answers takes it out before calling it. Round reports are numbered as well, so that an answer to
 * an abandoned match is told from the one awaited. A round still owed to the server is kept in the
 * device's preferences; at start it is reported first, and match requests made meanwhile wait
 * until that is done.
 */
#include "runner/episodes/episode_load_controller.h"

#include <sstream>

#include "config/resources/resource_manager.h"
#include "controllers/check_in_controller.h"
#include "controllers/user_progress_controller.h"
#include "engine/core/console.h"
#include "engine/core/error.h"
#include "engine/core/format.h"
#include "engine/core/random_source.h"
#include "engine/platform/preferences.h"
#include "foundation/game_register.h"
#include "foundation/game_settings.h"
#include "foundation/logging/debug_utils.h"
#include "model/profile/user_profile.h"
#include "net/codec/binary_serialize_utils.h"
#include "net/connection/pvp_connection.h"
#include "net/connection/reliable_messenger.h"
#include "runner/episodes/episode_data_loader.h"
#include "runner/recording/record_format.h"
#include "runner/recording/remote_record_register.h"

namespace zarn::runner {

// Looked up at each use, so a connection set through `SetConnection` takes effect from the next
// request on.
net::IConnection& EpisodeLoadController::Connection() const {
    return connection_ ? *connection_ : GameRegister::Get<net::PvpConnection>();
}

void EpisodeLoadController::RequestMatch(int episodeId, bool isTutorial, MatchResult onRequestMatchResult) {
    // The server drops a player's match when the next begins, so the one the game was killed in is reported first.
    if (settling_) {
        // The whole request is repeated later, not just its sending, so the player's level, the
        // courses and the server address are read when it really goes out.
        afterSettling_ = {this, [this, episodeId, isTutorial, onRequestMatchResult] {
                              RequestMatch(episodeId, isTutorial, onRequestMatchResult);
                          }};
        return;
    }
    // Cleared before the address check, so that even a request refused there ends the wait for a
    // former match's answers.
    onRequestMatchResult_ = nullptr;
    onFinishRoundResult_ = nullptr;
    if (GameSettings::Current().PvpServerUrl.empty())
        return onRequestMatchResult(net::ErrorEnum::NET_CONNECT_ERROR, std::nullopt);

    // Stored before sending, because both handlers below look for it in the member rather than
    // carry it themselves.
    onRequestMatchResult_ = std::move(onRequestMatchResult);
    const int playerLevel = GameRegister::Get<model::UserProfile>().level;
    protocol::MatchmakeRequest request;
    request.serialVersion = GameSettings::PvpSerializerVersion;
    request.episodeId = episodeId;
    request.levels = GameRegister::Get<EpisodeDataLoader>().SelectLevelsForRun(episodeId, playerLevel, isTutorial);
    // Versions pair with courses by position. A course that the table lacks still adds its -1,
    // which keeps the two lists aligned.
    for (const std::string& level : request.levels) request.levelVersions.push_back(GetLevelVersion(level));
    Connection().Send<protocol::MatchmakeResponse>(
        std::move(request), {this, [this](const protocol::MatchmakeResponse& answer) { OnMatchMakeResponse(answer); }},
        {this, [this](net::ErrorEnum error) {
             // The member is emptied before the call, so the callback may ask for another match
             // without its new callback being wiped afterwards.
             if (auto callback = std::exchange(onRequestMatchResult_, nullptr)) callback(error, std::nullopt);
         }});
}

int16_t EpisodeLoadController::GetLevelVersion(std::string_view levelName) {
    const auto* level = GameRegister::Get<config::ResourceManager>().GetEpisodeLevel(levelName);
    if (!level) return -1;
    const int modifier = GameSettings::Current().RestoreOnFall ? GameSettings::RestoreOnFallLevelVersionModifier : 0;
    // The sum is narrowed to 16 bits: a course's version plus the modifier has to stay within
    // 32767 to arrive unchanged.
    return static_cast<int16_t>(level->version + modifier);
}

// Checks the answer completely before touching the shared records, then fills those before calling
// back, since the callback goes straight on to load the first course.
void EpisodeLoadController::OnMatchMakeResponse(const protocol::MatchmakeResponse& response) {
    MatchResult callback = std::exchange(onRequestMatchResult_, nullptr);
    if (!callback) return;
    if (response.ErrEnum() != net::ErrorEnum::OK) return callback(response.ErrEnum(), std::nullopt);
    // A match of no rounds would end before it began, and one longer than the qualification counts has rounds that
    // no place could win.
    const int rounds = static_cast<int>(response.levels.size());
    if (rounds < 1 || rounds > GameSettings::LevelsInRun) {
        Console::LogWarning(
            Format("A match of {0} rounds is refused: one to {1} can be raced", rounds, GameSettings::LevelsInRun));
        return callback(net::ErrorEnum::ERROR, std::nullopt);
    }

    std::vector<RivalInfo> rivals;
    for (const protocol::RivalInfo& rival : response.rivals) rivals.push_back(RivalInfoFromStruct(rival));
    // The courses are taken from the answer, not from those offered in the request.
    // `EpisodeLoader` checks each name against the level table before loading it.
    EpisodeRunInfo runInfo(response.levels, std::move(rivals));
    runInfo.MatchId = response.matchId;
    runInfo.CurrentLevelRewards = response.runLevelRewards;

    auto& records = GameRegister::Get<RemoteRecordRegister>();
    records.SetPlayerIndex(response.spawnPosition);
    records.SetRivalRecords(ReadRivalRuns(response.rivalRuns));
    callback(net::ErrorEnum::OK, std::move(runInfo));
}

RivalInfo EpisodeLoadController::RivalInfoFromStruct(const protocol::RivalInfo& rival) {
    const auto* hero = GameRegister::Get<config::ResourceManager>().GetHeroResource(rival.skin);
    // A skin without a hero resource here falls back to the default prefab, so an unknown skin
    // does not cost the match a rival.
    return {rival.profileId, rival.name, hero ? hero->prefab : DefaultRivalSkin, rival.rating};
}

std::vector<RunRecordPtr> EpisodeLoadController::ReadRivalRuns(const std::vector<protocol::RunStructure>& runs) {
    std::vector<RunRecordPtr> records;
    for (const protocol::RunStructure& run : runs) {
        // The result can be shorter than the input, so positions don't carry over: of three runs
        // with the second unreadable, the first and third come back at 0 and 1.
        if (RunRecordPtr record = RivalRunFromStruct(run)) records.push_back(std::move(record));
    }
    return records;
}

RunRecordPtr EpisodeLoadController::RivalRunFromStruct(const protocol::RunStructure& run) {
    try {
        // The data comes from the server and unpacking may throw. Caught here, one bad recording
        // becomes a null that `ReadRivalRuns` drops, instead of ending the match.
        return UnpackRecord(run.recordData);
    } catch (const std::exception& error) {
        DebugUtils::reportBug(error);
        return nullptr;
    }
}

protocol::RunStructure EpisodeLoadController::RivalRunToStruct(const RunRecord& record) {
    protocol::RunStructure run;
    run.recordData = PackRecord(record);
    // Larger, it could not be written, and the whole round report would be lost with it.
    if (run.recordData.size() > net::BinarySerializeUtils::kLargestCount)
        throw Error(Format("The run packs into {0} bytes, more than a message can carry", run.recordData.size()));
    protocol::RunRecordMetaStructure meta;
    meta.serialVersion = GameSettings::PvpSerializerVersion;
    meta.spawnPosition = record.Meta.startIndex;
    // Seconds become whole milliseconds, with any remaining fraction cut off: 62.5 gives 62500.
    meta.totalTimeMillis = static_cast<int32_t>(record.Meta.totalTime * 1000);
    meta.finished = record.Meta.finished;
    run.recordMeta = meta;
    return run;
}

// Serves both a round just raced and one owed from an earlier start; the latter has no recording
// and passes null. `CurrentLevel` must not be negative, as only its upper end is checked here.
protocol::FinishRoundRequest EpisodeLoadController::MakeRoundRequest(const EpisodeRunInfo& runInfo,
                                                                     const RunRecordPtr& rec, int place) const {
    protocol::FinishRoundRequest request;
    request.serialVersion = GameSettings::PvpSerializerVersion;
    request.matchId = runInfo.MatchId;
    request.roundIndex = runInfo.CurrentLevel;
    request.levelName = runInfo.CurrentLevel < std::ssize(runInfo.Levels) ? runInfo.Levels[runInfo.CurrentLevel] : "";
    request.levelVersion = GetLevelVersion(request.levelName);
    const float uploadDraw = RandomSource::Shared().Range(0.f, 100.f);
    // A finished run always qualifies for upload. An unfinished one depends on the draw: with the
    // percentage at 25, a draw of 17 sends it and one of 60 does not.
    if (rec && (rec->Meta.finished || uploadDraw <= GameSettings::Current().FailedReplayUploadPercent)) {
        try {
            // Assigned only once packing has succeeded. When it throws an `Error`, the report
            // still goes out with the round and place, just without the recording.
            request.run = RivalRunToStruct(*rec);
        } catch (const Error&) {
            Console::LogError("Failed to create optimized run record structure!");
        }
    }
    request.place = place;
    return request;
}

void EpisodeLoadController::FinishRoundRequest(const EpisodeRunInfo& runInfo, const RunRecordPtr& rec, int place,
                                               RoundResult onFinishRoundResult) {
    // In place before the report is sent, since `IsAwaited` treats a report without a callback as
    // one from a match that was left.
    onFinishRoundResult_ = std::move(onFinishRoundResult);
    protocol::FinishRoundRequest request = MakeRoundRequest(runInfo, rec, place);

    // The callback alone can't identify an answer. If report 1 was left and report 2 is now
    // awaited, a late answer to 1 finds a callback, but 1 differs from 2 and it is not mistaken
    // for the current one.
    const int report = ++lastReport_;
    const net::ReliableBaseHttpMessenger messenger(Connection(), Owner(*this), kRoundReportAttempts,
                                                   kRoundReportInterval);
    messenger.Send<protocol::FinishRoundResponse>(
        std::move(request),
        {this, [this, report](const protocol::FinishRoundResponse& answer) { OnFinishRoundResponse(answer, report); }},
        {this, [this, report](net::ErrorEnum error) { OnFinishRoundFailed(error, report); }});
}

void EpisodeLoadController::OnFinishRoundFailed(net::ErrorEnum error, int report) {
    // Given up on, a report may still have reached the server, as when only its answer was lost.
    if (!IsAwaited(report)) return SettleLeftRound();
    // `IsAwaited` has just established that there is a callback, so it is called without another
    // test.
    std::exchange(onFinishRoundResult_, nullptr)(error, std::nullopt);
}

namespace {

constexpr const char* kOwedRoundKey = "RaceRoundOwed";

/// "match round place course course...", as the device keeps it.
std::optional<EpisodeRunInfo> ReadOwedRound(int& place) {
    std::istringstream text(Preferences::GetString(kOwedRoundKey));
    int64_t matchId = 0;
    int round = 0;
    std::vector<std::string> levels;
    if (!(text >> matchId >> round >> place)) return std::nullopt;
    for (std::string level; text >> level;) levels.push_back(level);
    // The round must point at one of the courses. "81 1 2 A B C" reads as match 81, round 1 on
    // course B, place 2; "81 3 2 A B C" is rejected, since the rounds there run from 0 to 2.
    if (round < 0 || round >= std::ssize(levels)) return std::nullopt;
    EpisodeRunInfo runInfo(std::move(levels), {});
    runInfo.MatchId = matchId;
    runInfo.CurrentLevel = round;
    return runInfo;
}

}  // namespace

// The round is passed separately because it may be the one after `runInfo.CurrentLevel`. There is
// a single entry, so each call replaces the round owed before.
void EpisodeLoadController::OweRound(const EpisodeRunInfo& runInfo, int round, int place) {
    std::string text = Format("{0} {1} {2}", runInfo.MatchId, round, place);
    // Names are split at whitespace when read back, so a course name must not contain any.
    for (const std::string& level : runInfo.Levels) text += " " + level;
    Preferences::SetString(kOwedRoundKey, text);
    Preferences::Save();
}

void EpisodeLoadController::ForgetOwedRound() {
    if (!Preferences::HasKey(kOwedRoundKey)) return;
    Preferences::DeleteKey(kOwedRoundKey);
    Preferences::Save();
}

void EpisodeLoadController::SettleInterruptedMatch() {
    int place = 0;
    const std::optional<EpisodeRunInfo> owed = ReadOwedRound(place);
    // An entry that can't be read is deleted, or it would be met again at every start.
    if (!owed) return ForgetOwedRound();
    if (GameSettings::Current().PvpServerUrl.empty()) return;
    Console::LogWarning(Format("Reporting round {0} of a match that the game was closed in", owed->CurrentLevel));
    // Raised before sending, so that a match requested from now on is held back until
    // `EndSettling`.
    settling_ = true;
    const net::ReliableBaseHttpMessenger messenger(Connection(), Owner(*this), kRoundReportAttempts,
                                                   kRoundReportInterval);
    // Its awards are not the run's that the profile holds now: the server pays the match, and a check-in brings it.
    messenger.Send<protocol::FinishRoundResponse>(
        MakeRoundRequest(*owed, nullptr, place),
        {this, [this, runInfo = *owed](
                   const protocol::FinishRoundResponse& answer) { OnInterruptedRoundAnswered(runInfo, answer); }},
        // Kept for the next start.
        {this, [this](net::ErrorEnum) { EndSettling(); }});
}

void EpisodeLoadController::OnInterruptedRoundAnswered(const EpisodeRunInfo& runInfo,
                                                       const protocol::FinishRoundResponse& answer) {
    // Goes round by round: each win moves the debt one course further, and the last course stops
    // it. With three courses and round 0 owed, at most rounds 0, 1 and 2 are reported.
    if (answer.ErrEnum() == net::ErrorEnum::OK && answer.roundOutcome == protocol::RoundOutcome::MoveToNextRound &&
        !runInfo.IsLastLevel()) {
        // The round was won, and the game closed in the next one, which is lost.
        OweRound(runInfo, runInfo.CurrentLevel + 1, 0);
        // Reads the entry just written instead of sending directly, so a game killed midway
        // resumes from this later round. `settling_` stays set throughout, and a waiting match
        // goes on waiting.
        return SettleInterruptedMatch();
    }
    ForgetOwedRound();
    EndSettling();
    SettleLeftRound();
}

void EpisodeLoadController::EndSettling() {
    // Must be cleared before the waiting request runs, or `RequestMatch` would put it back in the
    // queue.
    settling_ = false;
    if (auto next = std::exchange(afterSettling_, nullptr)) next();
}

void EpisodeLoadController::SettleLeftRound() {
    Console::LogWarning("A left match's round report has settled; checking in for what the server paid");
    GameRegister::Get<controllers::CheckInController>().BackgroundSyncProgress();
}

void EpisodeLoadController::OnFinishRoundResponse(const protocol::FinishRoundResponse& response, int report) {
    // The awards of a left match would go into whatever run the profile holds now, and nothing would pay them.
    if (!IsAwaited(report)) {
        // Only a match that moved on is sure to be unpaid. A refusal is not: a report carried out whose answer was
        // lost is refused when it comes again after a new match has begun.
        if (response.ErrEnum() != net::ErrorEnum::OK ||
            response.roundOutcome != protocol::RoundOutcome::MoveToNextRound)
            SettleLeftRound();
        return;
    }
    // Added before the callback, which may end the run and show its result.
    GameRegister::Get<controllers::UserProgressController>().AddRoundAwards(response.roundAwards);
    RoundResult callback = std::exchange(onFinishRoundResult_, nullptr);
    if (response.ErrEnum() != net::ErrorEnum::OK) return callback(response.ErrEnum(), std::nullopt);
    if (response.roundOutcome == protocol::RoundOutcome::MoveToNextRound) {
        // The next round's start position and rivals replace the old ones before the callback, as
        // that may load the next course at once. When the match ends, the records are left as they
        // were.
        auto& records = GameRegister::Get<RemoteRecordRegister>();
        records.SetPlayerIndex(response.nextLevelSpawnPosition);
        records.SetRivalRecords(ReadRivalRuns(response.rivalRuns));
    }
    callback(net::ErrorEnum::OK, response);
}

}  // namespace zarn::runner
