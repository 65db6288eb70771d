#pragma once

#include <memory>
#include <set>

#include "protocol/features/offers.h"
#include "protocol/profile/handshake.h"
#include "protocol/profile/merchants.h"

namespace zarn::config {
class ResourceManager;
}

namespace zarn::server {

/// A letter from the game. Its texts are by language; the first one serves for those it lacks.
struct LetterRule {
    using Texts = OrderedMap<std::string, std::string>;

    ZARN_RECORD(LetterRule);
    ZARN_FIELD(title, Texts);
    ZARN_FIELD(body, Texts);
    ZARN_FIELD(awardsTitle, Texts);
    ZARN_FIELD(awards, std::string);
};

struct MerchantSlotRule {
    ZARN_RECORD(MerchantSlotRule);
    ZARN_FIELD(price, protocol::GenericWithdrawStructure);
    /// One of them is put on sale; each must give a single award.
    ZARN_FIELD(goods, std::vector<std::string>);
};

/// The numbers that only the server knows, from assets/server/rules.json. Awards are texts in the form of the shop's
/// table, and durations are in seconds.
struct Rules {
    ZARN_RECORD(Rules);
    /// What every guest's device shows as its platform token. It comes from the game's own settings.
    ZARN_FIELD(guestKey, std::string, Secret);
    ZARN_FIELD(oldestVersion, std::string);
    /// All of the handshake that is the same for everyone. The server plays by these settings too.
    ZARN_FIELD(handshake, protocol::HandshakeNotification);
    ZARN_FIELD(runnerPlayPrice, int32_t);

    ZARN_FIELD(startingCoins, int32_t);
    ZARN_FIELD(startingCredits, int32_t);
    ZARN_FIELD(startingEnergy, int32_t);
    ZARN_FIELD(startingHeroes, std::set<int16_t>);
    ZARN_FIELD(welcomeLetter, LetterRule);
    /// Each can be taken once, for this long after a player has joined.
    ZARN_FIELD(offers, std::vector<protocol::OfferStructure>);
    ZARN_FIELD(offersDuration, int32_t);
    /// Sold once, for crystals, in the bank; it is a product of the shop's table, whose key must not hold "offer".
    ZARN_FIELD(starterOffer, protocol::OfferStructure);

    /// By payment name: the wait between two purchases for a video.
    ZARN_FIELD(videoCooldowns, OrderedMap<std::string, int32_t>);
    /// By the start of a payment name: no more than so many items pass without an epic one.
    ZARN_FIELD(epicGuarantees, OrderedMap<std::string, int32_t>);
    /// What a video takes off a chest's wait.
    ZARN_FIELD(chestVideoBoost, int32_t);
    /// The time reward gathers one scroll in so long.
    ZARN_FIELD(timeRewardScrollPeriod, int32_t);
    ZARN_FIELD(merchants, OrderedMap<protocol::MerchantType, std::vector<MerchantSlotRule>>);

    /// Seasons follow each other from the day a player joined, all with these tiers.
    ZARN_FIELD(season, protocol::BattleSeason);
    ZARN_FIELD(seasonDuration, int32_t);

    static Rules Load();
};

/// A copy of the game's tables that belongs to the server alone.
std::unique_ptr<const config::ResourceManager> LoadTables();

}  // namespace zarn::server
