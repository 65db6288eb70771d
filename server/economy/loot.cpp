/*
 * Turns payment texts, chests and drop slots into lists of awards by rolling the call's random
 * source. No balance changes here: the caller gets a list and decides what to do with it. Payment
 * texts go entry by entry through RollEntry, which picks the way for each type. New equipment
 * comes from NewItem, which has FillProperties call RollProperty until the piece has its share.
 * The profile is read for the current hero and chapter.
 */
#include "server/economy/loot.h"

#include "config/resources/payment_helper.h"
#include "config/resources/resource_manager.h"
#include "engine/core/text.h"

namespace zarn::server {

using namespace protocol;
using net::ErrorEnum;

using config::PaymentEntry;
using config::PaymentHelper;
using config::PaymentType;

namespace {

const std::vector<CurrencyType> kScrolls = {CurrencyType::BELT_SCROLL, CurrencyType::POTION_SCROLL,
                                            CurrencyType::RING_SCROLL, CurrencyType::SOCKS_SCROLL,
                                            CurrencyType::AMULET_SCROLL};

void Append(Awards& awards, const Awards& more) {
    awards.insert(awards.end(), more.begin(), more.end());
}

/// Scrolls of one kind share a stack.
void AddScroll(Awards& awards, CurrencyType scroll) {
    // Looks at itemId alone, although RollDrops keeps equipment in the same list, so an item and a
    // scroll must never share an id.
    const auto stack = std::ranges::find(awards, CurrencyTypeX::Id(scroll), &GenericAwardStructure::itemId);
    if (stack != awards.end()) {
        ++stack->count;
    } else {
        awards.push_back({.awardKind = AwardKindEnum::SCROLL, .count = 1, .itemId = CurrencyTypeX::Id(scroll)});
    }
}

/// "least-most" or one number; 0 when blank. Whatever follows a comma is a note.
int32_t RollRange(RandomSource& random, std::string_view range) {
    if (IsBlank(range)) return 0;
    // The upper end of Range is exclusive, hence the + 1 below: "2-5,note" is cut to "2-5" and
    // rolls 2 to 5 through Range(2, 6). In a single "3" the first and last part are the same, and
    // Range(3, 4) gives 3.
    const std::vector<std::string> ends = Split(range.substr(0, range.find(',')), "-");
    return random.Range(Parse<int>(ends.front()), Parse<int>(ends.back()) + 1);
}

// For equipment the count of an award holds the level, not a number of pieces, so several pieces
// need several awards.
GenericAwardStructure NewItem(Call& call, CurrencyType currency) {
    EquipmentItem item(currency, 1);
    FillProperties(call, item);
    return {.awardKind = AwardKindEnum::EQUIPMENT,
            .count = item.level,
            .itemId = CurrencyTypeX::Id(currency),
            .props = item.props};
}

/// Leaves out the items of other heroes, unless there are no others.
CurrencyType DrawFor(Call& call, const config::DropChances& chances, int heroId) {
    return chances.Filter([&](CurrencyType item) { return call.tables.CanEquip(item, heroId); }, true)
        .Dice(call.random);
}

config::DropChances ChancesOf(const Call& call, const PaymentEntry& entry) {
    const std::vector<std::string> listed = entry.Words("chances", PaymentEntry::Bare::Allowed);
    std::vector<std::string> weighted;
    // A word without a weight weighs 1: COMMON becomes COMMON:1, whereas COMMON:3 stays as it is.
    for (const std::string& chance : listed)
        weighted.push_back(chance.find(':') == chance.npos ? chance + ":1" : chance);
    const std::vector<std::string> categories = entry.Words("categories");
    // RANDOM_EQUIP admits items of every category; another type admits only those whose category
    // maps back to it. A list of categories narrows that further, and an empty one sets no limit.
    const auto fits = [&](CurrencyType item) {
        const config::CurrencyCategory category = call.tables.GetCurrencyResource(item).category;
        const bool fitsType =
            entry.type == PaymentType::RANDOM_EQUIP || entry.type == PaymentHelper::ToRandomPaymentType(category);
        return fitsType && (categories.empty() || std::ranges::count(categories, EnumName(category)) > 0);
    };
    return config::DropSlotParams::ParseDropChances(listed.empty() ? "COMMON:1" : Join(weighted, ","), {}, call.tables)
        .Filter(fits);
}

// The chances are worked out once, but each piece is drawn from all of them again, so one item can
// come up twice. A count of 0 or less gives an empty list.
Awards RollEquipment(Call& call, const PaymentEntry& entry) {
    const config::DropChances chances = ChancesOf(call, entry);
    const int heroId = entry.Number("hero").value_or(call.Profile().currentHeroId);
    Awards items;
    for (int left = entry.Number("count").value_or(1); left > 0; --left)
        items.push_back(NewItem(call, DrawFor(call, chances, heroId)));
    return items;
}

Awards RollEntry(Call& call, const PaymentEntry& entry) {
    const PaymentType type = entry.type.value_or(PaymentType::UNDEFINED);
    if (PaymentHelper::IsEquipment(type)) return RollEquipment(call, entry);
    if (type == PaymentType::COINS_BY_CHAPTER) {
        return {
            {.awardKind = AwardKindEnum::COINS, .count = entry.Rate().ChapterToCoins(call.Profile().currentChapter)}};
    }

    const int count = entry.Number("count", PaymentEntry::Bare::Allowed).value_or(1);
    if (type == PaymentType::RANDOM_SCROLL) return RollScrolls(call.random, count);
    // Here the number says which skin: 7 gives one skin with itemId 7, not seven skins.
    if (type == PaymentType::SKIN)
        return {{.awardKind = AwardKindEnum::SKIN, .count = 1, .itemId = static_cast<int16_t>(count)}};
    // Currencies are tried first, so a name that both enums know counts as a currency.
    if (const auto currency = TryParseEnum<CurrencyType>(entry.typeName)) return AwardsOf(call, *currency, count);
    const std::optional<AwardKindEnum> kind = TryParseEnum<AwardKindEnum>(entry.typeName);
    Require(kind.has_value(), ErrorEnum::INVALID_ARGUMENT, entry.typeName + " is nothing that can be given");
    return {{.awardKind = *kind, .count = count}};
}

const config::CurrencyResource* KnownCurrency(const Call& call, int32_t id) {
    return call.tables.FindCurrencyResource(static_cast<CurrencyType>(id));
}

}  // namespace

Awards RollAwards(Call& call, std::string_view paymentParams) {
    Awards awards;
    for (const PaymentEntry& entry : PaymentEntry::ParseAll(paymentParams)) Append(awards, RollEntry(call, entry));
    return awards;
}

Awards RollChest(Call& call, const config::ChestResource& chest) {
    Awards awards = {
        {.awardKind = AwardKindEnum::COINS, .count = RollRange(call.random, chest.coinsRange)},
        {.awardKind = AwardKindEnum::GOLD_CHEST_KEY, .count = RollRange(call.random, chest.goldChestKeysRange)}};
    // A blank range rolls 0, and an award of nothing is taken out here. Scroll stacks begin at 1,
    // so they can be added after this step.
    std::erase_if(awards, [](const GenericAwardStructure& award) { return award.count == 0; });
    Append(awards, RollScrolls(call.random, RollRange(call.random, chest.randomScrollsRange)));
    return awards;
}

Awards RollDrops(Call& call, const config::DropSlotParams& slot) {
    Awards drops;
    if (slot.dropChances.IsEmpty()) return drops;
    for (int left = slot.DiceDropAmount(call.random); left > 0; --left) {
        const CurrencyType drawn = DrawFor(call, slot.dropChances, call.Profile().currentHeroId);
        IsScroll(call, CurrencyTypeX::Id(drawn)) ? AddScroll(drops, drawn) : drops.push_back(NewItem(call, drawn));
    }
    return drops;
}

Awards RollScrolls(RandomSource& random, int32_t count) {
    Awards stacks;
    for (; count > 0; --count) AddScroll(stacks, PickAny(random, kScrolls));
    return stacks;
}

// Three scrolls make one award with a count of 3; three items make three awards, each with its
// level as the count and properties of its own.
Awards AwardsOf(Call& call, CurrencyType currency, int32_t count) {
    const int16_t id = CurrencyTypeX::Id(currency);
    if (IsScroll(call, id)) return {{.awardKind = AwardKindEnum::SCROLL, .count = count, .itemId = id}};
    Awards items;
    for (; count > 0; --count) items.push_back(NewItem(call, currency));
    return items;
}

GenericAwardStructure RollItemOfRarity(Call& call, ResourceRarity rarity) {
    const config::DropChances chances =
        config::DropSlotParams::ParseDropChances(EnumName(rarity) + ":1", {}, call.tables);
    return NewItem(call, DrawFor(call, chances, call.Profile().currentHeroId));
}

// Properties that the item already has count towards the number, so a second call on a full item
// adds nothing. Without a row for the rarity none are added.
void FillProperties(Call& call, EquipmentItem& item) {
    const auto* row = call.tables.GetItemPropertyPriceResource(call.tables.GetCurrencyResource(item.currency).rarity);
    while (row && std::ssize(item.props) < row->propertiesCount) {
        const std::optional<ItemProperty> rolled = RollProperty(call, item.currency, item.props);
        if (!rolled) return;
        item.props.push_back(*rolled);
    }
}

std::optional<ItemProperty> RollProperty(Call& call, CurrencyType item, std::span<const ItemProperty> taken) {
    std::vector<const config::ItemPropertyResource*> open = call.tables.GetPossibleItemProperties(item);
    std::erase_if(open, [&](const auto* row) { return std::ranges::count(taken, row->id, &ItemProperty::id) > 0; });
    // PickAny throws on an empty list, so this case has to leave first.
    if (open.empty()) return std::nullopt;
    const config::ItemPropertyResource& row = *PickAny(call.random, open);
    const int32_t value = RollRange(call.random, row.GetRangeByRarity(call.tables.GetCurrencyResource(item).rarity));
    return ItemProperty{.id = static_cast<int16_t>(row.id), .value = static_cast<int16_t>(value)};
}

// An id that the tables lack is neither an item nor a scroll, so a false IsScroll alone doesn't
// prove an item.
bool IsItem(const Call& call, int32_t id) {
    return KnownCurrency(call, id) && !IsScroll(call, id);
}

bool IsScroll(const Call& call, int32_t id) {
    const config::CurrencyResource* known = KnownCurrency(call, id);
    return known && known->IsScroll();
}

}  // namespace zarn::server
