/*
 * Runs a chest through its life in the profile's slots: start the opening, shorten the wait,
 * collect the awards. The state lies in openFinishTime, where zero or less means not started and a
 * positive value is the moment the chest opens. The handlers reach a chest through one bounds
 * check and compare that moment with the call's time, so no timer is needed.
 */
#include "protocol/features/chests.h"

#include "config/resources/economy.h"
#include "config/resources/resource_manager.h"
#include "server/economy/ledger.h"
#include "server/features/features.h"
#include "server/rules.h"

namespace zarn::server {

using namespace protocol;
using net::ErrorEnum;

namespace {

// The reference points into the profile, so changes to it are changes to the stored chest. An
// empty slot is refused just like an index out of range.
ChestItem& ChestAt(Call& call, int32_t index) {
    ChestSlots& slots = call.Profile().chests;
    Require(index >= 0 && index < std::ssize(slots) && slots[index], ErrorEnum::CHEST_NOT_FOUND);
    return *slots[index];
}

/// The whole opening time, for a chest that has not been started.
int32_t SecondsLeft(const Call& call, const ChestItem& chest) {
    // With a finish at 5000 and the time at 4400, 600 seconds are left. The result is negative
    // once the finish has passed.
    if (chest.openFinishTime > 0) return chest.openFinishTime - call.now;
    const config::ChestResource* type = call.tables.GetChestResource(chest.chestTypeId);
    return type ? type->getOpeningTimeByLevel(call.Profile().level) : 0;
}

void StartOpening(Call& call, const ChestOpenRequest& request, ChestOpenResponse& response) {
    ChestItem& chest = ChestAt(call, request.chestIndex);
    Require(chest.openFinishTime <= 0, ErrorEnum::CHEST_ALREADY_OPEN);
    const auto isOpening = [&](const std::optional<ChestItem>& other) { return other && other->IsOpeningAt(call.now); };
    Require(std::ranges::none_of(call.Profile().chests, isOpening), ErrorEnum::CHEST_ANOTHER_OPENING);
    // The chest is not started yet, so SecondsLeft gives the full opening time for the player's
    // current level.
    chest.openFinishTime = call.now + SecondsLeft(call, chest);
    response.chest = chest;
    response.serverTime = call.now;
}

void Boost(Call& call, const ChestBoostRequest& request, ChestBoostResponse& response) {
    ChestItem& chest = ChestAt(call, request.chestIndex);
    Require(!chest.IsOpenedAt(call.now), ErrorEnum::CHEST_ALREADY_OPEN);
    if (request.withdrawKind == WithdrawKindEnum::CREDITS) {
        // Crystals also open a chest that was never started; the price then covers its whole
        // opening time.
        Pay(call, WithdrawKindEnum::CREDITS, config::ChestBoostPrice(SecondsLeft(call, chest)));
        chest.openFinishTime = call.now;
    } else {
        Require(request.withdrawKind == WithdrawKindEnum::ADVERTISING, ErrorEnum::INVALID_ARGUMENT,
                "Crystals or a video");
        Require(chest.IsOpeningAt(call.now), ErrorEnum::CHEST_CLOSED);
        // The wait can't end in the past: with a finish at 1000, a boost of 300 and the time at
        // 900, the result is 900, not 700. This also keeps the value positive, as zero or less
        // would mean not started.
        chest.openFinishTime = std::max(call.now, chest.openFinishTime - call.rules.chestVideoBoost);
    }
    response.chest = chest;
    response.serverTime = call.now;
    response.credits = call.Profile().credits;
}

void Collect(Call& call, const ChestCollectRequest& request, ChestCollectResponse& response) {
    const ChestItem& chest = ChestAt(call, request.chestIndex);
    Require(chest.IsOpenedAt(call.now), ErrorEnum::CHEST_CLOSED);
    // The awards are copied out before the reset, which destroys the chest that the reference
    // names.
    response.awards = chest.awards;
    call.Profile().chests[request.chestIndex].reset();
    Give(call, response.awards);
}

}  // namespace

void AddChestHandlers(HandlerTable& table) {
    table.On(StartOpening);
    table.On(Boost);
    table.On(Collect);
}

}  // namespace zarn::server
