/*
 * Moves everything a player gains or spends into and out of the profile. Give applies awards one
 * by one and may call itself through GiveExperience, as new levels bring awards of their own; Pay
 * and PayScrolls check a price before they take it. Energy is also counted on the device, so each
 * gift and payment of it is noted in energyGiven. RememberEnergyAnswer keeps that total with each
 * check-in answer, and EnergyOnCheckIn uses it to correct the device's next report.
 */
#include "server/economy/ledger.h"

#include "config/resources/economy.h"
#include "config/resources/resource_manager.h"
#include "foundation/game_settings.h"
#include "server/economy/loot.h"

namespace zarn::server {

using namespace protocol;
using net::ErrorEnum;

namespace {

/// Enough for a device that has missed many answers in a row.
constexpr size_t kEnergyAnswersKept = 32;

template <class Stack, class Kind>
int32_t& CountIn(std::vector<Stack>& stacks, Kind Stack::* key, Kind kind) {
    // A missing kind is added with a count of 0, so even a lookup can lengthen the list. The
    // reference holds only until the next addition to the same vector.
    const auto found = std::ranges::find(stacks, kind, key);
    return found != stacks.end() ? found->count : stacks.emplace_back(kind, 0).count;
}

/// Null for what is not a plain number in the profile.
int32_t* BalanceOf(UserProfileStructure& profile, AwardKindEnum kind) {
    if (kind == AwardKindEnum::CREDITS) return &profile.credits;
    if (kind == AwardKindEnum::COINS) return &profile.coins;
    if (kind == AwardKindEnum::ENERGY) return &profile.energy;
    if (kind == AwardKindEnum::RATING) return &profile.rating;
    const BonusType bonus = AwardKindEnumX::AsBonusType(kind);
    // This points into profile.bonuses, so it must be used before another bonus is added.
    return bonus == BonusType::INDEFINITE ? nullptr : &CountIn(profile.bonuses, &BonusItem::bonus, bonus);
}

ErrorEnum ShortageOf(WithdrawKindEnum kind) {
    switch (kind) {
        case WithdrawKindEnum::CREDITS: return ErrorEnum::NOT_ENOUGH_CREDITS;
        case WithdrawKindEnum::COINS: return ErrorEnum::NOT_ENOUGH_COINS;
        case WithdrawKindEnum::ENERGY: return ErrorEnum::NOT_ENOUGH_ENERGY;
        case WithdrawKindEnum::LIFE: return ErrorEnum::NOT_ENOUGH_LIVES;
        case WithdrawKindEnum::GOLD_CHEST_KEY: return ErrorEnum::NOT_ENOUGH_GOLD_CHEST_KEYS;
        case WithdrawKindEnum::EPIC_CHEST_KEY: return ErrorEnum::NOT_ENOUGH_EPIC_CHEST_KEY;
        case WithdrawKindEnum::ABILITY_TOKEN: return ErrorEnum::NOT_ENOUGH_ABILITY_TOKEN;
        case WithdrawKindEnum::FAST_BATTLE_TOKEN: return ErrorEnum::NOT_ENOUGH_FAST_BATTLE_TOKEN;
        case WithdrawKindEnum::EQUIP_REROLL_RUNE: return ErrorEnum::NOT_ENOUGH_EQUIP_REROLL_RUNE;
        // Kinds without a shortage of their own.
        default: return ErrorEnum::INVALID_ARGUMENT;
    }
}

// The device reports its energy at each check-in, which would take back what it never heard of.
void NoteEnergyGiven(Call& call, int32_t change) {
    // The sum is made in 64 bits and then clamped, so it can't overflow. Payments come in as
    // negative changes.
    call.player.energyGiven =
        static_cast<int32_t>(std::clamp<int64_t>(int64_t{call.player.energyGiven} + change, INT32_MIN, INT32_MAX));
}

// The device counts energy back up by itself, and tells us only when it checks in.
void RestoreEnergy(UserProfileStructure& profile, int32_t now) {
    // Whole periods only, and none if the clock stands before the last update.
    const int64_t points = std::max<int64_t>(int64_t{now} - profile.energyUpdateTime, 0) / config::kEnergyRestorePeriod;
    // Energy at or above the maximum is left as it is, so a surplus from awards is not cut down.
    if (profile.energy >= GameSettings::MAX_ENERGY || points == 0) return;
    profile.energy = static_cast<int32_t>(std::min<int64_t>(profile.energy + points, GameSettings::MAX_ENERGY));
    // Moves on by the periods credited, not to now, so the rest carries over: after two and a half
    // periods, two points are given and half a period still counts. The points are not noted in
    // energyGiven, as the device counts them too.
    profile.energyUpdateTime = static_cast<int32_t>(profile.energyUpdateTime + points * config::kEnergyRestorePeriod);
}

void GiveExperience(Call& call, int32_t amount) {
    UserProfileStructure& profile = call.Profile();
    const config::EarnedThingsByExp earned =
        config::EarnedByExperience(call.tables, profile.level, SaturatedSum(profile.exp, amount));
    // Level and experience are stored before the awards are given, because an award of experience
    // comes back here and must start from the new level.
    profile.level = earned.level;
    profile.exp = earned.experience;
    call.player.repeatableLevels.insert(earned.passedLevels.begin(), earned.passedLevels.end());
    Give(call, earned.awards);
}

void GiveChest(Call& call, int32_t chestTypeId) {
    ChestSlots& slots = call.Profile().chests;
    const auto free = std::ranges::find_if(slots, [](const auto& slot) { return !slot; });
    const config::ChestResource* type = call.tables.GetChestResource(chestTypeId);
    // With all slots taken, or an unknown type, the chest is dropped without an error. Otherwise
    // its contents are rolled now, not when it is opened.
    if (free == slots.end() || !type) return;
    *free = ChestItem{.index = static_cast<int32_t>(free - slots.begin()),
                      .chestTypeId = chestTypeId,
                      .episode = call.Profile().currentChapter,
                      .awards = RollChest(call, *type)};
}

// Kinds with a plain balance are handled first, the rest by the branches below; a kind that
// matches none of them changes nothing.
void GiveOne(Call& call, const GenericAwardStructure& award) {
    UserProfileStructure& profile = call.Profile();
    const auto currency = static_cast<CurrencyType>(award.itemId);
    if (int32_t* balance = BalanceOf(profile, award.awardKind)) {
        const int32_t before = *balance;
        *balance = SaturatedSum(*balance, award.count);
        // Notes what was really added, not what was awarded: 100 on top of 2147483640 adds only 7.
        if (award.awardKind == AwardKindEnum::ENERGY) NoteEnergyGiven(call, *balance - before);
        if (award.awardKind == AwardKindEnum::RATING) profile.maxRating = std::max(profile.maxRating, profile.rating);
    } else if (award.awardKind == AwardKindEnum::SCROLL) {
        int32_t& scrolls = CountIn(profile.scrolls, &ScrollItem::currency, currency);
        scrolls = SaturatedSum(scrolls, award.count);
    } else if (award.awardKind == AwardKindEnum::EQUIPMENT) {
        // Equipment never stacks; each award becomes an entry with its own properties.
        profile.backpack.emplace_back(currency, award.count, award.props);
    } else if (award.awardKind == AwardKindEnum::EXPERIENCE) {
        GiveExperience(call, award.count);
    } else if (award.awardKind == AwardKindEnum::SKIN) {
        UnlockedSkins(profile).insert(award.itemId);
        // A new skin is put on at once, and its hero becomes the current one.
        profile.skin = profile.currentHeroId = award.itemId;
    } else if (award.awardKind == AwardKindEnum::RUN_CHEST) {
        GiveChest(call, award.itemId);
    }
}

void Deduct(int32_t& balance, int32_t amount, ErrorEnum shortage) {
    // Both checks come before the subtraction, so a refused price leaves the balance as it was. A
    // negative price would otherwise add to it.
    Require(amount >= 0, ErrorEnum::INVALID_ARGUMENT, "A price can't be negative");
    Require(balance >= amount, shortage);
    balance -= amount;
}

}  // namespace

void Give(Call& call, const Awards& awards) {
    for (const GenericAwardStructure& award : awards) GiveOne(call, award);
}

void Pay(Call& call, WithdrawKindEnum kind, int32_t amount) {
    // Points regained since the last update must be in the balance before the price is compared
    // with it.
    if (kind == WithdrawKindEnum::ENERGY) RestoreEnergy(call.Profile(), call.now);
    int32_t* balance = BalanceOf(call.Profile(), WithdrawKindEnumX::AsAwardKind(kind));
    Require(balance != nullptr, ErrorEnum::INVALID_ARGUMENT, "Nothing is paid in " + EnumName(kind));
    Deduct(*balance, amount, ShortageOf(kind));
    // Comes after Deduct, so that a refused payment is not noted.
    if (kind == WithdrawKindEnum::ENERGY) NoteEnergyGiven(call, -amount);
}

void PayScrolls(Call& call, CurrencyType scroll, int32_t amount) {
    // A price of zero stops here, since CountIn would otherwise add an empty stack for the scroll.
    if (amount != 0)
        Deduct(CountIn(call.Profile().scrolls, &ScrollItem::currency, scroll), amount, ErrorEnum::NOT_ENOUGH_SCROLLS);
}

// Adds to the reported energy what the server has given or taken without the device knowing. The
// profile the device holds names, by its check-in time, the last answer it received.
int32_t EnergyOnCheckIn(const Player& player, const std::optional<SimpleProfileStructure>& held, int32_t reported) {
    const std::vector<EnergyAnswer>& answers = player.energyAnswers;
    int64_t unheard = 0;
    if (answers.empty()) {
        // No answer is on record, so everything given so far is unheard of.
        unheard = player.energyGiven;
    } else if (held) {
        // A record older than those kept is taken at its word.
        const auto answer = std::ranges::find(answers, held->checkInTime, &EnergyAnswer::checkInTime);
        // The change since that answer, less the part already in the held profile. If the answer
        // had energy 20 and given 5, and given is now 15, a device still holding 20 lacks 10, so a
        // report of 12 becomes 22. One holding 30 has heard of it and lacks nothing.
        if (answer != answers.end())
            unheard = int64_t{player.energyGiven} - answer->given - (int64_t{held->energy} - answer->energy);
    }
    return unheard == 0 ? reported : SaturatedSum(reported, unheard);
}

// To be called once the check-in time, energy and energyGiven have the values that the answer
// carries, since EnergyOnCheckIn compares against them.
void RememberEnergyAnswer(Call& call) {
    std::vector<EnergyAnswer>& answers = call.player.energyAnswers;
    answers.push_back(
        {.checkInTime = call.Profile().checkInTime, .energy = call.Profile().energy, .given = call.player.energyGiven});
    // The oldest answer stands first, so the 33rd pushes out the first.
    if (answers.size() > kEnergyAnswersKept) answers.erase(answers.begin());
}

// Unlike CountIn, it leaves the profile unchanged and gives 0 for a missing bonus.
int32_t BonusCount(const UserProfileStructure& profile, BonusType bonus) {
    const auto found = std::ranges::find(profile.bonuses, bonus, &BonusItem::bonus);
    return found == profile.bonuses.end() ? 0 : found->count;
}

std::set<int16_t>& UnlockedSkins(UserProfileStructure& profile) {
    // An empty set passes; only an absent one is refused.
    Require(profile.unlockedSkins.has_value(), ErrorEnum::ERROR, "The stored profile lists no heroes");
    return *profile.unlockedSkins;
}

int32_t SaturatedSum(int32_t balance, int64_t change) {
    // The inner clamp keeps the 64-bit addition from overflowing, and the outer one holds the
    // result between 0 and INT32_MAX: 5 with a change of -8 gives 0.
    return static_cast<int32_t>(
        std::clamp<int64_t>(balance + std::clamp<int64_t>(change, INT32_MIN, INT32_MAX), 0, INT32_MAX));
}

}  // namespace zarn::server
