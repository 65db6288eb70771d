#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "foundation/record/fields.h"
#include "protocol/profile/item_kinds.h"

namespace zarn::config {

/// A property that can be rolled on items of rare quality and above.
struct ItemPropertyResource {
    ZARN_RECORD(ItemPropertyResource);
    ZARN_FIELD(id, int);
    ZARN_FIELD(name, std::string);
    ZARN_FIELD(descriptionKey, std::string);
    /// Comma lists of slot names and of hero ids. No heroes means any.
    ZARN_FIELD(targetItemSlot, std::string);
    ZARN_FIELD(targetItemHeroId, std::string);
    /// "least-most" in thousandths, or empty where the property doesn't occur.
    ZARN_FIELD(rareRange, std::string);
    ZARN_FIELD(epicRange, std::string);
    ZARN_FIELD(ancientRange, std::string);
    ZARN_FIELD(legendaryRange, std::string);
    ZARN_FIELD(group, std::string);

    protocol::ItemPropertyKind property{};
    std::vector<protocol::EquipmentType> slotCategories;
    std::vector<int> heroIds;

    void Init();
    std::string GetRangeByRarity(protocol::ResourceRarity rarity) const;
    bool IsMatchHero(int heroId) const;
};

/// How many properties items of one rarity have, and what rerolling one costs.
struct ItemPropertiesPriceResource {
    ZARN_RECORD(ItemPropertiesPriceResource);
    ZARN_FIELD(rarity, protocol::ResourceRarity);
    ZARN_FIELD(propertiesCount, int);
    ZARN_FIELD(rerollPriceBase, int);
    ZARN_FIELD(rerollPriceMultiplier, float);

    /// In runes, for an item that has been rerolled `rollCount` times.
    int RerollPrice(int rollCount) const {
        return TruncateToInt(rerollPriceMultiplier * static_cast<float>(rollCount) +
                             static_cast<float>(rerollPriceBase));
    }
};

}  // namespace zarn::config
