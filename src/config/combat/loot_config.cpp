/*
 * Parses loot slot texts and adjusts the slots they yield. A slot has an amount, fixed or drawn
 * from chances, and a table of what can drop. ParseSlot splits the text into parameters and
 * settles the exclusions, then SetParam fills the slot, going through ParseDropChances and
 * ParseChanceItem for the tables. CapAmount and the chance adjustments return changed copies and
 * leave the slot itself alone. ChapterLootResource::Init applies the parser to a chapter's texts.
 */
#include "config/combat/loot_config.h"

#include <algorithm>

#include "config/resources/resource_manager.h"
#include "engine/core/console.h"

namespace zarn::config {

using protocol::CurrencyType;

namespace {

/// Keeps a mistyped range from filling the memory.
constexpr int kLongestRange = 10'000;

using Partition = std::function<bool(CurrencyType)>;

bool IsZero(double weight) {
    return std::abs(weight) < 1e-7;
}

// Scales the weights so that matching items share trueWeight among them and the others
// falseWeight. With a VarietySum of 4 and a trueWeight of 3, an entry of weight 2 becomes 2 * (3 /
// 4) = 1.5.
DropChances Reweigh(const DropChances& chances, const Partition& matches, float trueWeight, float falseWeight) {
    if (chances.IsEmpty()) {
        Console::Log("DropSlotParams: drop is empty, so scaling of chances is not performed");
        return chances;
    }
    // A side with zero weight is dropped by filtering, without the scaling below.
    if (IsZero(falseWeight) && !IsZero(trueWeight)) return chances.Filter(matches, true);
    if (IsZero(trueWeight) && !IsZero(falseWeight)) return chances.Filter(std::not_fn(matches), true);

    std::vector<DropChances::Entry> reweighed;
    for (const bool side : {true, false}) {
        std::vector<DropChances::Entry> group = chances.Values();
        std::erase_if(group, [&](const auto& entry) { return matches(entry.value) != side; });
        const double sum = DropChances(group).VarietySum();
        // The sum is the divisor below, so a side without weight leaves the chances as they were,
        // with a warning.
        if (IsZero(sum)) {
            Console::LogWarning(
                "DropSlotParams: cannot apply partition chance adjustments, because one of group is empty (might not "
                "be a problem if this is intended)");
            return chances;
        }
        for (DropChances::Entry entry : group) {
            entry.weight = static_cast<float>(entry.weight * ((side ? trueWeight : falseWeight) / sum));
            if (std::ranges::count(reweighed, entry) == 0) reweighed.push_back(entry);
        }
    }
    return DropChances(std::move(reweighed));
}

DropSlotParams::Excludes ParseExcludes(std::string_view keys, const ResourceManager& resources) {
    DropSlotParams::Excludes excludes;
    for (const std::string& key : Split(keys, ",")) {
        for (const std::string& chance : Split(resources.GetPossibleDrop(key).dropString, ",")) {
            // Only the item's key counts here, not its weight. The empty exclusions let a rarity
            // stand for all its equipment.
            const auto items = DropSlotParams::ParseChanceItem(KeyOf(Trim(chance)), {}, resources);
            excludes.insert(items.begin(), items.end());
        }
    }
    return excludes;
}

void SetParam(DropSlotParams& slot, const std::string& param, const std::string& value,
              const DropSlotParams::Excludes& excludes, const ResourceManager& resources) {
    if (param == "Amount") {
        slot.amount = Parse<int>(value);
    } else if (param == "AmountChance") {
        slot.amountChances = NumberChances(value, DropSlotParams::ParseIntRange);
    } else if (param == "PossibleDrop") {
        slot.dropChances = DropSlotParams::ParseDropChances(value, excludes, resources);
    } else if (param == "Keys") {
        // The tables are joined into one text and parsed once, so their entries share one set of
        // chances.
        std::vector<std::string> texts;
        for (const std::string& key : Split(value, ","))
            texts.push_back(resources.GetPossibleDrop(Trim(key)).dropString);
        slot.dropChances = DropSlotParams::ParseDropChances(Join(texts, ", "), excludes, resources);
    } else {
        // An unknown parameter is only logged; the rest of the slot is still used.
        Console::LogError("Invalid loot param " + param);
    }
}

DropSlotParams ParseSlot(std::string_view text, const ResourceManager& resources) {
    OrderedMap<std::string, std::string> params;
    for (const std::string& piece : Split(Trim(text), ";")) {
        // Splitting at the first colon leaves the value's own colons alone: "AmountChance:0:1"
        // gives the value "0:1".
        const auto [key, value] = SplitAtFirstColon(piece);
        if (!params.emplace(std::string(Trim(key)), std::string(Trim(value))).second)
            throw Error(key + " is given twice");
    }
    DropSlotParams::Excludes excludes;
    // Exclusions must be known before any table is parsed, wherever they stand in the text. They
    // are erased so that SetParam doesn't report them as invalid.
    if (const auto keys = params.find("ExcludeKeys"); keys != params.end()) {
        excludes = ParseExcludes(keys->second, resources);
        params.erase(keys);
    }
    DropSlotParams slot;
    for (const auto& [key, value] : params) SetParam(slot, key, value, excludes, resources);
    return slot;
}

std::vector<int> PossibleAmounts(const DropSlotParams& slot) {
    if (!slot.amountChances) return {slot.amount};
    std::vector<int> amounts;
    for (const auto& entry : slot.amountChances->Values()) amounts.push_back(entry.value);
    // The result is never empty, since std::ranges::min and max need at least one element; empty
    // chances count as an amount of 0.
    return amounts.empty() ? std::vector{0} : amounts;
}

}  // namespace

int DropSlotParams::DiceDropAmount(RandomSource& random) const {
    return amountChances ? amountChances->Dice(random) : amount;
}

int DropSlotParams::GetMinPossibleAmount() const {
    return std::ranges::min(PossibleAmounts(*this));
}

int DropSlotParams::GetMaxPossibleAmount() const {
    return std::ranges::max(PossibleAmounts(*this));
}

DropSlotParams DropSlotParams::CapAmount(int amountCap) const {
    DropSlotParams capped = *this;
    if (amountCap >= GetMaxPossibleAmount()) return capped;
    // For possible amounts 1, 2 and 5, a cap of 3 keeps 1 and 2, while a cap of 0 lies below them
    // all and becomes the fixed amount. The test against the minimum ensures that the filter
    // leaves something.
    if (amountChances && amountCap >= GetMinPossibleAmount()) {
        capped.amountChances = amountChances->Filter([&](int count) { return count <= amountCap; });
    } else {
        capped.amountChances.reset();
        capped.amount = amountCap;
    }
    return capped;
}

DropSlotParams DropSlotParams::TransformChances(const std::function<DropChances(const DropChances&)>& mapper) const {
    DropSlotParams transformed = *this;
    transformed.dropChances = mapper(dropChances);
    if (transformed.dropChances != dropChances) {
        Console::Log(Format("DropSlotParams: transformed drop chances (see below)\n{0}\n=>\n{1}", dropChances,
                            transformed.dropChances));
    }
    return transformed;
}

DropSlotParams DropSlotParams::AdjustChancesByPartition(const Partition& partitionBy, float trueWeight,
                                                        float falseWeight) const {
    return TransformChances(
        [&](const auto& chances) { return Reweigh(chances, partitionBy, trueWeight, falseWeight); });
}

DropChances DropSlotParams::ParseDropChances(std::string_view text, const Excludes& excludes,
                                             const ResourceManager& resources) {
    return {text, [&](std::string_view key) { return ParseChanceItem(key, excludes, resources); }};
}

std::vector<CurrencyType> DropSlotParams::ParseChanceItem(std::string_view chanceItem, const Excludes& excludes,
                                                          const ResourceManager& resources) {
    // Rarity is tried first, and letter case doesn't matter. A rarity expands to its equipment
    // less the exclusions, possibly to nothing; an item named outright is returned even if
    // excluded.
    if (const auto rarity = TryParseEnum<protocol::ResourceRarity>(chanceItem, LetterCase::Ignore)) {
        std::vector<CurrencyType> items;
        for (const CurrencyResource* item : resources.FindEquipmentByRarity(*rarity)) {
            if (!excludes.contains(item->type)) items.push_back(item->type);
        }
        return items;
    }
    if (const auto item = TryParseEnum<CurrencyType>(chanceItem, LetterCase::Ignore)) return {*item};
    throw Error(
        Format("Invalid drop chance item - should be either currency or rarity (chanceItem: '{0}')", chanceItem));
}

std::vector<int> DropSlotParams::ParseIntRange(std::string_view rangeOrSingleItem) {
    const std::vector<std::string> ends = Split(rangeOrSingleItem, "-");
    if (ends.size() <= 1) return {Parse<int>(rangeOrSingleItem)};
    const auto first = TryParse<int>(ends.front());
    const auto last = TryParse<int>(ends.back());
    // "3-6" gives 3, 4, 5 and 6. A last number one below the first, as in "5-4", is allowed and
    // gives an empty list; "6-3" throws.
    if (ends.size() != 2 || !first || !last || *last - *first < -1 || *last - *first > kLongestRange) {
        throw Error(Format("Invalid int range {0}", rangeOrSingleItem));
    }
    std::vector<int> numbers;
    // Counting steps keeps the loop variable from overflowing when the range ends at the largest
    // int.
    for (int step = 0; step <= *last - *first; ++step) numbers.push_back(*first + step);
    return numbers;
}

std::string DropSlotParams::ToString() const {
    if (GetMaxPossibleAmount() == 0) return "{VOID}";
    return Format("{{amount={0}, dropChances={1}}}", amountChances ? ToText(amountChances) : ToText(amount),
                  dropChances);
}

DropSlotParams LootConfigParser::ParseDropSlot(std::string_view slotConfig, const ResourceManager& resources) {
    // A blank text isn't an error: it gives a default slot.
    if (IsBlank(slotConfig)) return {};
    return WithContext(Format("Failed to parse drop slot '{0}': ", slotConfig),
                       [&] { return ParseSlot(slotConfig, resources); });
}

void ChapterLootResource::Init(const ResourceManager& resources) {
    // The values are given by position, so their order must match the fields of lootConfig. A
    // blank stage text becomes "0:1", with 0 as its only number.
    lootConfig = {LootConfigParser::ParseDropSlot(scrollDropSlotParams, resources),
                  LootConfigParser::ParseDropSlot(equipDropSlotParams, resources),
                  LootConfigParser::ParseDropSlot(rerollRuneSlotParams, resources),
                  LootConfigParser::ParseDropSlot(finalBossDropSlotParams, resources),
                  {IsBlank(stageChanceParams) ? "0:1" : stageChanceParams, DropSlotParams::ParseIntRange}};
}

}  // namespace zarn::config
