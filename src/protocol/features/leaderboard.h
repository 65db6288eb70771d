/*
 * Declares the request for the top players and its answer, a list of profiles with their level and
 * rating.
 */
#pragma once

#include "net/command/command.h"

namespace zarn::protocol {

struct RatingProfileStructure : net::BasicStructure {
    ZARN_STRUCTURE(RatingProfileStructure, kRatingModel);
    ZARN_FIELD(id, int32_t);
    ZARN_FIELD(name, std::string);
    ZARN_FIELD(level, int32_t);
    ZARN_FIELD(rating, int32_t);
};

// Adds no fields, so a caller can't choose here how many profiles come back.
struct TopRequest : net::AbstractRequest {
    ZARN_COMMAND(TopRequest, net::AbstractRequest, kRatingMessages);
};

struct TopResponse : net::AbstractResponse {
    ZARN_COMMAND(TopResponse, net::AbstractResponse, kRatingMessages);
    /// Best first.
    ZARN_FIELD(topProfiles, std::vector<RatingProfileStructure>);
};

}  // namespace zarn::protocol
