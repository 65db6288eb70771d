/*
 * Gives a blank player the starting profile from the rules, then sets up the pass, the merchants
 * and the epic guarantees.
 */
#include "server/new_player.h"

#include "server/economy/epic_guarantee.h"
#include "server/features/battle_pass.h"
#include "server/features/merchants.h"
#include "server/rules.h"

namespace zarn::server {

using namespace protocol;

void SetUpNewPlayer(Call& call) {
    const Rules& rules = call.rules;
    // The set is sorted, so the lowest id is chosen: of 3 and 7, hero 3. `Rules::Load` rejects an
    // empty set.
    const int16_t hero = *rules.startingHeroes.begin();
    // Replaces the whole profile, so whatever adds to it must come later.
    call.Profile() = {
        .playerPrefs = PlayerPrefsRecord{},
        .regDate = call.now,
        .level = 1,
        .coins = rules.startingCoins,
        .credits = rules.startingCredits,
        .energy = rules.startingEnergy,
        .energyUpdateTime = call.now,
        .currentChapter = 1,
        .equipment = EquipmentSlots(kEquipmentSlotCount),
        .currentHeroId = hero,
        .skin = hero,
        .unlockedSkins = rules.startingHeroes,
        .adsAndOffersStructure = AdsAndOffersStructure{},
        .chests = ChestSlots(ChestItem::MaxSlots),
    };
    call.player.timeRewardSince = call.now;
    RenewPass(call);
    RestockMerchants(call);
    StartEpicGuarantees(call);
}

}  // namespace zarn::server
