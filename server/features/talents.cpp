/*
 * Sells random talent upgrades for coins. The number of upgrades bought so far, and not the talent
 * that comes up, decides the price and the player level needed. The handler checks, charges and
 * rolls, and its describer then copies the talents, the count and the coins into the answer, for a
 * refusal as well.
 */
#include "config/resources/resource_manager.h"
#include "protocol/features/upgrades.h"
#include "server/economy/ledger.h"
#include "server/economy/loot.h"
#include "server/features/features.h"

namespace zarn::server {

using namespace protocol;
using net::ErrorEnum;

namespace {

int LevelOf(const UserProfileStructure& profile, TalentType talent) {
    const auto found = std::ranges::find(profile.talents, talent, &TalentItem::talent);
    return found == profile.talents.end() ? 0 : found->level;
}

TalentType RollTalent(Call& call) {
    std::vector<TalentType> open = EnumValues<TalentType>();
    // A talent stays in the draw while its table has the level after the player's: one at level 3
    // needs a level 4. Talents without a row go too, so the weighing below can use the row
    // unchecked.
    std::erase_if(open, [&](TalentType talent) {
        const config::TalentResource* row = call.tables.GetTalentResource(talent);
        return !row || !row->HasLevel(LevelOf(call.Profile(), talent) + 1);
    });
    Require(!open.empty(), ErrorEnum::MAX_UPGRADE_REACHED);
    return PickByWeight(call.random, open,
                        [&](TalentType talent) { return call.tables.GetTalentResource(talent)->chance; });
}

void UpgradeTalent(Call& call, const UpgradeTalentRequest&, UpgradeTalentResponse& response) {
    UserProfileStructure& profile = call.Profile();
    // Steps count from 1, so after 4 upgrades the fifth step sets the terms.
    const config::TalentLevelResource* step = call.tables.GetTalentLevelResource(profile.talentUpgradeCount + 1);
    Require(step != nullptr, ErrorEnum::MAX_UPGRADE_REACHED);
    Require(profile.level >= step->levelCap, ErrorEnum::NOT_ENOUGH_LEVEL);
    Pay(call, WithdrawKindEnum::COINS, step->price);

    const TalentType talent = RollTalent(call);
    // A talent not owned yet gets its entry first; otherwise the search on the next line would
    // return the end iterator.
    if (LevelOf(profile, talent) == 0) profile.talents.push_back({.talent = talent});
    ++std::ranges::find(profile.talents, talent, &TalentItem::talent)->level;
    ++profile.talentUpgradeCount;
    response.resultTalent = TalentTypeX::Id(talent);
}

void DescribeTalents(const Call& call, UpgradeTalentResponse& response) {
    response.talents = call.Profile().talents;
    response.talentUpgradeCount = call.Profile().talentUpgradeCount;
    response.coins = call.Profile().coins;
}

}  // namespace

void AddTalentHandlers(HandlerTable& table) {
    table.On(UpgradeTalent, DescribeTalents);
}

}  // namespace zarn::server
