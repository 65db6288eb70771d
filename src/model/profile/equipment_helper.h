#pragma once

#include <vector>

#include "config/resources/currency_resource.h"

namespace zarn::model {

/// Questions about an item that depend on what the player owns.
struct EquipmentHelper {
    /// The item is below its rarity's cap, and the player has the scrolls and the coins.
    static bool IsUpdateAvailable(protocol::CurrencyType currency, int itemLevel);
    /// The item's stat lines. When it is `upgradable` and the player can afford to, they show the next level's gain.
    static std::vector<config::ItemPropertyRecord> GetProperties(const config::CurrencyResource& item, int level,
                                                                 bool upgradable);
};

}  // namespace zarn::model
