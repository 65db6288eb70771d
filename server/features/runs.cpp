#include "server/features/runs.h"

#include "config/resources/economy.h"
#include "config/resources/resource_manager.h"
#include "engine/core/console.h"
#include "foundation/record/json_codec.h"
#include "server/economy/ledger.h"
#include "server/economy/loot.h"
#include "server/features/battle_pass.h"
#include "server/features/merchants.h"

namespace zarn::server {

using namespace protocol;

namespace {

constexpr size_t kOlderRunsRemembered = 50;
/// Both clocks count whole seconds.
constexpr int kClockSlack = 2;

// Runs have no ids, and their times count from a base that the device resets once it has deleted its rows. So the same
// figures are another run only if the device has received the profile that held the first, and has reset its base
// since. The device deletes the runs that an answer credited before it stores the answer's profile, so it never reports
// them again with that profile, even when it was killed in between; at a second's grain, its base tells little.
bool IsRepeat(const Call& call, const CheckInRequest& request, const CreditedRun& earlier) {
    const bool hasSeenIt = request.profile && request.profile->checkInTime >= earlier.checkInTime;
    const bool hasNewBase = int64_t{call.now} - request.timePoint >= earlier.creditedAt - kClockSlack;
    return !(hasSeenIt && hasNewBase);
}

/// What the device picked up and the tables know. A run is never refused for the rest: it would come back for ever.
Awards LootOf(const Call& call, const ChapterRun& run) {
    Awards loot = {{.awardKind = AwardKindEnum::EXPERIENCE, .count = std::max(run.expDelta, 0)},
                   {.awardKind = AwardKindEnum::COINS, .count = std::max(run.TotalCoins(), 0)}};
    for (const ChapterRunDrop& drop : run.drops) {
        if (!IsItem(call, drop.currency)) continue;
        loot.push_back({.awardKind = AwardKindEnum::EQUIPMENT, .count = 1, .itemId = drop.currency});
    }
    for (const ChapterRunScroll& scroll : run.scrolls) {
        if (!IsScroll(call, scroll.currency)) continue;
        loot.push_back({.awardKind = AwardKindEnum::SCROLL, .count = 1, .itemId = scroll.currency});
    }
    for (const ChapterRunBonusDrop& drop : run.bonuses) {
        const auto bonus = static_cast<BonusType>(drop.bonusType);
        if (bonus == BonusType::INDEFINITE || !IsDeclared(bonus)) continue;
        loot.push_back({.awardKind = ParseEnum<AwardKindEnum>(EnumName(bonus)), .count = 1});
    }
    return loot;
}

void Advance(Call& call, const config::ChapterResource& chapter, int stagesPassed) {
    UserProfileStructure& profile = call.Profile();
    const auto chest = static_cast<int16_t>(config::RunChestGrade(stagesPassed, chapter.stages));
    if (chest > 0) Give(call, {{.awardKind = AwardKindEnum::RUN_CHEST, .count = 1, .itemId = chest}});

    profile.currentStage = static_cast<int16_t>(std::max<int>(profile.currentStage, stagesPassed));
    if (profile.currentStage < chapter.stages || !call.tables.GetEpisodeSceneByNumber(profile.currentChapter + 1))
        return;
    ++profile.currentChapter;
    profile.currentStage = 0;
    profile.maxRating = 0;
}

void Credit(Call& call, const ChapterRun& run) {
    const config::ChapterResource* chapter = call.tables.GetChapterSceneByNumber(run.chapter);
    if (!chapter)
        return Console::LogWarning("Server: dropped a run of the unknown chapter " + std::to_string(run.chapter));
    const int stagesPassed = static_cast<int>(std::min<size_t>(run.stages.size(), chapter->stages));

    call.player.repeatableCoins = run.TotalCoins();
    call.player.repeatableChapter = call.Profile().currentChapter;
    Give(call, LootOf(call, run));
    Give(call, {{.awardKind = AwardKindEnum::LIFE, .count = -std::max(run.wastedLives, 0)}});
    if (run.chapter == call.Profile().currentChapter) Advance(call, *chapter, stagesPassed);
    AdvancePass(call, stagesPassed);
    DismissMerchants(call, run.metMerchants);
}

}  // namespace

void CreditRuns(Call& call, const CheckInRequest& request) {
    std::vector<CreditedRun> older = std::exchange(call.player.creditedRuns, {});
    std::vector<CreditedRun>& remembered = call.player.creditedRuns;
    for (const ChapterRun& run : request.runs) {
        if (run.isAbsent) continue;
        const std::string digest = DigestOf(ToJson(run));
        const auto first = std::ranges::find_if(older, [&](const CreditedRun& earlier) {
            return earlier.digest == digest && IsRepeat(call, request, earlier);
        });
        if (first == older.end()) {
            Credit(call, run);
            remembered.push_back({digest, call.now, call.Profile().checkInTime});
        } else {
            remembered.push_back(*first);
            older.erase(first);
        }
    }
    // Another device of the same player may still be waiting to send these again.
    older.resize(std::min(older.size(), kOlderRunsRemembered));
    remembered.insert(remembered.end(), older.begin(), older.end());
}

}  // namespace zarn::server
