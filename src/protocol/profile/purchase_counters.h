#pragma once

#include "engine/core/ordered_map.h"
#include "net/command/structure.h"

namespace zarn::protocol {

struct AdsAndOffersStructure : net::BasicStructure {
    ZARN_STRUCTURE(AdsAndOffersStructure, kStructures);
    /// By payment name: the server time after which a video buys the product again.
    ZARN_FIELD(advertisingPurchases, OrderedMap<std::string, int32_t>);
    /// By payment name: "yyyy-MM-dd,N", the player's local date and the videos used on it.
    ZARN_FIELD(advertisingCountPurchases, OrderedMap<std::string, std::string>);
    /// By payment key: how often the offer was taken.
    ZARN_FIELD(offerPayments, OrderedMap<std::string, int32_t>);
    ZARN_ACCESSORS(getAdvertisingPurchases, setAdvertisingPurchases, advertisingPurchases)
    ZARN_ACCESSORS(getAdvertisingCountPurchases, setAdvertisingCountPurchases, advertisingCountPurchases)
    ZARN_ACCESSORS(getOfferPayments, setOfferPayments, offerPayments)
};

/// How many more openings of a chest product it takes until an epic item is certain.
struct GuaranteedEpicAwardStatus : net::BasicStructure {
    ZARN_STRUCTURE(GuaranteedEpicAwardStatus, kStructures);
    ZARN_FIELD(namePayment, std::string);
    ZARN_FIELD(countsLeft, int32_t);
    ZARN_ACCESSORS(getNamePayment, setNamePayment, namePayment)
    ZARN_ACCESSORS(getCountsLeft, setCountsLeft, countsLeft)
};

}  // namespace zarn::protocol
