/*
 * Changes the player's items: raises a level, fuses equal kinds into a rarer one, breaks an item
 * up, or rolls one property anew. Requests name an item by reference, and Find resolves it among
 * the worn or the carried items. Remove builds on Find, while fusing and disassembling share the
 * sum of past upgrade costs and its refund. The Describe functions only read the call and fill in
 * the balances and item lists of the answers.
 */
#include "config/resources/economy.h"
#include "config/resources/rarity_helper.h"
#include "config/resources/resource_manager.h"
#include "protocol/features/upgrades.h"
#include "server/economy/ledger.h"
#include "server/economy/loot.h"
#include "server/features/features.h"
#include "server/rules.h"

namespace zarn::server {

using namespace protocol;
using net::ErrorEnum;

namespace {

/// Of equal items, the first; the game picks the same one.
EquipmentItem& Find(Call& call, const std::optional<EquipmentRef>& reference) {
    Require(reference.has_value(), ErrorEnum::THERE_IS_NO_ITEM);
    UserProfileStructure& profile = call.Profile();
    const auto matches = [&](const auto& item) { return reference->Matches(item); };
    // The reference itself says where to look, so a worn item is never taken for an equal one in
    // the backpack.
    if (reference->IsEquipped()) {
        const auto worn = std::ranges::find_if(profile.equipment, matches);
        Require(worn != profile.equipment.end(), ErrorEnum::THERE_IS_NO_ITEM);
        return **worn;
    }
    const auto carried = std::ranges::find_if(profile.backpack, matches);
    Require(carried != profile.backpack.end(), ErrorEnum::THERE_IS_NO_ITEM);
    return *carried;
}

// Returns a copy, because the item's place is emptied or erased. Erasing shifts the backpack, so
// references that Find gave out earlier may no longer hold.
EquipmentItem Remove(Call& call, const std::optional<EquipmentRef>& reference) {
    UserProfileStructure& profile = call.Profile();
    const EquipmentItem item = Find(call, reference);
    if (reference->IsEquipped()) {
        std::ranges::find(profile.equipment, std::optional(item))->reset();
    } else {
        profile.backpack.erase(std::ranges::find(profile.backpack, item));
    }
    return item;
}

/// What an item's levels have cost, on top of `base`.
DisassemblingResource PlusInvested(const Call& call, DisassemblingResource base, const EquipmentItem& item) {
    // The table keeps running totals per level, so one row is enough. With a base of 100 coins and
    // a total of 250, the result is 350. A level without a row adds nothing.
    if (const config::EquipmentLevelResource* level = call.tables.GetEquipmentLevelResource(item.level)) {
        base.coins += level->totalCoinsToReach;
        base.scrollsCount += level->totalScrollsToReach;
    }
    return base;
}

// Gives the coins and scrolls back and returns the same list for the answer. The scrolls are of
// the sort that upgrades this kind, so the whole yield must come from items that share it.
Awards Refund(Call& call, const config::CurrencyResource& kind, const DisassemblingResource& yield) {
    Awards refund = {{.awardKind = AwardKindEnum::COINS, .count = yield.coins},
                     {.awardKind = AwardKindEnum::SCROLL,
                      .count = yield.scrollsCount,
                      .itemId = CurrencyTypeX::Id(kind.resourceToUpgrade)}};
    // Parts that come to nothing are dropped, so the list may end up empty.
    std::erase_if(refund, [](const GenericAwardStructure& award) { return award.count == 0; });
    Give(call, refund);
    return refund;
}

void Upgrade(Call& call, const UpgradeEquipRequest& request, UpgradeEquipResponse&) {
    EquipmentItem& item = Find(call, request.item);
    const config::CurrencyResource& kind = call.tables.GetCurrencyResource(item.currency);
    // The row of the current level holds the price of the step to the next one. With a cap of 20,
    // an item at 19 can still rise, and one at 20 can't.
    const config::EquipmentLevelResource* cost = call.tables.GetEquipmentLevelResource(item.level);
    Require(cost && item.level < config::RarityHelper::GetLevelCap(kind.rarity), ErrorEnum::MAX_UPGRADE_REACHED);
    PayScrolls(call, kind.resourceToUpgrade, cost->scrolls);
    Pay(call, WithdrawKindEnum::COINS, cost->coins);
    ++item.level;
}

void Fuse(Call& call, const FuseEquipRequest& request, FuseEquipResponse& response) {
    // The main item counts towards the number, so the request lists one extra fewer than the
    // constant.
    Require(std::ssize(request.extraItems) + 1 == config::kItemsToFuse, ErrorEnum::WRONG_FUSE_COUNT);
    EquipmentItem& main = Find(call, request.mainItem);
    const config::CurrencyResource& kind = call.tables.GetCurrencyResource(main.currency);
    // The result is the same family one rarity up. A missing entry there means that the kind is
    // already the best of its family.
    const auto* better =
        call.tables.GetCurrencyResource(kind.family, static_cast<ResourceRarity>(static_cast<int>(kind.rarity) + 1));
    Require(better != nullptr, ErrorEnum::MAX_UPGRADE_REACHED);

    // Changed first, so that it can't serve as its own extra.
    main.currency = better->type;
    // Comes after the change of kind, so that the item is filled as what it has become.
    FillProperties(call, main);
    // Copied now, because removing extras from the backpack below can leave `main` referring to
    // another item or to none.
    response.resultItem = main;

    DisassemblingResource invested;
    for (const EquipmentRef& extra : request.extraItems) {
        // `kind` belongs to the tables, not to the item, so it still names the old kind after
        // `main` has changed. As all extras match it, one sort of scroll covers the refund.
        Require(extra.currency == kind.type, ErrorEnum::ITEMS_MISMATCH);
        invested = PlusInvested(call, invested, Remove(call, extra));
    }
    response.refund = Refund(call, kind, invested);
}

void Disassemble(Call& call, const DisassembleEquipRequest& request, DisassembleEquipResponse& response) {
    const std::vector<DisassemblingResource>& yields = call.rules.handshake.disassembleConfig;
    // An empty list of yields switches disassembling off altogether.
    Require(!yields.empty(), ErrorEnum::DISASSEMBLE_EQUIPMENT_DISABLED);
    const EquipmentItem item = Remove(call, request.item);
    const config::CurrencyResource& kind = call.tables.GetCurrencyResource(item.currency);
    const auto yield = std::ranges::find(yields, kind.rarity, &DisassemblingResource::rarity);
    Require(yield != yields.end(), ErrorEnum::DISASSEMBLE_EQUIPMENT_INVALID_RARITY);
    // The player gets the fixed yield for the rarity plus what the item's levels have cost.
    response.refund = Refund(call, kind, PlusInvested(call, *yield, item));
}

void Reroll(Call& call, const RerollItemPropertiesRequest& request, RerollItemPropertiesResponse& response) {
    EquipmentItem& item = Find(call, request.item);
    const auto property = std::ranges::find(item.props, request.propertyId, &ItemProperty::id);
    const auto* price = call.tables.GetItemPropertyPriceResource(call.tables.GetCurrencyResource(item.currency).rarity);
    // Both lookups are checked here, before either result is dereferenced.
    Require(property != item.props.end() && price, ErrorEnum::ITEM_PROPERTY_NOT_FOUND);
    Pay(call, WithdrawKindEnum::EQUIP_REROLL_RUNE, price->RerollPrice(item.rollCount));

    // The roll is told which properties the item keeps. The one being replaced is left out of that
    // list.
    std::vector<ItemProperty> others = item.props;
    std::erase(others, *property);
    const std::optional<ItemProperty> rolled = RollProperty(call, item.currency, others);
    Require(rolled.has_value(), ErrorEnum::ADD_ITEM_PROPERTY_ERROR);
    *property = *rolled;
    // The count feeds the price of the next roll. It stops at the largest 16-bit value instead of
    // wrapping round to a negative one.
    if (item.rollCount < INT16_MAX) ++item.rollCount;
    response.item = item;
}

void DescribeItems(const Call& call, FuseEquipResponse& response) {
    response.equipment = call.Profile().equipment;
    response.backpack = call.Profile().backpack;
}

void DescribeUpgrade(const Call& call, UpgradeEquipResponse& response) {
    const UserProfileStructure& profile = call.Profile();
    response.coins = profile.coins;
    response.scrolls = profile.scrolls;
    response.equipment = profile.equipment;
    response.backpack = profile.backpack;
}

void DescribeRunes(const Call& call, RerollItemPropertiesResponse& response) {
    response.runeCount = BonusCount(call.Profile(), BonusType::EQUIP_REROLL_RUNE);
}

}  // namespace

void AddEquipmentHandlers(HandlerTable& table) {
    table.On(Upgrade, DescribeUpgrade);
    table.On(Fuse, DescribeItems);
    table.On(Disassemble, DescribeItems);
    table.On(Reroll, DescribeRunes);
}

}  // namespace zarn::server
