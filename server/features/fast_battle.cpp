/*
 * Plays finished chapters without a run: the player pays for a number of battles and gets rolled
 * loot for each. A request passes the limit on the amount, then the check of progress, then the
 * payment, and only then are battles fought. Each battle adds its own entry to the answer and is
 * credited before the next one is rolled.
 */
#include "config/resources/economy.h"
#include "config/resources/resource_manager.h"
#include "protocol/features/purchases.h"
#include "server/economy/ledger.h"
#include "server/economy/loot.h"
#include "server/features/features.h"
#include "server/rules.h"

namespace zarn::server {

using namespace protocol;
using net::ErrorEnum;

namespace {

// Also written out in the error text of FightFast, so change both together.
constexpr int32_t kMostBattles = 10;

const config::ChapterResource& FinishedChapter(const Call& call, int32_t number) {
    const UserProfileStructure& profile = call.Profile();
    const config::ChapterResource* chapter = call.tables.GetChapterSceneByNumber(number);
    Require(chapter && call.rules.handshake.fastBattleEnabled, ErrorEnum::INVALID_ARGUMENT, "No fast battle there");
    // Earlier chapters count as finished. The current one does only when its last stage is
    // reached: with 30 stages, stage 30 passes and stage 29 doesn't.
    const bool isFinished = number < profile.currentChapter ||
                            (number == profile.currentChapter && profile.currentStage >= chapter->stages);
    Require(isFinished, ErrorEnum::NOT_ENOUGH_PROGRESS);
    return *chapter;
}

void PayForBattles(Call& call, const config::PriceSet& prices, const FastBattleRequest& request) {
    const WithdrawKindEnum kind = request.withdrawKind;
    Require(kind == WithdrawKindEnum::FAST_BATTLE_TOKEN || kind == WithdrawKindEnum::CREDITS,
            ErrorEnum::INVALID_ARGUMENT, "Tokens or crystals");
    // A battle costs at least one token even where the price comes out as 0, so three battles take
    // three tokens or more. For crystals the floor is 0.
    const int32_t leastPrice = kind == WithdrawKindEnum::FAST_BATTLE_TOKEN ? 1 : 0;
    Pay(call, kind, std::max(config::PriceHelper::GetPriceAmount(prices, kind), leastPrice) * request.amount);
    // Energy is charged on top of the tokens or crystals, once for each battle.
    Pay(call, WithdrawKindEnum::ENERGY,
        config::PriceHelper::GetPriceAmount(prices, WithdrawKindEnum::ENERGY) * request.amount);
}

/// What a run through every stage would have brought.
BattleLoot Fight(Call& call, const config::ChapterResource& chapter, int32_t coins) {
    const auto experience =
        static_cast<int32_t>(config::RunExperience(call.rules.handshake.oneGameExp, chapter.expBonus, 1));
    BattleLoot battle{.loot = {{.awardKind = AwardKindEnum::COINS, .count = coins},
                               {.awardKind = AwardKindEnum::EXPERIENCE, .count = experience}}};
    // Drops depend on the chapter and the player's level. Without a table for the two, the battle
    // still brings its coins and experience.
    if (const config::ChapterLootConfig* drops =
            call.tables.GetLootConfig(chapter.chapterNumber, call.Profile().level)) {
        for (const auto& slot : {drops->equipDropSlot, drops->finalBossDropSlot, drops->scrollDropSlot}) {
            std::ranges::copy(RollDrops(call, slot), std::back_inserter(battle.loot));
        }
    }
    return battle;
}

// The answer carries no profile: the game takes the price off and adds the loot itself, on top of any profile it gets.
void FightFast(Call& call, const FastBattleRequest& request, FastBattleResponse& response) {
    // Checked before any price is multiplied, so a zero or negative amount never reaches the
    // payment.
    Require(request.amount >= 1 && request.amount <= kMostBattles, ErrorEnum::INVALID_ARGUMENT, "From 1 to 10 battles");
    const config::ChapterResource& chapter = FinishedChapter(call, request.chapterNumber);
    const config::FastBattleParams params = config::FastBattleParams::Of(chapter);
    PayForBattles(call, params.priceSet, request);

    response.chapterNumber = request.chapterNumber;
    for (int battle = 0; battle < request.amount; ++battle) {
        // The loot is stored in the answer first and then given from there, so the player is
        // credited with the very roll that is reported. The level is read afresh for the next
        // battle.
        Give(call, response.loots.emplace_back(Fight(call, chapter, params.coinsLoot)).loot);
    }
}

}  // namespace

void AddFastBattleHandlers(HandlerTable& table) {
    table.On(FightFast);
}

}  // namespace zarn::server
