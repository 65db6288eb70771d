#pragma once

#include <set>
#include <tuple>

#include "net/command/structure.h"
#include "protocol/profile/hero_structure.h"
#include "protocol/profile/items.h"
#include "protocol/profile/merchants.h"
#include "protocol/profile/player_prefs.h"
#include "protocol/profile/purchase_counters.h"

namespace zarn::protocol {

/// The layout of a list that the profile still has a place for, and that nothing uses.
using RetiredProfileList = std::vector<std::tuple<std::string, std::string, int32_t, int32_t, std::string>>;

/// The whole profile, as the server holds it. Times are server times in seconds.
struct UserProfileStructure : net::BasicStructure {
    ZARN_STRUCTURE(UserProfileStructure, kStructures);
    ZARN_FIELD(id, int32_t);
    ZARN_FIELD(playerPrefs, std::optional<PlayerPrefsRecord>);
    ZARN_FIELD(regDate, int32_t);
    ZARN_FIELD(loginTime, int32_t);
    ZARN_FIELD(logoutTime, int32_t);
    ZARN_FIELD(checkInTime, int32_t);
    ZARN_FIELD(level, int32_t);
    ZARN_FIELD(exp, int32_t);
    ZARN_FIELD(coins, int32_t);
    ZARN_FIELD(credits, int32_t);
    ZARN_FIELD(energy, int32_t);
    ZARN_FIELD(rating, int32_t);
    ZARN_FIELD(maxRating, int32_t);
    ZARN_FIELD(energyUpdateTime, int32_t);
    ZARN_FIELD(currentChapter, int16_t);
    ZARN_FIELD(currentStage, int16_t);
    /// The ids of those already taken.
    ZARN_FIELD(stageRewards, std::set<int32_t>);
    ZARN_FIELD(talents, std::vector<TalentItem>);
    ZARN_FIELD(talentUpgradeCount, int16_t);
    ZARN_FIELD(equipment, EquipmentSlots);
    ZARN_FIELD(heroes, std::vector<HeroStructure>);
    ZARN_FIELD(currentHeroId, int16_t);
    /// The selected hero, as the client reads it.
    ZARN_FIELD(skin, int16_t);
    /// When absent, the player has the starting heroes.
    ZARN_FIELD(unlockedSkins, std::optional<std::set<int16_t>>);
    ZARN_FIELD(backpack, std::vector<EquipmentItem>);
    ZARN_FIELD(scrolls, std::vector<ScrollItem>);
    ZARN_FIELD(bonuses, std::vector<BonusItem>);
    ZARN_FIELD(adsAndOffersStructure, std::optional<AdsAndOffersStructure>);
    ZARN_FIELD(retired, RetiredProfileList, Nameless);
    /// "test.group"; "." is the idle group, and empty is none.
    ZARN_FIELD(abGroup, std::string);
    ZARN_FIELD(inventoryBeenUnlocked, bool);
    ZARN_FIELD(merchants, std::vector<MerchantStructure>);
    ZARN_FIELD(guaranteedEpicAwardStatus, std::vector<GuaranteedEpicAwardStatus>);
    /// 0 for a player who has never paid.
    ZARN_FIELD(lastPaymentTime, int32_t);
    ZARN_FIELD(chests, ChestSlots);
    ZARN_ACCESSORS(getId, setId, id)
    ZARN_ACCESSORS(isInventoryBeenUnlocked, setInventoryBeenUnlocked, inventoryBeenUnlocked)
    ZARN_ACCESSORS(getChests, setChests, chests)
};

/// Tells the server which state of the profile the client last received.
struct SimpleProfileStructure : net::BasicStructure {
    ZARN_STRUCTURE(SimpleProfileStructure, kStructures);
    ZARN_FIELD(id, int32_t);
    ZARN_FIELD(loginTime, int32_t);
    ZARN_FIELD(checkInTime, int32_t);
    ZARN_FIELD(level, int32_t);
    ZARN_FIELD(exp, int32_t);
    ZARN_FIELD(coins, int32_t);
    ZARN_FIELD(credits, int32_t);
    ZARN_FIELD(energy, int32_t);
    ZARN_FIELD(energyUpdateTime, int32_t);
    ZARN_FIELD(talentUpgradeCount, int16_t);
    ZARN_FIELD(equipment, EquipmentSlots);
    ZARN_FIELD(currentHeroId, int16_t);
    ZARN_FIELD(abGroup, std::string);
    ZARN_ACCESSORS(getId, setId, id)
    ZARN_ACCESSORS(getExp, setExp, exp)
    ZARN_ACCESSORS(getAbGroup, setAbGroup, abGroup)

    SimpleProfileStructure() = default;
    explicit SimpleProfileStructure(const UserProfileStructure& fullProfile);
};

}  // namespace zarn::protocol
