#pragma once

#include <functional>
#include <span>

#include "server/call.h"

// The server's dice: these say what a player gets, and `Give` hands it over.

namespace zarn::config {
struct ChestResource;
struct DropSlotParams;
}  // namespace zarn::config

namespace zarn::server {

/// What a text in the form of the shop's table gives, for the player's chapter.
protocol::Awards RollAwards(Call& call, std::string_view paymentParams);
protocol::Awards RollChest(Call& call, const config::ChestResource& chest);
protocol::Awards RollDrops(Call& call, const config::DropSlotParams& slot);
/// A stack for each kind that came up.
protocol::Awards RollScrolls(RandomSource& random, int32_t count);
/// So many scrolls, or so many items of level 1 with their properties.
protocol::Awards AwardsOf(Call& call, protocol::CurrencyType currency, int32_t count);
protocol::GenericAwardStructure RollItemOfRarity(Call& call, protocol::ResourceRarity rarity);

/// Rolls properties of kinds that the item lacks until it has as many as its rarity allows.
void FillProperties(Call& call, protocol::EquipmentItem& item);
/// A property of a kind that is not among `taken`; nothing when the item can have no other.
std::optional<protocol::ItemProperty> RollProperty(Call& call, protocol::CurrencyType item,
                                                   std::span<const protocol::ItemProperty> taken);

template <class T>
const T& PickAny(RandomSource& random, const std::vector<T>& choices) {
    return choices.at(random.Range(0, static_cast<int>(choices.size())));
}

/// Each choice is as likely as `weightOf` says. Throws when there is none.
template <class T, class Weigh>
const T& PickByWeight(RandomSource& random, const std::vector<T>& choices, Weigh weightOf) {
    float total = 0;
    for (const T& choice : choices) total += std::invoke(weightOf, choice);
    float left = random.Value() * total;
    for (const T& choice : choices) {
        left -= std::invoke(weightOf, choice);
        if (left < 0) return choice;
    }
    return PickAny(random, choices);
}

/// Whether an id from outside is one of the tables' items, or one of their scrolls.
bool IsItem(const Call& call, int32_t id);
bool IsScroll(const Call& call, int32_t id);

}  // namespace zarn::server
