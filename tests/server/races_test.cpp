/*
 * Takes devices through matches: matchmaking names the courses and returns rivals with their
 * recorded runs, and a report after each round moves the match on, ends it or is refused.
 * Recordings are built here as small gzipped headers, and the same offsets are used to read back
 * whose run the server handed out. Runs that one device uploads become rivals for others, so the
 * order in which devices join and report decides what is expected. A report needs the answer to an
 * earlier matchmaking, from which it takes the match id and course names.
 */
#include <cstring>

#include "engine/core/assets.h"
#include "engine/core/format.h"
#include "engine/platform/files.h"
#include "foundation/game_settings.h"
#include "foundation/gzip_utils.h"
#include "protocol/race/race_messages.h"
#include "tests/server/server_fixture.h"

namespace zarn::server {
namespace {

using namespace net;
using namespace protocol;
using enum ErrorEnum;

// Added to a course's table version in the versions that `Matchmaking` sends.
constexpr int kRestoreOnFallModifier = 100;

/// A recording as far as the server reads it: its summary, gzipped.
RunStructure RunOf(int startIndex, float totalTime, bool finished) {
    // Bytes 0 to 3 hold the version, 4 the start, 5 to 8 the time as a float and 9 the finished
    // flag; the last 24 aren't filled in here. `TimeOf` and `StartOf` rely on these offsets, so
    // all three functions must change together.
    Bytes head(10 + 24);
    const uint32_t version = 3;
    std::memcpy(head.data(), &version, 4);
    head[4] = static_cast<uint8_t>(startIndex);
    // Offset 5 isn't aligned for a float, hence the byte copy instead of a cast.
    std::memcpy(head.data() + 5, &totalTime, 4);
    head[9] = finished ? 1 : 0;
    RunStructure run;
    run.recordData = GZipUtils::GZip(head);
    return run;
}

float TimeOf(const RunStructure& run) {
    const Bytes bytes = GZipUtils::GUnzip(run.recordData);
    float time = 0;
    std::memcpy(&time, bytes.data() + 5, 4);
    return time;
}

int StartOf(const RunStructure& run) {
    // `at` throws if the recording is too short to hold a start.
    return GZipUtils::GUnzip(run.recordData).at(4);
}

// Bases are built from left to right and destroyed in reverse. Whatever `Before` sets up is thus
// in place when the fixture makes its server, and is undone after the server has gone. `RacesOn<>`
// adds nothing.
template <class... Before>
class RacesOn : public Before..., public test::PlayerFixture {
protected:
    // Each name is looked up in the tables and the result is dereferenced, so pass known courses.
    // To send an unknown one, change `levels` in the finished request.
    MatchmakeRequest Matchmaking(std::vector<std::string> levels) const {
        MatchmakeRequest request;
        request.serialVersion = GameSettings::PvpSerializerVersion;
        request.episodeId = 1;
        for (const std::string& level : levels)
            request.levelVersions.push_back(
                static_cast<int16_t>(tables->GetEpisodeLevel(level)->version + kRestoreOnFallModifier));
        // Moved last, because the loop above still reads the names.
        request.levels = std::move(levels);
        return request;
    }

    // Place 1 is a win and 0 a defeat without a place. `at(round)` throws for a round the match
    // doesn't have, so tests of such rounds build a report for round 0 and change its index.
    static FinishRoundRequest Report(const MatchmakeResponse& match, int round, int place,
                                     std::optional<RunStructure> run = {}) {
        FinishRoundRequest request;
        request.serialVersion = GameSettings::PvpSerializerVersion;
        request.matchId = match.matchId;
        request.roundIndex = round;
        request.levelName = match.levels.at(round);
        request.levelVersion = 0;
        request.place = place;
        request.run = std::move(run);
        return request;
    }

    // The returned reference stays valid when more devices join, because a deque doesn't move its
    // elements on `emplace_back`; a vector could.
    test::ServerFixture::Device& Join(const std::string& login) {
        test::ServerFixture::Device& other = devices.emplace_back(Guest(login));
        other.profile = Ask<CheckInResponse>(CheckInFrom(other), &other).userProfile.value();
        return other;
    }

    /// The player races the first course and leaves a run of it there.
    void Upload(test::ServerFixture::Device& player, float totalTime, bool finished,
                const std::vector<std::string>& levels) {
        // The recording must begin at the start this match assigned, since rivals are later told
        // apart by it.
        const auto match = Ask<MatchmakeResponse>(Matchmaking(levels), &player);
        // A fatal assertion returns from this helper alone; the calling test goes on.
        ASSERT_TRUE(match.IsOk()) << match.ToString();
        Ask<FinishRoundResponse>(Report(match, 0, 1, RunOf(match.spawnPosition, totalTime, finished)), &player);
    }
    // Joins a new device for the login, which is then `devices.back()`. To upload again as the
    // same player, use the overload that takes a device.
    void Upload(const std::string& login, float totalTime, bool finished = true,
                const std::vector<std::string>& levels = {"E1L33"}) {
        Upload(Join(login), totalTime, finished, levels);
    }

