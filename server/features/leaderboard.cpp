/*
 * Answers requests for the rating table with the top players, whose names pass through PublicName
 * before they go out. The handler itself does nothing, as the describing function fills in the
 * answer.
 */
#include "server/features/accounts.h"
#include "server/features/features.h"

namespace zarn::server {

using namespace protocol;

namespace {

constexpr int kPlacesShown = 100;

void ShowTop(Call&, const TopRequest&, TopResponse&) {}

void DescribeTop(const Call& call, TopResponse& response) {
    response.topProfiles = call.players.TopByRating(kPlacesShown);
    for (RatingProfileStructure& row : response.topProfiles) row.name = PublicName(row.id, row.name);
}

}  // namespace

void AddLeaderboardHandlers(HandlerTable& table) {
    table.On(ShowTop, DescribeTop);
}

}  // namespace zarn::server
