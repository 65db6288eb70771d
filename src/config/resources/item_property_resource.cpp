/*
 * Turns a property's table texts into typed lists once its row is read, and answers which range
 * and which heroes apply.
 */
#include "config/resources/item_property_resource.h"

#include <algorithm>

#include "config/parsing.h"

namespace zarn::config {

using namespace protocol;

void ItemPropertyResource::Init() {
    property = static_cast<ItemPropertyKind>(id);
    // Appends without clearing, so a second call would list each slot twice.
    for (const std::string& slot : Split(targetItemSlot, ",")) {
        slotCategories.push_back(ParseEnum<EquipmentType>(slot, LetterCase::Ignore));
    }
    // An empty text leaves `heroIds` empty, which `IsMatchHero` takes as any hero.
    if (!targetItemHeroId.empty()) heroIds = ParseList<int>(targetItemHeroId);
}

std::string ItemPropertyResource::GetRangeByRarity(ResourceRarity rarity) const {
    switch (rarity) {
        case ResourceRarity::RARE: return rareRange;
        case ResourceRarity::EPIC: return epicRange;
        case ResourceRarity::ANCIENT: return ancientRange;
        case ResourceRarity::LEGENDARY: return legendaryRange;
        default: return {};
    }
}

bool ItemPropertyResource::IsMatchHero(int heroId) const {
    return heroIds.empty() || std::ranges::count(heroIds, heroId) > 0;
}

}  // namespace zarn::config
