/*
 * Stocks the merchants in the player's profile and sells their goods. Prices and awards are fixed
 * when a merchant is created, so a purchase only pays, gives and marks the slot. A merchant stays,
 * sold out or not, until it is dismissed, and restocking then brings a new one of that type.
 */
#include "server/features/merchants.h"

#include "protocol/features/purchases.h"
#include "server/economy/ledger.h"
#include "server/economy/loot.h"
#include "server/features/features.h"
#include "server/rules.h"

namespace zarn::server {

using namespace protocol;
using net::ErrorEnum;

namespace {

MerchantStructure NewMerchant(Call& call, MerchantType type, const std::vector<MerchantSlotRule>& slots) {
    MerchantChapterStructure forAnyChapter;
    // Each slot gets one entry picked from its possible goods, rolled at once. The player
    // therefore buys exactly what the slot shows.
    for (const MerchantSlotRule& slot : slots) {
        forAnyChapter.slots.push_back(
            {.withdraw = slot.price, .awards = RollAwards(call, PickAny(call.random, slot.goods))});
    }
    return {.type = type, .slotsByChapter = {forAnyChapter}};
}

// Finds the slot in three steps: the merchant by type, the first group that fits the chapter and
// hero, then the number. The reference points into the profile, so the buyer's change is kept.
MerchantSlotStructure& SlotFor(Call& call, const MerchantPurchaseRequest& request) {
    std::vector<MerchantStructure>& merchants = call.Profile().merchants;
    const auto merchant = std::ranges::find(merchants, request.merchantType, &MerchantStructure::type);
    Require(merchant != merchants.end(), ErrorEnum::MERCHANT_NOT_FOUND);
    const auto group = std::ranges::find_if(merchant->slotsByChapter, [&](const MerchantChapterStructure& offers) {
        return offers.Fits(request.chapter, request.heroId);
    });
    // Slots are numbered from 1, so number 1 is element 0. The test for a group comes first
    // because the others dereference it.
    const bool exists =
        group != merchant->slotsByChapter.end() && request.slotNum >= 1 && request.slotNum <= std::ssize(group->slots);
    Require(exists, ErrorEnum::MERCHANTS_SLOT_NOT_FOUND);
    return group->slots[request.slotNum - 1];
}

void BuyGoods(Call& call, const MerchantPurchaseRequest& request, MerchantPurchaseResponse& response) {
    MerchantSlotStructure& slot = SlotFor(call, request);
    Require(!slot.consumed, ErrorEnum::MERCHANTS_SLOT_ALREADY_CONSUMED);
    Pay(call, slot.withdraw.value().withdrawKind, slot.withdraw->count);
    Give(call, slot.awards);
    // Nothing here clears the mark; fresh goods come only with a new merchant.
    slot.consumed = true;
    response.merchantType = request.merchantType;
    response.slotNum = request.slotNum;
    response.awards = slot.awards;
}

}  // namespace

void DismissMerchants(Call& call, const std::set<MerchantType>& met) {
    std::erase_if(call.Profile().merchants,
                  [&](const MerchantStructure& merchant) { return met.contains(merchant.type); });
}

// Only types that are absent get a merchant, so calling this again changes nothing and doesn't
// replace goods already on show.
void RestockMerchants(Call& call) {
    std::vector<MerchantStructure>& merchants = call.Profile().merchants;
    for (const auto& [type, slots] : call.rules.merchants) {
        if (std::ranges::count(merchants, type, &MerchantStructure::type) == 0)
            merchants.push_back(NewMerchant(call, type, slots));
    }
}

void AddMerchantHandlers(HandlerTable& table) {
    table.On(BuyGoods);
}

}  // namespace zarn::server
