/*
 * Carries the shop's offers from the server to the client in a push. One notification can hold a
 * starter offer, a first-payment offer and a group of special offers; each of these is optional,
 * so a reader must check that it is there before using it.
 */
#pragma once

#include "net/command/command.h"
#include "protocol/profile/item_kinds.h"

namespace zarn::protocol {

/// A product on offer. Its price and contents are texts in the form of the shop's table.
struct OfferStructure : net::BasicStructure {
    ZARN_STRUCTURE(OfferStructure, kStructures);
    ZARN_FIELD(id, int16_t);
    ZARN_FIELD(paymentKey, std::string);
    ZARN_FIELD(nameKey, std::string);
    ZARN_FIELD(priceString, std::string);
    ZARN_FIELD(paymentParams, std::string);
    ZARN_FIELD(isActive, bool);
    // `ResourceRarity` starts at 1, so a zero here names no rarity.
    ZARN_FIELD(value, ResourceRarity);
    // A float can't hold most decimal prices exactly: 4.99 is kept as about 4.98999977, so don't
    // compare it for equality.
    ZARN_FIELD(cashPrice, float);
    ZARN_ACCESSORS(isIsActive, setIsActive, isActive)
};

struct SpecialOffersStructure : net::BasicStructure {
    ZARN_STRUCTURE(SpecialOffersStructure, kStructures);
    /// Server time in seconds.
    ZARN_FIELD(expireTime, int32_t);
    // An offer has no expiry of its own, so the whole list lapses together at `expireTime`.
    ZARN_FIELD(offers, std::vector<OfferStructure>);
};

struct OffersNotification : net::AbstractNotification {
    ZARN_COMMAND(OffersNotification, net::AbstractNotification, kServer);
    ZARN_FIELD(actualStarterOffer, std::optional<OfferStructure>);
    ZARN_FIELD(specialOffers, std::optional<SpecialOffersStructure>);
    ZARN_FIELD(firsPaymentRewardOffer, std::optional<OfferStructure>);
    ZARN_FIELD(retired1, std::vector<std::string>, Nameless);
    ZARN_FIELD(retired2, std::vector<std::string>, Nameless);
    ZARN_FIELD(retired3, bool, Nameless);
};

}  // namespace zarn::protocol