    std::deque<test::ServerFixture::Device> devices;
};

using Races = RacesOn<>;

/// The most coins that a first-round defeat pays in `SlidingDefeatCoins`: a defeat without a place gets them.
constexpr int kMostDefeatCoins = 40;

/// The shipped assets, with a first round whose defeat pays the fewer coins the further behind the player is, as a
/// table may well say. Made before the server, which reads its tables once.
class SlidingDefeatCoins {
protected:
    // The root is switched last, when the copy is complete and its table rewritten.
    SlidingDefeatCoins() {
        std::filesystem::copy(shipped_, folder_, std::filesystem::copy_options::recursive);
        const std::filesystem::path rows = folder_ / "Tables" / "RunLevelRewards.json";
        std::string text = ReadFile(rows).value();
        const std::string flat = R"("place": -1, "coinsRangeStr": "5-5")";
        // If the shipped row no longer has this text, `find` returns `npos` and `replace` throws,
        // so the tests can't run on an unchanged table unnoticed.
        text.replace(text.find(flat), flat.size(),
                     Format(R"("place": -1, "coinsRangeStr": "5-{0}")", kMostDefeatCoins));
        WriteFileAtomically(rows, text);
        Assets::SetRoot(folder_);
    }
    // The root goes back to the shipped assets before the copy is deleted. The error code keeps
    // `remove_all` from throwing in a destructor.
    ~SlidingDefeatCoins() {
        Assets::SetRoot(shipped_);
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

private:
    // Members are initialized in this order: the root is remembered before the constructor changes
    // it, and `folder_` needs `copy_` to exist.
    const std::filesystem::path shipped_ = Assets::Root();
    const test::TemporaryDataFolder copy_;
    const std::filesystem::path folder_ = copy_.dataFolder / "assets";
};

TEST_F(Races, RefusalsComeInTheirOwnAnswers) {
    ExpectRefusal<MatchmakeResponse>(Matchmaking({}), INVALID_ARGUMENT);
    auto unknown = Matchmaking({"E1L33"});
    // Replaced after the request was built, because `Matchmaking` looks names up in the tables.
    // The path part must not lead the server to a file.
    unknown.levels = {"../E1L33"};
    ExpectRefusal<MatchmakeResponse>(unknown, INVALID_ARGUMENT);
    // A match the server never made; it gets one course just so that `Report` can read a name.
    MatchmakeResponse none;
    none.levels = {"E1L33"};
    ExpectRefusal<FinishRoundResponse>(Report(none, 0, 1), INVALID_ARGUMENT);

    // One coin short, then exactly the price: the first is refused with the balance untouched, the
    // second leaves 0.
    controls.Edit([this](Player& player) { player.profile.coins = rules.runnerPlayPrice - 1; });
    const auto price = ExpectRefusal<PvpPlayResponse>(PvpPlayRequest{}, NOT_ENOUGH_COINS);
    EXPECT_EQ(price.coins, rules.runnerPlayPrice - 1);
    EXPECT_EQ(price.runnerPlayPrice, rules.runnerPlayPrice);
    controls.Edit([this](Player& player) { player.profile.coins = rules.runnerPlayPrice; });
    EXPECT_EQ(ExpectOk<PvpPlayResponse>(PvpPlayRequest{}).coins, 0);
}

TEST_F(Races, UploadedRunsBecomeOtherPlayersRivalsEachFromItsOwnStart) {
    Upload("a", 30);
    Upload("b", 20);
    // Two who race at the same time start from the same place, so only one of them can be a rival.
    test::ServerFixture::Device& d = Join("d");
    test::ServerFixture::Device& e = Join("e");
    const auto dMatch = Ask<MatchmakeResponse>(Matchmaking({"E1L33"}), &d);
    const auto eMatch = Ask<MatchmakeResponse>(Matchmaking({"E1L33"}), &e);
    ASSERT_EQ(dMatch.spawnPosition, eMatch.spawnPosition);
    Ask<FinishRoundResponse>(Report(dMatch, 0, 1, RunOf(dMatch.spawnPosition, 40, true)), &d);
    Ask<FinishRoundResponse>(Report(eMatch, 0, 1, RunOf(eMatch.spawnPosition, 41, true)), &e);

    const auto match = ExpectOk<MatchmakeResponse>(Matchmaking({"E1L33"}));
    ASSERT_EQ(match.rivals.size(), match.rivalRuns.size());
    std::set<int> starts;
    for (const RunStructure& run : match.rivalRuns) {
        // `second` is false when the start was already in the set, so two rivals at one place fail
        // here.
        EXPECT_TRUE(starts.insert(StartOf(run)).second) << "start " << StartOf(run) << " twice";
        EXPECT_EQ(run.recordMeta->spawnPosition, StartOf(run));
    }
    EXPECT_FALSE(starts.contains(match.spawnPosition));
    // Players before the server's own runners, the newest first; the n-th run is the n-th rival's.
    std::vector<std::pair<int, float>> rivals;
    // Stops at the first rival without a positive id, where the server's own runners begin.
    for (size_t i = 0; i < match.rivals.size() && match.rivals[i].profileId > 0; ++i)
        rivals.emplace_back(match.rivals[i].profileId, TimeOf(match.rivalRuns[i]));
    // d's time of 40 is missing: e raced from the same start and is newer, so e keeps the place.
    // The others follow from newest to oldest.
    const std::vector<std::pair<int, float>> expected = {
        {e.profile.id, 41}, {devices[1].profile.id, 20}, {devices[0].profile.id, 30}};
    EXPECT_EQ(rivals, expected);
}

TEST_F(Races, TheRivalsWhoseRunsWouldQualifyRaceOnWithTheirOwnNextRuns) {
    for (const auto& [login, time, finished] : {std::tuple{"a", 30.f, true}, {"b", 20.f, true}, {"c", 10.f, false}}) {
        Upload(login, time, finished, {"E1L33"});
        // The second course takes 100 longer than the first, so each time tells whose run it is: a
        // 130, b 120, c 110.
        Upload(devices.back(), time + 100, true, {"E1L34"});
    }
    const auto match = ExpectOk<MatchmakeResponse>(Matchmaking({"E1L33", "E1L34", "E1L37"}));
    ASSERT_GE(match.rivals.size(), 3u);
    // Reported without a run, so this player adds no recording of their own.
    const auto next = ExpectOk<FinishRoundResponse>(Report(match, 0, 1));
    ASSERT_EQ(next.roundOutcome, RoundOutcome::MoveToNextRound);
    std::vector<float> times;
    for (const RunStructure& run : next.rivalRuns) times.push_back(TimeOf(run));
    // The newest who finished (b, then a), each with its own run of the second course; c fell. The server's own
    // runners follow.
    ASSERT_GE(times.size(), 2u);
    EXPECT_EQ(std::vector(times.begin(), times.begin() + 2), (std::vector<float>{120, 130}));
    EXPECT_EQ(std::ranges::count(times, 110.f), 0);
    // The player's next start must be free, or a rival would stand on it.
    for (const RunStructure& run : next.rivalRuns) EXPECT_NE(StartOf(run), next.nextLevelSpawnPosition);
}

TEST_F(Races, AMatchPaysOnceAtItsEndWhateverTheReportsRepeated) {
    const auto match = ExpectOk<MatchmakeResponse>(Matchmaking({"E1L33", "E1L34", "E1L37"}));
    const UserProfileStructure before = Profile();
    Awards all;
    for (int round = 0; round < 3; ++round) {
        const auto answer = ExpectOk<FinishRoundResponse>(Report(match, round, 1));
        // The game sends again a report whose answer it lost: the same answer, and nothing paid.
        EXPECT_EQ(ExpectRefusal<FinishRoundResponse>(Report(match, round, 1), OK).ToString(), answer.ToString());
        all.insert(all.end(), answer.roundAwards.begin(), answer.roundAwards.end());
        EXPECT_EQ(answer.roundOutcome, round < 2 ? RoundOutcome::MoveToNextRound : RoundOutcome::WinMatch);
        if (round < 2) EXPECT_EQ(Profile().coins, before.coins) << "paid before the end";
    }

    int coins = 0, rating = 0, chest = 0, keys = 0;
    for (const GenericAwardStructure& award : all) {
        if (award.awardKind == AwardKindEnum::COINS) coins += award.count;
        if (award.awardKind == AwardKindEnum::GOLD_CHEST_KEY) keys += award.count;
        if (award.awardKind == AwardKindEnum::RATING) rating += award.count;
        // Rounds may each name a chest, but the match gives one, the highest. The checks below
        // want it in one slot and one more slot filled than before.
        if (award.awardKind == AwardKindEnum::RUN_CHEST) chest = std::max<int>(chest, award.itemId);
    }
    const UserProfileStructure after = Profile();
    int levelCoins = 0;
    // The coins won count as experience too. If they raise the level, that pays coins of its own,
    // which the expected balance must include.
    const auto earned = config::EarnedByExperience(*tables, before.level, before.exp + coins);
    for (const auto& award : earned.awards) levelCoins += award.awardKind == AwardKindEnum::COINS ? award.count : 0;
    // Guards the sums: with no coins won, the comparison below would prove little.
    EXPECT_GT(coins, 0);
    EXPECT_EQ(after.coins, before.coins + coins + levelCoins);
    EXPECT_EQ(after.level, earned.level);
    EXPECT_EQ(after.rating, before.rating + rating);
    EXPECT_GT(keys, 0) << "the last round's row holds a gold chest key";
    EXPECT_EQ(BonusCount(after, BonusType::GOLD_CHEST_KEY), BonusCount(before, BonusType::GOLD_CHEST_KEY) + keys);
    EXPECT_EQ(std::ranges::count_if(after.chests, [&](const auto& slot) { return slot && slot->chestTypeId == chest; }),
              1);
    EXPECT_EQ(std::ranges::count_if(after.chests, [](const auto& slot) { return slot.has_value(); }),
              std::ranges::count_if(before.chests, [](const auto& slot) { return slot.has_value(); }) + 1);
}

TEST_F(Races, ALostRoundEndsTheMatch) {
    const auto match = ExpectOk<MatchmakeResponse>(Matchmaking({"E1L33", "E1L34", "E1L37"}));
    // Place 0 is a defeat, and it closes the match for good: the report for the next round is
    // refused as if there were no match.
    EXPECT_EQ(ExpectOk<FinishRoundResponse>(Report(match, 0, 0)).roundOutcome, RoundOutcome::LoseMatch);
    ExpectRefusal<FinishRoundResponse>(Report(match, 1, 1), INVALID_ARGUMENT);
}

TEST_F(Races, ARoundOutsideTheMatchIsRefusedAndTheMatchGoesOn) {
    const auto match = ExpectOk<MatchmakeResponse>(Matchmaking({"E1L33", "E1L34"}));
    const auto refuse = [&](int round) {
        SCOPED_TRACE(round);
        FinishRoundRequest report = Report(match, 0, 1);
        report.roundIndex = round;
        EXPECT_TRUE(ExpectRefusal<FinishRoundResponse>(report, INVALID_ARGUMENT).roundAwards.empty());
    };
    // Before any report, -1 is the round before the first: nothing was reported there to answer again.
    for (const int round : {INT32_MAX, INT32_MIN, -1, 2}) refuse(round);
    EXPECT_EQ(ExpectOk<FinishRoundResponse>(Report(match, 0, 1)).roundOutcome, RoundOutcome::MoveToNextRound);
    for (const int round : {INT32_MAX, INT32_MIN, -1, 2}) refuse(round);
    EXPECT_EQ(ExpectOk<FinishRoundResponse>(Report(match, 1, 1)).roundOutcome, RoundOutcome::WinMatch);
}

using RacesWithSlidingDefeatCoins = RacesOn<SlidingDefeatCoins>;

TEST_F(RacesWithSlidingDefeatCoins, APlaceOutsideTheFieldIsRefusedAndTheMatchGoesOn) {
    const auto match = ExpectOk<MatchmakeResponse>(Matchmaking({"E1L33", "E1L34", "E1L37"}));
    // The field is the rivals and the player, so with 4 rivals the last place is 5, and 6 is the
    // first to be refused.
    const int field = static_cast<int>(match.rivals.size()) + 1;
    // In the changed table a defeat's coins depend on the place, so a place outside the field
    // would reach that sum if it weren't refused first. With the shipped row of 5 to 5, each place
    // would pay the same and the test would show less.
    for (const int place : {INT32_MAX, INT32_MIN, field + 1, -1}) {
        SCOPED_TRACE(place);
        const auto refused = ExpectRefusal<FinishRoundResponse>(Report(match, 0, place), INVALID_ARGUMENT);
        EXPECT_TRUE(refused.roundAwards.empty());
    }
    // Nothing was lost on the way: the round is still there to report, and a defeat without a place is paid.
    const UserProfileStructure before = Profile();
    const auto lost = ExpectOk<FinishRoundResponse>(Report(match, 0, 0));
    EXPECT_EQ(lost.roundOutcome, RoundOutcome::LoseMatch);
    // At least, since a level reached by these coins may pay more.
    EXPECT_GE(Profile().coins, before.coins + kMostDefeatCoins);
}

}  // namespace
}  // namespace zarn::server
