#pragma once

#include <vector>

#include "protocol/profile/items.h"

namespace zarn::battle {

class AiCreatureBehaviour;
using LootItems = std::vector<protocol::ILootItem>;

class SpawnUtils {
public:
    /// Deals the items out to the monsters in a random order. False when either list is empty.
    static bool DistributeDrop(const LootItems& items, std::vector<AiCreatureBehaviour*> monsters);
};

}  // namespace zarn::battle
