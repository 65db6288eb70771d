/*
 * Checks an item's upgrade against its level cap, the price and the player's holdings, and passes
 * the answer on to the item's stat lines.
 */
#include "model/profile/equipment_helper.h"

#include "config/resources/rarity_helper.h"
#include "config/resources/resource_manager.h"
#include "foundation/game_register.h"
#include "model/profile/user_profile.h"

namespace zarn::model {

using namespace config;

bool EquipmentHelper::IsUpdateAvailable(protocol::CurrencyType currency, int itemLevel) {
    const auto& resources = GameRegister::Get<ResourceManager>();
    const CurrencyResource* item = resources.FindCurrencyResource(currency);
    const EquipmentLevelResource* price = resources.GetEquipmentLevelResource(itemLevel);
    // An unknown item, a level without a price or a level at the cap ends the check: with a cap of
    // 10, level 9 passes and 10 doesn't.
    if (!item || !price || itemLevel >= RarityHelper::GetLevelCap(item->rarity)) return false;
    const auto& profile = GameRegister::Get<UserProfile>();
    // Having exactly the price is enough.
    return profile.GetScrollsCount(item->resourceToUpgrade) >= price->scrolls && profile.coins >= price->coins;
}

std::vector<ItemPropertyRecord> EquipmentHelper::GetProperties(const CurrencyResource& item, int level,
                                                               bool upgradable) {
    // The profile is consulted only when `upgradable` is true.
    return item.StatLines(level, upgradable && IsUpdateAvailable(item.type, level));
}

}  // namespace zarn::model
