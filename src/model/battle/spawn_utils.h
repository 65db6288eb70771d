#pragma once

#include <utility>
#include <vector>

#include "engine/core/random_source.h"
#include "protocol/profile/items.h"

namespace zarn::battle {

using LootItems = std::vector<protocol::ILootItem>;

/// Spreads a level's loot over the monsters that will drop it.
class SpawnUtils {
public:
    /// The one generator behind every share of loot, so that a seeded game deals the same way each time.
    static RandomSource& Rng() { return RandomSource::Shared(); }

    /// Each entry i, from the last down to 1, swaps with one drawn from 0..i.
    template <class T>
    static void Shuffle(std::vector<T>& list, RandomSource& rng) {
        for (size_t i = list.size(); i-- > 1;)
            std::swap(list[i], list[static_cast<size_t>(rng.Range(0, static_cast<int>(i) + 1))]);
    }

    /// Shuffles the monsters, then hands item i to the monster at i modulo their count with `give(monster, item)`.
    /// False, and nothing is handed out, when either list is empty.
    template <class Monster, class Give>
    static bool DistributeDrop(const LootItems& items, std::vector<Monster*> monsters, Give&& give) {
        if (items.empty() || monsters.empty()) return false;
        Shuffle(monsters, Rng());
        for (size_t i = 0; i < items.size(); ++i) give(*monsters[i % monsters.size()], items[i]);
        return true;
    }
};

}  // namespace zarn::battle
